#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry/mesh_data.h"
#include "engine/physics/internal/bullet.h"

namespace carbox::physics {

struct ShapeHit {
  float distance = 0;
  Vec3 normal;
};

/// A collider's geometry with its scale baked in. Rays are cast here and not by Bullet, whose iterative answer for
/// convex shapes is too rough for a wheel to stand on.
struct Shape {
  static Shape Box(Vec3 size, Vec3 center);
  /// A sphere when `length`, the distance between the centres of the two ends, is 0.
  static Shape Capsule(float radius, float length, int axis, Vec3 center);
  static Shape Hull(const MeshData& mesh, Vec3 scale);
  static Shape Triangles(const MeshData& mesh, Vec3 scale);

  /// None for triangles.
  const btConvexShape* Convex() const;
  /// In the shape's own frame. Nothing when the ray starts inside.
  std::optional<ShapeHit> Raycast(const Ray& ray, float maxDistance) const;

  std::unique_ptr<btTriangleMesh> triangles;
  std::unique_ptr<btCollisionShape> bullet;  ///< none when there is nothing to hit
  Vec3 center;                               ///< of the shape's frame, from its object
  float radius = 0;                          ///< of a capsule
  Vec3 tip;                                  ///< the centre of one end of a capsule
  mutable std::vector<Plane> faces;          ///< of a box or hull; a hull's are found by its first ray
};

/// The point of a convex shape that is nearest to `point`.
Vec3 ClosestPoint(const btConvexShape& shape, const btTransform& frame, Vec3 point);
bool Overlap(const btConvexShape& convex, const btTransform& convexFrame, const btCollisionShape& other,
             const btTransform& otherFrame);

struct SweepHit {
  float fraction = 0;
  Vec3 point, normal;
};
/// Everywhere that a convex shape meets `other` on its way along `motion`: one place, or one for each triangle.
std::vector<SweepHit> Sweep(const btConvexShape& convex, const btTransform& from, Vec3 motion,
                            const btCollisionShape& other, const btTransform& otherFrame);

}  // namespace carbox::physics
