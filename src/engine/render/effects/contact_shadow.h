#pragma once

#include <optional>

#include "engine/render/renderer.h"

namespace carbox {

/// The soft dark patch under a car or a person, which is there whether or not the sun casts shadows.
class ContactShadow : public Renderer {
 public:
  /// `size` is the width and length of the footprint, in metres; the patch fades out around it.
  explicit ContactShadow(Vec2 size = {1.8f, 4.4f}, float darkness = 0.72f);

  Bounds WorldBounds() override;
  Shape Prepare(const View& view, float distance) override;

  Vec2 size;
  float darkness;
  /// What the patch lies on; it fades as the object rises from there. Without it, it lies in the object's own XZ plane.
  /// Whatever rolls on springs or jumps sets this each frame from its last contacts.
  std::optional<Plane> ground;

 private:
  Plane Ground() const;

  MeshPtr patch;  ///< a quad in this patch's shade
};

}  // namespace carbox
