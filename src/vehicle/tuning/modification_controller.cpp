/*
 * Turns a car's tuning into settings on its vehicle controller, body and wheel colliders. Awake
 * finds the controller and loads `data`; Start and later edits run ApplyChange, which rebuilds
 * `upgradedData` from `data` plus the parts and writes the car from that sum. The parts never go
 * into `data`, so Serialize stores the tuning without them. `configData` has to be set before
 * Awake, or nothing is loaded.
 */
#include "vehicle/tuning/modification_controller.h"

#include <fmt/format.h>

#include "engine/driving/vehicle_controller.h"
#include "engine/store/object_store.h"
#include "vehicle/tuning/tuning_check.h"

namespace carbox {
namespace {

using namespace ModificationConstants;

// The same for every car.
constexpr float kDrag = 0.01f;
constexpr float kHighSpeedSteerAngle = 3;  ///< degrees
constexpr float kHighSpeed = 300;          ///< km/h
constexpr float kMaxRpm = 8000;
constexpr float kClutchInertia = 0.1f;

/// The settings that the two wheels of an axle share.
struct AxleTuning {
  // AxleOf fills these by position, and as all are floats, a changed order would still compile.
  float grip, travel, stiffness, camber, offset;
};

AxleTuning AxleOf(const ModificationRuntimeData& t, bool front) {
  if (front)
    return {t.frontGrip, t.frontSuspensionDistance, t.frontSuspensionStiffness, t.frontWheelCamber, t.frontWheelOffset};
  return {t.rearGrip, t.rearSuspensionDistance, t.rearSuspensionStiffness, t.rearWheelCamber, t.rearWheelOffset};
}

}  // namespace

void ModificationRuntimeData::ApplyUpgrade(const ModificationUpgradeData& upgradeData) {
  maxSpeed += upgradeData.maxSpeed;
  torque += upgradeData.torque;
  frontGrip += upgradeData.frontGrip;
  rearGrip += upgradeData.rearGrip;
  brake += upgradeData.brake;
  // A part that shifts faster carries a negative time here.
  shiftTime += upgradeData.shiftTime;
}

void ModificationRuntimeData::ApplyChange() const {
  if (ModificationController) ModificationController->ApplyChange();
}

void ModificationController::Awake() {
  carController = Object().Get<VehicleController>();
  Deserialize();
}

// The key holds the model's id, so cars of one model share a stored tuning.
std::string ModificationController::StoreKey() const { return fmt::format("modification_data_{0}", configData->id); }

void ModificationController::Deserialize() {
  if (configData) {
    const std::optional<Json> stored = ObjectStore::Load<Json>(StoreKey());
    data = stored ? CheckedTuning(*stored, configData->runtimeData, StoreKey()) : configData->runtimeData;
  }
  // The assignment above replaces the whole record, this reference included, so it is set
  // afterwards; without it `data.ApplyChange()` would do nothing.
  data.ModificationController = this;
}

void ModificationController::Serialize() const {
  if (configData) ObjectStore::Save(StoreKey(), data);
}

void ModificationController::ApplyUpgrade() {
  // Starting from a fresh copy keeps parts from piling up: torque 200 with a part of 30 gives 230
  // on every call.
  upgradedData = data;
  for (const ModificationUpgradeData& upgrade : upgradeDatas) upgradedData.ApplyUpgrade(upgrade);
}

void ModificationController::ApplyChange() {
  if (!carController || !configData) return;
  ApplyUpgrade();
  VehicleController& car = *carController;
  const ModificationRuntimeData& t = upgradedData;

  car.Body().SetMass(static_cast<float>(t.mass));
  car.Body().drag = kDrag;
  car.downForce = static_cast<float>(t.downForce);
  car.brakeTorque = static_cast<float>(t.brake);
  ApplyDrivetrain(car);
  // In Drift the controller keeps the aids it already has, whatever the tuning says.
  if (driveMode != DriveMode::Drift) {
    car.aids.ABS = t.useABS;
    car.aids.ESP = t.useESP;
    car.aids.TCS = t.useTCS;
  }
  for (const int place : {kFrontLeft, kFrontRight, kRearLeft, kRearRight}) ApplyWheel(car, place);

  car.steerAngle = t.steerAngle;
  car.highSpeedSteerAngle = kHighSpeedSteerAngle;
  car.highSpeedSteerAngleAtSpeed = kHighSpeed;
  // With the rear axle at z = -1.2 and the front at 1.4, a comZ of 0.5 gives 0.1. Only the left
  // wheels are read, so both wheels of an axle should share their z.
  car.centerOfMass = {0, Lerp(0, MaxComY, t.comY), Lerp(configData->rlWheelPos.z, configData->flWheelPos.z, t.comZ)};
}

void ModificationController::ApplyDrivetrain(VehicleController& car) const {
  const ModificationRuntimeData& t = upgradedData;
  car.maxSpeed = t.maxSpeed;
  car.wheelType = t.wheelType;

  car.engine.maxTorque = t.torque;
  car.engine.maxTorqueAtRpm = static_cast<float>(t.maxEngineTorqueAtRPM);
  car.engine.minRpm = 0;
  car.engine.maxRpm = kMaxRpm;
  car.engine.useTurbo = t.useTurbo;
  car.engine.useRevLimiter = true;

  car.gearbox.shiftDelay = t.shiftTime;
  car.gearbox.finalRatio = t.finalRatio;
  car.gearbox.clutchInertia = kClutchInertia;
  // An empty list leaves the gearbox its own ratios; otherwise the ratios and their count change
  // together.
  if (t.gearRatios.empty()) return;
  car.gearbox.gearRatios = t.gearRatios;
  car.gearbox.totalGears = static_cast<int>(t.gearRatios.size());
}

void ModificationController::ApplyWheel(VehicleController& car, int place) const {
  WheelCollider* wheel = car.wheelColliders[place].Get();
  if (!wheel) return;
  const bool left = place == kFrontLeft || place == kRearLeft;
  const AxleTuning axle = AxleOf(upgradedData, place == kFrontLeft || place == kFrontRight);

  // Outside Racing the collider's friction is left alone. Here a grip of 1.5 gives a forward
  // extremum of 1.2 and an asymptote of 0.72.
  if (driveMode == DriveMode::Racing) {
    wheel->forwardFriction.extremumValue = axle.grip * ExtrValueForward;
    wheel->forwardFriction.asymptoteValue = axle.grip * AsynValueForward;
    wheel->sidewaysFriction.extremumValue = axle.grip * ExtrValueSideWay;
    wheel->sidewaysFriction.asymptoteValue = axle.grip * AsynValueSideway;
  }
  // Stiffness counts backwards, so it is inverted: 0.6 gives a hardness of 0.4, a spring of 92000
  // and a damper of 3000.
  const float hardness = 1 - axle.stiffness;
  wheel->suspensionDistance = axle.travel;
  wheel->suspensionSpring = {.spring = Lerp(MinSusSpring, MaxSusSpring, hardness),
                             .damper = Lerp(MinSusDamper, MaxSusDamper, hardness),
                             .targetPosition = hardness};
  wheel->camber = axle.camber;

  // `place` indexes this array, so its order must match the wheel constants.
  const std::array anchors{configData->flWheelPos, configData->frWheelPos, configData->rlWheelPos,
                           configData->rrWheelPos};
  // Measured from the factory position, not the current one, so repeated calls don't move the
  // wheel further out.
  wheel->Object().SetLocalPosition(anchors[place] + kRight * (left ? -axle.offset : axle.offset));
}

// The marker's position is relative to its own parent, so the marker belongs directly under the
// body.
void RigidBodyCenterOfMass::Start() {
  if (auto* body = Object().GetInParent<Rigidbody>(); body && centerOfMass)
    body->SetCenterOfMass(centerOfMass->LocalPosition());
}

}  // namespace carbox
