#pragma once

#include <optional>

namespace carbox {

enum class BlendMode { Opaque, Alpha, Premultiplied, Additive };
enum class CullMode { Back, Front, None };

/// A rectangle of pixels, from the bottom left of a target.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool operator==(const PixelRect&) const = default;
};

/// The fixed-function part of a draw. The defaults suit flat, blended things.
struct DrawState {
  BlendMode blend = BlendMode::Alpha;
  CullMode cull = CullMode::None;
  bool depthTest = false;
  bool depthWrite = false;
  float depthBias = 0;  ///< positive pulls towards the camera: 1 or 2 for markings that lie on a surface
  std::optional<PixelRect> scissor = {};

  bool operator==(const DrawState&) const = default;
};

}  // namespace carbox
