/*
 * Takes a part off its car and puts it back. Strain compares a blow with the part's limits, Detach
 * gives the part a rigidbody and moves its mass out of the car, and Hang may join the two with a
 * hinge. Update lets an overstretched hinge go and restores the collision layer once no hinge is
 * left. Reattach undoes all this with the pose saved in Start, so Start must see the part in its
 * fitted place.
 */
#include "vehicle/damage/detachable_part.h"

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "foundation/utility/layer_enum.h"
#include "vehicle/parts/part_animation.h"

namespace carbox {
namespace {

// Compared with a squared length, so the hinge gives way once its anchor has been pushed about
// 0.32 away.
constexpr float kFarthestAnchorSquared = 0.1f;
constexpr float kPausedBelow = 0.5f;

}  // namespace

void DetachablePart::Start() {
  initialParent = Object().Parent();
  initialPos = initialLocalPos = Object().LocalPosition();
  initialLocalRot = Object().LocalRotation();
  // The search does not stop at the first hit, so the outermost rigidbody above the part is taken
  // as the car's.
  for (GameObject* above = Object().Parent(); above; above = above->Parent())
    if (auto* body = above->Get<Rigidbody>()) parentBody = body;
  if (parentBody) parentDis = parentBody->Object().InverseTransformPoint(initialParent->Position());
  for (Collider* collider : Object().GetAllInChildren<Collider>()) colliders.push_back(collider);
  StartRoutine(NoteLayer());
}

// Waiting until the end of the frame lets a layer that is assigned during it count as the normal
// one.
Routine DetachablePart::NoteLayer() {
  co_await EndOfFrame();
  defaultLayer = Object().Layer();
}

void DetachablePart::Update() {
  if (hinge && SqrLength(initialAnchor - displacedAnchor) > kFarthestAnchorSquared) Destroy(*hinge);
  if (!isCollider && !hinge) SetColliders(true, 0);
}

void DetachablePart::Strain(float force) {
  if (looseForce >= 0 && force > looseForce) {
    // Hang needs the local position that the part has now; after Detach has cleared the parent it
    // would be a world position.
    initialPos = Object().LocalPosition();
    Detach(true);
  } else if (force > breakForce) {
    Detach(false);
  }
}

void DetachablePart::Detach(bool makeJoint) {
  // A second blow must not add another rigidbody or take the mass off the car again.
  if (std::exchange(detached, true)) return SetColliders(true, 0);
  healthValue = 0;
  Object().SetParent(nullptr);
  rb = Object().Add<Rigidbody>(mass);
  rb->drag = drag;
  rb->angularDrag = angularDrag;

  if (parentBody) {
    // ReturnToCar adds the same field back, so mass must not change while the part is off.
    parentBody->SetMass(parentBody->Mass() - mass);
    // The part starts with the car's motion at its own position, or it would stand still while the
    // car drove on.
    rb->SetVelocity(parentBody->PointVelocity(Object().Position()));
    rb->SetAngularVelocity(parentBody->AngularVelocity());
    // The part starts inside its own car's hulls, which would squeeze it out through the wall or the road.
    for (Collider* other : parentBody->Object().GetAllInChildren<Collider>())
      for (const Ref<Collider>& own : colliders)
        if (own) Physics::IgnoreCollision(*own, *other);
    if (makeJoint && !joints.empty())
      if (const std::optional<PartJoint>& joint = Random::Global().Pick(joints)) Hang(*joint);
  }
  SetColliders(false, 0);
}

void DetachablePart::Hang(const PartJoint& joint) {
  initialAnchor = displacedAnchor = joint.hingeAnchor;
  hinge = Object().Add<HingeJoint>();
  hinge->connectedBody = parentBody;
  hinge->anchor = joint.hingeAnchor;
  hinge->axis = joint.hingeAxis;
  // Parent offset, part position and anchor are added without any rotation, so the parent's axes
  // and the part's must line up with the car's. For example (0, 0, 1) + (0.5, 0, 0) + (0, 0.2, 0)
  // gives (0.5, 0.2, 1) in the car's space.
  hinge->connectedAnchor = initialPos + joint.hingeAnchor + parentDis;
  hinge->breakForce = hinge->breakTorque = breakForce;
  hinge->turn = {
      .limited = joint.useLimits, .min = joint.minLimit, .max = joint.maxLimit, .bounciness = joint.bounciness};
  if (!joint.useSpring) return;
  hinge->turn.spring = joint.springForce;
  hinge->turn.damper = joint.springDamper;
  hinge->turn.target = joint.springTargetPosition;
}

void DetachablePart::SetColliders(bool isEnable, float delayTime) { StartRoutine(MoveColliders(isEnable, delayTime)); }

Routine DetachablePart::MoveColliders(bool isEnable, float delayTime) {
  co_await RealSeconds(delayTime);
  // The flag changes only after the delay, together with the layers, so Update may ask again in
  // the meantime; a repeat sets the same layer.
  isCollider = isEnable;
  for (const Ref<Collider>& collider : colliders)
    if (collider) collider->Object().SetLayer(isEnable ? defaultLayer : LayerEnum::DetachablePart);
}

void DetachablePart::Reattach() { StartRoutine(ReturnToCar()); }

Routine DetachablePart::ReturnToCar() {
  // Clearing the flag first means that a repeated call cannot return the mass twice, and lets a
  // new Detach during the wait be noticed below.
  if (std::exchange(detached, false)) {
    if (parentBody) parentBody->SetMass(parentBody->Mass() + mass);
    if (hinge) DestroyNow(*hinge);
    // The old rigidbody must be gone before the wait, since a blow during it makes Detach add a
    // new one.
    if (rb) DestroyNow(*rb);
    co_await EndOfFrame();
    while (Time::Scale() < kPausedBelow) co_await NextFrame();
    if (detached) co_return;  // struck off again meanwhile
    Object().SetParent(initialParent.Get());
    Object().SetLocalPosition(initialLocalPos);
    Object().SetLocalRotation(initialLocalRot);
    healthValue = 1;
  }
  SetColliders(true, 0);
}

void DetachablePartSetter::Awake() {
  jointUnit = Object().Get<PartAnimationJointUnit>();
  if (!jointUnit) return SetEnabled(false);
  detachablePart = Object().GetOrAdd<DetachablePart>();
}

void DetachablePartSetter::DoSetting() {
  if (detachablePart && detachablePart->joints.size() <= 1) detachablePart->joints.assign(1, std::nullopt);
}

}  // namespace carbox
