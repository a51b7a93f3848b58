/*
 * Adds a call to AdManager::ShowOverAD whenever the settings page shows, and turns back to the
 * main panel.
 */
#include "foundation/panels/setting_panel.h"

#include "foundation/canvas/menu_canvas.h"
#include "modes/menus/main_panel.h"
#include "services/adverts/ad_manager.h"

namespace carbox {

void SettingPanel::Show(Action finishAction) {
  MenuBaseView::Show(std::move(finishAction));
  AdManager::ShowOverAD();
}

void SettingPanel::BackButton() { TurnTo(&MenuCanvas::mainPanel); }

}  // namespace carbox
