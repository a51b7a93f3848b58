/*
 * Merges the plain mesh renderers under a root into a few larger meshes, to save draws. Triangles
 * are gathered by key in the root's space, the source renderers are destroyed, and one child is
 * added for each batch. Moving a source object afterwards no longer moves its triangles.
 */
#include <algorithm>

#include "engine/render/mesh_renderer.h"

namespace carbox {
namespace {

/// What renderers must have in common to be drawn as one.
struct BatchKey {
  // Compared by pointer, so two materials with equal settings still make two batches.
  MaterialPtr material;
  glm::ivec2 cell;
  int layer, sortingOrder;
  bool castShadows, receiveShadows;
  float maxDistance;

  bool operator==(const BatchKey&) const = default;
};

struct Batch {
  BatchKey key;
  MeshData data;
};

bool CanMerge(const MeshRenderer& renderer) {
  // A batch carries no minimum distance, so a renderer that has one must stay on its own.
  return renderer.Enabled() && renderer.SharedMesh() && renderer.IsPlain() && renderer.minDistance == 0;
}

}  // namespace

void CombineStatic(GameObject& root, float cellSize) {
  const Mat4 toRoot = root.WorldToLocal();
  std::vector<Batch> batches;
  for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
    if (!CanMerge(*renderer)) continue;
    const Mesh& mesh = *renderer->SharedMesh();
    // Height plays no part in the cell. With a size of 50, a centre at x 120 and z -10 falls in
    // cell (2, -1).
    const Vec3 cell = glm::floor(renderer->WorldBounds().Center() / cellSize);
    for (int part = 0; part < mesh.PartCount(); ++part) {
      const BatchKey key{renderer->SharedMaterial(part), {cell.x, cell.z},      renderer->Object().Layer(),
                         renderer->sortingOrder,         renderer->castShadows, renderer->receiveShadows,
                         renderer->maxDistance};
      auto batch = std::ranges::find(batches, key, &Batch::key);
      if (batch == batches.end()) batch = batches.insert(batch, {key, {}});
      AppendTriangles(batch->data, mesh.Data(), mesh.GetPart(part), toRoot * renderer->Object().LocalToWorld());
    }
    DestroyNow(*renderer);
  }

  for (auto& [key, data] : batches) {
    GameObject& object = root.AddChild("Batch");
    object.SetLayer(key.layer);
    auto& renderer = object.Add<MeshRenderer>(Mesh::Create(std::move(data)), key.material);
    renderer.sortingOrder = key.sortingOrder;
    renderer.castShadows = key.castShadows;
    renderer.receiveShadows = key.receiveShadows;
    renderer.maxDistance = key.maxDistance;
  }
}

}  // namespace carbox
