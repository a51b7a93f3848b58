#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/internal/shape.h"

namespace carbox::physics {

class Body;
class Simulation;

/// An enabled Collider as the simulation holds it: a leaf in a search tree, and a part of a body or a piece of scenery.
class Fixture {
 public:
  /// What may have changed; each includes those before it.
  enum class Change { None, Pose, Owner, Shape };

  explicit Fixture(Collider& owner);
  ~Fixture();
  /// None while the collider is disabled.
  static Fixture* Of(const Collider& collider) { return collider.fixture.get(); }

  /// Notes a change for the next Simulation::Flush, which calls Refresh.
  void Invalidate(Change change);
  void Refresh();
  bool IsStale() const { return pending != Change::None; }
  /// Leaves its body or the scenery, until the next Refresh.
  void Withdraw();
  void Place(const btTransform& worldFrame);
  /// By their layers and the pairs told to ignore each other.
  bool Meets(const Fixture& other) const;

  Collider& collider;
  Shape shape;
  Body* body = nullptr;
  btTransform localFrame = btTransform::getIdentity();  ///< from the body's object
  btTransform frame = btTransform::getIdentity();
  Bounds bounds;
  int layer = 0;
  bool trigger = false;
  int overlaps = 0;  ///< how many trigger pairs it is in
  /// Whether anyone listens to its triggers, and the step in which that was found out.
  bool heard = false;
  uint64_t heardStep = 0;
  /// The TriggerListeners on its object and on its body's, enabled or not, as found when `listenersFound` was the
  /// count of component changes and `listenersBody` its body's object. A trigger's pairs ask for them every step.
  std::vector<std::pair<Component*, TriggerListener*>> triggerListeners;
  uint64_t listenersFound = ~uint64_t{0};
  const GameObject* listenersBody = nullptr;

 private:
  Body* FindBody() const;
  btTransform FrameInOwner() const;
  void PlaceScenery();

  Simulation& simulation;
  Change pending = Change::None;
  Vec3 scale;
  btDbvtNode* leaf = nullptr;
  btDbvtNode* triggerLeaf = nullptr;  ///< a trigger's second leaf, in the tree of triggers alone
  std::unique_ptr<btCollisionObject> scenery;
};

}  // namespace carbox::physics
