/*
 * Runs a checkpoint course: the player's car touches a gate, the gate tells its manager, and the
 * manager shows the next one or, after the last, wins the run through GameController.
 */
#include "modes/levels/goals/check_points.h"

#include "modes/levels/game_controller.h"
#include "modes/levels/goals/player_touch.h"
#include "world/environment/game_sound_manager.h"

namespace carbox {

void CheckPointUnit::OnTriggerEnter(Collider& other) {
  constexpr float kEffectSeconds = 5;
  // The car test comes first, so other colliders don't use up the gate; the exchange then counts a
  // car with several colliders once.
  if (!IsPlayerCar(other) || std::exchange(isFinish, true)) return;
  if (auto* course = Object().GetInParent<CheckPointManager>()) course->AddCheck();
  if (!finishEffectPrefab) return;
  Destroy(Instantiate(finishEffectPrefab, Object().Position(), Object().Rotation()), kEffectSeconds);
  GameSoundManager::PlayOneShot("检查点");
}

void CheckPointManager::Start() {
  for (CheckPointUnit* unit : Object().GetAllInChildren<CheckPointUnit>()) checkPointUnits.push_back(unit);
  ShowNextOnly();
}

void CheckPointManager::ShowNextOnly() {
  for (int i = 0; i < Count(); ++i)
    if (CheckPointUnit* unit = Unit(i)) unit->SetShow(i == currentID);
}

void CheckPointManager::AddCheck() {
  ++currentID;
  ShowNextOnly();
  if (currentID >= Count()) Finish();
}

void CheckPointManager::Finish() {
  if (auto* run = GameController::Instance()) run->GameOver(true);
}

}  // namespace carbox
