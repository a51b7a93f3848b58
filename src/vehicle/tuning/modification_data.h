#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/driving/drivetrain.h"
#include "engine/math/vector.h"

namespace carbox {

class ModificationController;

namespace ModificationConstants {
inline constexpr float PsPerKw = 1.3596216f;
// The power that the screens show is made up from the top speed: so many kW for each km/h above the base.
inline constexpr float MaxSpeedToPower = 5;
inline constexpr int MaxSpeedToPowerBase = 120;
inline constexpr float MinSusSpring = 20000, MaxSusSpring = 200000;
inline constexpr float MinSusDamper = 1000, MaxSusDamper = 6000;
inline constexpr float MaxComY = 1;  ///< m
// The friction curves of a tyre of grip 1.
inline constexpr float ExtrValueForward = 0.8f, AsynValueForward = 0.48f;
inline constexpr float ExtrValueSideWay = 0.8f, AsynValueSideway = 0.64f;

constexpr float PowerOfSpeed(float kmh) { return (kmh - MaxSpeedToPowerBase) * MaxSpeedToPower * PsPerKw; }
constexpr float SpeedOfPower(float ps) { return ps / PsPerKw / MaxSpeedToPower + MaxSpeedToPowerBase; }
}  // namespace ModificationConstants

/// How the car drives; also the index of the vehicle controller's behaviour preset.
enum class DriveMode { Simulator, Racing, Drift };

/// What one refit part adds to a tuning.
struct ModificationUpgradeData {
  float maxSpeed = 0, torque = 0, frontGrip = 0, rearGrip = 0;
  int brake = 0;
  float shiftTime = 0;

  float power() const { return ModificationConstants::PowerOfSpeed(maxSpeed); }
  void SetPower(float value) { maxSpeed = ModificationConstants::SpeedOfPower(value); }
};

/// One slot for each refit part; an unused slot adds nothing.
using ModificationUpgrades = std::array<ModificationUpgradeData, 21>;

/// The tuning of one car.
struct ModificationRuntimeData {
  int mass = 300;       ///< kg
  float maxSpeed = 80;  ///< km/h
  float torque = 200;   ///< N·m
  int maxEngineTorqueAtRPM = 4000;
  float frontGrip = 1, rearGrip = 1;  ///< they count only in DriveMode::Racing
  float drag = 0.01f;                 ///< shown, never applied
  int downForce = 20;
  WheelType wheelType = WheelType::RWD;
  int brake = 1500;        ///< N·m
  float shiftTime = 0.7f;  ///< s
  bool useTurbo = false;
  float mileAge = 8500;
  float finalRatio = 5;
  std::vector<float> gearRatios{4.5f, 2.5f, 1.66f, 1.23f, 1.0f, 0.9f, 0.8f};
  bool useTCS = true, useESP = true, useABS = true;
  float frontSuspensionDistance = 0.5f, rearSuspensionDistance = 0.5f;    ///< m of travel
  float frontSuspensionStiffness = 0.6f, rearSuspensionStiffness = 0.6f;  ///< 0 is hard, 1 soft
  float frontWheelCamber = 3, rearWheelCamber = 3;                        ///< degrees
  float frontWheelOffset = 0, rearWheelOffset = 0;                        ///< m outward
  float steerAngle = 33;                                                  ///< degrees at full lock
  float comY = 0.1f;  ///< the centre of mass, from 0 on the ground to 1 at MaxComY
  float comZ = 0.5f;  ///< likewise, from 0 at the rear axle to 1 at the front axle

  Ref<carbox::ModificationController> ModificationController;  ///< the one that loaded this; not stored

  void Fields(auto& field) {
    field("mass", mass);
    field("maxSpeed", maxSpeed);
    field("torque", torque);
    field("maxEngineTorqueAtRPM", maxEngineTorqueAtRPM);
    field("frontGrip", frontGrip);
    field("rearGrip", rearGrip);
    field("drag", drag);
    field("downForce", downForce);
    field("wheelType", wheelType);
    field("brake", brake);
    field("shiftTime", shiftTime);
    field("useTurbo", useTurbo);
    field("mileAge", mileAge);
    field("finalRatio", finalRatio);
    field("gearRatios", gearRatios);
    field("useTCS", useTCS);
    field("useESP", useESP);
    field("useABS", useABS);
    field("frontSuspensionDistance", frontSuspensionDistance);
    field("rearSuspensionDistance", rearSuspensionDistance);
    field("frontSuspensionStiffness", frontSuspensionStiffness);
    field("rearSuspensionStiffness", rearSuspensionStiffness);
    field("frontWheelCamber", frontWheelCamber);
    field("rearWheelCamber", rearWheelCamber);
    field("frontWheelOffset", frontWheelOffset);
    field("rearWheelOffset", rearWheelOffset);
    field("steerAngle", steerAngle);
    field("comY", comY);
    field("comZ", comZ);
  }

  /// In metric horsepower.
  float power() const { return ModificationConstants::PowerOfSpeed(maxSpeed); }
  void SetPower(float value) { maxSpeed = ModificationConstants::SpeedOfPower(value); }

  void ApplyUpgrade(const ModificationUpgradeData& upgradeData);
  /// Puts edits on the road, if a car owns this record.
  void ApplyChange() const;
};

/// The factory tuning of one car model.
struct ModificationConfigData {
  std::string id;
  ModificationRuntimeData runtimeData;
  Vec3 flWheelPos, frWheelPos, rlWheelPos, rrWheelPos;  ///< where the wheels hang, in car space
};

}  // namespace carbox
