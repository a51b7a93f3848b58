#include "engine/physics/puppet.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace carbox {
namespace {

Pose Compose(Pose parent, Pose local) {
  return {parent.position + parent.rotation * local.position, parent.rotation * local.rotation};
}

Pose Relative(Pose parent, Pose world) {
  const Quat back = Inverse(parent.rotation);
  return {back * (world.position - parent.position), back * world.rotation};
}

Pose PoseOf(const GameObject& object) { return {object.Position(), object.Rotation()}; }

/// The turn that takes `from` to `to`, as an axis scaled by its angle in radians, the short way round.
Vec3 TurnBetween(Quat from, Quat to) {
  Quat turn = glm::normalize(to * Inverse(from));
  if (turn.w < 0) turn = -turn;
  const Vec3 axis(turn.x, turn.y, turn.z);
  const float half = Length(axis);
  if (half < 1e-6f) return axis * 2.f;
  return axis / half * (2 * std::atan2(half, turn.w));
}

}  // namespace

Muscle& Puppet::AddMuscle(GameObject& bone, int parent, GameObject* visual) {
  Muscle& muscle = muscles.emplace_back();
  muscle.body = bone.GetOrAdd<Rigidbody>();
  muscle.visual = visual;
  muscle.parent = parent < static_cast<int>(muscles.size()) - 1 ? parent : -1;
  if (measured) {
    const Muscle* above = muscle.parent >= 0 ? &muscles[muscle.parent] : nullptr;
    muscle.pose = Relative(above && above->body ? PoseOf(above->body->Object()) : PoseOf(Object()), PoseOf(bone));
    muscle.body->SetKinematic(mode == Mode::Disabled);
  }
  return muscle;
}

void Puppet::Awake() {
  measured = true;
  for (Muscle& muscle : muscles) {
    if (!muscle.body) continue;
    const Muscle* above = muscle.parent >= 0 ? &muscles[muscle.parent] : nullptr;
    const Pose parentPose = above && above->body ? PoseOf(above->body->Object()) : PoseOf(Object());
    muscle.pose = Relative(parentPose, PoseOf(muscle.body->Object()));
    muscle.body->SetKinematic(true);
  }
}

Rigidbody* Puppet::Carrier() const {
  return Object().Parent() ? Object().Parent()->GetInParent<Rigidbody>() : nullptr;
}

Pose Puppet::AtStepEnd() const {
  const Pose shown = PoseOf(Object());
  const Rigidbody* carrier = Carrier();
  if (!carrier) return shown;
  const BodyState state = carrier->State();
  const Pose end{state.centerOfMass - state.rotation * carrier->CenterOfMass(), state.rotation};
  return Compose(end, Relative(PoseOf(carrier->Object()), shown));
}

Pose Puppet::TargetOf(const Muscle& muscle, Pose parentTarget) const { return Compose(parentTarget, muscle.pose); }

std::vector<Pose> Puppet::CurrentTargets() const { return TargetsFrom(PoseOf(Object())); }

std::vector<Pose> Puppet::TargetsFrom(Pose root) const {
  std::vector<Pose> targets(muscles.size());
  for (size_t i = 0; i < muscles.size(); ++i)
    targets[i] = TargetOf(muscles[i], muscles[i].parent >= 0 ? targets[muscles[i].parent] : root);
  return targets;
}

void Puppet::SetMode(Mode value) {
  if (std::exchange(mode, value) == value) return;
  if (mode == Mode::Disabled) return Reset();
  // From the pose where the carrier's last step left it, and drawn on the way there as the carrier is, or the bones
  // would show ahead of a carrier that the step threw, by as far as it went in the step.
  const std::vector<Pose> targets = TargetsFrom(AtStepEnd());
  const Rigidbody* carrier = Carrier();
  for (size_t i = 0; i < muscles.size(); ++i) {
    Muscle& muscle = muscles[i];
    if (!muscle.body) continue;
    muscle.body->SetPoseInStep(muscle.hasTarget ? muscle.target : targets[i], targets[i]);
    muscle.body->SetKinematic(false);
    // Of what that step did to the carrier, a bone takes every push, as a seat or a door pushes what it holds, but
    // not a stop: a car that stops dead leaves its load flying on.
    const Vec3 before = muscle.carriedVelocity, along = Normalized(before);
    const Vec3 change = carrier ? carrier->PointVelocity(targets[i].position) - before : kZero;
    muscle.body->SetVelocity(before + change - along * std::min(Dot(change, along), 0.f));
    muscle.body->SetAngularVelocity(muscle.carriedSpin);
  }
}

void Puppet::Reset() {
  const std::vector<Pose> targets = CurrentTargets();
  for (size_t i = 0; i < muscles.size(); ++i) {
    Muscle& muscle = muscles[i];
    if (!muscle.body) continue;
    muscle.body->SetKinematic(mode == Mode::Disabled);
    muscle.body->Object().SetPose(targets[i].position, targets[i].rotation);
    muscle.body->SetVelocity(kZero);
    muscle.body->SetAngularVelocity(kZero);
    if (muscle.visual) muscle.visual->SetPose(targets[i].position, targets[i].rotation);
  }
}

