#pragma once

#include <memory>

#include "engine/physics/rigidbody.h"

namespace carbox {

namespace physics {
class Link;
}

/// How far a joint may turn about one axis, in degrees from the pose in which it was made, and what pulls on it there.
/// A positive angle is a positive turn of the joint's own body.
struct JointFreedom {
  bool limited = true;
  float min = 0, max = 0;
  float bounciness = 0;
  float spring = 0;  ///< N·m a radian, toward `target`
  float damper = 0;  ///< N·m a radian a second
  float target = 0;
};

/// Pins the Rigidbody of its object to another. The fields are read at the first step after the joint is enabled. When
/// it breaks, or the other body is destroyed, the component destroys itself.
class Joint : public Component {
 public:
  ~Joint() override;

  Ref<Rigidbody> connectedBody;         ///< none for the world
  Vec3 anchor;                          ///< in the object's own space
  Vec3 axis = kRight;                   ///< likewise
  std::optional<Vec3> connectedAnchor;  ///< in the other body's space; by default wherever `anchor` is
  bool enableCollision = false;         ///< between the two bodies
  float breakForce = kInfinity;         ///< N
  float breakTorque = kInfinity;        ///< N·m

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Joint();

 private:
  friend class physics::Link;
  /// About `axis`, then about the two axes across it.
  virtual std::array<JointFreedom, 3> Freedoms() const = 0;

  std::unique_ptr<physics::Link> link;
};

/// Turns about its axis only, like a door.
class HingeJoint : public Joint {
 public:
  JointFreedom turn{.limited = false};

 private:
  std::array<JointFreedom, 3> Freedoms() const override { return {turn, {}, {}}; }
};

/// A ball joint with limits, for limbs and hitches. It bends about `axis`; the swing is about both axes across that.
class RagdollJoint : public Joint {
 public:
  JointFreedom twist{.min = -30, .max = 30};
  JointFreedom swing{.min = -40, .max = 40};  ///< within ±85

 private:
  std::array<JointFreedom, 3> Freedoms() const override { return {twist, swing, swing}; }
};

}  // namespace carbox
