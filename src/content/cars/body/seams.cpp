/*
 * Turns the loose edges of a cut sheet into geometry. Ribbon and Flange both join edges into
 * chains, drop points that add nothing to the shape, and then build a band or a wall along what is
 * left. Backing and Shifted work on the whole sheet instead.
 */
#include "content/cars/body/seams.h"

#include <algorithm>

#include "engine/geometry/shapes.h"

namespace carbox::content {
namespace {

using Chain = std::vector<SheetVertex>;

// A point on the centre plane keeps its x, so that mirrored halves still meet there after the
// move.
Vec3 Shift(Vec3 point, Vec3 offset) { return point + Vec3(point.x < 1e-4f ? 0 : offset.x, offset.y, offset.z); }

std::vector<Chain> Chains(std::vector<SheetEdge> edges) {
  const auto take = [&](auto matches) -> std::optional<SheetEdge> {
    const auto found = std::find_if(edges.begin(), edges.end(), matches);
    if (found == edges.end()) return std::nullopt;
    const SheetEdge edge = *found;
    edges.erase(found);
    return edge;
  };
  std::vector<Chain> chains;
  // Starts from any remaining edge and grows it at both ends until nothing fits. Ends join only
  // where positions are exactly equal. A closed loop comes out with its first point repeated at
  // the end, which Ribbon tests for.
  while (!edges.empty()) {
    Chain chain{edges.back().from, edges.back().to};
    edges.pop_back();
    while (const auto next = take([&](const SheetEdge& e) { return e.from.position == chain.back().position; }))
      chain.push_back(next->to);
    while (const auto before = take([&](const SheetEdge& e) { return e.to.position == chain.front().position; }))
      chain.insert(chain.begin(), before->from);
    chains.push_back(std::move(chain));
  }
  return chains;
}

/// Drops the points that lie within `tolerance` of a straight line, keeping enough of them to follow a dent.
Chain Straightened(const Chain& chain, float tolerance) {
  constexpr float longest = 0.3f;
  const auto canSkip = [&](size_t from, size_t to) {
    const Vec3 start = chain[from].position, span = chain[to].position - start;
    const float length = Length(span);
    if (length > longest || length == 0) return false;
    for (size_t i = from + 1; i < to; ++i)
      if (Length(Cross(chain[i].position - start, span)) > tolerance * length) return false;
    return true;
  };
  Chain kept{chain.front()};
  for (size_t from = 0, to = 1; to < chain.size(); ++to) {
    if (to + 1 < chain.size() && canSkip(from, to + 1)) continue;
    kept.push_back(chain[to]);
    from = to;
  }
  return kept;
}

}  // namespace

MeshData Ribbon(const std::vector<SheetEdge>& edges, float width, float lift) {
  MeshData ribbon;
  for (const Chain& exact : Chains(edges)) {
    const Chain chain = Straightened(exact, lift * 0.7f);
    const size_t last = chain.size() - 1;
    const bool closed = chain.front().position == chain.back().position;
    const auto heading = [&](size_t i) { return Normalized(chain[i + 1].position - chain[i].position); };
    for (size_t i = 0; i <= last; ++i) {
      // At the ends of an open chain both headings are the same segment. A closed chain wraps
      // round, so its first and last points get the same corner and the band shows no break.
      const Vec3 in = heading(i > 0 ? i - 1 : closed ? last - 1 : 0), out = heading(i < last ? i : closed ? 0 : i - 1);
      const Vec3 normal = chain[i].normal, center = chain[i].position + normal * lift;
      // Widens the band at corners so that its edges stay parallel. A straight run gives a side of
      // length 1, a right angle 1.41. The floor of 0.5 limits the spike at sharper turns.
      const Vec3 side = Cross(normal, in + out) / std::max(1 + Dot(in, out), 0.5f);
      // Leaning the normals outward makes a flat band shine like a round one.
      const uint32_t right = AddVertex(ribbon, center + side * width / 2.f, Normalized(normal + side * 0.5f));
      const uint32_t left = AddVertex(ribbon, center - side * width / 2.f, Normalized(normal - side * 0.5f));
      if (i > 0) ribbon.indices.insert(ribbon.indices.end(), {left - 2, left, right, left - 2, right, right - 2});
    }
  }
  return ribbon;
}

MeshData Flange(const std::vector<SheetEdge>& edges, Vec3 offset) {
  MeshData walls;
  for (const Chain& exact : Chains(edges)) {
    std::vector<Path> rings(2);
    for (const SheetVertex& vertex : Straightened(exact, 0.0002f)) {
      rings[0].push_back(vertex.position);
      rings[1].push_back(Shift(vertex.position, offset));
    }
    Append(walls, Loft(rings, {.rings = Ends::Open}));
  }
  return walls;
}

MeshData Backing(const Sheet& sheet, float distance) {
  MeshData back = sheet.ToMesh();
  for (size_t i = 0; i < back.positions.size(); ++i) back.positions[i] -= back.normals[i] * distance;
  // The tolerance below is a length divided by the diagonal of the bounds: a distance of 0.02 on a
  // diagonal of 1.5 gives 0.006.
  const float size = Length(back.ComputeBounds().Size());
  return Flipped(Simplified(back, 0.05f, distance * 0.45f / size));
}

Sheet Shifted(Sheet sheet, Vec3 offset) {
  for (SheetVertex& vertex : sheet.vertices) vertex.position = Shift(vertex.position, offset);
  return sheet;
}

}  // namespace carbox::content
