/*
 * Loads the handling presets and the damage mask from JSON, hands a chosen preset to the cars, and
 * keeps the shared record of the player's car and camera.
 */
#include "engine/driving/driving_settings.h"

#include "engine/core/json.h"
#include "engine/core/world.h"
#include "engine/driving/drive_camera.h"
#include "engine/driving/vehicle_controller.h"

namespace carbox {
namespace {

struct ActiveRecord {
  Ref<VehicleController> player;
  Ref<DriveCamera> camera;
};

}  // namespace

DrivingSettings::DrivingSettings() {
  const Json file = Json::LoadAsset("driving/settings.json"), presets = file["behaviors"];
  // The mask starts with all layers, and each one listed as harmless is taken out.
  for (const int layer : file["harmlessLayers"].As<std::vector<int>>()) damageMask &= ~LayerBit(layer);
  presets.ReadInto(behaviors);
  // behaviorIndex starts at 0, so a first preset has to exist.
  if (behaviors.empty()) presets.Fail("needs at least one preset");
}

DrivingSettings& DrivingSettings::Instance() { return Shared<DrivingSettings>(); }

void DrivingSettings::SetBehavior(int index) {
  if (index < 0 || index >= std::ssize(behaviors)) return;
  // Stored before the loop, so that BehaviorIndex already gives the new preset while the cars are
  // being changed.
  behaviorIndex = index;
  for (VehicleController* car : GameObject::FindAll<VehicleController>()) car->ApplyBehavior(index);
}

VehicleController* ActiveVehicle::Player() { return Shared<ActiveRecord>().player.Get(); }
void ActiveVehicle::RegisterPlayer(VehicleController* vehicle) { Shared<ActiveRecord>().player = vehicle; }
DriveCamera* ActiveVehicle::PlayerCamera() { return Shared<ActiveRecord>().camera.Get(); }
void ActiveVehicle::RegisterCamera(DriveCamera* camera) { Shared<ActiveRecord>().camera = camera; }

}  // namespace carbox
