/*
 * Plain value types for areas, boxes, rays and planes. Rect and Bounds both hold two corners and
 * show emptiness by how these compare, so combining them needs no separate flag. They differ at
 * the edges: a Rect without area is empty, while a Bounds holding a single point is not.
 */
#pragma once

#include "engine/math/vector.h"

namespace carbox {

/// An axis-aligned rectangle.
struct Rect {
  Vec2 min, max;

  static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  // The max edges are left out, so rectangles side by side never both claim a point.
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  // Rectangles that do not overlap give crossed corners, which IsEmpty reports: x in 0..1 against
  // 2..3 gives min 2, max 1.
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; empty until it is given a point.
struct Bounds {
  // Crossed infinities lose every min and max, so the first Include sets both corners.
  Vec3 min{kInfinity}, max{-kInfinity};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
  bool Contains(Vec3 point) const { return !IsEmpty() && ClosestPoint(point) == point; }
  // Boxes that merely touch count as intersecting.
  bool Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
  }
  void Include(Vec3 point) { Include(Bounds{point, point}); }
  void Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  /// The box around this one after `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const {
    // The centre of an empty box would be infinity minus infinity, not a number.
    if (IsEmpty()) return {};
    // Absolute axes add up each side's extent: a quarter turn about Y makes size (2, 4, 6) into
    // (6, 4, 2).
    const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(TransformPoint(matrix, Center()), reach * Size());
  }
};

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  ///< unit length

  Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vec3 normal = kUp;  ///< unit length
  float offset = 0;

  // Through (0, 3, 0) facing up, the offset is -3, so (0, 5, 0) lies at distance 2.
  static Plane Through(Vec3 point, Vec3 normal) { return {normal, -Dot(normal, point)}; }
  /// Positive on the side that the normal points to.
  float DistanceTo(Vec3 point) const { return Dot(normal, point) + offset; }
};

}  // namespace carbox
