/*
 * Generates solid and sheet meshes, mostly by laying rings of points and stretching triangles
 * between neighbouring rings. Spheres, capsules and tori turn a profile about Y, while prisms,
 * cones and swept sections go through the loft, which adds end caps and turns the result outward.
 * Boxes and single quads set their normals directly; the other skins get theirs from the crease
 * angle. Degenerate input tends to shrink to fewer triangles or an empty mesh, but rings of
 * unequal length throw.
 */
#include "engine/geometry/shapes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace carbox {
namespace {

constexpr float kAlwaysSmooth = 180;

float Fraction(size_t part, size_t whole) { return static_cast<float>(part) / static_cast<float>(whole); }

Vec3 Center(const Path& ring) {
  Vec3 sum(0);
  for (const Vec3& point : ring) sum += point;
  return sum / static_cast<float>(ring.size());
}

/// A flat face over a ring, on the side from which the ring runs clockwise.
MeshData Cap(const Path& ring) {
  // Summing a fan of cross products gives the right normal for concave rings too, where a single
  // corner could point the wrong way.
  Vec3 area(0);
  for (size_t i = 2; i < ring.size(); ++i) area += Cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
  MeshData cap;
  // A ring shrunk to a point, such as the tip of a cone, gets no cap.
  if (Length(area) < 1e-10f) return cap;
  const Vec3 normal = Normalized(area), extent = glm::abs(normal);
  // Drops the axis that the normal follows most, so the flattened ring cannot collapse to a line.
  const bool level = extent.y >= std::max(extent.x, extent.z);
  Outline flat;
  for (const Vec3& p : ring) flat.push_back(level ? Vec2(p.x, p.z) : Vec2(extent.x > extent.z ? p.z : p.x, p.y));
  Vec2 low = flat[0], high = flat[0];
  for (const Vec2& point : flat) low = glm::min(low, point), high = glm::max(high, point);
  for (size_t i = 0; i < ring.size(); ++i) AddVertex(cap, ring[i], normal, (flat[i] - low) / (high - low));
  // Triangles keep the order of the ring's points, so they face along `normal` even where the
  // flattening mirrors the ring.
  cap.indices = Triangulate(flat);
  return cap;
}

/// The faces between the rings, without normals. Triangles that have shrunk to a line are left out.
MeshData Skin(const std::vector<Path>& rings, Ends ends) {
  // A closed ring repeats its first point as an extra column, so that U runs on to 1 instead of
  // back to 0: 4 points make 5 columns at 0, 0.25, 0.5, 0.75 and 1. Callers must pass at least two
  // rings.
  const size_t count = rings[0].size(), columns = count + (ends == Ends::Closed ? 1 : 0);
  MeshData skin;
  for (size_t row = 0; row < rings.size(); ++row) {
    if (rings[row].size() != count) throw std::invalid_argument("The rings of a loft must have equally many points");
    for (size_t i = 0; i < columns; ++i)
      AddVertex(skin, rings[row][i % count], Vec3(0), {Fraction(i, columns - 1), Fraction(row, rings.size() - 1)});
  }
  const auto triangle = [&](size_t a, size_t b, size_t c) {
    const auto& p = skin.positions;
    // An exact comparison, so points meant to coincide must be computed exactly alike.
    if (p[a] == p[b] || p[b] == p[c] || p[c] == p[a]) return;
    for (const size_t index : {a, b, c}) skin.indices.push_back(static_cast<uint32_t>(index));
  };
  for (size_t row = 0; row + 1 < rings.size(); ++row) {
    for (size_t i = row * columns; i + 1 < (row + 1) * columns; ++i) {
      // With 5 columns, the first square becomes the triangles 0, 5, 6 and 0, 6, 1.
      triangle(i, i + columns, i + columns + 1);
      triangle(i, i + columns + 1, i + 1);
    }
  }
  return skin;
}

// Adds up how far each triangle faces away from the centre of its own ring. Larger faces weigh
// more, and the total decides, so a concave shape may have some triangles that face its centre.
// The row is found from the vertex index, which requires a skin that has not been welded.
bool FacesInward(const MeshData& skin, const std::vector<Path>& rings) {
  const size_t columns = skin.positions.size() / rings.size();
  Path centers;
  for (const Path& ring : rings) centers.push_back(Center(ring));
  float outward = 0;
  for (size_t i = 0; i < skin.indices.size(); i += 3) {
    const Vec3 a = skin.positions[skin.indices[i]], b = skin.positions[skin.indices[i + 1]];
    const Vec3 c = skin.positions[skin.indices[i + 2]];
    outward += Dot(Cross(b - a, c - a), a - centers[skin.indices[i] / columns]);
  }
  return outward < 0;
}

/// Points (radius, y) of a circle about (0, y), between two angles counted from its bottom.
void AddArc(Outline& profile, float radius, float y, float from, float to, size_t steps) {
  for (size_t i = 0; i <= steps; ++i) {
    const float angle = LerpUnclamped(from, to, Fraction(i, steps));
    // The sine of pi is not exactly 0 in floats. Taking off a little and stopping at 0 puts all
    // points of a pole on one spot, so its empty triangles are recognised.
    profile.emplace_back(std::max(0.f, std::sin(angle) - 1e-6f) * radius, y - std::cos(angle) * radius);
  }
}

}  // namespace

