/*
 * Builds the grid of levels for one type and starts the level whose cell is touched. CreateLevel
 * makes a SelectLevelUnit for each level and hands it the shared level data, from which the unit
 * sets its covers, cup and BestResultPane. A touch goes back up from the unit to the panel, which
 * passes the level and the cell's object to StartLevel.
 */
#include "modes/menus/select_level_panel.h"

#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/canvas/menu_canvas.h"
#include "foundation/utility/game_tool.h"
#include "foundation/utility/transform_util.h"
#include "modes/levels/level_data_manager.h"
#include "modes/levels/level_start.h"
#include "modes/menus/select_mode_panel.h"

namespace carbox {

void BestResultPane::Init(LevelDataPtr data) {
  if (data) levelData = std::move(data);
  Reflash();
}

// Init and Start both end here, so the label hides itself even if Start comes before a level is
// given. A locked level shows no result, even when one is stored.
void BestResultPane::Reflash() {
  const bool shown = levelData && !levelData->levelIsLock() && levelData->HaveResult();
  Object().SetActive(shown);
  if (!shown) return;
  text->SetText(levelData->levelResultType() == LevelResultType::Time
                    ? fmt::format("最短用时：{0}", GameTool::TimeToMCSSS(levelData->BestTime()))
                    : fmt::format("最好成绩：{0}分", FormatGrouped(levelData->BestScore())));
}

void SelectLevelUnit::Init(LevelDataPtr data) {
  levelData = std::move(data);
  const LevelInfo& info = levelData->levelInfo;
  levelText->SetText(fmt::format("{:02}", levelData->levelNumberID));
  nameText->SetText(info.levelName);
  // The level's own sprite goes first, then its picture. With neither, the comparison gives index
  // 1 for a timed level and 0 for any other.
  if (!info.levelSprite.empty())
    bgImage->sprite = info.levelSprite;
  else
    bgImage->sprite = info.picture ? info.picture : bgSprites[levelData->levelType == LevelType::Time];

  const LevelStage stage = levelData->levelStage();
  currentCover->SetActive(stage == LevelStage::Current);
  lockCover->SetActive(stage == LevelStage::Lock);
  // The cup appears on finished levels only, in its own colours once it has been won and as a
  // black shape until then.
  cupImage->Object().SetActive(stage == LevelStage::Finish);
  cupImage->color = levelData->CupHaveGet() ? kWhite : kBlack;
  bestResultPane->Init(levelData);
}

// The cell finds its panel among its parents, so it has to stay below a SelectLevelPanel for
// touches to work. Touches on a locked level do nothing.
void SelectLevelUnit::TouchButton() {
  auto* panel = Object().GetInParent<SelectLevelPanel>();
  if (panel && levelData->levelStage() != LevelStage::Lock) panel->SelectLevel(*this);
}

void SelectLevelPanel::Show(LevelType type, Action finishAction) {
  Show(std::move(finishAction));
  // The cells are kept while the type stays the same. levelType starts as Count, which is no real
  // type, so the first call builds the grid.
  if (type != levelType) CreateLevel(type);
}

void SelectLevelPanel::CreateLevel(LevelType type) {
  levelType = type;
  // Clears the cells of the former type, as the new ones are added to the same grid.
  TransformUtil::RemoveAllChildren(*grid);
  const auto levels =
      LevelDataManager::Exists() ? LevelDataManager::Instance()->GetLevelDataList(type) : LevelDataManager::Levels();
  int cups = 0;
  for (const LevelDataPtr& level : levels) {
    Instantiate(unitClone, grid.Get()).Get<SelectLevelUnit>()->Init(level);
    // The bool adds 0 or 1, so 3 cups among 20 levels read as 3/20 in the progress text.
    cups += level->CupHaveGet();
  }
  titleText->SetText(type == LevelType::Time ? "计时挑战" : "停车挑战");
  progressText->SetText(fmt::format("奖杯 {}/{}", cups, levels.size()));
}

void SelectLevelPanel::SelectLevel(SelectLevelUnit& levelUnit) { StartLevel(levelUnit.levelData, &levelUnit.Object()); }
void SelectLevelPanel::BackButton() { TurnTo(&MenuCanvas::selectModePanel); }

}  // namespace carbox
