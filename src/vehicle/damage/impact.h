#pragma once

#include "engine/math/vector.h"

namespace carbox {

/// One blow to a car, and how it weakens with distance.
struct Impact {
  /// Nothing moves where the falloff is less.
  static constexpr float kLeastFalloff = 0.001f;

  Vec3 point;
  Vec3 velocity;            ///< of what struck, within its limit
  float magnitude = 0;      ///< the speed, after the car's resistance
  float surfaceFactor = 1;  ///< 1 for a square hit toward the car's middle, 0 for a graze
  float massFactor = 1;     ///< less when what struck is lighter than the car
  /// The longest push, and the exponent of the falloff.
  float reach = std::pow(std::sqrt(magnitude) * 0.5f, 1.5f);

  /// What shatters, tears off and wrecks.
  float Force() const { return massFactor * magnitude * surfaceFactor; }
  float Falloff(float distance) const { return kLeastFalloff * reach / std::pow(distance, reach); }
  float Weight(float distance) const { return std::min(0.01f * reach, Falloff(distance)); }
  /// The distance within which things move.
  float Range() const { return reach > 0 ? std::pow(reach, 1 / reach) : 0; }
  /// The share of a push that arrives at `distance`.
  float Share(float distance) const { return surfaceFactor * Weight(distance) * massFactor; }
  Vec3 Push() const { return ClampLength(velocity, reach); }
};

}  // namespace carbox
