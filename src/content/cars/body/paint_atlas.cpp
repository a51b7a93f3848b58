/*
 * Assigns texture coordinates: the skin fills v from 0.07 to 1, and separate parts share the right
 * half of the strip below.
 */
#include "content/cars/body/paint_atlas.h"

#include "engine/geometry/mesh_ops.h"

namespace carbox::content {
namespace {

constexpr Vec2 kHideSize{4.0f, 7.2f};  // metres
constexpr float kCellsHeight = 0.07f;
constexpr float kViewMargin = 0.06f;

}  // namespace

Vec2 HideUv(Vec2 flattened) {
  // The origin of the flattened skin lands at u = 0.5 and v = 0.07 + 0.93 * 0.5 = 0.535.
  const Vec2 share = flattened / kHideSize + 0.5f;
  return {share.x, LerpUnclamped(kCellsHeight, 1.f, share.y)};
}

MeshData Unwrapped(const MeshData& half, AtlasCell cell) {
  const Bounds bounds = half.ComputeBounds();
  const Vec2 cellSize(0.5f / static_cast<float>(AtlasCell::Count), kCellsHeight);
  const Vec2 cellCorner(0.5f + cellSize.x * static_cast<float>(cell), 0);
  MeshData unwrapped;
  for (size_t first = 0; first < half.indices.size(); first += 3) {
    const auto corner = [&](size_t i) { return half.positions[half.indices[first + i]]; };
    const Vec3 facing = Cross(corner(1) - corner(0), corner(2) - corner(0)), size = glm::abs(facing);
    // Each triangle goes to the view its normal points along most: the axis picks one of three
    // columns, the sign one of two rows. Corners are added separately, as neighbours may land in
    // different views; welding follows.
    const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
    const Vec2 view(axis, facing[axis] > 0 ? 1 : 0);
    for (size_t i = 0; i < 3; ++i) {
      const Vec3 share = (corner(i) - bounds.min) / glm::max(bounds.Size(), Vec3(1e-4f));
      const Vec2 inView = kViewMargin + (1 - 2 * kViewMargin) * Vec2(share[(axis + 1) % 3], share[(axis + 2) % 3]);
      const Vec2 uv = cellCorner + cellSize * (view + inView) / Vec2(3, 2);
      unwrapped.indices.push_back(AddVertex(unwrapped, corner(i), half.normals[half.indices[first + i]], uv));
    }
  }
  return Welded(unwrapped);
}

}  // namespace carbox::content
