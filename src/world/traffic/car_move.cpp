/*
 * Turns a driving command into wheel torques, steering angles and forces on the car's body, and
 * keeps a gear and a rev value that follow its speed. Each call to Move runs the whole chain in a
 * fixed order on the wheels listed by CarWheels. State carries over between calls: the torque that
 * traction control leaves is what the next call drives with, and the revs use the gear chosen by
 * the call before. CarWheels separately places the tyre meshes on their colliders.
 */
#include "world/traffic/car_move.h"

#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/driving/wheel_collider.h"
#include "engine/physics/rigidbody.h"

namespace carbox {
namespace {

constexpr float kMphPerMetrePerSecond = 2.23693629f;

float Yaw(const GameObject& object) { return object.EulerAngles().y; }

}  // namespace

void CarWheels::Start() {
  if (!useCustomCenterOfMass) return;
  if (auto* body = Object().Get<Rigidbody>()) body->SetCenterOfMass(centerOfMassOffset);
}

void CarWheels::Update() {
  for (size_t i = 0; i < WheelColliders.size() && i < tireMeshes.size(); ++i) {
    WheelCollider* wheel = WheelColliders[i].Get();
    GameObject* mesh = tireMeshes[i].Get();
    if (!wheel || !mesh || !wheel->IsActiveAndEnabled()) continue;
    const Pose pose = wheel->WorldPose();
    mesh->SetPose(pose.position, pose.rotation);
  }
}

void CarMove::Awake() {
  carWheels = Object().Get<CarWheels>();
  m_Rigidbody = Object().Get<Rigidbody>();
  // With full traction control this starts at 0, and TractionControl builds it up. Four gripping
  // driven wheels add 40 a call, so 2000 is reached after 50 calls.
  m_CurrentTorque = m_FullTorqueOverAllWheels * (1 - m_TractionControl);
}

// Replaces the field's own value. Move clamps the handbrake to 1, so the product cannot overflow.
void CarMove::Start() { m_MaxHandbrakeTorque = std::numeric_limits<float>::max(); }

float CarMove::CurrentSpeed() const {
  return m_Rigidbody ? Length(m_Rigidbody->Velocity()) * kMphPerMetrePerSecond : 0;
}

bool CarMove::Driven(int wheel) const {
  switch (m_CarDriveType) {
    case CarDriveType::FourWheelDrive: return true;
    case CarDriveType::FrontWheelDrive: return wheel == 0 || wheel == 1;
    case CarDriveType::RearWheelDrive: return wheel == 2 || wheel == 3;
  }
  return false;
}

void CarMove::Move(float accel, float footbrake, float handbrake, float steering) {
  if (!carWheels || !m_Rigidbody) return;
  auto& wheels = carWheels->WheelColliders;
  steering = Clamp(steering, -1, 1);
  AccelInput = accel = Clamp(accel, 0, 1);
  // The brake command comes in negative: -0.4 becomes 0.4, and a positive value becomes 0.
  BrakeInput = footbrake = -Clamp(footbrake, -1, 0);
  handbrake = Clamp(handbrake, 0, 1);

  m_SteerAngle = steering * m_MaximumSteerAngle;
  for (int i = 0; i < 2 && i < std::ssize(wheels); ++i)
    if (wheels[i]) wheels[i]->steerAngle = m_SteerAngle;

  SteerHelper();
  ApplyDrive(accel, footbrake);
  CapSpeed();
  // Must follow ApplyDrive, which rewrites the brake torque of every wheel. That rewrite also
  // releases the handbrake on the next call.
  if (handbrake > 0)
    for (int i = 2; i < 4 && i < std::ssize(wheels); ++i)
      if (wheels[i]) wheels[i]->brakeTorque = handbrake * m_MaxHandbrakeTorque;
  CalculateRevs();
  GearChanging();
  m_Rigidbody->AddForce(-Object().Up() * m_Downforce * Length(m_Rigidbody->Velocity()));
  TractionControl();
}

void CarMove::SteerHelper() {
  for (const auto& wheel : carWheels->WheelColliders)
    if (!wheel || !wheel->IsGrounded()) return;
  const float yaw = Yaw(Object());
  const float change = DeltaAngle(m_OldRotation, yaw);
  // Turns the velocity along with the body: a 2 degree change at 0.7 swings it by 1.4 degrees. A
  // change of 10 degrees or more is skipped, as the old yaw may be stale after a spell with a
  // wheel off the ground.
  if (std::abs(change) < 10 && !m_Rigidbody->IsKinematic())
    m_Rigidbody->SetVelocity(AngleAxis(change * m_SteerHelper, kUp) * m_Rigidbody->Velocity());
  m_OldRotation = yaw;
}

void CarMove::ApplyDrive(float accel, float footbrake) {
  auto& wheels = carWheels->WheelColliders;
  const int count = static_cast<int>(wheels.size());
  const float thrust = accel * m_CurrentTorque;
  for (int i = 0; i < count; ++i) {
    if (!wheels[i]) continue;
    if (m_CarDriveType == CarDriveType::FourWheelDrive) {
      wheels[i]->motorTorque = thrust / 4;
    } else if (Driven(i)) {
      wheels[i]->motorTorque = thrust / 2;
    }
  }
  const Vec3 velocity = m_Rigidbody->Velocity();
  for (const auto& wheel : wheels) {
    if (!wheel) continue;
    // The brake command only brakes above 5 mph while moving roughly forward. Otherwise it
    // reverses, overwriting the thrust set by the loop above.
    if (CurrentSpeed() > 5 && Angle(Object().Forward(), velocity) < 50) {
      wheel->brakeTorque = m_BrakeTorque * footbrake;
    } else if (footbrake > 0) {
      wheel->brakeTorque = 0;
      wheel->motorTorque = -m_ReverseTorque * footbrake;
    } else {
      wheel->brakeTorque = 0;
    }
  }
}

void CarMove::CapSpeed() {
  if (m_Rigidbody->IsKinematic()) return;
  const float factor = m_SpeedType == SpeedType::MPH ? kMphPerMetrePerSecond : 3.6f;
  const Vec3 velocity = m_Rigidbody->Velocity();
  // Scales the speed and keeps the direction: 140 mph caps at about 62.6 m/s.
  if (Length(velocity) * factor > m_Topspeed) m_Rigidbody->SetVelocity(Normalized(velocity) * (m_Topspeed / factor));
}

void CarMove::CalculateRevs() {
  const float share = std::abs(CurrentSpeed() / MaxSpeed());
  const float low = static_cast<float>(m_GearNum) / NoOfGears, high = static_cast<float>(m_GearNum + 1) / NoOfGears;
  const float target = InverseLerp(low, high, share);
  m_GearFactor = Lerp(m_GearFactor, target, 5 * Time::Delta());
  const float g = static_cast<float>(m_GearNum) / NoOfGears;
  // In gear 1 of 5, g is 0.2 and the lower end is 1 - 0.64 = 0.36. At a quarter of top speed the
  // factor settles at 0.25, giving revs of 0.36 + 0.64 * 0.25 = 0.52.
  const float lowest = LerpUnclamped(0, m_RevRangeBoundary, 1 - (1 - g) * (1 - g));
  const float highest = LerpUnclamped(m_RevRangeBoundary, 1, g);
  Revs = LerpUnclamped(lowest, highest, m_GearFactor);
}

void CarMove::GearChanging() {
  const float share = std::abs(CurrentSpeed() / MaxSpeed());
  const float up = static_cast<float>(m_GearNum + 1) / NoOfGears, down = static_cast<float>(m_GearNum) / NoOfGears;
  // Shifts at most one gear a call, since a share below `down` cannot be above `up`.
  if (m_GearNum > 0 && share < down) --m_GearNum;
  if (share > up && m_GearNum < NoOfGears - 1) ++m_GearNum;
}

void CarMove::TractionControl() {
  auto& wheels = carWheels->WheelColliders;
  for (int i = 0; i < std::ssize(wheels); ++i) {
    // The grounded test guards the contact read below. Each driven wheel adjusts the shared torque
    // in turn, so one slipping wheel and one gripping wheel can cancel out.
    if (!wheels[i] || !Driven(i) || !wheels[i]->IsGrounded()) continue;
    const float slip = wheels[i]->GroundHit()->forwardSlip;
    if (slip >= m_SlipLimit && m_CurrentTorque >= 0) {
      m_CurrentTorque -= 10 * m_TractionControl;
    } else {
      m_CurrentTorque = std::min(m_CurrentTorque + 10 * m_TractionControl, m_FullTorqueOverAllWheels);
    }
  }
}

void CarControl::Awake() { carMove = Object().Get<CarMove>(); }

}  // namespace carbox
