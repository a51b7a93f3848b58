#pragma once

#include <array>
#include <vector>

#include "engine/animation/animator.h"

namespace carbox {

/// Turns a limb of two bones so that the end of `lower` (the object `end`) reaches `target`, bending toward `pole` (a
/// world point that the middle joint should face). `weight` 0 leaves the limb as it is. A target out of reach is
/// pointed at with the limb straight.
void SolveTwoBone(GameObject& upper, GameObject& lower, GameObject& end, Vec3 target, Vec3 pole, float weight);

/// Turns `bone` by `weight` of the turn that points its local `axis` at `target`.
void AimBone(GameObject& bone, Vec3 axis, Vec3 target, float weight);

/// Holds a figure's hands and feet at targets after its animation has posed it, solving each limb with two bones. It
/// finds the bones through the figure's Animator.
class BipedIK : public Component {
 public:
  enum Limb { LeftHand, RightHand, LeftFoot, RightFoot, LimbCount };
  struct Effector {
    Ref<GameObject> target;
    float positionWeight = 0;  ///< 0..1
    float rotationWeight = 0;  ///< 0..1: how far the hand or foot takes the target's rotation
    Vec3 bendGoal{0};          ///< in the figure's space, from the middle joint: where an elbow or knee should point
  };

  Ref<Animator> animator;
  std::array<Effector, LimbCount> effectors;

  void Awake() override;
  /// Runs after every LateUpdate of the frame, so that targets moved there are reached in the same frame.
  void Solve();
};

/// Turns a chain of bones, the last one most, so that the last one looks at a target.
class AimIK : public Component {
 public:
  struct Link {
    Ref<GameObject> bone;
    float weight = 1;  ///< 0..1
  };

  Ref<GameObject> target;
  std::vector<Link> bones;  ///< from the root of the chain to the bone that looks
  Vec3 axis = kForward;     ///< in the last bone's space
  float weight = 1;         ///< 0..1

  void Awake() override;
  void Solve();
};

}  // namespace carbox
