/*
 * Stops the game's time while the pause page is open, and reports to analytics when the player
 * leaves from it. CloseButton resumes play, while ReplayButton and MenuButton start the way out
 * and then call MenuUmengEvent. Both ignore presses once leaving has begun, so one departure is
 * not reported twice.
 */
#include "foundation/panels/pause_panel.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/net/room_client.h"
#include "foundation/canvas/game_canvas.h"
#include "foundation/flow/game_scene_manager.h"
#include "foundation/wallet/player_data_manager.h"
#include "modes/levels/game_controller.h"
#include "modes/levels/level_data_manager.h"
#include "modes/levels/level_start.h"
#include "services/adverts/ad_manager.h"
#include "services/analytics/kv_analyst.h"

namespace carbox {
namespace {

void ReportOnlineStay(float seconds) {
  // Added to the day's total first, so the log line below includes this stay.
  PlayerDataManager::SetFreeOnlineDayPlayTime(PlayerDataManager::FreeOnlineDayPlayTime() + seconds);
  // Whole minutes only: 150 s counts as 2, and 59 s as 0.
  const int minutes = SaturatingCast<int>(seconds) / 60;
  KVAnalyst::Event("FreeOnlinePlayTime", std::to_string(minutes));
  Log::Info("自由联机模式单次停留时长：{0}m,日停留时长：{1}s", minutes,
            FormatFixed(PlayerDataManager::FreeOnlineDayPlayTime()));
}

}  // namespace

bool PausePanel::IsOpen() {
  const GameCanvas* canvas = GameCanvas::Instance();
  return canvas && canvas->pausePanel && canvas->pausePanel->Object().ActiveSelf();
}

void PausePanel::Start() {
  // Checked once, at the start; entering or leaving a room later does not change the button.
  if (replayButton) replayButton->SetActive(!net::Rooms().InRoom());
}

void PausePanel::Show() {
  Object().SetActive(true);
  GameController::SetTimeScale(Time::kPausedScale);
  AdManager::ShowOverAD();
}

void PausePanel::CloseButton() {
  Object().SetActive(false);
  GameController::SetTimeScale(1);
}

void PausePanel::ReplayButton() {
  if (GameController::IsLeaving()) return;
  ReplayLevel(replayButton.Get());
  MenuUmengEvent();  // the player has chosen to leave this run, whether or not the energy was there
}

void PausePanel::MenuButton() {
  if (GameSceneManager::IsSwitching()) return;
  GameSceneManager::EnterMenuScene();
  MenuUmengEvent();
  // Outside a room there is nothing more to do; otherwise the room is left before the connection
  // is closed.
  if (!net::Rooms().InRoom()) return;
  net::Rooms().LeaveRoom();
  net::Rooms().Disconnect();
}

void PausePanel::MenuUmengEvent() {
  const LevelData* level = LevelDataManager::currentLevelData.get();
  if (!level) return;
  const bool online = level->levelType == LevelType::FreeOnline;
  // Leaving either free mode counts as finishing the level, leaving any other as failing it.
  if (online || level->levelType == LevelType::Free)
    KVAnalyst::FinishLevel(level->levelID());
  else
    KVAnalyst::FailLevel(level->levelID());
  if (online && GameController::Exists()) ReportOnlineStay(GameController::Instance()->gamePlayTime);
}

}  // namespace carbox
