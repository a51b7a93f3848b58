/*
 * Builds collision shapes from boxes, capsules and meshes, and answers rays, nearest points,
 * overlaps and sweeps against them. Rays against convex shapes are solved exactly, from face
 * planes or from a capsule's spine, while triangle meshes leave them to Bullet's tree. Nearest
 * points and overlaps both rest on Gap, which measures the distance between two convex shapes with
 * their margins taken off.
 */
#include "engine/physics/internal/shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>

namespace carbox::physics {
namespace {

constexpr float kMargin = 0.01f;
/// A hull with more points than this is worth the time that it takes to drop the inner ones.
constexpr size_t kPlainHullPoints = 96;

// Adds up the cross products of a fan of triangles around each face's first corner, so that thin
// slivers, whose direction is unreliable, weigh little in the normal. Faces without area are
// dropped, as they have no normal.
std::vector<Plane> FacesOf(const btConvexHullShape& hull) {
  btConvexHullComputer computer;
  computer.compute(&hull.getUnscaledPoints()->x(), sizeof(btVector3), hull.getNumPoints(), 0, 0);
  std::vector<Plane> faces;
  for (int i = 0; i < computer.faces.size(); ++i) {
    const btConvexHullComputer::Edge* first = &computer.edges[computer.faces[i]];
    const btVector3 corner = computer.vertices[first->getSourceVertex()];
    btVector3 area(0, 0, 0);
    for (const auto* edge = first->getNextEdgeOfFace(); edge != first; edge = edge->getNextEdgeOfFace())
      area += (computer.vertices[edge->getSourceVertex()] - corner)
                  .cross(computer.vertices[edge->getTargetVertex()] - corner);
    if (!area.fuzzyZero()) faces.push_back(Plane::Through(FromBullet(corner), FromBullet(area.normalized())));
  }
  return faces;
}

// A convex solid is entered at the last crossing into a face's inner side and left at the first
// crossing out. For a box from -1 to 1, a ray from x = -3 along +x enters at 2 and would leave at
// 4, so it hits at 2.
std::optional<ShapeHit> RaycastFaces(const std::vector<Plane>& faces, const Ray& ray, float maxDistance) {
  ShapeHit entry{.distance = -1};
  float exit = maxDistance;
  for (const Plane& face : faces) {
    const float height = face.DistanceTo(ray.origin), approach = -Dot(face.normal, ray.direction);
    if (approach > 0) {
      if (height / approach > entry.distance) entry = {height / approach, face.normal};
    } else if (height > 0) {
      // The origin is outside this face and the ray runs parallel to it or away, so it can never
      // get in.
      return {};
    } else if (approach < 0) {
      exit = std::min(exit, height / approach);
    }
  }
  // A negative entry means that the origin is already inside. An entry beyond the exit means that
  // the ray passes by, or that the shape is out of range.
  if (entry.distance < 0 || entry.distance > exit) return {};
  return entry;
}

/// How many times `step` leads from `offset` to within `radius` of the origin; infinity when it never does.
float EnterRadius(Vec3 offset, Vec3 step, float radius) {
  if (SqrLength(step) < 1e-12f) return kInfinity;
  // With offset (-3, 0, 0), step (1, 0, 0) and radius 1, the nearest point is 3 steps away, and
  // the entry is 3 - 1 = 2. A miss, a sphere behind and a start inside all give a negative entry.
  const float nearest = -Dot(offset, step) / SqrLength(step);
  const float spare = Square(radius) - SqrLength(offset + step * nearest);
  const float entry = spare < 0 ? -1 : nearest - std::sqrt(spare / SqrLength(step));
  return entry < 0 ? kInfinity : entry;
}

std::optional<ShapeHit> RaycastCapsule(float radius, Vec3 tip, const Ray& ray, float maxDistance) {
  const auto fromSpine = [&](Vec3 point) { return point - ClampLength(Project(point, tip), Length(tip)); };
  // Without this, a ray that starts in one end could report a hit on entering the other.
  if (Length(fromSpine(ray.origin)) < radius) return {};
  float distance = std::min(EnterRadius(ray.origin - tip, ray.direction, radius),
                            EnterRadius(ray.origin + tip, ray.direction, radius));
  // Seen along the axis the side is a circle, so the axial part is dropped. A ray along the axis
  // has no step left and can only hit the ends.
  const float side = EnterRadius(ProjectOnPlane(ray.origin, tip), ProjectOnPlane(ray.direction, tip), radius);
  // The circle stands for an endless cylinder, so a hit counts only between the two end centres.
  if (side < distance && std::abs(Dot(ray.At(side), tip)) <= SqrLength(tip)) distance = side;
  if (distance > maxDistance) return {};
  return ShapeHit{distance, Normalized(fromSpine(ray.At(distance)))};
}

std::optional<ShapeHit> RaycastTriangles(btBvhTriangleMeshShape& mesh, const Ray& ray, float maxDistance) {
  struct Nearest : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;
    // The fraction returned becomes the new length of the ray, so that only nearer triangles are
    // reported after it and the last normal kept is the nearest one.
    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
      normal = FromBullet(hitNormal);
      return fraction;
    }
    std::optional<Vec3> normal;
  } nearest(ToBullet(ray.origin), ToBullet(ray.At(maxDistance)), btTriangleRaycastCallback::kF_FilterBackfaces);
  mesh.performRaycast(&nearest, nearest.m_from, nearest.m_to);
  if (!nearest.normal) return {};
  return ShapeHit{static_cast<float>(nearest.m_hitFraction * maxDistance), *nearest.normal};
}

