#pragma once

#include "engine/physics/internal/bullet.h"
#include "engine/physics/joints.h"

namespace carbox::physics {

class Body;
class Simulation;

/// An enabled Joint as the simulation holds it.
class Link {
 public:
  explicit Link(Joint& owner);
  ~Link();

  /// Makes the constraint, or makes it anew if a centre of mass has moved.
  void BeginStep();
  /// Breaks the joint if the step overloaded it.
  void EndStep();
  /// Lets go of a body that is leaving the simulation.
  void Release(const Body& body);

 private:
  struct End {
    Body* body = nullptr;
    btTransform frame;  ///< from the body's object; its X is the joint's axis
    Vec3 center;        ///< where the body's centre of mass was when the constraint was made
  };

  void Measure();
  void Connect();
  void Disconnect();
  void Break();

  Joint& joint;
  Simulation& simulation;
  End own, other;
  bool measured = false, broken = false;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
  btJointFeedback load;
};

}  // namespace carbox::physics
