/*
 * Cuts outlines into a flat test sheet and checks that the marked area matches the outline, that
 * the whole area is kept and that no cracks open. Square builds the sheet and AreaOf measures the
 * meshes made from it.
 */
#include "content/cars/body/sheet.h"

#include <gtest/gtest.h>

namespace carbox::content {
namespace {

/// A square metre of 4 by 4 faces, from (1, 0) to (2, 1).
Sheet Square() {
  Sheet sheet;
  // Vertices run row by row, five to a row, so vertex 7 starts the face 7, 8, 13, 12. The last
  // column and row start none.
  for (uint32_t i = 0; i < 25; ++i) {
    const uint32_t column = i % 5, row = i / 5;
    sheet.vertices.push_back({{1 + 0.25f * column, 0.25f * row, 0}, kForward});
    if (column < 4 && row < 4) sheet.faces.push_back({{i, i + 1, i + 6, i + 5}});
  }
  return sheet;
}

float AreaOf(const MeshData& mesh) {
  float area = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t k) { return mesh.positions[mesh.indices[i + k]]; };
    // The sign is kept, so a triangle wound the wrong way lowers the sum.
    area += Cross(corner(1) - corner(0), corner(2) - corner(0)).z / 2;
  }
  return area;
}

TEST(Sheet, CutsExactlyAndWithoutCracks) {
  const SheetView front{[](const SheetVertex& vertex) { return Vec2(vertex.position); }};
  const Outline concave{{1.1f, 0.1f}, {1.9f, 0.2f}, {1.4f, 0.4f}, {1.8f, 0.9f}, {1.15f, 0.8f}};
  const Outline withinOneFace = RectOutline({0.1f, 0.1f}, {1.37f, 0.37f}),
                alongEdges = RectOutline({0.5f, 0.5f}, {1.5f, 0.5f});
  for (const Outline& outline : {concave, withinOneFace, alongEdges}) {
    Sheet sheet = Square();
    sheet.Cut(front, outline, {}, [](SheetFace& face) { face.piece = 1; });
    EXPECT_NEAR(AreaOf(sheet.Subset([](const SheetFace& face) { return face.piece == 1; }).ToMesh()),
                SignedArea(outline), 1e-3f);
    EXPECT_NEAR(AreaOf(sheet.ToMesh()), 1, 1e-4f);
    // The outer edge of the square is 4 long. A crack inside would add its length from both sides.
    float border = 0;
    for (const SheetEdge& edge : sheet.Border()) border += Distance(edge.from.position, edge.to.position);
    EXPECT_NEAR(border, 4, 1e-4f) << "an edge inside the sheet has lost its neighbour";
  }
}

}  // namespace
}  // namespace carbox::content
