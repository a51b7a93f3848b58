#pragma once

#include <array>

#include "engine/math/rotation.h"
#include "engine/math/shapes.h"

namespace carbox {

/// The six planes around what a projection sees, facing inwards.
struct Frustum {
  std::array<Plane, 6> planes;

  static Frustum Of(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    Frustum frustum;
    for (int i = 0; i < 6; ++i) {
      const Vec4 plane = rows[3] + rows[i / 2] * (i % 2 ? -1.f : 1.f);
      const float length = Length(Vec3(plane));
      frustum.planes[i] = {Vec3(plane) / length, plane.w / length};
    }
    return frustum;
  }

  /// May be true for a box that only comes near a corner.
  bool Intersects(const Bounds& box) const {
    if (box.IsEmpty()) return false;
    const Vec3 centre = box.Center(), half = box.Size() * 0.5f;
    for (const Plane& plane : planes) {
      if (plane.DistanceTo(centre) + Dot(glm::abs(plane.normal), half) < 0) return false;
    }
    return true;
  }
};

/// Where the scene is being drawn from.
struct View {
  Vec3 eye;
  Quat rotation;
  Mat4 viewProjection;
};

}  // namespace carbox
