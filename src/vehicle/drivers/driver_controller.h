#pragma once

#include "engine/animation/inverse_kinematics.h"

namespace carbox {

/// A figure whose hands the solver eases onto their targets, or lets go of.
class IKHumanBaseController : public Component {
 public:
  Ref<Animator> animator;
  Ref<BipedIK> bodyIK;
  float targetLeftHandPositionWeight = 1, targetRightHandPositionWeight = 1;
  float targetLeftHandRotationWeight = 1, targetRightHandRotationWeight = 1;

  void Awake() override;
  void Update() override;

  void SetHandIK(GameObject* left, GameObject* right);
  /// Feet weigh fully on their targets.
  void SetFootIK(GameObject* left, GameObject* right);
  void SetWeight(BipedIK::Limb effector, float value);
  /// The hands' targets for both position and rotation.
  void SetAllTargetWeight(float value);
};

/// A figure in a car: it plays the driver's or the passenger's movements.
class DriverController : public IKHumanBaseController {
 public:
  Ref<GameObject> neck;
  AnimatorControllerPtr mainDriverAnimator, copilotAnimator;
  bool isDriver = false;

  void Awake() override;
  void SetIsDriver(bool value);
};

/// Sets a rider's animator from the speed and lean of the vehicle that it sits in.
class animController : public Component {
 public:
  Ref<Animator> anim;

  void Start() override;
  void Update() override;
  /// The parameters for a speed in m/s and a roll in degrees (0..360).
  static void Drive(Animator& animator, float speed, float roll);
};

}  // namespace carbox
