/*
 * Leads from the main menu to the other menu pages and the refit views, and keeps its shop marker
 * and gift button up to date. Page buttons go through TurnTo, while refit views only replace
 * mainGo and return through onShowMainview. That method also runs at Start, so it is the one place
 * where both markers are refreshed. The gift state itself lives in ReceiveDataManager and is read
 * anew on each refresh.
 */
#include "modes/menus/main_panel.h"

#include "engine/ui/text.h"
#include "foundation/canvas/menu_canvas.h"
#include "foundation/panels/setting_panel.h"
#include "modes/menus/select_mode_panel.h"
#include "modes/rewards/receive_award.h"
#include "modes/rewards/receive_data.h"
#include "painting/refit/car_engine_panel.h"
#include "painting/refit/car_refit_panel.h"
#include "painting/refit/truck_factory_color_pane.h"
#include "painting/screen/painting_system_panel.h"
#include "vehicle/catalogue/car_config.h"
#include "vehicle/shop/car_selec_panel.h"
#include "vehicle/shop/car_shop_panel.h"

namespace carbox {
namespace {

// Works for each of the refit views, which share onInit but are of different types. A view that
// isn't set leaves the main content on screen, and onInit runs before the view is activated.
void OpenRefitView(const auto& view, GameObject& mainView) {
  if (!view) return;
  view->onInit();
  view->Object().SetActive(true);
  mainView.SetActive(false);
}

}  // namespace

void MainPanel::StartButton() { TurnTo(&MenuCanvas::selectModePanel); }
void MainPanel::PaintingButton() { TurnTo(&MenuCanvas::paintingSystemPanel); }
void MainPanel::CarShopButton() { TurnTo(&MenuCanvas::carSelectPanel); }
void MainPanel::SettingButton() { TurnTo(&MenuCanvas::settingPanel); }

void MainPanel::onShowcolorPanel() { OpenRefitView(colorPanel, *mainGo); }
void MainPanel::onShowEnginPanel() { OpenRefitView(enginpanel, *mainGo); }
void MainPanel::onShowRefiPanel() { OpenRefitView(repanel, *mainGo); }

void MainPanel::onShowMainview() {
  mainGo->SetActive(true);
  onCheckShopPoint();
  // The gift button follows a second after the content, so until then it keeps the look that it
  // had.
  Invoke(
      1, [this] { onShowReceInfo(); }, "onShowReceInfo");
}

void MainPanel::onCheckShopPoint() {
  // Without a car catalogue the marker is hidden. The two shop panels below are refreshed only
  // where the menu canvas has them.
  shopNew->SetActive(CarConfig::Exists() && CarConfig::Instance()->GetCarNewRadPoint());
  const MenuCanvas* menu = MenuCanvas::Instance();
  if (menu && menu->carSelectPanel) menu->carSelectPanel->onRefreshChickPoint();
  if (menu && menu->carShopPanel) menu->carShopPanel->onRefreshChickPoint();
}

void MainPanel::onShowReceive() {
  if (const MenuCanvas* menu = MenuCanvas::Instance(); menu && menu->receivePanel) menu->receivePanel->onInit();
}

void MainPanel::onShowReceInfo() {
  // Has to come before FirstOpenStep: after the period has run out, the steps still read as
  // claimed until this opens them again.
  ReceiveDataManager::ResetIfDue();
  Timer();
  const std::optional<int> step = ReceiveDataManager::FirstOpenStep();
  // Exactly one of the two is shown. With none of the steps open there is no award to describe,
  // and the method ends below.
  receiveAward->SetActive(step.has_value());
  receiveBtn->SetActive(!step);
  if (!step) return;

  const bool mystery = *step == ReceiveDataManager::kMysteryStep;
  awardImg->SetActive(!mystery);
  awardImg1->SetActive(mystery);
  // The mystery step has a fixed label and needs no table row. For the others a missing row leaves
  // the former text in place.
  if (mystery)
    awardLab->SetText("神秘礼包");
  else if (const auto row = ReceiveAward::getData(*step))
    awardLab->SetText(fmt::format("x{}", row->openNum));
}

void MainPanel::Timer() {
  const int64_t left = ReceiveDataManager::SecondsToReset();
  receiveTime->SetText(left > 0 ? ReceiveAward::UpdateTime(left) : "");
  // onShowReceInfo also calls this directly, so the pending tick is dropped first; otherwise each
  // refresh would add another chain of ticks. The chain ends by itself when no time is left.
  CancelInvoke("Timer");
  if (left > 0)
    Invoke(
        1, [this] { Timer(); }, "Timer");
}

}  // namespace carbox
