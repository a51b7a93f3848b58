#pragma once

#include "engine/math/shapes.h"
#include "engine/render/gpu/gpu.h"
#include "engine/render/texture.h"

namespace carbox::ui {

/// A frame's interface as triangles in screen pixels, in as few draw calls as their textures allow. Internal.
///
/// Without a GPU, reading the texture is most of what a pixel costs. So large plain areas are drawn without one, and
/// are moved ahead into a shared batch wherever that cannot change the picture.
class DrawList {
 public:
  struct Vertex {
    Vec2 position, uv;
    Pixel color;
  };

  DrawList();

  void Clear();
  /// Starts a convex polygon within `bounds`. `plain` says that `texture` is white all over it.
  void BeginPolygon(const TexturePtr& texture, bool premultiplied, const Rect& bounds, bool plain);
  void AddCorner(const Vertex& corner);
  void Submit();
  /// Draws nothing on the screen with plain colour and with each of `pictures`, in either blend, so that GL has
  /// compiled the interface's kinds of draw before a frame needs them.
  void Rehearse(std::span<Texture* const> pictures);

 private:
  struct Batch {
    TexturePtr texture;  ///< none for plain colour
    bool premultiplied = true;
    std::vector<uint32_t> indices;
  };

  bool CanJoinPlainBatch(const Rect& bounds) const;

  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
  size_t plainBatch = 0;
  std::vector<Rect> drawnSincePlainBatch;
  size_t polygonBatch = 0;
  uint32_t polygonStart = 0;

  gpu::Program textured, untextured;
  gpu::Geometry geometry;
};

}  // namespace carbox::ui
