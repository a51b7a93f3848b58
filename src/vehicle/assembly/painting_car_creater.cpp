/*
 * Keeps the player's car in a scene up to date with its blueprint. CreateCar takes the blueprint
 * from a car's painting data, and RecreateCar, which the recreate event also calls, takes the
 * stored one of the painting manager's current car. Both lead to Build, which destroys the car
 * built before, has ItemCombineFactory make the new one and points the managers and the showroom
 * at it. Meanwhile each update notes where the player's car stands in the menu.
 */
#include "vehicle/assembly/painting_car_creater.h"

#include "engine/core/log.h"
#include "foundation/canvas/menu_canvas.h"
#include "foundation/events/event_handler.h"
#include "painting/decals/decal_manager.h"
#include "painting/schemes/car_painting_data.h"
#include "painting/schemes/painting_manager.h"
#include "painting/screen/painting_system_panel.h"
#include "vehicle/assembly/item_combine_factory.h"
#include "vehicle/catalogue/car_config.h"
#include "vehicle/player/player_controller.h"
#include "vehicle/showroom/car_show_create.h"

namespace carbox {

void PaintingCarCreater::OnEnable() {
  EventHandler::RegisterEvent(Object(), kRecreateCarEvent, *this, &PaintingCarCreater::RecreateCar);
}

void PaintingCarCreater::OnDisable() {
  EventHandler::UnregisterEvent(Object(), kRecreateCarEvent, *this, &PaintingCarCreater::RecreateCar);
}

GameObject* PaintingCarCreater::CreateCar(CarData& carData, bool isNetworked, Vec3 position, Quat rotation) {
  const BlueprintRuntimeData& runtime = carData.PaintingData().runtimeData;
  Log::Info("runtimeData = {}", runtime.ToJson());
  return Build(runtime, isNetworked, position, rotation);
}

GameObject* PaintingCarCreater::CreateCar(bool isNetworked, Vec3 position, Quat rotation) {
  EnsureCurrentCarData();
  const auto car = CarConfig::CarData();
  // Still none when debugCarData was not set either, and then nothing is built.
  return car ? CreateCar(*car, isNetworked, position, rotation) : nullptr;
}

void PaintingCarCreater::RecreateCar() {
  EnsureCurrentCarData();
  const auto* manager = PaintingManager::Instance();
  if (!manager || !manager->currentCar) return;
  // Held by value, because Build destroys the old car before it uses the blueprint that was read
  // through it.
  const BlueprintRuntimeData runtime = manager->currentCar->BlueprintRuntimeData();
  Log::Info("runtimeData slot = {}", runtime.saveSlotId);
  Build(runtime, false, kZero, kIdentity);
}

void PaintingCarCreater::RecreateCarDelay(float delayTime) {
  Invoke(
      delayTime, [this] { RecreateCar(); }, kRecreateCarEvent);
}

void PaintingCarCreater::ReflashWheelPosition() {
  if (auto* player = PlayerController::Instance(); player && PaintingSystemPanel::IsShown())
    player->ReflashWheelPosition();
}

void PaintingCarCreater::PositionUpdate() {
  const auto* player = PlayerController::Instance();
  // Recording stops once the painting panel is shown, so the last pose from the menu is preserved
  // for as long as the panel is up.
  if (!player || !MenuCanvas::Instance() || PaintingSystemPanel::IsShown()) return;
  carPosition = player->Object().Position();
  // Filled anew each time in the order of WheelModels(), so an index here means the same wheel as
  // there.
  wheelsPosition.clear();
  for (const GameObject* wheel : player->WheelModels()) wheelsPosition.push_back(wheel->Position());
}

void PaintingCarCreater::EnsureCurrentCarData() {
  if (!CarConfig::CarData()) CarConfig::SetCarData(debugCarData);
}

GameObject* PaintingCarCreater::Build(const BlueprintRuntimeData& blueprint, bool isNetworked, Vec3 position,
                                      Quat rotation) {
  // At once, so that the new car can take its place as the player's.
  if (currentCar) DestroyNow(currentCar->Object());
  // The last argument of Create is false, so OptionalCombineData stays unset: the parts come from
  // `blueprint`, but the paint is read from the store under its ids.
  auto* factory = ItemCombineFactory::Instance();
  GameObject* car =
      factory ? factory->Create(BlueprintCombineData().Init(blueprint), isNetworked, position, rotation, false)
              : nullptr;
  // The old car is already gone, so a failed build leaves no car in its place.
  if (!car) return nullptr;

  currentCar = car->Get<BaseCar>();
  // RecreateCar reads its blueprint through this reference, so it has to follow the new car.
  if (auto* manager = PaintingManager::Instance()) manager->currentCar = currentCar;
  if (auto* decals = DecalManager::Instance()) decals->SetTarget(*car);
  if (auto* showroom = CarShowCreate::Instance()) showroom->currentShowCar = car;
  // Has an effect only while the painting panel is shown, as when the workshop asks for a rebuild.
  ReflashWheelPosition();
  return car;
}

}  // namespace carbox
