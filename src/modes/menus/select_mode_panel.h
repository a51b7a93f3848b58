#pragma once

#include "foundation/panels/menu_base_view.h"

namespace carbox {

enum class ModePageType { Main, Level, Test, Online };

/// One page of the mode menu.
class ModePaneUnit : public MenuBaseView {};

/// The mode menu. It comes back on the page on which it was left.
class SelectModePanel : public MenuBaseView {
 public:
  Ref<ModePaneUnit> mainModePane, levelModePane, testModePane, onlineModePane;
  Ref<GameObject> changeNamePanel;  ///< carries the nickname dialog
  Ref<GameObject> freeButton, driftButton;

  void Show(Action finishAction = {}) override;

  void LevelButton() { OpenPage(ModePageType::Level); }
  void TestModeButton() { OpenPage(ModePageType::Test); }
  void FreeModeButton();
  void DriftModeButton();
  void OnlineModeBtn();
  void ParkingLevelButton();
  void TimeLevelButton();
  /// `typeID` is a TestModeType.
  void TestTypeSelectButton(int typeID);
  void BackButton();

 private:
  ModePaneUnit* Page(ModePageType type) const;
  void OpenPage(ModePageType type);

  ModePageType currentPageType = ModePageType::Main;
};

}  // namespace carbox
