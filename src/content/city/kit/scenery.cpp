/*
 * Gathers triangles in batches by grid cell, surface and reach, then turns them into objects with
 * renderers and colliders. Builders fill the batches first; `Finish` has to come next, because
 * `InstallRenderers` sees only the finished meshes. Solids, boundaries and terrain do not pass
 * through `Finish`.
 */
#include "content/city/kit/scenery.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/utility/layer_enum.h"

namespace carbox::content {
namespace {

/// How the batches of one reach are cut and shown, in metres.
struct Grid {
  float cell;
  float from, to;
};

constexpr float kDetailRange = 110;  ///< to the middle of a cell

// `Near` and `StandIn` must keep the same cell size, and one must end where the other starts.
// Otherwise their anchors differ, and a thing could show twice or not at all.
Grid GridOf(Reach reach) {
  switch (reach) {
    case Reach::Near: return {87, 0, kDetailRange};
    case Reach::StandIn: return {87, kDetailRange, 300};
    case Reach::Middle: return {130, 0, 135};
    case Reach::Far: return {260, 0, 330};
    case Reach::Always: return {390, 0, kInfinity};
    case Reach::Ground: break;
  }
  return {1040, 0, kInfinity};
}

void AddBoxes(GameObject& parent, const std::vector<Scenery::Box>& boxes) {
  for (const Scenery::Box& box : boxes) parent.AddChild("Box", box.centre, box.rotation).Add<BoxCollider>(box.size);
}

}  // namespace

MeshData& Scenery::Batch(Vec2 where, Surface surface, Reach reach) {
  // Rounds down rather than towards zero: with cells of 87, an x of -10 falls in column -1.
  // Truncation would merge the cells on both sides of the origin.
  const glm::ivec2 cell = glm::floor(where / GridOf(reach).cell);
  // Creates an empty batch on first use. References to map entries stay valid as others are added,
  // but not past `Finish`.
  return batches[{reach, surface, cell.x, cell.y}];
}

void Scenery::Finish() {
  for (auto& [key, data] : batches) meshes[key] = Mesh::Create(std::move(data));
  batches.clear();
}

void Scenery::InstallRenderers(GameObject& parent, Surface surface, const MaterialPtr& material) const {
  for (const auto& [key, mesh] : meshes) {
    if (key.surface != surface) continue;
    const Grid grid = GridOf(key.reach);
    GameObject& object = parent.AddChild("Batch");
    auto& renderer = object.Add<MeshRenderer>(mesh, material);
    renderer.minDistance = grid.from;
    renderer.maxDistance = grid.to;
    renderer.castShadows = key.reach != Reach::Ground;
    // A thing and its stand-in are measured from one point, so that exactly one of them shows.
    if (key.reach == Reach::Near || key.reach == Reach::StandIn) {
      // The middle of the cell: column 2 and row -1 with cells of 87 give x 217.5 and z -43.5.
      renderer.distanceAnchor = object.AddChild("Middle", Vec3(key.column + 0.5f, 0, key.row + 0.5f) * grid.cell);
    }
  }
}

void Scenery::InstallColliders(GameObject& parent) const {
  // The collider gets a copy, so the scenery keeps its terrain and this can be called again for
  // another parent.
  parent.AddChild("Terrain").Add<MeshCollider>(std::make_shared<MeshData>(terrain));
  AddBoxes(parent.AddChild("Solids"), solids);
  GameObject& limits = parent.AddChild("Limits");
  limits.SetLayer(LayerEnum::AirWall);
  AddBoxes(limits, boundaries);
}

}  // namespace carbox::content
