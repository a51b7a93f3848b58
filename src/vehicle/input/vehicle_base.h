#pragma once

#include "engine/core/game_object.h"

namespace carbox {

class PlayerInputBase;
class VehicleController;

/// Hands the player's input to the vehicle controller on the same object.
class VehicleBase : public Component {
 public:
  Ref<VehicleController> carController;
  Ref<PlayerInputBase> input;
  // Steering that does not come through `input`; the HUD writes both.
  float steeringWheelInput = 0;
  float gyroInput = 0;
  bool canControl = false;

  void Awake() override;
  void Update() override;

  /// Writes this frame's pedals and steering.
  virtual void Inputs();
};

class Car : public VehicleBase {};

}  // namespace carbox