MeshData QuadMesh(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  // The cross product of the diagonals still gives a normal when two neighbouring corners
  // coincide.
  const Vec3 area = Cross(c - a, d - b);
  const Vec3 normal = area == Vec3(0) ? Vec3(0, 1, 0) : Normalized(area);
  MeshData quad;
  AddVertex(quad, a, normal, {0, 0});
  AddVertex(quad, b, normal, {0, 1});
  AddVertex(quad, c, normal, {1, 1});
  AddVertex(quad, d, normal, {1, 0});
  quad.indices = {0, 1, 2, 0, 2, 3};
  return quad;
}

MeshData BoxMesh(Vec3 size) {
  const Vec3 half = size / 2.f;
  MeshData box;
  for (const Vec3& out :
       {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, -1, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
    // The top and bottom need another `up`, because crossing Y with itself gives zero. Each face
    // has its own four vertices, which keeps the edges hard.
    const Vec3 up = out.y == 0 ? Vec3(0, 1, 0) : Vec3(0, 0, 1), right = Cross(out, up);
    Append(box, QuadMesh((out - right - up) * half, (out - right + up) * half, (out + right + up) * half,
                         (out + right - up) * half));
  }
  return box;
}

MeshData BevelledBoxMesh(Vec3 size, float bevel, int segments) {
  // Staying below half of the smallest side leaves a core with some thickness: a side of 0.1
  // limits the bevel to 0.0499.
  bevel = std::min({bevel, size.x * 0.499f, size.y * 0.499f, size.z * 0.499f});
  if (bevel <= 0) return BoxMesh(size);
  const Vec3 core = size / 2.f - bevel;
  const size_t steps = static_cast<size_t>(std::max(segments, 1));
  std::vector<Path> rings;
  for (const float side : {-1.f, 1.f}) {
    for (size_t row = 0; row <= steps; ++row) {
      // Rises from -90 degrees to 0 for the lower half and from 0 to 90 for the upper. One segment
      // gives 4 rings of 8 points, so 48 triangles, less 8 that collapse at the corners of the end
      // rings, plus 4 for the end faces.
      const float pitch = kPi / 2 * (Fraction(row, steps) + std::min(side, 0.f));
      const float reach = std::max(0.f, std::cos(pitch) - 1e-6f) * bevel;
      Path& ring = rings.emplace_back();
      float quarter = 0;
      for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        for (size_t i = 0; i <= steps; ++i) {
          const float yaw = kPi / 2 * (quarter + Fraction(i, steps));
          ring.emplace_back(corner.x * core.x + std::cos(yaw) * reach, side * core.y + std::sin(pitch) * bevel,
                            corner.y * core.z + std::sin(yaw) * reach);
        }
        ++quarter;
      }
    }
  }
  MeshData box = Skin(rings, Ends::Closed);
  for (const float side : {-1.f, 1.f}) {
    // The sign of `side` also flips x, which reverses the corners and turns the lower face
    // downward.
    const Vec3 center(0, side * size.y / 2, 0), x(core.x * side, 0, 0), z(0, 0, core.z);
    Append(box, QuadMesh(center - x - z, center - x + z, center + x + z, center + x - z));
  }
  // Measures from the nearest point of the core, so vertices bordering a flat side get that side's
  // straight normal and the shading bends only across the bevel. This also fills in the zero
  // normals that the skin starts with.
  for (size_t i = 0; i < box.positions.size(); ++i)
    box.normals[i] = Normalized(box.positions[i] - glm::clamp(box.positions[i], -core, core));
  return box;
}

