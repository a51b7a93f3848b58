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

constexpr float kDetailRange = 125;  ///< to the middle of a cell

Grid GridOf(Reach reach) {
  switch (reach) {
    case Reach::Near: return {87, 0, kDetailRange};
    case Reach::StandIn: return {87, kDetailRange, 340};
    case Reach::Middle: return {130, 0, 150};
    case Reach::Far: return {260, 0, 380};
    case Reach::Always: return {390, 0, kInfinity};
    case Reach::Ground: break;
  }
  return {kInfinity, 0, kInfinity};
}

void AddBoxes(GameObject& parent, const std::vector<Scenery::Box>& boxes) {
  for (const Scenery::Box& box : boxes) parent.AddChild("Box", box.centre, box.rotation).Add<BoxCollider>(box.size);
}

}  // namespace

MeshData& Scenery::Batch(Vec2 where, Surface surface, Reach reach) {
  const glm::ivec2 cell = glm::floor(where / GridOf(reach).cell);
  return batches[{reach, surface, cell.x, cell.y}];
}

void Scenery::Finish() {
  for (auto& [key, data] : batches) meshes[key] = Mesh::Create(std::move(data));
  batches.clear();
}

void Scenery::Install(GameObject& root, const SurfaceMaterials& materials) const {
  for (const auto& [key, mesh] : meshes) {
    const Grid grid = GridOf(key.reach);
    GameObject& object = root.AddChild("Batch");
    auto& renderer = object.Add<MeshRenderer>(mesh, materials[static_cast<size_t>(key.surface)]);
    renderer.minDistance = grid.from;
    renderer.maxDistance = grid.to;
    renderer.castShadows = key.reach != Reach::Ground;
    // A thing and its stand-in are measured from one point, so that exactly one of them shows.
    if (key.reach == Reach::Near || key.reach == Reach::StandIn) {
      renderer.distanceAnchor = object.AddChild("Middle", Vec3(key.column + 0.5f, 0, key.row + 0.5f) * grid.cell);
    }
  }
  InstallColliders(root);
}

void Scenery::InstallColliders(GameObject& root) const {
  root.AddChild("Terrain").Add<MeshCollider>(std::make_shared<MeshData>(terrain));
  AddBoxes(root.AddChild("Solids"), solids);
  GameObject& limits = root.AddChild("Limits");
  limits.SetLayer(LayerEnum::AirWall);
  AddBoxes(limits, boundaries);
}

}  // namespace carbox::content
