/*
 * Chooses the mesh that a renderer draws and deforms it on the CPU. `Prepare` picks a level by
 * distance, adds the blend shapes, then poses the result by the bones, skipping a step for which
 * the mesh or the renderer has no data. Each deformed copy remembers its source and version, so an
 * edit of the source is picked up by itself, while a new weight or mesh has to drop the copies
 * explicitly.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

namespace carbox {

MeshRenderer::MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials) : mesh(std::move(mesh)) {
  SetMaterials(std::move(materials));
}

const MeshPtr& MeshRenderer::OwnMesh() {
  if (mesh && !ownsMesh) {
    SetMesh(mesh->Clone());
    // Set after `SetMesh`, which clears it.
    ownsMesh = true;
  }
  return mesh;
}

const MeshPtr& MeshRenderer::OwnLod(size_t index) {
  Lod& lod = lods[index];
  if (lod.mesh && !lod.owned) {
    lod.mesh = lod.mesh->Clone();
    lod.owned = true;
  }
  return lod.mesh;
}

void MeshRenderer::SetLodMesh(size_t index, MeshPtr value) {
  lods[index].mesh = std::move(value);
  lods[index].owned = false;
}

void MeshRenderer::SetMesh(MeshPtr value) {
  if (value == mesh) return;
  mesh = std::move(value);
  ownsMesh = false;
  blended = skinned = {};
  // No mesh has version 0, so this makes `WorldBounds` work the bounds out again.
  boundsVersion = 0;
}

void MeshRenderer::SetBlendShapeWeight(size_t index, float weight) {
  // An unset weight reads as 0, so setting 0 on an untouched renderer returns here and leaves it
  // plain.
  if (!mesh || index >= mesh->blendShapes.size() || BlendShapeWeight(index) == weight) return;
  blendWeights.resize(mesh->blendShapes.size());
  blendWeights[index] = weight;
  blended = {};
  boundsVersion = 0;
}

void MeshRenderer::SetBones(const std::vector<Ref<GameObject>>& objects) {
  bones.clear();
  for (const Ref<GameObject>& object : objects) {
    // Takes a vertex from the mesh's space to the bone's as they stand now. With the mesh at the
    // origin and a bone at height 1, a vertex at 1.5 is kept as 0.5; once the bone is at 3,
    // `Skinned` puts it at 3.5.
    bones.push_back({object, object->WorldToLocal() * Object().LocalToWorld()});
  }
}

Bounds MeshRenderer::WorldBounds() {
  if (!mesh) return {};
  if (!bones.empty() && bones.front().object) {
    // Whatever the pose, the figure stays within about its own size of the first bone.
    const Vec3 size = mesh->LocalBounds().Size() * glm::abs(Object().WorldScale());
    return Bounds::Around(bones.front().object->Position(), Vec3(1.5f * std::max({size.x, size.y, size.z})));
  }
  if (boundsPose != Object().PoseVersion() || boundsVersion != mesh->Version()) {
    bounds = Blended(*mesh).LocalBounds().Transformed(Object().LocalToWorld());
    boundsPose = Object().PoseVersion();
    boundsVersion = mesh->Version();
  }
  return bounds;
}

Renderer::Shape MeshRenderer::Prepare(const View&, float distance) {
  Mesh* level = mesh.get();
  for (const Lod& lod : lods) {
    // The last match wins, hence the order from near to far: with levels from 30 and 80, a
    // distance of 100 passes both and takes the second.
    if (distance >= lod.fromDistance && lod.owned == ownsMesh) level = lod.mesh.get();
  }
  if (!level) return {};
  Mesh& shaped = Blended(*level);
  if (bones.empty() || shaped.boneWeights.empty()) return {&shaped, Object().LocalToWorld()};
  // Skinned vertices are already in world space, so the object's matrix must not be applied again.
  return {&Skinned(shaped)};
}

Mesh& MeshRenderer::Blended(Mesh& source) {
  if (blendWeights.empty() || source.blendShapes.empty()) return source;
  if (blended.source == &source && blended.version == source.Version()) return *blended.mesh;

  blended = {source.Clone(), &source, source.Version()};
  // The skinned copy points at the blended mesh that was just replaced.
  skinned = {};
  std::vector<Vec3>& positions = blended.mesh->Edit().positions;
  for (size_t shape = 0; shape < source.blendShapes.size(); ++shape) {
    const std::vector<Vec3>& offsets = source.blendShapes[shape].offsets;
    // Weights are percentages: at 50, an offset of 0.2 moves a vertex by 0.1. Shapes add up on a
    // fresh clone, so nothing is left of earlier weights.
    const float share = BlendShapeWeight(shape) / 100;
    for (size_t i = 0; i < std::min(positions.size(), offsets.size()); ++i) positions[i] += offsets[i] * share;
  }
  return *blended.mesh;
}

Mesh& MeshRenderer::Skinned(const Mesh& source) {
  if (skinned.source != &source || skinned.version != source.Version()) {
    skinned = {source.Clone(), &source, source.Version()};
  }
  std::vector<Mat4> toWorld;
  for (const Bone& bone : bones) {
    // If a bone's object is gone, its vertices follow the renderer's own object.
    toWorld.push_back(bone.object ? bone.object->LocalToWorld() * bone.fromMesh : Object().LocalToWorld());
  }
  // Clamps bone numbers past the end to the last one; `Prepare` calls this only with at least one
  // bone.
  const auto matrixOf = [&](size_t bone) -> const Mat4& { return toWorld[std::min(bone, toWorld.size() - 1)]; };

  const MeshData& rest = source.Data();
  MeshData& posed = skinned.mesh->Edit();
  // Each call poses from the rest positions, never from the last pose, so errors do not build up.
  for (size_t i = 0; i < std::min(rest.positions.size(), source.boneWeights.size()); ++i) {
    const auto [bone, secondBone, weight] = source.boneWeights[i];
    const Mat4 matrix = weight >= 1 ? matrixOf(bone) : matrixOf(bone) * weight + matrixOf(secondBone) * (1 - weight);
    posed.positions[i] = TransformPoint(matrix, rest.positions[i]);
    if (i < rest.normals.size()) posed.normals[i] = TransformVector(matrix, rest.normals[i]);
  }
  return *skinned.mesh;
}

void SetVisibleRange(GameObject& level, GameObject& anchor, float minDistance, float maxDistance) {
  // Inactive renderers are included so that the range already holds when they are switched on. A
  // distance equal to `maxDistance` counts as outside, so ranges of 0 to 30 and 30 to 100 never
  // show both levels at 30.
  for (Renderer* renderer : level.GetAllInChildren<Renderer>(Inactive::Include)) {
    renderer->distanceAnchor = anchor;
    renderer->minDistance = minDistance;
    renderer->maxDistance = maxDistance;
  }
}

}  // namespace carbox