MeshData PlaneMesh(Vec2 size, int columns, int rows) {
  std::vector<Path> lines(rows + 1);
  for (int row = 0; row <= rows; ++row)
    for (int i = 0; i <= columns; ++i)
      lines[row].emplace_back((Fraction(i, columns) - 0.5f) * size.x, 0, (Fraction(row, rows) - 0.5f) * size.y);
  // Lines run toward +x and follow each other toward +z, which makes the open sheet face up. With
  // 0 columns or rows the result is empty.
  return Loft(lines, {.rings = Ends::Open});
}

MeshData PolygonMesh(const Outline& outline) {
  Path ring;
  for (const Vec2& point : outline) ring.emplace_back(point.x, 0, point.y);
  // A cap faces the side from which its ring runs clockwise, so an anticlockwise (x, z) outline
  // has to be reversed to face up.
  if (SignedArea(outline) > 0) std::reverse(ring.begin(), ring.end());
  return Cap(ring);
}

MeshData SphereMesh(float radius, int segments) {
  Outline profile;
  // Climbs from the bottom pole to the top one, the direction in which a lathe faces outward. 12
  // segments give 6 steps.
  AddArc(profile, radius, 0, 0, kPi, std::max(segments / 2, 2));
  return Lathe(profile, segments, kAlwaysSmooth);
}

MeshData CylinderMesh(float radius, float height, int segments) { return ConeMesh(radius, radius, height, segments); }

MeshData ConeMesh(float bottomRadius, float topRadius, float height, int segments) {
  std::vector<Path> rings(2);
  for (const Vec2& point : EllipseOutline({1, 1}, segments)) {
    rings[0].emplace_back(point.x * bottomRadius, -height / 2, point.y * bottomRadius);
    rings[1].emplace_back(point.x * topRadius, height / 2, point.y * topRadius);
  }
  // The sides of a pentagon turn by 72 degrees and are smoothed, while those of a square turn by
  // 90 and stay hard.
  constexpr float roundFromFiveSides = 75;
  return Loft(rings, {.creaseAngle = roundFromFiveSides});
}

MeshData CapsuleMesh(float radius, float height, int segments) {
  // A height of 2 with radius 0.5 leaves 0.5 on each side of the middle. When the height is less
  // than twice the radius, this is 0 and a full sphere results, taller than asked.
  const float straight = std::max(height / 2 - radius, 0.f);
  Outline profile;
  AddArc(profile, radius, -straight, 0, kPi / 2, std::max(segments / 4, 2));
  AddArc(profile, radius, straight, kPi / 2, kPi, std::max(segments / 4, 2));
  return Lathe(profile, segments, kAlwaysSmooth);
}

MeshData TorusMesh(float radius, float tubeRadius, int segments, int sides) {
  Outline profile = EllipseOutline(Vec2(tubeRadius), sides, {radius, 0});
  // The outline does not repeat its first point, and the lathe does not join the profile's ends,
  // so the tube is closed here.
  profile.push_back(profile.front());
  return Lathe(profile, segments, kAlwaysSmooth);
}

MeshData Loft(const std::vector<Path>& rings, const LoftOptions& options) {
  if (rings.size() < 2 || rings[0].size() < 2) return {};
  MeshData mesh = Shaded(Skin(rings, options.rings), options.creaseAngle);
  if (options.rings == Ends::Open) return mesh;
  // Added after shading, so the rim between side and cap stays hard at any crease angle.
  if (options.capped) {
    Append(mesh, Cap(rings.front()));
    Append(mesh, Flipped(Cap(rings.back())));
  }
  // The skin is built again because welding has renumbered the vertices of `mesh`. Sides and caps
  // face inward or outward together, so one flip corrects both.
  return FacesInward(Skin(rings, options.rings), rings) ? Flipped(std::move(mesh)) : mesh;
}

