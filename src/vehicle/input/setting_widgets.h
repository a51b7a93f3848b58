#pragma once

#include "engine/core/game_object.h"
#include "engine/driving/drivetrain.h"
#include "engine/driving/driving_settings.h"

namespace carbox {

struct ModificationRuntimeData;

/// The stored choice between steering buttons, tilt and the on-screen wheel.
class SettingMobelController : public Component {
 public:
  Ref<GameObject> touchToggle, steeringWheelToggle, gyroToggle;  ///< check marks

  static MobileController ControllerType();
  static void SetControllerType(MobileController value);
  /// Makes the stored choice the one in use.
  static void ApplyStoredType() { DrivingSettings::Instance().mobileController = ControllerType(); }

  void Awake() override { ApplyStoredType(); }
  void OnEnable() override { Reflash(); }

  void TouchChange() { Choose(MobileController::TouchScreen); }
  void GyroChange() { Choose(MobileController::Gyro); }
  void SteeringWheelChange() { Choose(MobileController::SteeringWheel); }

 private:
  void Choose(MobileController type);
  void Reflash();
};

/// A switch for the tuning of the player's car. Nothing is stored: the change lasts as long as the car.
class TuningSwitch : public Component {
 public:
  void OnEnable() override { Reflash(); }
  void Start() override { StartRoutine(ReflashOnceThereIsACar()); }

 protected:
  /// Does nothing without a car.
  void Edit(const std::function<void(ModificationRuntimeData&)>& change);
  virtual void Show(ModificationRuntimeData& tuning) = 0;

 private:
  void Reflash();
  Routine ReflashOnceThereIsACar();
};

/// Chooses the driven wheels.
class SettingWheelTypeController : public TuningSwitch {
 public:
  Ref<GameObject> RWDToggle, FWDToggle, AWDToggle;  ///< check marks

  void ToFWD() { Choose(WheelType::FWD); }
  void ToRWD() { Choose(WheelType::RWD); }
  void ToAWD() { Choose(WheelType::AWD); }

 private:
  void Choose(WheelType type);
  void Show(ModificationRuntimeData& tuning) override;
};

/// Switches one driving aid.
class StadilityToggleUnit : public TuningSwitch {
 public:
  enum class Type { ABS, ESP, TCS };

  Type type = Type::ABS;
  Ref<GameObject> checkMark;

  void SetButton();

 private:
  bool& Flag(ModificationRuntimeData& tuning) const;
  void Show(ModificationRuntimeData& tuning) override;
};

}  // namespace carbox
