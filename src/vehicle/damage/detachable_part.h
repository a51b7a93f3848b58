#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "vehicle/damage/car_part_type.h"

namespace carbox {

class PartAnimationJointUnit;

/// A hinge that a loose part may swing on. Angles are in degrees.
struct PartJoint {
  Vec3 hingeAnchor;  ///< in the part's own space
  Vec3 hingeAxis = kRight;
  bool useLimits = false;
  float minLimit = 0, maxLimit = 0;
  float bounciness = 0;
  bool useSpring = false;
  float springTargetPosition = 0, springForce = 0, springDamper = 0;
};

/// A door, bonnet or bumper that a hard hit leaves swinging on a hinge or tears off, and that a repair puts back.
class DetachablePart : public Component {
 public:
  float mass = 0.1f;  ///< taken from the car's while the part is off
  float drag = 0, angularDrag = 0.05f;
  float looseForce = -1;                         ///< a harder blow leaves it on a hinge; negative for never
  float breakForce = 25;                         ///< a harder blow tears it off, and a greater load breaks its hinge
  std::vector<std::optional<PartJoint>> joints;  ///< one is picked at random; an empty one means no hinge
  CarPartType partType = CarPartType::Body;

  Ref<Rigidbody> rb;
  Ref<HingeJoint> hinge;
  bool detached = false;
  float healthValue = 1;
  Vec3 initialPos;       ///< the local position at which a hinge holds it
  Vec3 displacedAnchor;  ///< where later blows have pushed the hinge; it gives way when that is too far

  /// Comes loose or comes off, if `force` is enough for either.
  void Strain(float force);
  void Detach(bool makeJoint);
  /// The part is back at the end of the frame or, in a pause, when that ends.
  void Reattach();
  /// After `delayTime` real seconds, puts the colliders on their normal layer, or on the one that cars pass through.
  void SetColliders(bool isEnable, float delayTime);

  void Start() override;
  void Update() override;

 private:
  void Hang(const PartJoint& joint);
  Routine NoteLayer();
  Routine MoveColliders(bool isEnable, float delayTime);
  Routine ReturnToCar();

  Ref<Rigidbody> parentBody;
  Ref<GameObject> initialParent;
  Vec3 initialLocalPos;
  Quat initialLocalRot;
  Vec3 initialAnchor;
  Vec3 parentDis;  ///< of the parent, in the car's space
  std::vector<Ref<Collider>> colliders;
  bool isCollider = true;
  int defaultLayer = 0;
};

/// Makes the door or lid whose opening joint is on this object detachable.
class DetachablePartSetter : public Component {
 public:
  Ref<DetachablePart> detachablePart;
  Ref<PartAnimationJointUnit> jointUnit;

  /// For authoring: leaves a part that has at most one joint with a single empty one.
  void DoSetting();

  void Awake() override;
};

}  // namespace carbox
