/*
 * Closes a run: showing the panel saves the cup, the progress and the best result, then has the
 * info pane display and pay them. While the panel is visible, the circling camera is told each
 * frame which part of the screen the pane leaves free. The buttons replay the level or go back to
 * the menu.
 */
#include "modes/levels/results/over_panel.h"

#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"
#include "foundation/canvas/menu_canvas.h"
#include "foundation/flow/game_scene_manager.h"
#include "foundation/wallet/player_data_manager.h"
#include "modes/levels/game_controller.h"
#include "modes/levels/level_start.h"
#include "modes/levels/results/over_info_pane.h"
#include "services/adverts/ad_manager.h"
#include "services/analytics/kv_analyst.h"
#include "services/prompts/popup_manager.h"
#include "vehicle/camera/player_camera_controller.h"

namespace carbox {
namespace {

void StoreBest(const GameController& run) {
  const LevelData& level = *run.levelData;
  // An unset best time is the largest float, so the first win is stored. Ties leave the old value.
  if (level.levelResultType() == LevelResultType::Time && run.gameTime < level.BestTime())
    level.SetBestTime(run.gameTime);
  if (level.levelResultType() == LevelResultType::Score && run.gameScore > level.BestScore())
    level.SetBestScore(SaturatingCast<int>(run.gameScore));
}

}  // namespace

void OverPanel::Show(float delayTime, Action action) {
  BasePanel::Show(delayTime, std::move(action));
  if (const GameController* run = GameController::Instance(); run && run->levelData) Init(*run);
}

void OverPanel::LateUpdate() {
  if (pane && Alpha() > 0) KeepCircledCarBeside(*pane);
}

// Gives the wider free side as a start and end in fractions of the screen's width. On a screen
// 1000 wide, a pane from 600 to 950 leaves 600 on the left and 50 on the right, giving 0 to 0.6. A
// pane from 100 to 900 leaves under 250 on both sides, so the whole width is given.
Vec2 RoomBeside(const Rect& pane, float screenWidth) {
  if (screenWidth <= 0) return {0, 1};
  // A pane partly off the screen is cut to its edges, so that neither side's room comes out
  // negative or wider than the screen.
  const float left = Clamp(pane.min.x, 0, screenWidth), right = Clamp(pane.max.x, 0, screenWidth);
  const float leftRoom = left, rightRoom = screenWidth - right;
  constexpr float kLeastRoom = 0.25f;  // of the width; with less either side, the pane hides the car wherever it is
  if (std::max(leftRoom, rightRoom) < kLeastRoom * screenWidth) return {0, 1};
  return (leftRoom >= rightRoom ? Vec2(0, left) : Vec2(right, screenWidth)) / screenWidth;
}

void KeepCircledCarBeside(const ui::RectTransform& pane) {
  if (auto* rig = PlayerCameraController::Instance())
    rig->SetCircledCarIn(RoomBeside(pane.ScreenRect(), Screen::Size().x));
}

void OverPanel::Init(const GameController& run) {
  // Must come before the info pane's Init, which reads the stored best back.
  SaveResult(run);
  overInfoPane->Init(run);
  if (run.isWin) PopupManager::ShowFiveRate();
}

void OverPanel::SaveResult(const GameController& run) {
  const LevelData& level = *run.levelData;
  nextButton->SetActive(run.isWin && level.IsChallengeLevel());
  const bool isGet = run.isWin && run.CheckAchievementFinish();
  // Read before the cup is marked as claimed, so that SetCupStage can tell a cup won just now from
  // one won earlier. The keys are paid only in the first case.
  const bool haveGet = level.CupHaveGet();
  if (isGet && !haveGet) {
    level.SetCupHaveGet(true);
    PlayerDataManager::AddKey(level.cupKeyReward);
  }
  overInfoPane->SetCupStage(run, isGet, haveGet);

  // A lost run ends here, leaving progress and best results as they were.
  if (!run.isWin) return KVAnalyst::FailLevel(level.levelID());
  level.SetFinish();
  StoreBest(run);
  KVAnalyst::FinishLevel(level.levelID());
}

void OverPanel::ReplayButton() { ReplayLevel(replayButton.Get()); }

void OverPanel::MenuButton() {
  // Keeps a second press from starting another switch or showing another advert.
  if (GameSceneManager::IsSwitching()) return;
  GameSceneManager::EnterMenuScene();
  AdManager::ShowOverAD();
}

void OverPanel::NextButton() {
  // Set before leaving, because the static value has to outlast this scene for the menu to open at
  // that page.
  MenuCanvas::startMenuPage = MenuPageType::ToLevelPage;
  MenuButton();
}

}  // namespace carbox
