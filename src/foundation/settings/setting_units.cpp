/*
 * Drives the rows of a settings page: sliders for the volume or the steering sensitivity, and
 * switches for stored options. A slider row passes through ReflashUI, which loads the stored value
 * into the slider, and OnValueChange, which stores the slider's value, applies it and shows it as
 * text. Sensitivity rows work through a table that pairs a kind of steering with its title, range
 * and accessors, so they share one path. A toggle row reads its option afresh on each press,
 * writes the opposite and redraws its mark.
 */
#include "foundation/settings/setting_units.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/store/prefs.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/wallet/player_data_manager.h"
#include "vehicle/input/control_setting.h"
#include "vehicle/input/gas_silder.h"
#include "world/environment/lights.h"

namespace carbox {
namespace {

constexpr std::string_view kSoundKey = "SoundValue";

/// The setting that the sensitivity row edits for one kind of steering.
struct Sensitivity {
  using Settings = ControlSettingBase;

  MobileController type;
  std::string_view title, unit;
  // In the setting's own unit, while the slider counts whole steps: with a step of 10, slider
  // position 9 stands for 90.
  float min, max, step;
  float (Settings::*get)() const;
  void (Settings::*set)(float);
  float Settings::*fallback;

  // Null for a kind of steering without an entry; callers then leave the slider and the setting
  // alone.
  static const Sensitivity* Of(MobileController type) {
    static constexpr Sensitivity kAll[] = {
        {MobileController::TouchScreen, "屏幕按键灵敏度", "", Settings::TouchSensitivityMinValue,
         Settings::TouchSensitivityMaxValue, 1, &Settings::TouchSensitivity, &Settings::SetTouchSensitivity,
         &Settings::defaultTouchSensitivity},
        {MobileController::Gyro, "重力感应灵敏度", "", Settings::GravityMinValue, Settings::GravityMaxValue, 1,
         &Settings::GravitySensitivity, &Settings::SetGravitySensitivity, &Settings::defaultGravitySensitivity},
        {MobileController::SteeringWheel, "方向盘转动角", "度", Settings::SteeringWheelMinValue,
         Settings::SteeringWheelMaxValue, 10, &Settings::SteeringWheelMaxAngle, &Settings::SetSteeringWheelMaxAngle,
         &Settings::defaultSteerWheelMaxAngle},
    };
    for (const Sensitivity& each : kAll)
      if (each.type == type) return &each;
    return nullptr;
  }

