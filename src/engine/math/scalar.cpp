/*
 * Makes repeatable 2D noise by hashing each lattice corner to a diagonal slope and blending the
 * four corners around a point.
 */
#include "engine/math/scalar.h"

#include <cstdint>

namespace carbox {
namespace {

/// The slope of a lattice corner, dotted with the offset from that corner.
float Gradient(int64_t cornerX, int64_t cornerY, float dx, float dy) {
  // Unsigned arithmetic wraps, so negative cells hash too, and neighbouring cells agree on a
  // shared corner.
  uint32_t hash = static_cast<uint32_t>(cornerX) * 0x9E3779B1u ^ static_cast<uint32_t>(cornerY) * 0x85EBCA77u;
  hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
  return (hash >> 31 ? dx : -dx) + (hash >> 30 & 1 ? dy : -dy);
}

// Flat at 0 and 1, which hides the seams between cells.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

float PerlinNoise(float x, float y) {
  const auto cellX = static_cast<int64_t>(std::floor(x)), cellY = static_cast<int64_t>(std::floor(y));
  const float dx = x - std::floor(x), dy = y - std::floor(y);
  const auto row = [&](int up) {
    return LerpUnclamped(Gradient(cellX, cellY + up, dx, dy - up), Gradient(cellX + 1, cellY + up, dx - 1, dy - up),
                         Fade(dx));
  };
  // The blend lies in -1..1; on a lattice corner it is 0, giving 0.5.
  return Clamp01(0.5f + 0.5f * LerpUnclamped(row(0), row(1), Fade(dy)));
}

}  // namespace carbox
