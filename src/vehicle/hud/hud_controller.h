#pragma once

#include "engine/core/game_object.h"

namespace carbox {

class ControlSettingBase;
class SteeringWheel;
class VehicleBase;

/// A component that belongs to whichever vehicle its camera follows.
class AbstractVehicleController : public Component {
 public:
  Ref<GameObject> m_Character;

  GameObject* Character() const { return m_Character.Get(); }
  void SetCharacter(GameObject* value) { OnAttachCharacter(value); }

  void Awake() override;
  /// With none, the component is disabled.
  virtual void OnAttachCharacter(GameObject* character);

 protected:
  Ref<VehicleBase> vehicle;
};

/// Shows the steering controls of the chosen control type, and steers the vehicle by wheel or tilt.
class AbstractHudController : public AbstractVehicleController {
 public:
  Ref<SteeringWheel> steeringWheel;
  Ref<GameObject> leftButton, rightButton;

  void Awake() override;
  void Start() override;
  void Update() override { Inputs(); }

 private:
  void Inputs();

  Ref<ControlSettingBase> controlSetting;
};

class HudController : public AbstractHudController {};

/// The HUD of the game scenes, which finds the car that the level builds.
class CarHudController : public HudController {
 public:
  void Update() override;
};

}  // namespace carbox
