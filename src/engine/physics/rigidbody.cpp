/*
 * Keeps an object's mass, motion and limits, and hands them to a physics::Body that lives from
 * OnEnable to OnDisable. Setters store their value first, so they also work while disabled; a new
 * mass, mode, constraint or centre then invalidates the body, while a new velocity only wakes it.
 * Continuous forces gather in fields for the next step, and impulses change the velocity directly.
 * Reading the body's centre or state calls Flushed() first.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/internal/simulation.h"

namespace carbox {
namespace {

// The constructor and SetMass both raise the mass to at least this, because impulses are divided
// by it.
constexpr float kLightest = 1e-3f;

}  // namespace

Rigidbody::Rigidbody(float kilograms) : mass(std::max(kilograms, kLightest)) {}
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float kilograms) {
  if (std::exchange(mass, std::max(kilograms, kLightest)) != kilograms) Rebuild();
}

Rigidbody& Rigidbody::SetKinematic(bool value) {
  if (std::exchange(kinematic, value) == value) return *this;
  // Only the switch to kinematic clears the velocities; switching back keeps whatever was stored
  // in the meantime.
  if (kinematic) velocity = angularVelocity = kZero;
  Rebuild();
  return *this;
}

void Rigidbody::SetConstraints(Freeze value) {
  if (std::exchange(frozen, value) != value) Rebuild();
}

Vec3 Rigidbody::CenterOfMass() const {
  // A chosen centre wins even while enabled; with neither a choice nor a body, the answer is the
  // object's origin.
  if (chosenCenter || !body) return chosenCenter.value_or(kZero);
  physics::Simulation::Flushed();
  return body->center;
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
  if (std::exchange(chosenCenter, local) != local) Rebuild();
}

// One number that is not finite would spread through the broadphase to every body, so none is let in.
void Rigidbody::SetVelocity(Vec3 value) {
  if (IsFinite(value) && std::exchange(velocity, value) != value) WakeUp();
}

void Rigidbody::SetAngularVelocity(Vec3 value) {
  if (IsFinite(value) && std::exchange(angularVelocity, value) != value) WakeUp();
}

Vec3 Rigidbody::PointVelocity(Vec3 worldPoint) const {
  // Spin adds its cross product with the arm from the centre of mass: 2 rad/s about y, at a point
  // 3 m along x, adds 6 m/s towards -z.
  return velocity + Cross(angularVelocity, worldPoint - Object().Position() - Object().Rotation() * CenterOfMass());
}

void Rigidbody::AddForce(Vec3 amount, ForceMode mode) {
  if (kinematic || !body || amount == kZero || !IsFinite(amount)) return;
  switch (mode) {
    case ForceMode::Force: force += amount; break;
    // Scaled by mass to share one sum with plain forces: 3 m/s² on 2 kg is gathered as 6 N.
    case ForceMode::Acceleration: force += amount * mass; break;
    case ForceMode::Impulse: velocity += amount / mass; break;
    case ForceMode::VelocityChange: velocity += amount; break;
  }
  WakeUp();
}

void Rigidbody::AddTorque(Vec3 amount, ForceMode mode) {
  if (kinematic || !body || amount == kZero || !IsFinite(amount)) return;
  switch (mode) {
    case ForceMode::Force: torque += amount; break;
    case ForceMode::Acceleration: angularVelocity += amount * Time::FixedDelta(); break;
    case ForceMode::Impulse: angularVelocity += State().inverseInertia * amount; break;
    case ForceMode::VelocityChange: angularVelocity += amount; break;
  }
  WakeUp();
}

void Rigidbody::AddForceAtPosition(Vec3 amount, Vec3 worldPoint, ForceMode mode) {
  const bool atOnce = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
  // The modes that ignore mass are multiplied by it here, so that the turning part can go on as a
  // plain torque or impulse.
  const float weight = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange ? mass : 1;
  AddForce(amount, mode);
  AddTorque(Cross(worldPoint - State().centerOfMass, amount * weight), atOnce ? ForceMode::Impulse : ForceMode::Force);
}

void Rigidbody::MovePosition(Vec3 position) {
  if (!IsFinite(position)) return;
  if (body)
    body->nextPosition = position;
  else
    Object().SetPosition(position);
}

void Rigidbody::MoveRotation(Quat rotation) {
  if (!std::isfinite(glm::dot(rotation, rotation))) return;
  if (body)
    body->nextRotation = rotation;
  else
    Object().SetRotation(rotation);
}

void Rigidbody::SetPoseInStep(Pose stepStart, Pose stepEnd) {
  if (!IsFinite(stepStart.position) || !IsFinite(stepEnd.position)) return;
  Object().SetPose(stepEnd.position, stepEnd.rotation);
  if (!body) return;
  physics::Simulation::Flushed();  // the teleport, which starts the way at its end
  body->StartStepAt(stepStart);
}

bool Rigidbody::IsSleeping() const { return body && !body->bullet.isActive(); }

void Rigidbody::WakeUp() {
  if (body) body->bullet.activate(true);
}

BodyState Rigidbody::State() const {
  // Without a body the object's origin serves as the centre of mass, even if another was chosen.
  if (!body) return {.centerOfMass = Object().Position(), .rotation = Object().Rotation()};
  physics::Simulation::Flushed();
  return body->State();
}

void Rigidbody::OnEnable() { body = std::make_unique<physics::Body>(*this); }
void Rigidbody::OnDisable() { body.reset(); }
void Rigidbody::OnPoseChanged() { body->NoteMoved(); }
void Rigidbody::OnHierarchyChanged() { body->NoteHierarchyChanged(); }

void Rigidbody::Rebuild() {
  if (body) body->Invalidate();
}

}  // namespace carbox