void Puppet::FixedUpdate() {
  const float step = Time::FixedDelta();
  const Rigidbody* carrier = Carrier();
  const Pose root = PoseOf(Object());
  const Vec3 rootSpin = carrier ? carrier->AngularVelocity() : kZero;
  for (Muscle& muscle : muscles) {
    const Pose parentTarget = muscle.parent >= 0 ? muscles[muscle.parent].target : root;
    const Pose target = TargetOf(muscle, parentTarget);
    muscle.targetVelocity = muscle.hasTarget ? (target.position - muscle.target.position) / step : kZero;
    muscle.target = target;
    muscle.hasTarget = true;
    // What the carrier gives the bone before this step moves it: the speed it keeps when it goes loose.
    muscle.carriedVelocity = carrier ? carrier->PointVelocity(target.position) : muscle.targetVelocity;
    muscle.carriedSpin = rootSpin;
  }
  if (mode == Mode::Disabled) return;
  for (Muscle& muscle : muscles)
    Follow(muscle, muscle.parent >= 0 ? &muscles[muscle.parent] : nullptr, root, rootSpin);
}

void Puppet::Follow(Muscle& muscle, const Muscle* above, Pose rootPose, Vec3 rootSpin) {
  Rigidbody* body = muscle.body.Get();
  if (!body || body->IsKinematic()) return;
  const float step = Time::FixedDelta();
  const GameObject& bone = body->Object();
  const Vec3 velocity = body->Velocity(), spin = body->AngularVelocity();

  // Each pull is a share of the gap closed in this step, never more than the gap: stiff or not, it cannot overshoot.
  if (const float pin = Clamp01(pinWeight * muscle.pinWeight) * muscle.pinStrength; pin > 0) {
    const Vec3 pull = (muscle.targetVelocity - velocity) * std::min(strength.pinDamper * pin * step, 1.f) +
                      (muscle.target.position - bone.Position()) / step *
                          std::min(strength.pinSpring * pin * step * step, 0.5f);
    // A pinned limb is held up as well as held in place.
    const Vec3 lift = body->useGravity ? -Physics::kGravity * (std::min(pin, 1.f) * step) : kZero;
    body->AddForce(ClampLength(pull + lift, strength.maxSpeedChange), ForceMode::VelocityChange);
    // It holds the way the pose faces too, or a pinned limb would turn on its pin.
    const Vec3 turn = (rootSpin - spin) * std::min(strength.pinDamper * pin * step, 1.f) +
                      TurnBetween(bone.Rotation(), muscle.target.rotation) / step *
                          std::min(strength.pinSpring * pin * step * step, 0.5f);
    body->AddTorque(ClampLength(turn, strength.maxSpeedChange), ForceMode::VelocityChange);
  }
  if (const float weight = Clamp01(muscleWeight * muscle.muscleWeight); weight > 0) {
    const Rigidbody* aboveBody = above ? above->body.Get() : nullptr;
    const Quat parentRotation = aboveBody ? aboveBody->Object().Rotation() : rootPose.rotation;
    const Vec3 parentSpin = aboveBody ? aboveBody->AngularVelocity() : rootSpin;
    const Vec3 bend = TurnBetween(bone.Rotation(), parentRotation * muscle.pose.rotation);
    const float damper = Clamp01(muscleDamper * muscle.muscleDamper);
    const Vec3 twist = (parentSpin - spin) * std::min(strength.muscleDamper * damper * weight * step, 1.f) +
                       bend / step * std::min(strength.muscleSpring * weight * step * step, 0.5f);
    body->AddTorque(ClampLength(twist, strength.maxSpeedChange), ForceMode::VelocityChange);
  }
}

void Puppet::LateUpdate() {
  bool blended = false;
  for (const Muscle& muscle : muscles)
    blended |= muscle.visual && mode == Mode::Active && Clamp01(mappingWeight * muscle.mappingWeight) < 1;
  if (!blended) {
    for (const Muscle& muscle : muscles)
      if (muscle.visual && (muscle.visual->LocalPosition() != kZero || muscle.visual->LocalRotation() != kIdentity))
        muscle.visual->SetLocalPosition(kZero), muscle.visual->SetLocalRotation(kIdentity);
    return;
  }
  const std::vector<Pose> targets = CurrentTargets();
  for (size_t i = 0; i < muscles.size(); ++i) {
    const Muscle& muscle = muscles[i];
    if (!muscle.visual || !muscle.body) continue;
    const float mapping = Clamp01(mappingWeight * muscle.mappingWeight);
    const GameObject& bone = muscle.body->Object();
    muscle.visual->SetPose(Lerp(targets[i].position, bone.Position(), mapping),
                           Slerp(targets[i].rotation, bone.Rotation(), mapping));
  }
}

}  // namespace carbox
