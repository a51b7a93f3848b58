/*
 * Keeps an enabled wheel registered with the shared solver, and turns the solver's per-step
 * results into a smooth pose for the model between physics steps.
 */
#include "engine/driving/wheel_collider.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/driving/wheel_solver.h"

namespace carbox {

Pose WheelCollider::WorldPose() const {
  const float drop = Lerp(previousExtension, extension, Time::InPhysicsStep() ? 1 : Time::StepFraction());
  return {Object().Position() + Object().Rotation() * (center - kUp * drop),
          Object().Rotation() * Euler(0, steerAngle, camber * side) * AngleAxis(RollAngle(), kRight)};
}

float WheelCollider::RollAngle() const {
  // The stored roll belongs to the step's end, so a quarter of the way through, three quarters of
  // a step's spin is taken off.
  const float behind = Time::InPhysicsStep() ? 0 : (1 - Time::StepFraction()) * Time::FixedDelta();
  return Repeat((roll - spin * behind) * kRadToDeg, 360);
}

void WheelCollider::OnEnable() {
  previousExtension = extension = RestExtension();
  spin = 0;
  // This makes the solver's next step set the spin from the car's speed.
  rolling = false;
  Shared<WheelSolver>().Add(*this);
}

void WheelCollider::OnDisable() {
  hit.reset();
  tyreForce = {};
  Shared<WheelSolver>().Remove(*this);
}

void WheelCollider::OnHierarchyChanged() { Shared<WheelSolver>().Regroup(); }

void WheelCollider::Update() {
  if (!wheelModel) return;
  const Pose pose = WorldPose();
  wheelModel->SetPose(pose.position, pose.rotation);
}

}  // namespace carbox
