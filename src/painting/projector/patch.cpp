/*
 * Cuts out the triangles of a mesh that a projector can reach, moves them into its space and notes
 * which tiles of the texture they cover. Edges on the rim of a UV island get a skirt, so that
 * paint runs a little past the rim. Patch::Add takes the rims from a cache kept for each mesh, and
 * TileSet later splits the covered tiles into rectangles for repainting.
 */
#include "painting/projector/patch.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <map>
#include <unordered_map>

#include "engine/core/world.h"
#include "engine/geometry/mesh_ops.h"

namespace carbox {
namespace {

/// For each index of a mesh, whether the edge from it to the next corner is the rim of a UV island.
std::vector<bool> FindSeams(const MeshData& mesh) {
  // Vertices that are split for their normals still share a point of the texture.
  const auto pointOf = [&](size_t corner) {
    // Rounding to 16 bits makes nearly equal UVs the same point. A point then fits in 32 bits and
    // an edge, as two points, in 64.
    const glm::uvec2 point(glm::round(glm::clamp(mesh.uvs[mesh.indices[corner]], 0.f, 1.f) * 65535.f));
    return uint64_t{point.x << 16 | point.y};
  };
  const auto edgeOf = [&](size_t corner) {
    // The next corner wraps within its triangle: for corner 5 it is 5 - 2 + 0 = 3. Putting the
    // smaller point first gives an edge the same key from either side.
    const uint64_t from = pointOf(corner), to = pointOf(corner - corner % 3 + (corner + 1) % 3);
    return std::min(from, to) << 32 | std::max(from, to);
  };
  std::unordered_map<uint64_t, int> uses;
  for (size_t corner = 0; corner < mesh.indices.size(); ++corner) ++uses[edgeOf(corner)];
  std::vector<bool> seams(mesh.indices.size());
  // An edge used once has no neighbour in the texture, so it lies on a rim.
  for (size_t corner = 0; corner < seams.size(); ++corner) seams[corner] = uses[edgeOf(corner)] == 1;
  return seams;
}

class SeamCache {
 public:
  const std::vector<bool>& Of(const MeshPtr& mesh) {
    std::erase_if(known, [](const auto& entry) { return entry.first.expired(); });
    std::vector<bool>& seams = known[mesh];
    // A new entry is empty, so it is filled here on first use.
    if (seams.size() != mesh->Data().indices.size()) seams = FindSeams(mesh->Data());
    return seams;
  }

 private:
  // The keys do not keep meshes alive, and ordering by owner holds even after a mesh has expired,
  // so its entry can still be erased.
  std::map<std::weak_ptr<Mesh>, std::vector<bool>, std::owner_less<>> known;
};

/// Continues the edge from `a` to `b` outwards, away from `inside`, with the same surface points.
void AddSkirt(MeshData& mesh, uint32_t a, uint32_t b, uint32_t inside, float padding) {
  // For an edge from (0, 0) to (1, 0) with the third corner above it and padding p, the outer
  // corners are (-p, -p) and (1 + p, -p). Reaching past both ends also covers the corners of the
  // island.
  const Vec2 along = Normalized(mesh.uvs[b] - mesh.uvs[a]) * padding;
  Vec2 outward(along.y, -along.x);
  if (Dot(outward, mesh.uvs[inside] - mesh.uvs[a]) > 0) outward = -outward;
  const uint32_t beyondA = AddVertex(mesh, mesh.positions[a], mesh.normals[a], mesh.uvs[a] + outward - along);
  const uint32_t beyondB = AddVertex(mesh, mesh.positions[b], mesh.normals[b], mesh.uvs[b] + outward + along);
  mesh.indices.insert(mesh.indices.end(), {a, b, beyondB, a, beyondB, beyondA});
}

}  // namespace

void TileSet::Include(const Rect& uvArea) {
  // A coordinate of 1 would fall just past the last tile, so it is clamped into it.
  const auto tileOf = [](Vec2 uv) { return glm::ivec2(glm::clamp(uv * float{kAcross}, 0.f, kAcross - 1.f)); };
  const glm::ivec2 low = tileOf(uvArea.min), high = tileOf(uvArea.max);
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) tiles[y * kAcross + x] = true;
  }
}

std::vector<TileSet::Block> TileSet::Blocks() const {
  std::vector<Block> blocks;
  auto left = tiles;
  for (int first = 0; first < kAcross * kAcross; ++first) {
    if (!left[first]) continue;
    const int x = first % kAcross, y = first / kAcross;
    TileSet row, block;
    int width = 0, height = 0;
    // Takes the widest run from the first tile left, then repeats it downwards while whole rows
    // fit. Three tiles above two give a block of three and then one of two.
    for (; x + width < kAcross && left[first + width]; ++width) row.tiles[first + width] = true;
    // The bound matters: a row shifted past the end is empty, and an empty row matches anything.
    for (; y + height < kAcross && (left & row.tiles) == row.tiles; ++height, row.tiles <<= kAcross) block.Include(row);
    // Taking the tiles out keeps blocks from overlapping, so no tile is restored and painted
    // twice.
    left &= ~block.tiles;
    blocks.push_back({{Vec2(x, y) / float{kAcross}, Vec2(x + width, y + height) / float{kAcross}}, block});
  }
  return blocks;
}

void Patch::Add(const MeshPtr& mesh, int part, const Mat4& toProjector, float halfSize, bool twoSided, float padding) {
  const MeshData& source = mesh->Data();
  const Bounds window{{-halfSize, -halfSize, 0}, {halfSize, halfSize, kInfinity}};
  if (part >= mesh->PartCount() || source.uvs.size() != source.positions.size()) return;
  if (!window.Intersects(mesh->LocalBounds().Transformed(toProjector))) return;

  std::vector<Vec3> positions;
  positions.reserve(source.positions.size());
  for (Vec3 position : source.positions) positions.push_back(TransformPoint(toProjector, position));
  const Mat3 normalMatrix = glm::inverseTranspose(Mat3(toProjector));
  const auto normalOf = [&](uint32_t vertex) {
    // Without a normal, a vertex counts as squarely facing the projector.
    return vertex < source.normals.size() ? Normalized(normalMatrix * source.normals[vertex]) : -kForward;
  };
  const std::vector<bool>& seams = Shared<SeamCache>().Of(mesh);

  const auto [firstIndex, indexCount] = mesh->GetPart(part);
  for (int first = firstIndex; first + 2 < firstIndex + indexCount; first += 3) {
    const std::span corners(&source.indices[first], 3);
    Bounds reach;
    for (uint32_t vertex : corners) reach.Include(positions[vertex]);
    if (!window.Intersects(reach)) continue;
    // Only a triangle with all three corners turned away is dropped, so one that straddles the
    // outline stays.
    if (!twoSided && std::ranges::all_of(corners, [&](uint32_t vertex) { return normalOf(vertex).z >= 0; })) continue;

    const auto base = static_cast<uint32_t>(triangles.positions.size());
    Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
    for (uint32_t vertex : corners) {
      const Vec2 uv = source.uvs[vertex];
      triangles.indices.push_back(AddVertex(triangles, positions[vertex], normalOf(vertex), uv));
      // A skirt's corner lies up to about 1.41 times the padding away, so a margin of 2 contains
      // it.
      area = {glm::min(area.min, uv - 2 * padding), glm::max(area.max, uv + 2 * padding)};
    }
    tiles.Include(area);
    for (uint32_t i = 0; i < 3; ++i) {
      if (seams[first + i]) AddSkirt(triangles, base + i, base + (i + 1) % 3, base + (i + 2) % 3, padding);
    }
  }
}

}  // namespace carbox
