#pragma once

#include "engine/render/renderer.h"

namespace carbox {

/// The halo around a lamp: a soft glow that faces the camera and hides behind whatever is in front of it.
class LensFlare : public Renderer {
 public:
  explicit LensFlare(const Color& color = kWhite, float size = 1);

  Bounds WorldBounds() override { return Bounds::Around(Object().Position(), Vec3(size)); }
  Shape Prepare(const View& view, float distance) override;

  Color color;
  float size;  ///< m across
  float brightness = 1;
  bool directional = false;  ///< shows only from ahead of its object
};

}  // namespace carbox
