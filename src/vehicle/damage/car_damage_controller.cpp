/*
 * Works out health on demand from the car's detachable parts, engine and wheels, and stores no
 * figure of its own. Awake finds the vehicle controller and the engine, and Start sorts the parts
 * into one list per area; until Start has run, those lists are empty and read as intact. The total
 * is a weighted mean of the parts, the engine and the four wheels.
 */
#include "vehicle/damage/car_damage_controller.h"

#include "engine/driving/vehicle_controller.h"
#include "vehicle/damage/detachable_part.h"
#include "vehicle/damage/vehicle_engine.h"
#include "vehicle/damage/wheel_damage_part.h"

namespace carbox {
namespace {

constexpr float kWreckedAt = 0.1f;

// A part that no longer exists adds 0 but still counts in the divisor, so healths of 1, 1, 0 and a
// missing part give 0.5. The empty list is answered separately, which avoids dividing by zero.
float MeanHealth(const std::vector<Ref<DetachablePart>>& parts) {
  float sum = 0;
  for (const Ref<DetachablePart>& part : parts) sum += part ? part->healthValue : 0;
  return parts.empty() ? 1 : sum / parts.size();
}

}  // namespace

void CarDamageController::Awake() {
  carController = Object().Get<VehicleController>();
  engine = Object().GetInChildren<VehicleEngine>();
}

void CarDamageController::Start() {
  for (DetachablePart* part : Object().GetAllInChildren<DetachablePart>()) {
    detachablePartList.push_back(part);
    switch (part->partType) {
      case CarPartType::CarFont: carFrontList.push_back(part); break;
      case CarPartType::LeftDoor: carLeftDoorList.push_back(part); break;
      case CarPartType::RightDoor: carRightDoorList.push_back(part); break;
      // Parts labelled as motor or wheel land here too, not just those of the body.
      default: carBodyList.push_back(part);
    }
  }
}

float CarDamageController::GetPartHealth(CarPartType partType) const {
  switch (partType) {
    case CarPartType::Motor: return engine ? engine->healthPer() : 1;
    case CarPartType::Body: return MeanHealth(carBodyList);
    case CarPartType::CarFont: return MeanHealth(carFrontList);
    case CarPartType::LeftDoor: return MeanHealth(carLeftDoorList);
    case CarPartType::RightDoor: return MeanHealth(carRightDoorList);
    // This turns LFWheel to RRWheel into 0 to 3, so the wheels must stay last and consecutive in
    // the enum.
    default: return WheelHealth(static_cast<int>(partType) - static_cast<int>(CarPartType::LFWheel));
  }
}

// Looked up each time: the damage model may make the wheels breakable after this component has started.
float CarDamageController::WheelHealth(int wheelID) const {
  if (!carController || wheelID < 0 || wheelID >= kWheels || !carController->wheelColliders[wheelID]) return 1;
  const auto* wheel = carController->wheelColliders[wheelID]->Object().Get<WheelDamagePart>();
  return wheel ? wheel->health() : 1;
}

float CarDamageController::DetachableHealth() const { return MeanHealth(detachablePartList); }

// With the default weights the divisor is 20 + 5 + 4 = 29, so an engine at 0 in an otherwise
// intact car gives 24 / 29, about 0.83.
float CarDamageController::TotalHealthValue() const {
  float sum = DetachableHealth() * detachableHealthWeight + GetPartHealth(CarPartType::Motor) * motorWeight;
  for (int wheel = 0; wheel < kWheels; ++wheel) sum += WheelHealth(wheel) * wheelWeight;
  return sum / (detachableHealthWeight + motorWeight + wheelWeight * kWheels);
}

bool CarDamageController::IsDestroy() const { return engine && engine->healthPer() <= kWreckedAt; }

}  // namespace carbox
