#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/fwd.h"
#include "vehicle/tuning/modification_data.h"

namespace carbox {

class SteeringWheel;

/// The stored control settings. Writing one neither checks its range nor applies it.
class ControlSettingBase : public Component {
 public:
  static constexpr float TouchSensitivityMinValue = 1, TouchSensitivityMaxValue = 10;
  static constexpr float GravityMinValue = 1, GravityMaxValue = 6;
  static constexpr float SteeringWheelMinValue = 90, SteeringWheelMaxValue = 360;  ///< degrees
  static constexpr float SteeringWheelResetPosSpeed = 10000;                       ///< degrees a second
  static constexpr carbox::DriveMode DefaultDriveMode = carbox::DriveMode::Simulator;

  float defaultTouchSensitivity = 3;
  float defaultGravitySensitivity = 2;
  float defaultSteerWheelMaxAngle = 180;

  static carbox::DriveMode DriveMode();
  static void SetDriveMode(carbox::DriveMode value);
  /// How fast the steering buttons turn the wheels, in full locks a second.
  float TouchSensitivity() const;
  void SetTouchSensitivity(float value);
  /// Full locks for each g of tilt.
  float GravitySensitivity() const;
  void SetGravitySensitivity(float value);
  /// How far the on-screen wheel turns to each side.
  float SteeringWheelMaxAngle() const;
  void SetSteeringWheelMaxAngle(float value);

  /// Pushes the settings into the controls and the player's car.
  virtual void ApplyControlChange() {}
};

/// The settings of a scene with driving controls; each of these may be missing.
class ControlSettingTruck : public ControlSettingBase {
 public:
  Ref<ui::TouchButton> leftButton, rightButton;
  Ref<SteeringWheel> steeringWheelController;

  void ApplyControlChange() override;
};

/// A test switch between two drive modes, beside the control settings.
class TestModification : public Component {
 public:
  void SetDrive() { Apply(DriveMode::Drift); }
  void SetSimulator() { Apply(DriveMode::Racing); }

 private:
  void Apply(DriveMode mode);
};

}  // namespace carbox