/// The way from the first shape's surface to the second's; nothing when they overlap.
std::optional<btVector3> Gap(const btConvexShape& a, const btTransform& frameA, const btConvexShape& b,
                             const btTransform& frameB) {
  btGjkEpaSolver2::sResults result;
  if (!btGjkEpaSolver2::Distance(&a, frameA, &b, frameB, btVector3(1, 0, 0), result)) return {};
  // The solver measures between cores without margins, and a sphere's margin is its whole radius.
  // Spheres of radius 1 with centres 5 apart give 5 - 1 - 1 = 3, and the vector between the cores
  // is then scaled by 3/5.
  const btScalar gap = result.distance - a.getMargin() - b.getMargin();
  if (gap <= 0) return {};
  return (result.witnesses[1] - result.witnesses[0]) * (gap / result.distance);
}

}  // namespace

Shape Shape::Box(Vec3 size, Vec3 center) {
  // Negative sizes are accepted, and a flat box gets a little thickness: size (2, 0, 2) has halves
  // (1, 0.001, 1).
  const Vec3 half = glm::max(glm::abs(size) / 2.f, Vec3(1e-3f));
  Shape shape{.bullet = std::make_unique<btBoxShape>(ToBullet(half)), .center = center};
  // Bullet has already given a thin box a smaller margin to suit its size, which must not be
  // raised again.
  shape.bullet->setMargin(std::min<btScalar>(kMargin, shape.bullet->getMargin()));
  // Raycast takes a polyhedral shape without faces for a hull, so a box must have its own from the
  // start.
  for (const Vec3& axis : {kRight, kUp, kForward})
    for (const float side : {-1.f, 1.f}) shape.faces.push_back({axis * side, -Dot(axis, half)});
  return shape;
}

Shape Shape::Capsule(float radius, float length, int axis, Vec3 center) {
  Shape shape{.center = center, .radius = radius};
  shape.tip[axis] = std::max(length, 0.f) / 2;
  if (length <= 0)
    shape.bullet = std::make_unique<btSphereShape>(radius);
  else if (axis == 0)
    shape.bullet = std::make_unique<btCapsuleShapeX>(radius, length);
  else if (axis == 1)
    shape.bullet = std::make_unique<btCapsuleShape>(radius, length);
  else
    shape.bullet = std::make_unique<btCapsuleShapeZ>(radius, length);
  return shape;
}

Shape Shape::Hull(const MeshData& mesh, Vec3 scale) {
  if (mesh.positions.empty()) return {};
  const Vec3 center = mesh.ComputeBounds().Center() * scale;
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vec3& position : mesh.positions) hull->addPoint(ToBullet(position * scale - center), false);
  if (mesh.positions.size() > kPlainHullPoints) hull->optimizeConvexHull();
  hull->setMargin(kMargin);
  // Points are added without updating the box around them, so it is worked out once here, after
  // the last point and the margin.
  hull->recalcLocalAabb();
  return {.bullet = std::move(hull), .center = center};
}

