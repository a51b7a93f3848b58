#pragma once

#include "engine/core/game_object.h"

namespace carbox {

class MeshRenderer;

/// The root of a hub, a tyre or a caliper.
class WheelReference : public Component {
 public:
  Ref<GameObject> model;  ///< modelled for the right side; its blend shape 0 is the tyre's thickness

  void Awake() override;

  /// Turns the outer face away from the car.
  void SetLeft(bool isLeft);
  void SetTireThickness(float value);
  float GetTireThickness() const;

 private:
  Ref<MeshRenderer> skinnedMeshRenderer;
};

/// Keeps a wheel's caliper, which is mounted inside the wheel, from spinning with it.
class CarWheelController : public Component {
 public:
  Ref<GameObject> caliper;  ///< its slot, if the wheel has one
  int slotID = 0;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace carbox