MeshData Extrude(const Outline& outline, Axis axis, float from, float to, float bevel) {
  const auto ring = [&](const Outline& points, float at) {
    Path path;
    for (const Vec2& p : points)
      path.push_back(axis == Axis::X ? Vec3(at, p.y, p.x) : axis == Axis::Y ? Vec3(p.x, at, p.y) : Vec3(p, at));
    return path;
  };
  // Bevels meet the sides and ends at 45 degrees, just beyond this angle, so their edges stay
  // visible.
  constexpr float keepsBevelsFlat = 40;
  if (bevel <= 0) return Loft({ring(outline, from), ring(outline, to)}, {.creaseAngle = keepsBevelsFlat});
  const Outline end = Grown(outline, -bevel);
  // Follows the direction from `from` to `to`: from 0 to 2 with a bevel of 0.1, the rings lie at
  // 0, 0.1, 1.9 and 2. The bevel must stay below half the length to keep them in that order.
  const float step = to > from ? bevel : -bevel;
  return Loft({ring(end, from), ring(outline, from + step), ring(outline, to - step), ring(end, to)},
              {.creaseAngle = keepsBevelsFlat});
}

MeshData Lathe(const Outline& profile, int segments, float creaseAngle) {
  if (profile.size() < 2) return {};
  const Outline circle = EllipseOutline({1, 1}, segments);
  std::vector<Path> rings;
  for (const Vec2& point : profile) {
    Path& ring = rings.emplace_back();
    // A profile point at radius 0 puts its whole ring on the axis, which closes the shape there
    // without a cap.
    for (const Vec2& direction : circle) ring.emplace_back(direction.x * point.x, point.y, direction.y * point.x);
  }
  return Shaded(Skin(rings, Ends::Closed), creaseAngle);
}

MeshData Sweep(const Outline& section, const Path& path, Ends ends, Vec3 up) {
  const size_t count = path.size();
  if (count < 2) return {};
  const bool closed = ends == Ends::Closed;
  const auto heading = [](Vec3 from, Vec3 to) { return from == to ? Vec3(0) : Normalized(to - from); };
  std::vector<Path> rings;
  for (size_t i = 0; i < count; ++i) {
    // At the ends of an open path the missing neighbour is the point itself, whose heading is
    // zero, so the other heading alone sets the direction.
    const Vec3 in = heading(path[i > 0 ? i - 1 : closed ? count - 1 : 0], path[i]);
    const Vec3 out = heading(path[i], path[i + 1 < count ? i + 1 : closed ? 0 : i]);
    // Where the path turns straight back there is no middle direction, so the point gets no ring.
    if (in + out == Vec3(0)) continue;
    const Vec3 along = Normalized(in + out);
    // An `up` almost parallel to the path gives no usable sideways direction, so another axis
    // takes over.
    if (std::abs(Dot(up, along)) > 0.999f) up = std::abs(along.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const Vec3 right = Normalized(Cross(up, along));
    up = Cross(along, right);  // carried on, so that the section does not twist
    Path& ring = rings.emplace_back();
    for (const Vec2& point : section) ring.push_back(path[i] + right * point.x + up * point.y);
  }
  // Repeating the first ring closes the loop, and such a sweep needs no caps.
  if (closed && !rings.empty()) rings.push_back(Path(rings.front()));
  constexpr float roundFromFiveSides = 75;
  return Loft(rings, {.capped = !closed, .creaseAngle = roundFromFiveSides});
}

MeshData Tube(const Path& path, float radius, int sides, Ends ends) {
  return Sweep(EllipseOutline(Vec2(radius), sides), path, ends);
}

// Equal end points produce no rings and therefore an empty mesh.
MeshData Beam(Vec3 from, Vec3 to, Vec2 section) { return Sweep(RectOutline(section), {from, to}); }

}  // namespace carbox
