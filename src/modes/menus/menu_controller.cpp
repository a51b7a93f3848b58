/*
 * Asks for the privacy prompt 0.1 s after the menu starts, and shows or hides pages that may be
 * left unset.
 */
#include "modes/menus/menu_controller.h"

#include "painting/refit/car_refit_panel.h"
#include "services/prompts/popup_manager.h"

namespace carbox {

void MenuController::Start() { Invoke(0.1f, ShowPrivacy, "ShowPrivacy"); }

void MenuController::ShowPrivacy() {
  if (auto* prompts = PopupManager::Instance()) prompts->ShowPrivacy();
}

void MenuController::SetButton() {
  if (setPanel) setPanel->SetActive(true);
}

void MenuController::CloseSet() {
  if (setPanel) setPanel->SetActive(false);
}

void MenuController::onShowCarRefit() {
  // Tested first, so that this object isn't hidden with nothing to take its place.
  if (!carRefitPanel) return;
  Object().SetActive(false);
  carRefitPanel->Object().SetActive(true);
  carRefitPanel->onInit();
}

}  // namespace carbox
