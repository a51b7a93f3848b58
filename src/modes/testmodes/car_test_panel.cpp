/*
 * Runs the menu in which a test level and its settings are chosen. Show rebuilds the cards when
 * the kind of test changes, and a selection ends in ReflashUI, which derives locks, covers and
 * visible drop-downs from currentSelectUnit. The drop-downs write straight into CarTestConfig, so
 * the choices are in place before StartButton launches the level. A touched card reports to the
 * panel through MenuCanvas, and the panel then tells the cards which of them is selected.
 */
#include "modes/testmodes/car_test_panel.h"

#include "engine/core/log.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/canvas/menu_canvas.h"
#include "modes/levels/level_data_manager.h"
#include "modes/levels/level_start.h"
#include "modes/menus/select_mode_panel.h"
#include "vehicle/shop/car_selec_panel.h"

namespace carbox {

std::string_view TestModeTitle(TestModeType type) {
  if (type == TestModeType::LineSpeed) return "直线竞速";
  return type == TestModeType::Jump ? "爬坡测试" : "碰撞测试";
}

void TestSettingDropDownUnit::Awake() {
  // The list is filled before the subscription, so this first fill cannot arrive in OnValueChange
  // as a choice.
  Init();
  if (dropdown) dropdown->onValueChanged.Subscribe(*this, [this](int) { OnValueChange(); });
}

void TestSettingDropDownUnit::Init() {
  if (!dropdown) return;
  std::vector<std::string> texts;
  for (const OptionValueUnit& option : optionList) texts.push_back(option.optionString);
  dropdown->SetOptions(std::move(texts));
  // The last equal option wins; with none the drop-down and the setting keep what they have.
  const float current = CarTestConfig::GetValue(valueType);
  // The match is an exact float comparison against what the setting really holds. An option of 2.5
  // on a whole-number setting is stored as 2, and so is not found again here.
  for (size_t i = 0; i < optionList.size(); ++i)
    if (optionList[i].value == current) dropdown->SetValueSilently(static_cast<int>(i));
}

void TestSettingDropDownUnit::OnValueChange() {
  const int index = dropdown ? dropdown->Value() : -1;
  // This covers a missing drop-down, which gives -1, as well as an index outside the list.
  if (index < 0 || index >= static_cast<int>(dropdown->Options().size())) return;
  // The option is looked up by its text, not its index, so of several with the same text the last
  // one's value stays.
  const std::string& chosen = dropdown->Options()[index];
  for (const OptionValueUnit& option : optionList)
    if (option.optionString == chosen) CarTestConfig::SetValue(valueType, option.value);
}

void TestLevelPaneUnit::Init(LevelDataPtr _levelData) {
  levelData = std::move(_levelData);
  titleText->SetText(levelData->levelInfo.levelName);
  // SetSelect and Reflash both read levelData, so it has to be assigned before them.
  SetSelect(false);
  Reflash();
}

void TestLevelPaneUnit::Reflash() {
  const bool locked = levelData && levelData->levelIsLock();
  if (lockCover) lockCover->SetActive(locked);
  if (locked && lockText) lockText->SetText(levelData->lockDescribe());
}

void TestLevelPaneUnit::SetSelect(bool isSelect) {
  if (!levelData) return;
  const LevelInfo& info = levelData->levelInfo;
  // A level without a sprite for the selected state keeps its normal one, and the frame and title
  // colour alone mark it.
  levelImage->sprite = isSelect && !info.levelSpriteSelect.empty() ? info.levelSpriteSelect : info.levelSprite;
  if (wordColors.size() > 1) titleText->color = wordColors[isSelect ? 1 : 0];
  if (selectFrame) selectFrame->SetActive(isSelect);
}

void TestLevelPaneUnit::TouchSelect() {
  if (CarTestPanel* page = MenuCanvas::Exists() ? MenuCanvas::Instance()->carTestPanel.Get() : nullptr)
    page->SelectLevel(this);
}

void CarTestPanel::Show(TestModeType _testModeType, Action finishAction) {
  // The drop-downs are collected on the first Show and kept, as they belong to the panel and are
  // not rebuilt with the cards.
  if (settingUnits.empty())
    for (TestSettingDropDownUnit* unit : Object().GetAllInChildren<TestSettingDropDownUnit>())
      settingUnits.emplace_back(unit);
  Show(std::move(finishAction));
  if (titleText) titleText->SetText(TestModeTitle(_testModeType));
  // testModeType starts as Count, so the first Show of a real kind builds the strip. Showing the
  // same kind again keeps the cards and the selection.
  if (_testModeType != testModeType) {
    testModeType = _testModeType;
    BuildStrip();
  }
  ReflashUI();
}

void CarTestPanel::BuildStrip() {
  for (const Ref<TestLevelPaneUnit>& unit : unitList)
    if (unit) DestroyNow(unit->Object());
  unitList.clear();
  // The selection pointed at a card that is now destroyed, so it is cleared before new ones are
  // made.
  currentSelectUnit = nullptr;
  const auto levels = LevelDataManager::Exists() ? LevelDataManager::Instance()->GetTestDataList(testModeType)
                                                 : LevelDataManager::Levels();
  for (const LevelDataPtr& level : levels) {
    GameObject& card = Instantiate(unitClone, layout.Get());
    card.SetActive(true);
    if (auto* unit = card.Get<TestLevelPaneUnit>()) {
      unit->Init(level);
      unitList.emplace_back(unit);
    }
  }
  // With no levels, index 0 is out of range too, so nothing is selected and the panel shows its
  // covers.
  SelectLevel(0);
}

void CarTestPanel::SelectLevel(int levelID) {
  SelectLevel(levelID >= 0 && levelID < static_cast<int>(unitList.size()) ? unitList[levelID].Get() : nullptr);
}

void CarTestPanel::SelectLevel(TestLevelPaneUnit* levelUnit) {
  currentSelectUnit = levelUnit;
  for (const Ref<TestLevelPaneUnit>& unit : unitList)
    if (unit) unit->SetSelect(unit.Get() == levelUnit);
  ReflashUI();
}

void CarTestPanel::ReflashUI() {
  // The covers come off first and return only for a missing or locked level, so nothing remains
  // from the previous selection.
  ShowCovers(false);
  for (const Ref<TestLevelPaneUnit>& unit : unitList)
    if (unit) unit->Reflash();
  const LevelData* level = currentSelectUnit ? currentSelectUnit->levelData.get() : nullptr;
  if (!level) {
    ShowCovers(true);
    startLockText->SetText("敬请期待");
    return;
  }
  const auto& offered = level->testValueTypeList;
  // A locked level still gets its drop-downs set up, under the cover that is put on below.
  for (const Ref<TestSettingDropDownUnit>& unit : settingUnits)
    if (unit) unit->Object().SetActive(std::ranges::find(offered, unit->valueType) != offered.end());
  settingPane->SetActive(!offered.empty());
  if (level->levelIsLock()) {
    ShowCovers(true);
    startLockText->SetText(level->lockDescribe());
  }
}

void CarTestPanel::ShowCovers(bool shown) {
  settingLockPane->SetActive(shown);
  startLockPane->SetActive(shown);
  if (startCost) startCost->SetActive(!shown);
}

void CarTestPanel::StartButton() {
  if (!currentSelectUnit || !currentSelectUnit->levelData) {
    Log::Error("没有选中的测试关卡");
    return;
  }
  // The cover keeps the press away; this keeps a locked level from being paid for however it is reached.
  if (currentSelectUnit->levelData->levelIsLock()) return;
  StartLevel(currentSelectUnit->levelData, startButton.Get());
}

void CarTestPanel::CarShopButton() {
  CarSelecPanel::lastPage = CarSelecPanel::LastPage::TestPage;
  TurnTo(&MenuCanvas::carSelectPanel);
}

void CarTestPanel::BackButton() { TurnTo(&MenuCanvas::selectModePanel); }

}  // namespace carbox
