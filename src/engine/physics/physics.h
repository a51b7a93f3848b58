#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace carbox {

/// Where a ray or a swept sphere met a collider. Like any pointer, `collider` is good until the frame ends.
struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point, normal;
  float distance = 0;

  GameObject& Object() const { return collider->Object(); }
};

/// Which colliders a query sees.
struct QueryFilter {
  static constexpr int kIgnoreRaycastLayer = 2;

  LayerMask layers = ~LayerBit(kIgnoreRaycastLayer);
  bool triggers = true;
  const Rigidbody* except = nullptr;  ///< this body's colliders are left out
  float lightestBody = 0;             ///< kg; so are those of lighter bodies, unless they are kinematic
};

/// Questions to the physics world, and its rules. Casts skip a collider that they start in.
class Physics {
 public:
  static constexpr Vec3 kGravity{0, -9.81f, 0};

  /// `direction` need not be of unit length.
  static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                           const QueryFilter& filter = {});
  /// Nearest first.
  static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                            const QueryFilter& filter = {});
  static std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, const QueryFilter& filter = {});
  static std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                              const QueryFilter& filter = {});
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter = {});
  static std::vector<Collider*> OverlapBox(Vec3 center, Vec3 size, Quat rotation = kIdentity,
                                           const QueryFilter& filter = {});

  /// Every layer meets every other until told otherwise. This holds for contacts and triggers, for the whole run.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static LayerMask LayersThatMeet(int layer);
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

  /// Raised in each step after every FixedUpdate, just before the bodies move.
  static Event<>& BeforeSimulation();
};

}  // namespace carbox
