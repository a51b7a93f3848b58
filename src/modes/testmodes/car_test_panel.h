#pragma once

#include "engine/math/color.h"
#include "engine/ui/fwd.h"
#include "foundation/panels/menu_base_view.h"
#include "modes/levels/level_data.h"

namespace carbox {

/// One entry of a setting's drop-down.
struct OptionValueUnit {
  std::string optionString;
  float value = 0;  ///< what the setting becomes
};

/// A drop-down that edits one test setting.
class TestSettingDropDownUnit : public Component {
 public:
  TestValueType valueType = TestValueType::Overlapping;
  Ref<ui::Text> titleText;
  Ref<ui::Dropdown> dropdown;
  std::vector<OptionValueUnit> optionList;  ///< in the order shown

  /// Lists the options and shows the one that the setting holds.
  void Init();
  void OnValueChange();

  void Awake() override;
};

/// A test level's card in the strip.
class TestLevelPaneUnit : public Component {
 public:
  Ref<ui::Image> levelImage;
  Ref<ui::Text> titleText;
  Ref<GameObject> lockCover;
  Ref<ui::Text> lockText;  ///< on the cover: what unlocks it
  Ref<GameObject> selectFrame;
  std::vector<Color> wordColors;  ///< of the title: unselected, selected
  LevelDataPtr levelData;

  void Init(LevelDataPtr _levelData);
  void Reflash();
  void SetSelect(bool isSelect);
  void TouchSelect();
};

/// The menu of one kind of test: its levels as cards, the settings that the chosen one offers, and the start.
class CarTestPanel : public MenuBaseView {
 public:
  TestModeType testModeType = TestModeType::Count;  ///< of the cards that are built
  Prefab unitClone;
  Ref<GameObject> layout;  ///< holds the cards
  Ref<ui::Text> titleText;
  Ref<GameObject> settingPane, settingLockPane, startLockPane;
  Ref<ui::Text> startLockText;
  Ref<GameObject> startButton;
  Ref<GameObject> startCost;  ///< the price on the start button, which goes with the button under its cover
  std::vector<Ref<TestLevelPaneUnit>> unitList;
  std::vector<Ref<TestSettingDropDownUnit>> settingUnits;
  Ref<TestLevelPaneUnit> currentSelectUnit;

  using MenuBaseView::Show;
  void Show(TestModeType _testModeType, Action finishAction = {});
  /// An index past the end selects none.
  void SelectLevel(int levelID);
  void SelectLevel(TestLevelPaneUnit* levelUnit);
  /// Locks, covers and the settings on offer.
  void ReflashUI();

  void StartButton();
  void CarShopButton();
  void BackButton();

 private:
  void BuildStrip();
  void ShowCovers(bool shown);
};

/// The title of each kind of test.
std::string_view TestModeTitle(TestModeType type);

}  // namespace carbox
