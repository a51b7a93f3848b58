/*
 * Measures how high the car climbs and ends the test when the climb stalls. The trigger starts it
 * once and brings up the HUD's figure. From then on Update either raises the score or lets
 * checkFinishTime run, and when that passes checkFinishCD the score goes to ShowCrashResult.
 */
#include "modes/testmodes/game_trigger_controller.h"

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/panels/game_panel.h"
#include "modes/levels/hud/info_panes.h"
#include "modes/levels/level_data_manager.h"
#include "modes/testmodes/crash_course.h"
#include "vehicle/player/player_controller.h"

namespace carbox {

void TestScorePane::Show(const ui::Sprite& sprite, std::string_view unitString) {
  Object().SetActive(true);
  if (sprite) mark->sprite = sprite;
  unitText->SetText(unitString);
}

void GameTriggerController::OnTriggerEnter(Collider& other) {
  if (isStart || !IsPlayerCar(other)) return;
  isStart = true;
  DoStart();
}

void GameTriggerController::DoStart() {
  const GamePanel* hud = GamePanel::Current();
  TestScorePane* pane = hud && hud->infoShowPane ? hud->infoShowPane->testScorePane.Get() : nullptr;
  const LevelData* level = LevelDataManager::currentLevelData.get();
  // Without a level or a sprite for it, an empty sprite is passed, which leaves the mark
  // unchanged.
  if (pane) pane->Show(level && !level->levelInfo.levelSpriteSelect.empty() ? ui::Sprite(level->levelInfo.levelSpriteSelect) : ui::Sprite(), "m");
}

void GameTriggerController::Update() {
  const PlayerController* player = PlayerController::Instance();
  if (!isStart || isFinish || !player) return;
  // Height counts from this object, and the score starts at 0, so a car below it does not score.
  const float height = player->Object().Position().y - Object().Position().y;
  if (Climbs(height, player->CarSpeed())) {
    score = height;
    checkFinishTime = 0;
  } else {
    // With a score of 12 m, a car at 11.8 m lets the timer run, and reaching 12.1 m resets it to
    // 0.
    checkFinishTime += Time::Delta();
  }
  if (checkFinishTime > checkFinishCD) {
    // Set before DoFinish, so the next Update returns early and the result is sent once.
    isFinish = true;
    DoFinish();
  }
  const GamePanel* hud = GamePanel::Current();
  if (TestScorePane* pane = hud && hud->infoShowPane ? hud->infoShowPane->testScorePane.Get() : nullptr)
    pane->scoreText->SetText(FormatGrouped(score));
}

void GameTriggerController::DoFinish() {
  if (GamePanel* hud = GamePanel::Current()) hud->Hide(/*finishClose=*/false);
  ShowCrashResult({{"最高高度", fmt::format("{} m", FormatGrouped(score))}});
}

}  // namespace carbox
