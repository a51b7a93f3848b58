#pragma once

#include <vector>

#include "engine/geometry/mesh_data.h"
#include "engine/geometry/mesh_ops.h"
#include "engine/geometry/outline.h"

/// The shapes that models are put together from. Each is white, has normals and UVs in 0..1, and is centred on the
/// origin unless it is made from given points. Place and combine them with mesh_ops.h:
///
///     Append(lamp, Tinted(Moved(CylinderMesh(0.06f, 5), {0, 2.5f, 0}), grey));
namespace carbox {

MeshData BoxMesh(Vec3 size);
/// A box whose edges are cut back by `bevel` and shaded round: 44 triangles with one segment, 188 with two.
MeshData BevelledBoxMesh(Vec3 size, float bevel, int segments = 1);
/// A four-cornered face, seen from the side where its corners run clockwise: bottom left, top left, top right, ...
MeshData QuadMesh(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
/// A level sheet that faces up.
MeshData PlaneMesh(Vec2 size, int columns = 1, int rows = 1);
/// A level polygon that faces up; the outline's points are (x, z). Its UVs span its bounds.
MeshData PolygonMesh(const Outline& outline);
MeshData SphereMesh(float radius, int segments = 12);
/// These four stand along Y. A capsule's height includes its round ends.
MeshData CylinderMesh(float radius, float height, int segments = 12);
MeshData ConeMesh(float bottomRadius, float topRadius, float height, int segments = 12);
MeshData CapsuleMesh(float radius, float height, int segments = 12);
MeshData TorusMesh(float radius, float tubeRadius, int segments = 16, int sides = 6);

struct LoftOptions {
  Ends rings = Ends::Closed;  ///< whether each ring joins its last point to its first
  bool capped = true;         ///< closes the first and the last of closed rings
  float creaseAngle = kCreaseAngle;
};
/// Stretches a skin over rings of equally many points. Closed rings face outward whichever way they run. An open sheet
/// is seen from the side where each ring runs left to right and the rings follow each other upward.
MeshData Loft(const std::vector<Path>& rings, const LoftOptions& options = {});

enum class Axis { X, Y, Z };
/// A prism along an axis, from `from` to `to`. The outline may be concave; it is a side view (z, y) for X, a plan
/// (x, z) for Y and a front view (x, y) for Z. `bevel` cuts back the edges of both ends.
MeshData Extrude(const Outline& outline, Axis axis, float from, float to, float bevel = 0);
/// Turns a line of (radius, y) points about Y. It faces outward where the line climbs.
MeshData Lathe(const Outline& profile, int segments = 16, float creaseAngle = kCreaseAngle);
/// Carries a closed section along a path. The section's y starts as near to `up` as the path allows.
MeshData Sweep(const Outline& section, const Path& path, Ends ends = Ends::Open, Vec3 up = {0, 1, 0});
/// A round pipe along a path.
MeshData Tube(const Path& path, float radius, int sides = 6, Ends ends = Ends::Open);
/// A bar of rectangular section (width, height) between two points.
MeshData Beam(Vec3 from, Vec3 to, Vec2 section);

}  // namespace carbox
