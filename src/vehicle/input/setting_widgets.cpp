/*
 * Lets the settings page choose the control type, the driven wheels and the stability aids, and
 * marks the current choice. The control type goes through the preferences into the driving
 * settings. The other switches edit the tuning data of the player's car in place through Edit, and
 * each class supplies Show to mark the result.
 */
#include "vehicle/input/setting_widgets.h"

#include "engine/store/prefs.h"
#include "vehicle/player/player_controller.h"
#include "vehicle/tuning/modification_controller.h"

namespace carbox {
namespace {

void Mark(const Ref<GameObject>& mark, bool shown) {
  if (mark) mark->SetActive(shown);
}

// Null both without a player and for a player with no tuning controller, so callers need only one
// check.
ModificationController* PlayerTuning() {
  const auto* player = PlayerController::Instance();
  return player ? player->modificationController.Get() : nullptr;
}

}  // namespace

MobileController SettingMobelController::ControllerType() {
  using enum MobileController;
  return Prefs::GetChoice("MobileControllerType", TouchScreen, {TouchScreen, Gyro, SteeringWheel});
}

void SettingMobelController::SetControllerType(MobileController value) {
  Prefs::SetInt("MobileControllerType", static_cast<int>(value));
}

// The order matters: applying reads the stored type, and the marks are then drawn from the applied
// one.
void SettingMobelController::Choose(MobileController type) {
  SetControllerType(type);
  ApplyStoredType();
  Reflash();
}

void SettingMobelController::Reflash() {
  const MobileController type = DrivingSettings::Instance().mobileController;
  Mark(touchToggle, type == MobileController::TouchScreen);
  Mark(gyroToggle, type == MobileController::Gyro);
  Mark(steeringWheelToggle, type == MobileController::SteeringWheel);
}

// The change must be made before ApplyChange, which gets no argument and so has to find it in the
// data. Without a car, nothing is changed or marked.
void TuningSwitch::Edit(const std::function<void(ModificationRuntimeData&)>& change) {
  ModificationController* tuning = PlayerTuning();
  if (!tuning) return;
  change(tuning->data);
  tuning->ApplyChange();
  Show(tuning->data);
}

void TuningSwitch::Reflash() {
  if (ModificationController* tuning = PlayerTuning()) Show(tuning->data);
}

// Checks once a frame; if the car is already there, the marks are set without waiting.
Routine TuningSwitch::ReflashOnceThereIsACar() {
  while (!PlayerTuning()) co_await EndOfFrame();
  Reflash();
}

void SettingWheelTypeController::Choose(WheelType type) {
  Edit([type](ModificationRuntimeData& tuning) { tuning.wheelType = type; });
}

void SettingWheelTypeController::Show(ModificationRuntimeData& tuning) {
  Mark(RWDToggle, tuning.wheelType == WheelType::RWD);
  Mark(FWDToggle, tuning.wheelType == WheelType::FWD);
  Mark(AWDToggle, tuning.wheelType == WheelType::AWD);
}

void StadilityToggleUnit::SetButton() {
  // Flag returns a reference into the tuning data, so this flips the car's own value and not a
  // copy.
  Edit([this](ModificationRuntimeData& tuning) { Flag(tuning) = !Flag(tuning); });
}

bool& StadilityToggleUnit::Flag(ModificationRuntimeData& tuning) const {
  return type == Type::ABS ? tuning.useABS : type == Type::ESP ? tuning.useESP : tuning.useTCS;
}

void StadilityToggleUnit::Show(ModificationRuntimeData& tuning) { Mark(checkMark, Flag(tuning)); }

}  // namespace carbox
