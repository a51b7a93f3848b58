/*
 * Switches between the pages of the mode menu and starts or opens the chosen mode. OpenPage is the
 * single place that changes currentPageType, which Show and BackButton read to decide what to do.
 * Free and drift modes start a level from here, timed and parking levels go on to the level grid,
 * and online mode opens its page after asking for a missing nickname.
 */
#include "modes/menus/select_mode_panel.h"

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "foundation/canvas/menu_canvas.h"
#include "foundation/flow/game_scene_manager.h"
#include "foundation/popups/pop_up_panel.h"
#include "modes/levels/level_data_manager.h"
#include "modes/levels/level_start.h"
#include "modes/menus/main_panel.h"
#include "modes/menus/select_level_panel.h"
#include "modes/testmodes/car_test_panel.h"
#include "online/matching/matching_ui_change_name.h"

namespace carbox {
namespace {

// Takes a member pointer so that the check for a missing manager is written once; the result is
// null in that case.
LevelDataPtr Catalogued(LevelDataPtr LevelDataManager::*level) {
  return LevelDataManager::Exists() ? LevelDataManager::Instance()->*level : nullptr;
}

}  // namespace

void SelectModePanel::Show(Action finishAction) {
  MenuBaseView::Show(std::move(finishAction));
  // Only the main page is shown again here. Another page stays as it was left, since nothing has
  // hidden it through OpenPage.
  if (currentPageType == ModePageType::Main) mainModePane->Show();
}

ModePaneUnit* SelectModePanel::Page(ModePageType type) const {
  // The order has to match ModePageType, whose value is the index: Main 0, Level 1, Test 2, Online
  // 3.
  return std::array{mainModePane, levelModePane, testModePane, onlineModePane}[static_cast<size_t>(type)].Get();
}

void SelectModePanel::OpenPage(ModePageType type) {
  if (!Page(type)) return;
  // exchange stores the new type and returns the old one, so the old page is the one hidden.
  // Hiding comes before showing, which leaves the page visible even when it is opened again on
  // itself.
  Page(std::exchange(currentPageType, type))->Hide();
  Page(type)->Show();
}

// Goes back one level at a time: a sub-page leads to the main page, and only that leads out of the
// mode menu.
void SelectModePanel::BackButton() {
  if (currentPageType == ModePageType::Main)
    TurnTo(&MenuCanvas::mainPanel);
  else
    OpenPage(ModePageType::Main);
}

void SelectModePanel::ParkingLevelButton() { TurnTo(&MenuCanvas::selectLevelPanel, LevelType::Parking); }
void SelectModePanel::TimeLevelButton() { TurnTo(&MenuCanvas::selectLevelPanel, LevelType::Time); }
void SelectModePanel::TestTypeSelectButton(int typeID) {
  // The cast isn't checked, so the button has to pass a number that TestModeType defines.
  TurnTo(&MenuCanvas::carTestPanel, static_cast<TestModeType>(typeID));
}

void SelectModePanel::FreeModeButton() {
  const LevelDataPtr level = Catalogued(&LevelDataManager::freeLevelData);
  // A locked level is answered with its own description of the lock and never reaches StartLevel.
  if (level && level->levelIsLock()) return PopUpPanel::Show(level->lockDescribe());
  StartLevel(level, freeButton.Get());
}

void SelectModePanel::DriftModeButton() {
  StartLevel(Catalogued(&LevelDataManager::driftLevelData), driftButton.Get());
}

void SelectModePanel::OnlineModeBtn() {
  if (GameSceneManager::IsSwitching()) return;  // it would swap the level that has just been paid for
  LevelDataManager::currentLevelData = Catalogued(&LevelDataManager::freeOnlineLevelData);
  Log::Info("联机模式——————————");
  // The dialog may call this later, when the panel could be gone, so it holds a Ref and tests it
  // instead of relying on `this`.
  const Action goOnline = [self = Ref<SelectModePanel>(this)] {
    if (self) self->OpenPage(ModePageType::Online);
  };
  auto* nameDialog = changeNamePanel ? changeNamePanel->Get<MatchingUI_ChangeName>() : nullptr;
  // The name is asked for only while none is stored. Without the dialog the online page opens
  // straight away.
  if (nameDialog && Prefs::GetString("UserName").empty())
    nameDialog->Init(goOnline);
  else
    goOnline();
}

}  // namespace carbox
