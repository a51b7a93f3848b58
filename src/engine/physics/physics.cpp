/*
 * Answers ray, sphere and overlap queries against the simulation's colliders and changes which of
 * them may meet. A query searches the scenery tree, then the moving tree, for fixtures whose
 * bounds are in reach, drops those the filter excludes and runs the exact shape test on the rest.
 * Nearest-hit casts shorten a length that the search reads by reference, so each hit prunes what
 * is left.
 */
#include "engine/physics/physics.h"

#include "engine/physics/internal/simulation.h"

namespace carbox {

using namespace physics;

namespace {

// Keeps an unlimited distance finite: infinity times a zero component of the direction would be
// NaN in a sweep.
constexpr float kLongestCast = 1e5f;

// A fixture without a body passes the body tests. With `lightestBody` at 50, a dynamic body of 20
// kg is left out and a kinematic one is kept.
bool Sees(const QueryFilter& filter, const Fixture& fixture) {
  if (!(filter.layers & LayerBit(fixture.layer)) || (fixture.trigger && !filter.triggers)) return false;
  const Rigidbody* body = fixture.body ? &fixture.body->rigidbody : nullptr;
  return !body || (body != filter.except && (body->IsKinematic() || body->Mass() >= filter.lightestBody));
}

/// A ray as the test of a node's box wants it: the reciprocal of each step is worked out once for every node searched.
class Slabs {
 public:
  explicit Slabs(const Ray& ray) : origin(ray.origin) {
    // A reciprocal left at 0 marks an axis along which the ray does not move.
    for (int axis = 0; axis < 3; ++axis)
      if (const double step = ray.direction[axis]; step != 0) reciprocal[axis] = 1 / step;
  }

  // Narrows the stretch of the ray inside the box, grown by `radius`, one axis at a time. From 0
  // along +x with radius 1, a box from 4 to 6 gives 3 to 7: a length of 10 crosses it, while a
  // length of 2 ends with entry 3 past exit 2.
  bool Crosses(float length, const btDbvtVolume& volume, float radius) const {
    double entry = 0, exit = length;
    for (int axis = 0; axis < 3; ++axis) {
      const double low = volume.Mins()[axis] - radius - origin[axis],
                   high = volume.Maxs()[axis] + radius - origin[axis];
      if (const double along = reciprocal[axis]; along != 0) {
        entry = std::max(entry, (along > 0 ? low : high) * along);
        exit = std::min(exit, (along > 0 ? high : low) * along);
        if (entry > exit) return false;
      } else if (low > 0 || high < 0) {
        return false;
      }
    }
    return true;
  }

