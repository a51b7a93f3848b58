#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace carbox {

/// One point at which two colliders touch.
struct Contact {
  Vec3 point;
  Vec3 normal;  ///< points into the receiver
  Ref<Collider> thisCollider, otherCollider;
};

/// The beginning of a touch, as one of the two sides sees it.
struct Collision {
  Collider& collider;             ///< the other side's, at the first contact
  Rigidbody* body;                ///< the other side's; none for scenery
  Vec3 relativeVelocity;          ///< the other's minus the receiver's, before the impact
  std::vector<Contact> contacts;  ///< earliest first; never empty

  /// The object of the other body or, for scenery, of the other collider.
  GameObject& Other() const;
};

// Mix these into a component. While enabled, it hears of the colliders on its own object and, when that object has a
// Rigidbody, of all that body's colliders. The calls come at the end of a physics step.

class CollisionListener {
 public:
  /// Once a step for each other body or piece of scenery, with the contacts of the colliders that newly touch.
  virtual void OnCollisionEnter(const Collision& collision) = 0;

 protected:
  ~CollisionListener() = default;
};

/// Both sides are told, for each pair of colliders of which one or both are triggers and one or both have a body.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  /// In every step of the overlap, the first included.
  virtual void OnTriggerStay(Collider& /*other*/) {}
  /// Also sent, at once, when either collider is disabled or destroyed.
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

}  // namespace carbox
