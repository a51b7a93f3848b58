#pragma once

#include <memory>
#include <optional>

#include "engine/core/game_object.h"

namespace carbox {

namespace physics {
class Body;
}

/// The world axes along and about which a body may not move.
enum class Freeze : uint8_t {
  None = 0,
  PositionX = 1,
  PositionY = 2,
  PositionZ = 4,
  RotationX = 8,
  RotationY = 16,
  RotationZ = 32,
  Position = PositionX | PositionY | PositionZ,
  Rotation = RotationX | RotationY | RotationZ,
  All = Position | Rotation
};
constexpr Freeze operator|(Freeze a, Freeze b) { return Freeze(uint8_t(a) | uint8_t(b)); }

enum class ForceMode {
  Force,           ///< N, over the next step
  Acceleration,    ///< m/s², over the next step
  Impulse,         ///< N·s, at once
  VelocityChange,  ///< m/s, at once
};

/// A body as the next step will find it, in world space: what a solver of its own, such as the wheels', works on.
struct BodyState {
  Vec3 centerOfMass;
  Quat rotation;
  Vec3 velocity, angularVelocity;
  Vec3 acceleration, angularAcceleration;  ///< from gravity, drag and the forces added so far
  Vec3 inverseMass;                        ///< along each axis; 0 where frozen
  Mat3 inverseInertia{0};
};

/// Lets physics move an object, with the colliders on and under it. Between two steps the object shows an interpolated
/// pose. Setting the object's position or rotation teleports the body, and keeps its velocity.
class Rigidbody : public Component {
 public:
  explicit Rigidbody(float kilograms = 1);
  ~Rigidbody() override;

  float drag = 0;  ///< the share of its speed lost in a second
  float angularDrag = 0.05f;
  bool useGravity = true;

  float Mass() const { return mass; }
  void SetMass(float kilograms);
  /// A kinematic body goes only where it is put, and shoves whatever is in its way.
  bool IsKinematic() const { return kinematic; }
  Rigidbody& SetKinematic(bool value = true);
  Freeze Constraints() const { return frozen; }
  void SetConstraints(Freeze value);
  /// From the object's origin, along its axes. Until it is set, it is the middle of the solid colliders.
  Vec3 CenterOfMass() const;
  void SetCenterOfMass(Vec3 local);

  /// A kinematic body only remembers its velocities. Becoming kinematic clears them.
  Vec3 Velocity() const { return velocity; }
  void SetVelocity(Vec3 value);
  /// Radians a second.
  Vec3 AngularVelocity() const { return angularVelocity; }
  void SetAngularVelocity(Vec3 value);
  Vec3 PointVelocity(Vec3 worldPoint) const;

  void AddForce(Vec3 amount, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 amount, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 amount, Vec3 worldPoint, ForceMode mode = ForceMode::Force);

  /// Puts the body there in the next step without breaking its interpolation: the smooth way to move it from
  /// FixedUpdate. A kinematic body carries along what it touches.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);
  /// Teleports the body to `stepEnd`, as if the last step had moved it there from `stepStart`, and draws it on that way
  /// until the next step, as the bodies that the step did move are drawn: how a body that another carried through the
  /// step takes over from it.
  void SetPoseInStep(Pose stepStart, Pose stepEnd);

  bool IsSleeping() const;
  void WakeUp();
  BodyState State() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnPoseChanged() override;
  void OnHierarchyChanged() override;

 private:
  friend class physics::Body;

  void Rebuild();

  float mass;
  bool kinematic = false;
  Freeze frozen = Freeze::None;
  std::optional<Vec3> chosenCenter;
  Vec3 velocity, angularVelocity;
  Vec3 force, torque;                   ///< gathered for the next step
  std::unique_ptr<physics::Body> body;  ///< only while enabled
};

}  // namespace carbox
