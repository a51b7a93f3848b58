/*
 * Moves the player between the workshop's hub and its views. Opening a view hides the hub's button
 * group, and the tuning views return through BackToHub, which shows the group again. Without the
 * menu, the lookups give null and the return to it is skipped.
 */
#include "painting/refit/car_refit_panel.h"

#include "foundation/canvas/menu_canvas.h"
#include "modes/menus/main_panel.h"
#include "painting/refit/car_engine_panel.h"
#include "painting/refit/car_tuning_panels.h"
#include "painting/refit/truck_factory_color_pane.h"

namespace carbox {
namespace {

// The check comes first, so a missing view leaves the hub on show. The initialiser dereferences
// the view and therefore has to wait until after the check.
void Open(Component* view, GameObject& hub, auto init) {
  if (!view) return;
  hub.SetActive(false);
  view->Object().SetActive(true);
  init();
}

}  // namespace

CarRefitPanel* CarRefitPanel::OfMenu() {
  const auto* menu = MenuCanvas::Instance();
  return menu && menu->mainPanel ? menu->mainPanel->repanel.Get() : nullptr;
}

void CarRefitPanel::BackToHub(Component& view) {
  view.Object().SetActive(false);
  if (auto* hub = OfMenu()) hub->onShowMainView();
}

// Restores the group as well as the panel, because Open hides only the group.
void CarRefitPanel::onShowMainView() {
  Object().SetActive(true);
  mainGroup->SetActive(true);
}

void CarRefitPanel::onShowEngPanel() {
  Open(engPanel.Get(), *mainGroup, [&] { engPanel->onInit(); });
}
void CarRefitPanel::onShowGearBoxPanel() {
  Open(gearBoxPanel.Get(), *mainGroup, [&] { gearBoxPanel->onInit(); });
}
void CarRefitPanel::onShowSuspPanel() {
  Open(suspPanel.Get(), *mainGroup, [&] { suspPanel->onInit(); });
}
void CarRefitPanel::onShowCogPanel() {
  Open(cogPanel.Get(), *mainGroup, [&] { cogPanel->onInit(); });
}
void CarRefitPanel::onShowColor() {
  Open(colorPane.Get(), *mainGroup, [&] { colorPane->onInit(); });
}

void CarRefitPanel::onClose() {
  Object().SetActive(false);
  const auto* menu = MenuCanvas::Instance();
  if (menu && menu->mainPanel) menu->mainPanel->onShowMainview();
}

}  // namespace carbox
