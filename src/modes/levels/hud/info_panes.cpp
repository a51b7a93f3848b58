/*
 * Feeds the HUD's small panes from the current level and the running scores. GameInfoShowPane
 * switches the panes on, each pane's Start then hides it if the level has no use for it, and most
 * Updates copy values out of GameController, DriftScorer or the key group. The cup pane differs:
 * after Start it changes only when CheckResult is called.
 */
#include "modes/levels/hud/info_panes.h"

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/ui/tweens.h"
#include "foundation/utility/game_tool.h"
#include "modes/levels/game_controller.h"
#include "modes/levels/goals/drift_scorer.h"
#include "modes/levels/goals/level_keys.h"
#include "modes/levels/level_data_manager.h"
#include "modes/testmodes/line_speed.h"
#include "vehicle/player/player_controller.h"

namespace carbox {
namespace {

const LevelData* Level() { return LevelDataManager::currentLevelData.get(); }

}  // namespace

void GameInfoShowPane::Awake() {
  // Panes may be authored inactive; they are switched on first so that each one's own Start can
  // decide whether it stays.
  for (Component* pane : std::initializer_list<Component*>{timePane.Get(), scorePane.Get(), levelAchievementPane.Get(),
                                                           freeKeyPane.Get(), driftScorePane.Get()})
    if (pane) pane->Object().SetActive(true);
}

void GameTimePane::Start() {
  Object().SetActive(Level() && Level()->UseTime());
  if (LevelDataManager::CurrentLevelIs(LevelType::CrashTest)) bgImage->color = raceColor;
}

void GameTimePane::Update() {
  constexpr float kHurrySeconds = 10;
  const GameController* run = GameController::Instance();
  if (!run) return;
  // Crash tests show time elapsed, counting up, where other levels show time left.
  if (LevelDataManager::CurrentLevelIs(LevelType::CrashTest)) {
    // A race's clock stops at the player's finish, while the opponent may still be on its way.
    const LineSpeedModeController* race = LineSpeedModeController::Instance();
    const LineSpeedFinishTrigger* line = race ? race->playerFinishTrigger.Get() : nullptr;
    return timeText->SetText(GameTool::TimeToMCSSS(line && line->isFinish ? line->finishTime : run->gameTime));
  }
  timeText->SetText(GameTool::TimeToMCSSS(run->gameRemainTime()));
  timeText->color = run->gameRemainTime() < kHurrySeconds ? hurryColor : kWhite;
}

void GameScorePane::Start() { Object().SetActive(Level() && Level()->levelResultType() == LevelResultType::Score); }

void GameScorePane::Update() {
  if (const GameController* run = GameController::Instance()) scoreText->SetText(FormatGrouped(run->gameScore));
}

void DriftScorePane::Start() {
  Object().SetActive(LevelDataManager::CurrentLevelIs(LevelType::Drift));
  // Starts invisible, or an empty score would show and fade away as the level begins.
  scoreCanvasGroup->alpha = 0;
}

void DriftScorePane::Update() {
  constexpr float kFadeRate = 10;  // a second
  const DriftScorer* scorer = PlayerController::Exists() ? PlayerController::Instance()->driftScorer.Get() : nullptr;
  if (!scorer) return;
  scoreText->SetText(FormatGrouped(scorer->driftPointCurrentInt()));
  multiperText->SetText("x" + FormatFixed(scorer->pointMultiper(), 1));
  pregrassBar->fillAmount = scorer->CDPer();
  // CDPer is above 0.01 during a drift and nearly all of its countdown, so the pane stays opaque.
  // After that a 0.02 s frame takes off 20%: 1, 0.8, 0.64.
  scoreCanvasGroup->alpha = scorer->CDPer() > 0.01f ? 1 : Lerp(scoreCanvasGroup->alpha, 0, Time::Delta() * kFadeRate);
}

void LevelAchievementPane::Start() {
  const auto cup = Level() ? Level()->AchievementUnit() : std::nullopt;
  Object().SetActive(cup.has_value());
  failImage->Object().SetActive(false);
  if (cup) showText->SetText(cup->describe());
}

void LevelAchievementPane::CheckResult() {
  const GameController* run = GameController::Instance();
  // Once failed, the mark stays and the stamp isn't played again. Levels without a cup stop at
  // ActiveSelf, as Start hid the pane.
  if (isFail || !Object().ActiveSelf() || !run || run->CheckAchievementFinish()) return;
  isFail = true;
  ShowFailMark();
}

void LevelAchievementPane::ShowFailMark() {
  constexpr float kStampSeconds = 0.3f, kStampScale = 5;
  failImage->Object().SetActive(true);
  // Begins at five times its size and transparent, then shrinks into place as it fades in;
  // unscaled time lets it play during a pause.
  failImage->Object().SetLocalScale(Vec3(kStampScale));
  failImage->color = kWhite.WithAlpha(0);
  tween::Fade(*failImage, 1, kStampSeconds).SetEase(Ease::InSine).Unscaled();
  tween::Scale(failImage->Object(), kOne, kStampSeconds).SetEase(Ease::InSine).Unscaled();
}

void FreeKeyPane::Start() { Object().SetActive(LevelDataManager::CurrentLevelIs(LevelType::Free)); }

void FreeKeyPane::Update() {
  const KeyGroupController* keys = KeyGroupController::Instance();
  // A level without a key group has nothing to count, so the pane hides itself.
  if (!keys) return Object().SetActive(false);
  showText->SetText(fmt::format("已收集 {0}/{1}", keys->GetKeyCount(), keys->TotalKeyCount()));
}

}  // namespace carbox
