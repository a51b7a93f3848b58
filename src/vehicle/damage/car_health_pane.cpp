/*
 * Colours the HUD's areas by the health of the player's car and repairs that car once a video
 * succeeds. Each area polls the damage model in Update, so a repair needs no message to the
 * picture. The pane listens to the video button only between OnEnable and OnDisable.
 */
#include "vehicle/damage/car_health_pane.h"

#include "engine/ui/image.h"
#include "modes/levels/level_data_manager.h"
#include "services/analytics/kv_analyst.h"
#include "services/video/game_video_button.h"
#include "vehicle/damage/car_damage_controller.h"
#include "vehicle/damage/vehicle_physic_damage.h"
#include "vehicle/player/player_controller.h"

namespace carbox {
namespace {

// Looked up afresh on each call; callers do nothing when there is no player or no damage model.
VehiclePhysicDamage* PlayersDamage() {
  const auto* player = PlayerController::Instance();
  return player ? player->vehicleDamage.Get() : nullptr;
}

}  // namespace

Routine CarHealthPane::HideButtonInCrashTest() {
  co_await EndOfFrame();
  if (videoButton && LevelDataManager::CurrentLevelIs(LevelType::CrashTest)) videoButton->Object().SetActive(false);
}

void CarHealthPane::OnEnable() {
  if (videoButton) videoButton->videoSuccess.Subscribe(*this, &CarHealthPane::VideoSuccess);
}

void CarHealthPane::OnDisable() {
  if (videoButton) videoButton->videoSuccess.Unsubscribe(*this);
}

void CarHealthPane::VideoSuccess() {
  RepairCar();
  KVAnalyst::EventAddTime("VideoRepairCar");
}

void CarHealthPane::RepairCar() {
  if (VehiclePhysicDamage* damage = PlayersDamage()) damage->Repair();
}

void CarHealthPartUnit::Start() { image = Object().Get<ui::Image>(); }

void CarHealthPartUnit::Update() {
  const VehiclePhysicDamage* damage = PlayersDamage();
  if (!image || !damage || !damage->carDamageController) return;
  // The engine's health can be negative, hence the clamp. A health of 0.25 gives red 0.75 and
  // green 0.25.
  const float health = Clamp01(damage->carDamageController->GetPartHealth(partType));
  image->color = {1 - health, health, 0, 1};
}

}  // namespace carbox
