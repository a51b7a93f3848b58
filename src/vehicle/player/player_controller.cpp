/*
 * The component watches over a player's car from its root: Awake gathers the references that the
 * other methods use and, outside a room, registers the car as the player's. Start launches a
 * routine that adapts the car to the current level. From then on Update checks for a wreck while a
 * GameController exists and holds the car while a MenuCanvas exists. Only the singleton instance
 * does this work in Update; on other cars the component leaves the engine and body alone there.
 */
#include "vehicle/player/player_controller.h"

#include "engine/core/time.h"
#include "engine/driving/driving_settings.h"
#include "engine/driving/vehicle_controller.h"
#include "engine/net/room_client.h"
#include "foundation/canvas/menu_canvas.h"
#include "modes/levels/game_controller.h"
#include "modes/levels/goals/drift_scorer.h"
#include "modes/levels/hud/game_effect_pane.h"
#include "modes/levels/level_data_manager.h"
#include "painting/screen/painting_system_panel.h"
#include "vehicle/assembly/painting_car_creater.h"
#include "vehicle/assembly/wheel_parts.h"
#include "vehicle/damage/car_damage_controller.h"
#include "vehicle/damage/vehicle_physic_damage.h"
#include "vehicle/tuning/modification_controller.h"
#include "world/proximity/player_point.h"

namespace carbox {
namespace {

constexpr float kTimeToRepair = 5;  ///< s before a wreck fails the run
constexpr float kWarningTime = 2;   ///< s

}  // namespace

void PlayerController::Awake() {
  SingletonBehaviour::Awake();
  rigid = Object().Get<Rigidbody>();
  carController = Object().Get<VehicleController>();
  vehicleDamage = Object().Get<VehiclePhysicDamage>();
  modificationController = Object().Get<ModificationController>();
  if (!driftScorer) driftScorer = Object().Add<DriftScorer>();
  if (!playerPoint) playerPoint = Object().Add<PlayerPoint>();
  // In a room the level registers the one car that this client owns.
  if (Instance() == this && !net::Rooms().InRoom()) ActiveVehicle::RegisterPlayer(carController.Get());
}

void PlayerController::Update() {
  if (Instance() != this) return;
  if (GameController::Instance()) WatchForWreck();
  if (MenuCanvas::Instance()) KeepStillInMenu();
}

float PlayerController::CarSpeed() const { return carController ? carController->Speed() : 0; }

std::vector<GameObject*> PlayerController::WheelModels() const {
  std::vector<GameObject*> models;
  // Wheels without a model are left out, so positions can shift: if wheel 1 has none, entry 1
  // belongs to wheel 2.
  for (const auto& wheel : carController->allWheelColliders)
    if (wheel && wheel->wheelModel) models.push_back(wheel->wheelModel.Get());
  return models;
}

void PlayerController::SetFreezeXZPos() { rigid->SetConstraints(Freeze::PositionX | Freeze::PositionZ); }

void PlayerController::SetFreezeYPos() { rigid->SetConstraints(Freeze::PositionY); }

void PlayerController::UnlockFreeze() { rigid->SetConstraints(Freeze::None); }

void PlayerController::SetEngine(bool isOpen) { isOpen ? carController->StartEngine() : carController->KillEngine(); }

// Only the motion is cleared; the engine and the constraints stay as they are.
void PlayerController::StopCar() {
  rigid->SetVelocity(kZero);
  rigid->SetAngularVelocity(kZero);
}

void PlayerController::ReflashWheelPosition() {
  const auto* creater = PaintingCarCreater::Instance();
  if (!creater) return;
  const auto models = WheelModels();
  // Models and positions are paired by index up to the shorter list: with 4 models and 3
  // positions, the last model stays where it is.
  for (size_t i = 0; i < std::min(models.size(), creater->wheelsPosition.size()); ++i)
    models[i]->SetPosition(creater->wheelsPosition[i]);
}

Routine PlayerController::PrepareForLevel() {
  co_await EndOfFrame();
  // Without level data the driving aids stay as tuned and the wheels get no CarWheelController
  // here.
  const auto level = LevelDataManager::currentLevelData;
  if (!level) co_return;
  if (level->levelType == LevelType::Drift)
    carController->aids.ABS = carController->aids.ESP = carController->aids.TCS = false;
  for (GameObject* wheel : WheelModels()) wheel->GetOrAdd<CarWheelController>();
}

void PlayerController::WatchForWreck() {
  const auto* health = Object().Get<CarDamageController>();
  // A car without a damage controller never counts as wrecked.
  const bool wrecked = health && health->IsDestroy();
  // The exchange stores the new state and yields the old one, so the engine is switched only in
  // the frame of a change: off at the wreck, on again after a repair.
  if (std::exchange(IsDestroy, wrecked) != wrecked) SetEngine(!wrecked);
  // The time must run without a break: a repair after 4.9 s sets it back to 0, and a later wreck
  // gets the full 5 s again.
  destroyTime = wrecked ? destroyTime + Time::Delta() : 0;
  if (!wrecked) return;

  if (destroyTime > kTimeToRepair) GameController::Instance()->GameFail(GameFailType::Health);
  if (auto* effects = GameEffectPane::Instance()) effects->ShowWarning("车辆损毁！", kWarningTime);
}

void PlayerController::KeepStillInMenu() {
  // Repeated every frame, so an engine started elsewhere does not keep running in the menu.
  SetEngine(false);
  const bool painting = PaintingSystemPanel::IsShown();
  const auto* creater = PaintingCarCreater::Instance();
  // Without a creator there is no recorded position to hold the car at, so the wheels and
  // constraints are not touched.
  if (painting && !creater) return;

  // While painting, the wheel colliders are off and ReflashWheelPosition places the models
  // instead.
  for (const auto& wheel : carController->allWheelColliders)
    if (wheel) wheel->SetEnabled(!painting);
  // Outside painting the body is free again, so with its wheels enabled the car can rest on them.
  if (!painting) return UnlockFreeze();
  SetFreezeYPos();
  // The constraint holds only Y, so the position is written anew each frame to keep X and Z as
  // well.
  Object().SetPosition(creater->carPosition);
  ReflashWheelPosition();
}

}  // namespace carbox
