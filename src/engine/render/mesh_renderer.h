#pragma once

#include "engine/render/renderer.h"

namespace carbox {

/// Draws a mesh at its object's pose: `object.Add<MeshRenderer>(Mesh::Create(data), Material::Lit(color))`.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr mesh, MaterialPtr material) : MeshRenderer(std::move(mesh), std::vector{std::move(material)}) {}
  MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials);

  const MeshPtr& SharedMesh() const { return mesh; }
  /// The mesh, first replaced by this renderer's own copy, which may be edited without touching other objects.
  const MeshPtr& OwnMesh();
  void SetMesh(MeshPtr value);

  /// Draws `coarser` instead from this distance on. Add levels from near to far. While the mesh is this renderer's
  /// own, only the levels that are its own too are drawn, so that an edit never shows just up close.
  void AddLod(float fromDistance, MeshPtr coarser) { lods.push_back({fromDistance, std::move(coarser)}); }
  size_t LodCount() const { return lods.size(); }
  const MeshPtr& LodMesh(size_t index) const { return lods[index].mesh; }
  /// A level, first replaced by this renderer's own copy, to be edited like `OwnMesh`.
  const MeshPtr& OwnLod(size_t index);
  /// Gives a level back its shared mesh, or another.
  void SetLodMesh(size_t index, MeshPtr value);

  /// 0..100, and beyond. An index that the mesh lacks does nothing.
  void SetBlendShapeWeight(size_t index, float weight);
  float BlendShapeWeight(size_t index) const { return index < blendWeights.size() ? blendWeights[index] : 0; }

  /// Lets these objects move the mesh by its `boneWeights`. They must stand as the mesh was modelled when this is
  /// called.
  void SetBones(const std::vector<Ref<GameObject>>& objects);

  /// True when it always draws just its mesh as it is.
  bool IsPlain() const { return lods.empty() && bones.empty() && blendWeights.empty(); }

  Bounds WorldBounds() override;
  Shape Prepare(const View& view, float distance) override;

 private:
  struct Lod {
    float fromDistance;
    MeshPtr mesh;
    bool owned = false;
  };
  struct Bone {
    Ref<GameObject> object;
    Mat4 fromMesh;
  };

  Mesh& Blended(Mesh& source);
  Mesh& Skinned(const Mesh& source);

  MeshPtr mesh;
  bool ownsMesh = false;
  std::vector<Lod> lods;
  std::vector<float> blendWeights;
  std::vector<Bone> bones;

  /// A deformed copy, and the state of the mesh that it was made from.
  struct Deformed {
    MeshPtr mesh;
    const Mesh* source = nullptr;
    uint32_t version = 0;
  };
  Deformed blended, skinned;

  Bounds bounds;
  uint32_t boundsPose = 0, boundsVersion = 0;
};

/// Shows everything now under `level` only while `anchor` is between these distances from the camera. A model with
/// several levels of detail calls it once for each.
void SetVisibleRange(GameObject& level, GameObject& anchor, float minDistance, float maxDistance);

/// Merges the mesh renderers under `root`, which must never move or change, into one for each material, layer and
/// square of ground `cellSize` metres across, and removes them. Those with levels of detail, bones or blend shapes are
/// left.
void CombineStatic(GameObject& root, float cellSize = 100);

}  // namespace carbox
