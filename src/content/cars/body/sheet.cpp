/*
 * Cuts outlines into a surface of polygons with shared vertices, and queries the result. A view
 * projects vertices to 2D; Cut gathers the faces near an outline, splits them along each of its
 * sides, and marks the pieces whose middle falls inside. New vertices go into the neighbouring
 * faces too, so the surface stays joined and Edges can still pair faces by vertex index. Patch and
 * Subset return new sheets, while Cut and Add change the sheet itself. Polygons become triangles
 * only in ToMesh.
 */
#include "content/cars/body/sheet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/geometry/mesh_ops.h"

namespace carbox::content {
namespace {

/// A vertex this near to a cut counts as on it, which avoids slivers.
constexpr float kSnapDistance = 0.0012f;

// Positive when `b` lies counter-clockwise of `a`. With a unit vector as `a`, it is the signed
// distance of `b` from the line along it.
float Wedge(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

SheetVertex Mix(const SheetVertex& a, const SheetVertex& b, float t) {
  return {LerpUnclamped(a.position, b.position, t), Normalized(LerpUnclamped(a.normal, b.normal, t)),
          LerpUnclamped(a.uv, b.uv, t), LerpUnclamped(a.chart, b.chart, t)};
}

struct Extent {
  // Starts inside out, so the first point added sets both corners.
  Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
  void Add(Vec2 point) { low = glm::min(low, point), high = glm::max(high, point); }
};

Extent ExtentOf(const Outline& outline) {
  Extent extent;
  for (const Vec2& point : outline) extent.Add(point);
  return extent;
}

std::vector<uint32_t> Triangles(const Sheet& sheet, const SheetFace& face) {
  const Vec3 normal = sheet.Middle(face).normal;
  // The reference axis changes for normals that are nearly vertical, where the cross product would
  // shrink towards zero. With `u`, `v` and the normal right-handed, the flat outline keeps the
  // winding of the face.
  const Vec3 u = Normalized(Cross(normal, std::abs(normal.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
  const Vec3 v = Cross(normal, u);
  Outline flat;
  for (const uint32_t corner : face.corners) {
    const Vec3 offset = sheet.vertices[corner].position - sheet.vertices[face.corners[0]].position;
    flat.emplace_back(Dot(offset, u), Dot(offset, v));
  }
  std::vector<uint32_t> triangles = Triangulate(flat);
  for (uint32_t& index : triangles) index = face.corners[index];
  return triangles;
}

}  // namespace

SheetVertex Sheet::Middle(const SheetFace& face) const {
  SheetVertex middle = vertices[face.corners[0]];
  // A running mean: weights of 1/2, 1/3 and 1/4 leave each of four corners with a quarter. Normals
  // are renormalized at each step, so theirs is only close to the mean.
  for (size_t i = 1; i < face.corners.size(); ++i)
    middle = Mix(middle, vertices[face.corners[i]], 1.f / static_cast<float>(i + 1));
  return middle;
}

bool Sheet::Overlaps(const SheetFace& face, const SheetView& view, Vec2 low, Vec2 high) const {
  Extent extent;
  for (const uint32_t corner : face.corners) extent.Add(view.project(vertices[corner]));
  // Compares bounding boxes only, so a face can pass without touching the outline. A view without
  // `sees` accepts faces whichever way they point.
  return extent.low.x <= high.x && extent.high.x >= low.x && extent.low.y <= high.y && extent.high.y >= low.y &&
         (!view.sees || view.sees(Middle(face)));
}

uint32_t Sheet::SplitEdge(uint32_t a, uint32_t b, float t) {
  const auto added = static_cast<uint32_t>(vertices.size());
  vertices.push_back(Mix(vertices[a], vertices[b], t));
  // Every face that uses the edge gets the new vertex, in whichever direction it runs there. If a
  // neighbour were left out, the surface would have a crack and Edges would report a false border.
  for (SheetFace& face : faces) {
    auto& corners = face.corners;
    for (size_t i = 0; i < corners.size(); ++i) {
      if (corners[i] != a && corners[i] != b) continue;
      if (corners[(i + 1) % corners.size()] != (corners[i] == a ? b : a)) continue;
      corners.insert(corners.begin() + static_cast<std::ptrdiff_t>(i) + 1, added);
      break;
    }
  }
  return added;
}

/// Halves a face along the line through `from` and `to`, if the stretch between them crosses it.
void Sheet::Split(size_t face, const SheetView& view, Vec2 from, Vec2 to, std::vector<size_t>& pieces) {
  // The two points must differ, or this divides by zero; Cut skips such sides.
  const float length = Distance(from, to);
  const Vec2 along = (to - from) / length;
  const auto place = [&](uint32_t vertex) {  // (how far along the line, how far beside it)
    const Vec2 offset = view.project(vertices[vertex]) - from;
    const float beside = Wedge(along, offset);
    return Vec2(Dot(along, offset), std::abs(beside) < kSnapDistance ? 0 : beside);
  };
  // This has to be a copy, because SplitEdge inserts into the corners of this very face while the
  // loop below walks them.
  const std::vector<uint32_t> corners = faces[face].corners;
  Outline places;
  for (const uint32_t corner : corners) places.push_back(place(corner));
  if (const Extent extent = ExtentOf(places); extent.low.y >= 0 || extent.high.y <= 0) return;

  Extent crossed;
  for (size_t i = 0; i < places.size(); ++i) {
    const Vec2 a = places[i], b = places[(i + 1) % places.size()];
    if (a.y == 0) crossed.Add(a);
    if (a.y * b.y < 0) crossed.Add(LerpUnclamped(a, b, a.y / (a.y - b.y)));
  }
  // The face straddles the endless line, but is left whole if the part of the line inside it
  // misses the stretch or merely touches one of its ends.
  if (crossed.high.x < kSnapDistance || crossed.low.x > length - kSnapDistance) return;

  std::vector<uint32_t> left, right;
  for (size_t i = 0; i < corners.size(); ++i) {
    const size_t next = (i + 1) % corners.size();
    const float here = places[i].y, there = places[next].y;
    // A corner on the line belongs to both halves, so no new vertex is needed there.
    if (here >= 0) left.push_back(corners[i]);
    if (here <= 0) right.push_back(corners[i]);
    if (here * there >= 0) continue;
    // The distances on either side give the crossing: 0.03 and -0.01 put it at 0.03 / 0.04 = 0.75
    // of the way.
    left.push_back(SplitEdge(corners[i], corners[next], here / (here - there)));
    right.push_back(left.back());
  }
  faces[face].corners = std::move(left);
  // Copying the face after its corners are replaced passes its other properties on to the second
  // half.
  SheetFace other = faces[face];
  other.corners = std::move(right);
  pieces.push_back(faces.size());
  faces.push_back(std::move(other));
}

void Sheet::Cut(const SheetView& view, const Outline& outline, const FaceFilter& chosen,
                const std::function<void(SheetFace&)>& mark) {
  const Extent extent = ExtentOf(outline);
  std::vector<size_t> pieces;
  for (size_t i = 0; i < faces.size(); ++i)
    if ((!chosen || chosen(faces[i])) && Overlaps(faces[i], view, extent.low, extent.high)) pieces.push_back(i);
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
    if (from == to) continue;
    // The count is fixed before the loop because splitting appends to `pieces`. Halves made by
    // this side need no second test against it, but are split by the sides that follow.
    for (size_t piece = 0, count = pieces.size(); piece < count; ++piece) Split(pieces[piece], view, from, to, pieces);
  }
  // By now no piece extends across the outline by more than the snap distance, so one point can
  // decide for the whole piece.
  for (const size_t piece : pieces)
    if (Encloses(outline, view.project(Middle(faces[piece])))) mark(faces[piece]);
}

Sheet Sheet::Patch(const SheetView& view, const Outline& outline, const FaceFilter& chosen) const {
  const Extent extent = ExtentOf(outline);
  Sheet near = Subset([&](const SheetFace& face) {
    return (!chosen || chosen(face)) && Overlaps(face, view, extent.low, extent.high);
  });
  constexpr int inside = -1;
  // Borrows `inlay` as a mark on the copied faces. The patch is returned with that mark still set,
  // so earlier inlay values are lost in it.
  for (SheetFace& face : near.faces) face.inlay = 0;
  near.Cut(view, outline, {}, [](SheetFace& face) { face.inlay = inside; });
  return near.Subset([](const SheetFace& face) { return face.inlay == inside; });
}

Sheet Sheet::Subset(const FaceFilter& chosen) const {
  constexpr uint32_t unused = std::numeric_limits<uint32_t>::max();
  std::vector<uint32_t> renumbered(vertices.size(), unused);
  Sheet subset;
  for (const SheetFace& face : faces) {
    if (!chosen(face)) continue;
    for (uint32_t& corner : subset.faces.emplace_back(face).corners) {
      // A vertex is copied when first met and reused afterwards, so faces that shared corners
      // still do, and unused vertices are left behind.
      if (renumbered[corner] == unused) {
        renumbered[corner] = static_cast<uint32_t>(subset.vertices.size());
        subset.vertices.push_back(vertices[corner]);
      }
      corner = renumbered[corner];
    }
  }
  return subset;
}

void Sheet::Add(const Sheet& other) {
  // Corners are offset by the old vertex count, so the vertices must be appended afterwards.
  // Nothing is welded: where two sheets touch, both keep their borders.
  for (const SheetFace& face : other.faces)
    for (uint32_t& corner : faces.emplace_back(face).corners) corner += static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

std::optional<SheetVertex> Sheet::Probe(const SheetView& view, Vec2 point, Vec3 toward) const {
  constexpr float slack = 1e-3f;
  std::optional<SheetVertex> found;
  for (const SheetFace& face : faces) {
    if (!Overlaps(face, view, point - slack, point + slack)) continue;
    // Tests the face as a fan around its first corner. The slack keeps a point on a shared edge
    // from slipping between triangles, and among several layers the hit furthest along `toward`
    // wins.
    for (size_t i = 2; i < face.corners.size(); ++i) {
      const SheetVertex &a = vertices[face.corners[0]], &b = vertices[face.corners[i - 1]];
      const SheetVertex& c = vertices[face.corners[i]];
      const Vec2 origin = view.project(a), ab = view.project(b) - origin, ac = view.project(c) - origin;
      const float area = Wedge(ab, ac);
      if (std::abs(area) < 1e-9f) continue;
      const float wb = Wedge(point - origin, ac) / area, wc = Wedge(ab, point - origin) / area;
      if (wb < -slack || wc < -slack || wb + wc > 1 + slack) continue;
      // Weights of 0.2 for `b` and 0.3 for `c` mix those two at 0.6, then go 0.5 of the way from
      // `a`. Close to `a` the sum nears zero, so the division is skipped.
      const SheetVertex hit = wb + wc < slack ? a : Mix(a, Mix(b, c, wc / (wb + wc)), wb + wc);
      if (!found || Dot(hit.position - found->position, toward) > 0) found = hit;
    }
  }
  return found;
}

std::vector<SheetEdge> Sheet::Edges() const {
  const auto key = [](uint32_t from, uint32_t to) { return static_cast<uint64_t>(from) << 32 | to; };
  std::unordered_map<uint64_t, const SheetFace*> owners;
  // Neighbours run along a shared edge in opposite directions, so looking up the reversed pair
  // finds the face across. This needs consistent winding. An inner edge is listed twice, once from
  // each side, and the face pointers last only while `faces` is unchanged.
  for (const SheetFace& face : faces)
    for (size_t i = 0; i < face.corners.size(); ++i)
      owners[key(face.corners[i], face.corners[(i + 1) % face.corners.size()])] = &face;
  std::vector<SheetEdge> edges;
  for (const SheetFace& face : faces) {
    for (size_t i = 0; i < face.corners.size(); ++i) {
      const uint32_t from = face.corners[i], to = face.corners[(i + 1) % face.corners.size()];
      // Edges on the centre plane are left out, since the mirrored half continues there and they
      // are no real border.
      if (std::abs(vertices[from].position.x) + std::abs(vertices[to].position.x) < 1e-4f) continue;
      const auto neighbour = owners.find(key(to, from));
      edges.push_back({vertices[from], vertices[to], &face, neighbour == owners.end() ? nullptr : neighbour->second});
    }
  }
  return edges;
}

std::vector<SheetEdge> Sheet::Border() const {
  std::vector<SheetEdge> edges = Edges();
  std::erase_if(edges, [](const SheetEdge& edge) { return edge.neighbour != nullptr; });
  return edges;
}

MeshData Sheet::ToMesh() const {
  MeshData mesh;
  // Vertices are added in order, unused ones included, so that face corners can serve directly as
  // mesh indices.
  for (const SheetVertex& vertex : vertices) AddVertex(mesh, vertex.position, vertex.normal, vertex.uv);
  for (const SheetFace& face : faces)
    for (const uint32_t index : Triangles(*this, face)) mesh.indices.push_back(index);
  return mesh;
}

}  // namespace carbox::content
