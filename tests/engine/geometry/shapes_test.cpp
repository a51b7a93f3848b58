/*
 * Checks mesh builders by measuring their output instead of comparing vertices. One helper sums a
 * signed volume, which shows holes and inverted faces, and another compares the stored normals
 * with the winding of the triangles. The remaining tests cover shading by crease angle, appending,
 * simplifying and the profile curve.
 */
#include "engine/geometry/shapes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace carbox {
namespace {

/// Positive for a closed mesh that faces outward.
float VolumeOf(const MeshData& mesh) {
  // Each triangle spans a tetrahedron with the origin, and the signed sixths add up to the
  // enclosed volume. The sum does not depend on the origin only if the mesh is closed.
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t k) { return mesh.positions[mesh.indices[i + k]]; };
    volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

// A triangle without area fails too, because its cross product is zero and so is the dot product.
bool NormalsAgreeWithFaces(const MeshData& mesh) {
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t k) { return mesh.positions[mesh.indices[i + k]]; };
    const Vec3 facing = Cross(corner(1) - corner(0), corner(2) - corner(0));
    for (size_t k = 0; k < 3; ++k)
      if (Dot(facing, mesh.normals[mesh.indices[i + k]]) <= 0) return false;
  }
  return true;
}

// Its area is 2 * 1 + 1 * 2 = 4, so a prism 2 long holds 8. The corner at (1, 1) points inward,
// which makes the outline concave.
const Outline kLetterL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

TEST(MeshKit, SolidsAreClosedAndFaceOutward) {
  const Outline clockwise(kLetterL.rbegin(), kLetterL.rend());
  // Expected volumes follow from the dimensions: the capsule is 4 high in all, so a cylinder of 2
  // pi and a sphere of 4 pi / 3 make 10 pi / 3. Mirroring by -3 reverses the winding, so the
  // volume is positive only if the triangles are turned back.
  const struct {
    const char* name;
    MeshData mesh;
    float volume;
  } solids[] = {
      {"box", BoxMesh({1, 2, 3}), 6},
      {"bevelled box", BevelledBoxMesh({1, 2, 3}, 0.02f, 2), 6},
      {"sphere", SphereMesh(1, 48), 4 * kPi / 3},
      {"cylinder", CylinderMesh(1, 2, 48), 2 * kPi},
      {"cone", ConeMesh(1, 0, 3, 48), kPi},
      {"capsule", CapsuleMesh(1, 4, 48), 10 * kPi / 3},
      {"torus", TorusMesh(2, 0.5f, 48, 32), kPi * kPi},
      {"prism along X", Extrude(kLetterL, Axis::X, 0, 2), 8},
      {"prism along Y, backward", Extrude(kLetterL, Axis::Y, 2, 0), 8},
      {"prism along Z, clockwise", Extrude(clockwise, Axis::Z, 0, 2, 0.01f), 8},
      {"upright beam", Beam({0, 0, 0}, {0, 5, 0}, {1, 2}), 10},
      {"tube", Tube({{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}, 1, 48), kPi * std::sqrt(8.f)},
      {"mirrored and stretched", Scaled(SphereMesh(1, 48), {-3, 1, 1}), 4 * kPi},
  };
  for (const auto& [name, mesh, volume] : solids) {
    // Far from the origin, a hole would change the volume.
    EXPECT_NEAR(VolumeOf(Moved(mesh, {3, 5, 7})), volume, volume * 0.02f) << name;
    EXPECT_TRUE(NormalsAgreeWithFaces(mesh)) << name;
  }
}

TEST(MeshKit, LevelSheetsFaceUp) {
  for (const MeshData& sheet : {PlaneMesh({2, 2}, 2, 3), PolygonMesh(kLetterL)}) {
    EXPECT_TRUE(NormalsAgreeWithFaces(sheet));
    // An open sheet of area 4 at height 3 forms a pyramid with the origin: 4 * 3 / 3 = 4, positive
    // when it faces up.
    EXPECT_NEAR(VolumeOf(Moved(sheet, {0, 3, 0})), 4, 1e-4f);
  }
}

TEST(MeshKit, CreaseAngleDecidesWhichEdgesStay) {
  MeshData box = BoxMesh(kOne);
  // Faces of a box meet at 90 degrees. Without texture coordinates to keep them apart, the 24
  // corners can merge into 8 once the crease angle exceeds that.
  box.uvs.clear();
  EXPECT_EQ(Shaded(box, 60).positions.size(), 24u);
  EXPECT_EQ(Shaded(box, 100).positions.size(), 8u);
}

TEST(MeshKit, AppendFillsMissingAttributes) {
  MeshData mesh{.positions = {kZero, kUp, kRight}, .indices = {0, 1, 2}};
  Append(mesh, Tinted(BoxMesh(kOne), kBlack));
  ASSERT_EQ(mesh.colors.size(), mesh.positions.size());
  EXPECT_EQ(mesh.colors.front(), kWhite);
  EXPECT_EQ(mesh.colors.back(), kBlack);
  // The box's indices must be shifted by the 3 vertices already there, so the highest one names
  // the last vertex.
  EXPECT_EQ(*std::max_element(mesh.indices.begin(), mesh.indices.end()), mesh.positions.size() - 1);
}

TEST(MeshKit, SimplifyingKeepsTheShape) {
  const MeshData sphere = SphereMesh(1, 48), simple = Simplified(sphere, 0.25f);
  EXPECT_LE(simple.TriangleCount(), sphere.TriangleCount() / 4);
  EXPECT_NEAR(VolumeOf(simple), VolumeOf(sphere), 0.2f);
}

TEST(MeshKit, ProfilePassesThroughItsKeysWithoutOvershoot) {
  // The keys are given out of order. Between 0.1 and 3 the curve is level at 1, where a smooth
  // curve could easily bulge above its keys; past the last key it holds 0.5.
  const Profile profile({{3, 1}, {0, 0}, {0.1f, 1}, {4, 0.5f}});
  EXPECT_FLOAT_EQ(profile(0.1f), 1);
  EXPECT_FLOAT_EQ(profile(9), 0.5f);
  for (float x = -1; x < 5; x += 0.05f) EXPECT_LE(profile(x), 1.00001f) << x;
}

}  // namespace
}  // namespace carbox
