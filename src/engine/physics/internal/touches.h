#pragma once

#include <map>

#include "engine/physics/contacts.h"
#include "engine/physics/internal/bullet.h"

namespace carbox::physics {

class Simulation;

class Fixture;

/// Two colliders by id, the lower first.
using PairKey = std::pair<ObjectId, ObjectId>;

/// Turns Bullet's contact points into calls of CollisionListeners.
class ContactTracker {
 public:
  /// Bullet has found `point` and is about to solve it for a sub-step of `seconds`.
  void Note(Fixture& a, Fixture& b, const btManifoldPoint& point, float seconds);
  /// Tells the listeners of the touches that began in this step.
  void Deliver();

 private:
  struct Touch {
    Ref<Collider> a, b;
    uint64_t began = 0, lastSeen = 0;
  };
  struct Side {
    Ref<Collider> collider;
    ObjectId actor = 0;  ///< the body, or else the collider
    btVector3 point;     ///< in the collider's frame, so that it stays on the surface while the step goes on
    Vec3 velocity;
  };
  struct Impact {
    std::array<Side, 2> sides;
    Vec3 normal;  ///< into the first side
  };

  static void Tell(const std::vector<Impact>& group, int receiver);

  std::map<PairKey, Touch> touches;
  std::vector<Impact> impacts;
  uint64_t step = 1;
};

/// Finds what is inside the triggers and calls TriggerListeners.
class TriggerTracker {
 public:
  void Update(Simulation& simulation);
  /// Ends the overlaps of a collider that is being disabled.
  void Forget(Collider& collider);

 private:
  struct Overlap {
    Ref<Collider> a, b;
    uint64_t lastSeen = 0;
  };

  bool Overlapping(Fixture& a, Fixture& b) const;
  bool IsHeard(Fixture& fixture) const;
  void End(PairKey key);

  std::map<PairKey, Overlap> overlaps;
  uint64_t step = 1;
};

}  // namespace carbox::physics