 private:
  Vec3 origin;
  std::array<double, 3> reciprocal{};
};

/// Visits the fixtures that may lie within `radius` of the ray. `visit` may shorten `length` to narrow the search.
void SearchAlong(const Ray& ray, const float& length, float radius, const QueryFilter& filter, auto&& visit) {
  // Written as a negation, the length test turns away NaN too.
  if (ray.direction == kZero || !(length > 0)) return;
  Simulation& simulation = Simulation::Flushed();
  const Slabs slabs(ray);
  for (const btDbvt* tree : {&simulation.sceneryTree, &simulation.movingTree})
    Simulation::Descend(
        tree->m_root, [&](const btDbvtVolume& volume) { return slabs.Crosses(length, volume, radius); },
        [&](Fixture& fixture) {
          if (Sees(filter, fixture)) visit(fixture);
        });
}

std::optional<RaycastHit> Cast(const Ray& ray, float length, const Fixture& fixture) {
  const btMatrix3x3& basis = fixture.frame.getBasis();
  // A vector times the matrix is turned by its transpose, the inverse of a rotation. Turning keeps
  // lengths, so the local distance also holds in the world.
  const Ray local{FromBullet(fixture.frame.invXform(ToBullet(ray.origin))),
                  FromBullet(ToBullet(ray.direction) * basis)};
  const auto hit = fixture.shape.Raycast(local, length);
  if (!hit) return {};
  return RaycastHit{&fixture.collider, ray.At(hit->distance), FromBullet(basis * ToBullet(hit->normal)), hit->distance};
}

std::vector<Collider*> Overlapping(const btConvexShape& shape, const btTransform& frame, const QueryFilter& filter) {
  Simulation& simulation = Simulation::Flushed();
  std::vector<Collider*> found;
  for (const btDbvt* tree : {&simulation.sceneryTree, &simulation.movingTree})
    Simulation::Search(*tree, BoundsOf(shape, frame), [&](Fixture& fixture) {
      if (Sees(filter, fixture) && Overlap(shape, frame, *fixture.shape.bullet, fixture.frame))
        found.push_back(&fixture.collider);
    });
  return found;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, const QueryFilter& filter) {
  const Ray ray{origin, Normalized(direction)};
  float length = std::min(maxDistance, kLongestCast);
  std::optional<RaycastHit> nearest;
  SearchAlong(ray, length, 0, filter, [&](Fixture& fixture) {
    if (const auto hit = Cast(ray, length, fixture)) {
      nearest = hit;
      // Later fixtures must be hit within this distance, so after a hit at 12 one at 30 is not
      // returned.
      length = hit->distance;
    }
  });
  return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, const QueryFilter& filter) {
  const Ray ray{origin, Normalized(direction)};
  const float length = std::min(maxDistance, kLongestCast);
  std::vector<RaycastHit> hits;
  SearchAlong(ray, length, 0, filter, [&](Fixture& fixture) {
    if (const auto hit = Cast(ray, length, fixture)) hits.push_back(*hit);
  });
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit> Physics::Linecast(Vec3 from, Vec3 to, const QueryFilter& filter) {
  // Equal points give a zero length, for which the search visits nothing.
  return Raycast(from, to - from, Distance(from, to), filter);
}

std::optional<RaycastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                              const QueryFilter& filter) {
  const Ray ray{origin, Normalized(direction)};
  const btSphereShape sphere(radius);
  const btTransform start = Translation(origin);
  float length = std::min(maxDistance, kLongestCast);
  std::optional<RaycastHit> nearest;
  SearchAlong(ray, length, radius, filter, [&](Fixture& fixture) {
    // Fractions refer to the whole sweep, so its length is held while `length` shrinks. With 20
    // swept, fractions 0.5 and 0.25 give 10 and then 5; scaling by the shortened length would give
    // 2.5.
    const float swept = length;
    for (const SweepHit& hit : Sweep(sphere, start, ray.direction * swept, *fixture.shape.bullet, fixture.frame)) {
      if (hit.fraction <= 0 || hit.fraction * swept > length) continue;
      length = hit.fraction * swept;
      nearest = RaycastHit{&fixture.collider, hit.point, hit.normal, length};
    }
  });
  return nearest;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, const QueryFilter& filter) {
  return Overlapping(btSphereShape(radius), Translation(center), filter);
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 size, Quat rotation, const QueryFilter& filter) {
  return Overlapping(*Shape::Box(size, kZero).Convex(), ToBullet(Pose{center, rotation}), filter);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  Simulation& simulation = Simulation::Instance();
  // The lines below flip bits, so a pair already in the wanted state must stop here or it would be
  // reversed.
  if (((LayersThatMeet(layerA) & LayerBit(layerB)) == 0) == ignore) return;
  simulation.layersThatMeet[layerA & 31] ^= LayerBit(layerB);
  // A layer paired with itself has one bit, and a second flip would undo the first.
  if (layerA != layerB) simulation.layersThatMeet[layerB & 31] ^= LayerBit(layerA);
  for (Body* body : simulation.bodies) body->Invalidate();  // which drops the contacts that they have
}

LayerMask Physics::LayersThatMeet(int layer) { return Simulation::Instance().layersThatMeet[layer & 31]; }

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  for (const auto& [own, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
    // Erasing first keeps one entry however often the pair is ignored.
    std::erase(own->ignored, other->Id());
    if (ignore) own->ignored.push_back(other->Id());
    if (const Fixture* fixture = Fixture::Of(*own); fixture && fixture->body) fixture->body->Invalidate();
  }
}

Event<>& Physics::BeforeSimulation() { return Simulation::Instance().beforeSimulation; }

}  // namespace carbox
