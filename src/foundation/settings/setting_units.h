#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/driving/driving_settings.h"
#include "engine/ui/fwd.h"

namespace carbox {

class ControlSettingBase;

/// A settings row whose slider edits the volume, or the sensitivity of whichever kind of steering is in use.
class SettingSliderUnit : public Component {
 public:
  enum class SettingType { Sensitivity, Sound };

  SettingType settingType = SettingType::Sensitivity;
  Ref<ui::Text> titleText, valueText;

  /// The stored volume, 0..1. Setting it is heard at once.
  static float SoundValue();
  static void SetSoundValue(float value);
  /// Makes the stored volume the one that is heard.
  static void ApplySoundValue();

  void ReflashUI();
  void OnValueChange();
  void AddButton(float addValue);
  /// Back to the default sensitivity; the volume has no default to go back to.
  void ResetButton();

  /// The first under its root; may be none.
  ControlSettingBase* ControlSetting();
  /// On its object or inside it; may be none.
  ui::Slider* Slider();

  void Awake() override;
  void OnEnable() override { ReflashUI(); }
  void Update() override;

 private:
  void ShowValue(const std::string& text);

  MobileController controllerType = MobileController::TouchScreen;  ///< that the row was last built for
  bool enableValueChange = true;                                    ///< false while it sets its slider up
  Ref<ControlSettingBase> controlSetting;
  Ref<ui::Slider> _slider;
};

/// A settings row that switches one stored option.
class SettingToggleUnit : public Component {
 public:
  enum class SetType { Shadow, CameraEffect, Drift, RealGas, OnlinePhysic };

  Ref<GameObject> selectMark;  ///< shown while the option is on
  SetType setType = SetType::Shadow;

  void Reflash();
  void SetButton();

  void OnEnable() override { Reflash(); }

 private:
  /// None for a drift row without control settings under its root.
  std::optional<bool> IsOn() const;
  void SwitchDrift();
};

}  // namespace carbox
