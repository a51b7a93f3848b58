#pragma once

#include <span>

#include "engine/render/passes/frame.h"
#include "engine/render/renderer.h"

namespace carbox {

/// One part of a mesh that has passed culling.
struct DrawItem {
  const Renderer* renderer;
  Renderer::Shape shape;
  Mesh::Part part;
  const Material* material;
  Bounds bounds;
  float distance;
  bool merged = false;  ///< small parts of many renderers, moved into world space; no local light picks them out
  bool mergedShadowed = false;  ///< whether the merged parts receive the sun's shadow
};

/// Draws items with their materials in a frame's light.
class MeshPass {
 public:
  /// `shadowMap` may be null; it covers `shadowReach`.
  explicit MeshPass(const Frame& frame, Texture* shadowMap = nullptr, const Bounds& shadowReach = {});

  void Draw(std::span<const DrawItem> items) const {
    for (const DrawItem& item : items) Draw(item);
  }
  /// Whether `item` looks the same when its triangles are moved into world space and drawn together with others of its
  /// material (a blended one, with those next to it in the order of drawing): not when local lights reach it, nor when
  /// its shader reads the mesh's own space.
  bool CanMerge(const DrawItem& item) const;
  bool IsShadowed(const DrawItem& item) const;
  /// Draws nothing with `material` in the way that this pass draws a part with it, shadowed or not, and with no local
  /// light, so that GL has compiled that kind of draw for the current target before a frame needs it.
  void Rehearse(const Material& material, bool shadowed) const;

 private:
  static constexpr size_t kMostLights = 4;
  using LightVectors = std::array<Vec4, 3 * kMostLights>;

  void Draw(const DrawItem& item) const;
  uint32_t Features(const Material& material, bool shadowed, size_t lightCount) const;
  /// The bits of the material's properties that are set, and its textures after the reflections and the shadow map.
  static uint32_t Present(const Material& material, std::array<Texture*, 8>* textures = nullptr,
                          size_t* textureCount = nullptr);
  /// Fills `vectors` with the lights that matter most to `item`, and returns how many there are.
  size_t PickLights(const DrawItem& item, LightVectors& vectors) const;

  const Frame& frame;
  Texture* shadowMap;
  Bounds shadowReach;
};

}  // namespace carbox
