/*
 * Handles the in-game buttons for recovering the car and restarting the scene. A room counts as
 * free roam whatever its level.
 */
#include "modes/levels/hud/hud_buttons.h"

#include "engine/net/room_client.h"
#include "foundation/flow/game_scene_manager.h"
#include "modes/levels/game_controller.h"
#include "modes/levels/level_data_manager.h"
#include "vehicle/damage/vehicle_physic_damage.h"
#include "vehicle/player/player_controller.h"
#include "world/proximity/player_point.h"

namespace carbox {
namespace {

bool IsRoaming() { return net::Rooms().InRoom() || LevelDataManager::CurrentLevelIs(LevelType::Free); }

}  // namespace

void ResetPositionButton::SetActive(bool isShow) {
  if (Exists()) Instance()->Object().SetActive(isShow);
}

void ResetPositionButton::Start() {
  if (!IsRoaming() && !LevelDataManager::CurrentLevelIs(LevelType::Time)) Object().SetActive(false);
}

void ResetPositionButton::TouchButton() {
  PlayerController* player = PlayerController::Instance();
  if (!GameController::Exists() || !player) return;
  // Away from free roam the run decides the place: the last checkpoint or the start.
  if (!IsRoaming()) return GameController::Instance()->ResetPosition();
  if (player->playerPoint) player->playerPoint->ResetPosition();
  // Roaming passes the car's own object as the place, after playerPoint has done its reset.
  if (player->vehicleDamage) player->vehicleDamage->ResetPosition(&player->Object());
}

void ReplayButton::Replay() { GameSceneManager::ReactiveScene(); }

}  // namespace carbox
