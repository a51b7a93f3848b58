#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace carbox {

/// Something that cameras draw while it is enabled and its object's layer is in their mask.
class Renderer : public Component {
 public:
  /// A mesh, whose parts take the materials in order, and where it stands. A null mesh draws nothing.
  struct Shape {
    Mesh* mesh = nullptr;
    Mat4 toWorld{1};
  };

  /// The materials as they are; a change to one shows on everything that shares it.
  const std::vector<MaterialPtr>& SharedMaterials() const { return materials; }
  /// Null when there is no such slot.
  MaterialPtr SharedMaterial(size_t slot = 0) const { return slot < materials.size() ? materials[slot] : nullptr; }
  /// The materials, each first replaced by this renderer's own copy unless it already is one.
  const std::vector<MaterialPtr>& Materials();
  MaterialPtr OwnMaterial(size_t slot = 0);
  void SetMaterials(std::vector<MaterialPtr> value) { materials = std::move(value); }
  void SetMaterial(MaterialPtr material, size_t slot = 0);

  virtual Bounds WorldBounds() = 0;
  /// What to draw for a camera that is `distance` away. Only called when the bounds are in view.
  virtual Shape Prepare(const View& view, float distance) = 0;
  /// How far away it counts as, for `minDistance`, `maxDistance` and levels of detail.
  float DistanceFrom(Vec3 eye, const Bounds& bounds) const;

  void OnEnable() override;
  void OnDisable() override;

  bool castShadows = true;  ///< if its material is opaque
  bool receiveShadows = true;
  float minDistance = 0;
  float maxDistance = kInfinity;
  /// When set, distance is measured to this object instead of the bounds, so that a group changes detail as one.
  Ref<GameObject> distanceAnchor;
  int sortingOrder = 0;  ///< within a queue, lower is drawn first
  /// From the mesh to the unit box in which a wrap is laid out: -1..1 across and along a car, 0..1 upwards.
  Mat4 patternMatrix{1};

 private:
  friend class RenderList;

  std::vector<MaterialPtr> materials;
  std::vector<std::weak_ptr<Material>> ownCopies;
  size_t listSlot = 0;
};

/// The box around every renderer under `root`, effects and shadows aside.
Bounds VisibleBounds(GameObject& root);

}  // namespace carbox