  // Drops the fraction. With a step of 10, a stored 95 becomes position 9, and ReflashUI's closing
  // OnValueChange stores that as 90.
  float ToSteps(float value) const { return std::trunc(value / step); }
};

ControlSettingBase* ControlSettingOf(const Component& row) {
  return row.Object().Root().GetInChildren<ControlSettingBase>();
}

}  // namespace

// Clamped on reading, so a stored number outside 0..1 counts as the nearer end. Nothing stored
// means full volume.
float SettingSliderUnit::SoundValue() { return Clamp01(Prefs::GetFloat(kSoundKey, 1)); }

void SettingSliderUnit::SetSoundValue(float value) {
  // Stored first, because ApplySoundValue reads the volume back from the preferences.
  Prefs::SetFloat(kSoundKey, value);
  ApplySoundValue();
}

void SettingSliderUnit::ApplySoundValue() { Audio::SetMasterVolume(SoundValue()); }

ControlSettingBase* SettingSliderUnit::ControlSetting() {
  // Only a successful search is remembered; while there is none, the next call searches again.
  if (!controlSetting) controlSetting = ControlSettingOf(*this);
  return controlSetting.Get();
}

ui::Slider* SettingSliderUnit::Slider() {
  if (!_slider) _slider = Object().GetInChildren<ui::Slider>();
  return _slider.Get();
}

void SettingSliderUnit::Awake() {
  if (settingType == SettingType::Sound) return ApplySoundValue();
  if (!ControlSetting()) Log::Error("没有找到灵敏度控制器ControlSettingBase");
}

void SettingSliderUnit::Update() {
  // Polls for a change of steering made elsewhere, since the title, range and value all depend on
  // it.
  if (settingType == SettingType::Sensitivity && controllerType != DrivingSettings::Instance().mobileController)
    ReflashUI();
}

void SettingSliderUnit::ReflashUI() {
  // Recorded before the early return, or a row without a slider would be rebuilt in every Update.
  controllerType = DrivingSettings::Instance().mobileController;
  if (!Slider()) return;
  // Keeps OnValueChange from storing a half-prepared slider, such as the old position under the
  // new range.
  enableValueChange = false;
  if (settingType == SettingType::Sound) {
    Slider()->SetRange(0, 1, 0.01f);  // shown in whole percent
    Slider()->SetValue(SoundValue());
  } else if (const Sensitivity* setting = Sensitivity::Of(controllerType); setting && ControlSetting()) {
    if (titleText) titleText->SetText(setting->title);
    Slider()->SetRange(setting->ToSteps(setting->min), setting->ToSteps(setting->max), 1);
    Slider()->SetValue(setting->ToSteps((ControlSetting()->*setting->get)()));
  }
  enableValueChange = true;
  OnValueChange();
}

void SettingSliderUnit::OnValueChange() {
  if (!enableValueChange || !Slider()) return;
  const float value = Slider()->Value();
  if (settingType == SettingType::Sound) {
    // Rebuilding the row from the stored volume brings the same value back, which needs no second
    // write.
    if (value != SoundValue()) SetSoundValue(value);
    return ShowValue(FormatFixed(value * 100) + "%");
  }
  if (!ControlSetting()) return;
  if (const Sensitivity* setting = Sensitivity::Of(controllerType)) {
    (ControlSetting()->*setting->set)(value * setting->step);
    ShowValue(FormatFixed(value * setting->step).append(setting->unit));
  }
  ControlSetting()->ApplyControlChange();
}

void SettingSliderUnit::ShowValue(const std::string& text) {
  if (valueText) valueText->SetText(text);
}

// `addValue` is in slider units: 1 is one step of a sensitivity, so 10 degrees for the steering
// wheel, and 0.01 is one percent of volume.
void SettingSliderUnit::AddButton(float addValue) {
  if (Slider()) Slider()->SetValue(Slider()->Value() + addValue);
}

void SettingSliderUnit::ResetButton() {
  const Sensitivity* setting = settingType == SettingType::Sensitivity ? Sensitivity::Of(controllerType) : nullptr;
  // The default is already in the setting's own unit, so it is written without the step; ReflashUI
  // then moves the slider to it.
  if (setting && ControlSetting()) (ControlSetting()->*setting->set)(ControlSetting()->*setting->fallback);
  ReflashUI();
}

std::optional<bool> SettingToggleUnit::IsOn() const {
  switch (setType) {
    case SetType::Shadow: return PlayerDataManager::ShadowOpen();
    case SetType::CameraEffect: return PlayerDataManager::CameraEffectOpen();
    case SetType::Drift:
      // The mode could be read without control settings, but SwitchDrift calls into them.
      // Answering none here makes SetButton return before it gets there.
      if (!ControlSettingOf(*this)) break;
      return ControlSettingBase::DriveMode() == DriveMode::Drift;
    case SetType::RealGas: return GasSilder::SilderOpen();
    case SetType::OnlinePhysic: return PlayerDataManager::OnlinePhysic();
  }
  return {};
}

void SettingToggleUnit::Reflash() {
  if (const std::optional<bool> on = IsOn(); on && selectMark) selectMark->SetActive(*on);
}

void SettingToggleUnit::SetButton() {
  const std::optional<bool> wasOn = IsOn();
  if (!wasOn) return;
  switch (setType) {
    case SetType::Shadow:
      PlayerDataManager::SetShadowOpen(!*wasOn);
      LightShadowController::SetShadowOpen(!*wasOn);  // the lights keep a key of their own
      break;
    case SetType::CameraEffect: PlayerDataManager::SetCameraEffectOpen(!*wasOn); break;
    case SetType::Drift: SwitchDrift(); break;
    case SetType::RealGas: GasSilder::SetSilderOpen(!*wasOn); break;
    case SetType::OnlinePhysic: PlayerDataManager::SetOnlinePhysic(!*wasOn); break;
  }
  Reflash();
}

void SettingToggleUnit::SwitchDrift() {
  // Read once, so that both tests see the old mode. Reading it again would let the second line
  // undo the first. Modes other than these two stay as they are.
  const DriveMode mode = ControlSettingBase::DriveMode();
  if (mode == DriveMode::Simulator) ControlSettingBase::SetDriveMode(DriveMode::Drift);
  if (mode == DriveMode::Drift) ControlSettingBase::SetDriveMode(DriveMode::Simulator);
  ControlSettingOf(*this)->ApplyControlChange();
}

}  // namespace carbox
