/*
 * Blends a seated figure's limbs onto solver targets and feeds animators with what the figure or
 * its vehicle is doing. IKHumanBaseController finds the animator and solver in Awake, and its
 * setters depend on that having run. Hand weights drift toward the target weights in Update, while
 * feet are set once. DriverController adds the choice between two animator controllers, and
 * animController works apart from both, turning speed and roll into animator flags.
 */
#include "vehicle/drivers/driver_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"

namespace carbox {
namespace {

/// Moves a weight toward its target as a smoothing of 5 a second.
void Ease(float& weight, float target) { weight = Lerp(weight, target, 5 * Time::Delta()); }

}  // namespace

void IKHumanBaseController::Awake() {
  animator = Object().GetInChildren<Animator>(Inactive::Include);
  bodyIK = Object().GetInChildren<BipedIK>(Inactive::Include);
}

// Weights move by a share of the remaining gap: with 0.02 s frames, one going from 0 to 1 passes
// 0.1 and then 0.19.
void IKHumanBaseController::Update() {
  if (!bodyIK) return;
  auto& left = bodyIK->effectors[BipedIK::LeftHand];
  auto& right = bodyIK->effectors[BipedIK::RightHand];
  Ease(left.positionWeight, targetLeftHandPositionWeight);
  Ease(right.positionWeight, targetRightHandPositionWeight);
  Ease(left.rotationWeight, targetLeftHandRotationWeight);
  Ease(right.rotationWeight, targetRightHandRotationWeight);
}

void IKHumanBaseController::SetHandIK(GameObject* left, GameObject* right) {
  if (!bodyIK) return;
  bodyIK->effectors[BipedIK::LeftHand].target = left;
  bodyIK->effectors[BipedIK::RightHand].target = right;
}

void IKHumanBaseController::SetFootIK(GameObject* left, GameObject* right) {
  if (!bodyIK) return;
  for (auto [limb, target] : {std::pair{BipedIK::LeftFoot, left}, std::pair{BipedIK::RightFoot, right}}) {
    auto& effector = bodyIK->effectors[limb];
    effector.target = target;
    // Update eases only the hands, so the feet get their full weight here.
    effector.positionWeight = effector.rotationWeight = 1;
  }
}

// Takes effect at once. On a hand it does not last, because Update draws the weight back to its
// target; use SetAllTargetWeight for a lasting change.
void IKHumanBaseController::SetWeight(BipedIK::Limb effector, float value) {
  if (!bodyIK) return;
  bodyIK->effectors[effector].positionWeight = value;
  bodyIK->effectors[effector].rotationWeight = value;
}

void IKHumanBaseController::SetAllTargetWeight(float value) {
  targetLeftHandPositionWeight = targetRightHandPositionWeight = value;
  targetLeftHandRotationWeight = targetRightHandRotationWeight = value;
}

void DriverController::Awake() {
  // The base call fills in the animator that the neck lookup needs.
  IKHumanBaseController::Awake();
  if (animator) neck = animator->GetBoneTransform(HumanBone::Neck);
}

void DriverController::SetIsDriver(bool value) {
  isDriver = value;
  if (animator) animator->SetRuntimeAnimatorController(isDriver ? mainDriverAnimator : copilotAnimator);
}

void animController::Start() { anim = Object().GetInChildren<Animator>(Inactive::Include); }

void animController::Update() {
  if (!anim) return;
  const GameObject& root = Object().Root();
  // Only the topmost object is searched for a body; without one the vehicle counts as standing
  // still.
  const auto* body = root.Get<Rigidbody>();
  Drive(*anim, body ? Length(body->Velocity()) : 0, root.EulerAngles().z);
}

void animController::Drive(Animator& animator, float speed, float roll) {
  if (speed > 0.2f) {
    animator.SetBool("IdleToAcc", true);
  } else {
    animator.SetBool("IdleToAcc", false);
    animator.SetBool("AccToInSpeed", false);
    animator.SetBool("InSpeedToDcc", false);
  }
  animator.SetBool("AccToDcc", speed < 0.5f);
  // Set above 5 and cleared only at 0.2 or below: a vehicle slowing from 8 to 3 keeps this flag.
  if (speed > 5) animator.SetBool("AccToInSpeed", true);
  animator.SetBool("InSpeedToDcc", speed < 5);
  // Angles run from 0 to 360, so a lean of 30 degrees reads as 30 to one side and 330 to the
  // other. Within 20 degrees of upright, neither turn is set.
  animator.SetBool("RightTurn", roll > 280 && roll < 340);
  animator.SetBool("LeftTurn", roll > 20 && roll < 80);
}

}  // namespace carbox
