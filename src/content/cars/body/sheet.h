#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/geometry/mesh_data.h"
#include "engine/geometry/outline.h"

namespace carbox::content {

struct SheetVertex {
  Vec3 position{0};
  Vec3 normal{0};
  Vec2 uv{0};
  Vec2 chart{0};  ///< on a volume: x as a share of the half width, and height 0..1 up the wall (more on the top)
};

/// A convex polygon of a sheet, with what its owner has marked on it.
struct SheetFace {
  std::vector<uint32_t> corners;
  int volume = 0;
  int piece = 0;
  int inlay = 0;  ///< 0 is the bare skin
};

using FaceFilter = std::function<bool(const SheetFace&)>;

/// A way to lay a sheet flat, to draw on it.
struct SheetView {
  std::function<Vec2(const SheetVertex&)> project;
  /// Which faces are seen, by their mean vertex. All, when it is empty.
  std::function<bool(const SheetVertex&)> sees;
};

/// An edge of a face, in the face's own direction.
struct SheetEdge {
  SheetVertex from, to;
  const SheetFace* face = nullptr;
  const SheetFace* neighbour = nullptr;  ///< none at the sheet's own border
};

/// A curved skin that is cut along outlines, as sheet metal is, and stays free of cracks. Cuts keep the normals of the
/// uncut skin, so reflections run on across a panel gap.
class Sheet {
 public:
  std::vector<SheetVertex> vertices;
  std::vector<SheetFace> faces;

  /// Splits the `chosen` faces along the outline and calls `mark` on those inside it.
  void Cut(const SheetView& view, const Outline& outline, const FaceFilter& chosen,
           const std::function<void(SheetFace&)>& mark);
  /// A copy of what lies inside the outline.
  Sheet Patch(const SheetView& view, const Outline& outline, const FaceFilter& chosen = {}) const;
  Sheet Subset(const FaceFilter& chosen) const;
  void Add(const Sheet& other);

  /// The point of the sheet seen at `point`: the furthest along `toward` when there are several.
  std::optional<SheetVertex> Probe(const SheetView& view, Vec2 point, Vec3 toward) const;
  SheetVertex Middle(const SheetFace& face) const;
  /// Every edge of every face, but those on the plane x = 0, where the mirrored half joins.
  std::vector<SheetEdge> Edges() const;
  /// The edges without a neighbour.
  std::vector<SheetEdge> Border() const;
  MeshData ToMesh() const;

 private:
  bool Overlaps(const SheetFace& face, const SheetView& view, Vec2 low, Vec2 high) const;
  void Split(size_t face, const SheetView& view, Vec2 from, Vec2 to, std::vector<size_t>& pieces);
  uint32_t SplitEdge(uint32_t a, uint32_t b, float t);
};

}  // namespace carbox::content
