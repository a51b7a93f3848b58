#pragma once

#include <memory>

#include "content/cars/piece.h"

namespace carbox {
class Material;
}

namespace carbox::content {

/// Where the pictures are in the texture of `Surface::Print`.
namespace prints {
inline constexpr float kDialStart = 120;  ///< degrees anticlockwise from the top; a scale ends as far to the right
inline const Rect kRevCounter{{0, 0.5f}, {0.5f, 1}}, kSpeedometer{{0.5f, 0.5f}, {1, 1}};
inline const Rect kPlate{{0, 0.34375f}, {0.5f, 0.5f}}, kScreen{{0.5f, 0.25f}, {1, 0.5f}};
inline const Rect kVent{{0, 0.125f}, {0.25f, 0.25f}}, kNeedle{{0.85f, 0.1f}, {0.9f, 0.15f}};
}  // namespace prints

enum class TirePattern { Street, Race, Terrain, Whitewall, Count };

/// Where the rubber's texture has a pattern: around the tyre along u, and from the inner bead to the outer along v.
inline Rect TireArea(TirePattern pattern) {
  constexpr float height = 1 / static_cast<float>(TirePattern::Count), repeats = 2;
  const float bottom = height * static_cast<float>(pattern);
  return {{0, bottom}, {repeats, bottom + height * 0.98f}};
}

/// The material that all cars share for a surface, or a new one for paint, accent and lamps, which are a car's own.
std::shared_ptr<Material> MaterialFor(Surface surface, Color carColor);
/// Has a loading scene make ready the draws of a lamp both dark and lit, which a car's lamps switch between as it
/// drives: without them, the first car to brake would wait for its kind of draw to be compiled.
void KeepLampsReady();

}  // namespace carbox::content
