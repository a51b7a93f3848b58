/*
 * Keeps the control settings in the preferences and pushes them into the steering buttons, the
 * on-screen wheel and the player's car. The getters read the store on each call, and setters only
 * write to it, so ApplyControlChange must follow before a new value is felt.
 */
#include "vehicle/input/control_setting.h"

#include "engine/driving/driving_settings.h"
#include "engine/driving/steering_wheel.h"
#include "engine/driving/vehicle_controller.h"
#include "engine/store/prefs.h"
#include "engine/ui/touch_button.h"
#include "vehicle/tuning/modification_controller.h"

namespace carbox {

DriveMode ControlSettingBase::DriveMode() {
  using enum carbox::DriveMode;
  return Prefs::GetChoice("DriveMode", DefaultDriveMode, {Simulator, Racing, Drift});
}

void ControlSettingBase::SetDriveMode(carbox::DriveMode value) { Prefs::SetInt("DriveMode", static_cast<int>(value)); }

// The component's default counts only until a value has been stored.
float ControlSettingBase::TouchSensitivity() const {
  return Prefs::GetFloat("TouchSensitivity", defaultTouchSensitivity);
}

void ControlSettingBase::SetTouchSensitivity(float value) { Prefs::SetFloat("TouchSensitivity", value); }

float ControlSettingBase::GravitySensitivity() const {
  return Prefs::GetFloat("GravitySensitivity", defaultGravitySensitivity);
}

void ControlSettingBase::SetGravitySensitivity(float value) { Prefs::SetFloat("GravitySensitivity", value); }

float ControlSettingBase::SteeringWheelMaxAngle() const {
  return Prefs::GetFloat("SteeringWheelMaxAngle", defaultSteerWheelMaxAngle);
}

void ControlSettingBase::SetSteeringWheelMaxAngle(float value) { Prefs::SetFloat("SteeringWheelMaxAngle", value); }

void ControlSettingTruck::ApplyControlChange() {
  // One number sets both rates, so the steering returns as fast as it builds up: at 3, either
  // takes a third of a second for a full lock.
  for (const auto& button : {leftButton, rightButton})
    if (button) button->smoothing = {.sensitivity = TouchSensitivity(), .gravity = TouchSensitivity()};
  if (steeringWheelController) {
    steeringWheelController->maxAngle = SteeringWheelMaxAngle();
    steeringWheelController->resetSpeed = SteeringWheelResetPosSpeed;
  }

  const carbox::DriveMode mode = DriveMode();
  // A mode out of range leaves the driving behaviour alone, though the controls above have been
  // updated by then.
  if (mode < carbox::DriveMode::Simulator || mode > carbox::DriveMode::Drift) return;
  // The mode's number is both stored and passed on as it is, so renumbering the enum would change
  // what a saved choice selects.
  DrivingSettings::Instance().SetBehavior(static_cast<int>(mode));
  const VehicleController* car = ActiveVehicle::Player();
  if (auto* tuning = car ? car->Object().Get<ModificationController>() : nullptr) {
    tuning->driveMode = mode;
    tuning->ApplyChange();
  }
}

void TestModification::Apply(DriveMode mode) {
  auto* settings = Object().Get<ControlSettingBase>();
  if (!settings) return;
  // The mode must be stored first, because applying reads it back from the preferences.
  settings->SetDriveMode(mode);
  settings->ApplyControlChange();
}

}  // namespace carbox
