#pragma once

#include <unordered_map>

#include "engine/render/mesh_renderer.h"

namespace carbox {

/// Marks the mesh on its object as one that takes paint, wraps and decals.
class PaintableTexture : public Component {
 public:
  int targetMaterialIdx = 0;  ///< which of the renderer's materials is the paint
  std::string texName;
  Ref<MeshRenderer> meshRenderer;

  void Awake() override { meshRenderer = Object().Get<MeshRenderer>(); }

  const std::vector<MaterialPtr>& Materials() const { return meshRenderer->Materials(); }
  const std::vector<MaterialPtr>& SharedMaterials() const { return meshRenderer->SharedMaterials(); }
  void SetMaterials(std::vector<MaterialPtr> value) const { meshRenderer->SetMaterials(std::move(value)); }
  /// The renderer's own copy of the paint; none without a renderer.
  MaterialPtr TargetMaterial() const { return meshRenderer ? meshRenderer->OwnMaterial(targetMaterialIdx) : nullptr; }

  /// Lays wraps out over all of a car's paintable meshes as they now stand, so that a pattern runs across its panels
  /// and stays on a door that opens.
  static void FitWrap(GameObject& car);
};

/// Keeps decals off the mesh on its object.
class IgnoreDecalPaint : public Component {
 public:
  /// By the renderer's id.
  static std::unordered_map<ObjectId, Ref<IgnoreDecalPaint>>& IgnoreArray();

  void Start() override;
};

}  // namespace carbox