Shape Shape::Triangles(const MeshData& mesh, Vec3 scale) {
  if (mesh.TriangleCount() == 0) return {};
  Shape shape{.triangles = std::make_unique<btTriangleMesh>()};
  // Equal vertices are not merged, because the mesh's indices count on each one keeping its place.
  for (const Vec3& position : mesh.positions) shape.triangles->findOrAddVertex(ToBullet(position * scale), false);
  // Mirroring turns triangles inside out, and rays ignore back faces. With scale (-1, 1, 1) the
  // corners 0, 1, 2 are therefore added as 0, 2, 1.
  const bool mirrored = scale.x * scale.y * scale.z < 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    shape.triangles->addTriangleIndices(mesh.indices[i], mesh.indices[i + 1 + mirrored],
                                        mesh.indices[i + 2 - mirrored]);
  // The Bullet shape reads from `triangles` without owning it, so the two must live together.
  shape.bullet = std::make_unique<btBvhTriangleMeshShape>(shape.triangles.get(), true);
  return shape;
}

const btConvexShape* Shape::Convex() const { return triangles ? nullptr : static_cast<btConvexShape*>(bullet.get()); }

std::optional<ShapeHit> Shape::Raycast(const Ray& ray, float maxDistance) const {
  if (triangles) return RaycastTriangles(static_cast<btBvhTriangleMeshShape&>(*bullet), ray, maxDistance);
  if (!bullet->isPolyhedral()) return RaycastCapsule(radius, tip, ray, maxDistance);
  if (faces.empty()) faces = FacesOf(static_cast<btConvexHullShape&>(*bullet));
  return RaycastFaces(faces, ray, maxDistance);
}

// The point is treated as a sphere of radius 0, and the gap is walked back from it to the surface.
// A point inside the shape is its own answer.
Vec3 ClosestPoint(const btConvexShape& shape, const btTransform& frame, Vec3 point) {
  const auto gap = Gap(shape, frame, btSphereShape(0), Translation(point));
  return gap ? point - FromBullet(*gap) : point;
}

bool Overlap(const btConvexShape& convex, const btTransform& convexFrame, const btCollisionShape& other,
             const btTransform& otherFrame) {
  if (other.isConvex()) return !Gap(convex, convexFrame, static_cast<const btConvexShape&>(other), otherFrame);

  struct AnyTriangle : btTriangleCallback {
    void processTriangle(btVector3* corners, int, int) override {
      btTriangleShape triangle(corners[0], corners[1], corners[2]);
      triangle.setMargin(0);
      // The walk cannot be stopped early, so once one triangle has been found the costly test is
      // skipped for the rest.
      found = found || !Gap(*shape, frame, triangle, btTransform::getIdentity());
    }
    const btConvexShape* shape = nullptr;
    btTransform frame;
    bool found = false;
  } any;
  any.shape = &convex;
  // Triangles arrive in the mesh's own frame, so the convex shape is brought there once instead of
  // moving each triangle.
  any.frame = otherFrame.inverseTimes(convexFrame);
  btVector3 min, max;
  convex.getAabb(any.frame, min, max);
  static_cast<const btConcaveShape&>(other).processAllTriangles(&any, min, max);
  return any.found;
}

std::vector<SweepHit> Sweep(const btConvexShape& convex, const btTransform& from, Vec3 motion,
                            const btCollisionShape& other, const btTransform& otherFrame) {
  struct Every : btCollisionWorld::ConvexResultCallback {
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
      // Despite their names, both are in world space.
      hits.push_back({static_cast<float>(result.m_hitFraction), FromBullet(result.m_hitPointLocal),
                      FromBullet(result.m_hitNormalLocal)});
      // Leaves the sweep at its full length; returning the hit's fraction would hide triangles
      // that are met later.
      return 1;
    }
    std::vector<SweepHit> hits;
  } every;
  btCollisionWorld::objectQuerySingle(&convex, from, Translation(motion) * from, nullptr, &other, otherFrame, every, 0);
  return std::move(every.hits);
}

}  // namespace carbox::physics
