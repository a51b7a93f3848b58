#pragma once

#include "engine/physics/internal/bullet.h"
#include "engine/physics/rigidbody.h"

namespace carbox::physics {

class Fixture;
class Simulation;

/// An enabled Rigidbody as the simulation holds it. Bullet's body sits at the centre of mass; poses here are the
/// object's.
class Body {
 public:
  explicit Body(Rigidbody& owner);
  ~Body();
  /// None while the Rigidbody is disabled.
  static Body* Of(const Rigidbody& rigidbody) { return rigidbody.body.get(); }

  void Add(Fixture& fixture);
  void Remove(Fixture& fixture);

  // Changes are noted, and dealt with by the next Simulation::Flush.
  void Invalidate();
  void Rebuild();
  void NoteMoved();
  /// Teleports to wherever the game has put the object.
  void FollowObject();
  void NoteHierarchyChanged();

  void BeginStep(float seconds);
  void EndStep();
  /// Puts the object `fraction` of the way through the last step.
  void Show(float fraction);
  /// Shows the last step as having begun at `pose`.
  void StartStepAt(Pose pose) { previous = pose; }

  BodyState State() const;
  bool IsMoving() const { return !rigidbody.kinematic && bullet.isActive(); }
  btTransform Frame() const { return bullet.getWorldTransform() * Translation(-center); }

  Rigidbody& rigidbody;
  std::vector<Fixture*> fixtures;
  btRigidBody bullet;
  Vec3 center;    ///< of mass, from the object
  Bounds bounds;  ///< of the solid fixtures
  int depth = 0;  ///< how many ancestors its object has
  std::optional<Vec3> nextPosition;
  std::optional<Quat> nextRotation;

 private:
  void Teleport();
  void PlaceFixtures();
  void MoveAsAsked(float seconds);

  Simulation& simulation;
  std::unique_ptr<btCompoundShape> compound;
  Pose previous, current;
  Pose asked, shown;  ///< what the object was last given, and what it then read back as
  bool stale = false, moved = false;
};

}  // namespace carbox::physics
