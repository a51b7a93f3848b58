#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/shapes.h"

namespace carbox {

/// Triangles in memory: what the mesh kit makes, and what meshes and colliders are made from.
///
/// A triangle a, b, c faces along Cross(b - a, c - a), which is clockwise seen from its front.
struct MeshData {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;  ///< one for each position, or none; so are the next two
  std::vector<Vec2> uvs;      ///< (0, 0) is a picture's bottom left
  std::vector<Color> colors;
  std::vector<uint32_t> indices;  ///< three for each triangle

  size_t TriangleCount() const { return indices.size() / 3; }

  Bounds ComputeBounds() const {
    Bounds bounds;
    for (const Vec3& position : positions) bounds.Include(position);
    return bounds;
  }
};

}  // namespace carbox
