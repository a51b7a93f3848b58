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
};

/// Draws items with their materials in a frame's light.
class MeshPass {
 public:
  /// `shadowMap` may be null; it covers `shadowReach`.
  explicit MeshPass(const Frame& frame, Texture* shadowMap = nullptr, const Bounds& shadowReach = {});

  void Draw(std::span<const DrawItem> items) const {
    for (const DrawItem& item : items) Draw(item);
  }

 private:
  static constexpr size_t kMostLights = 4;
  using LightVectors = std::array<Vec4, 3 * kMostLights>;

  void Draw(const DrawItem& item) const;
  /// Fills `vectors` with the lights that matter most to `item`, and returns how many there are.
  size_t PickLights(const DrawItem& item, LightVectors& vectors) const;

  const Frame& frame;
  Texture* shadowMap;
  Bounds shadowReach;
};

}  // namespace carbox
