#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/vector.h"

namespace carbox {

/// A small, fast source of random numbers that gives the same run on every platform. Not for secrets.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : state(seed) {}

  /// The game's own source, which the pilot seeds. Generated content uses a Random with a fixed seed instead.
  static Random& Global() {
    static Random global;
    return global;
  }

  /// Excludes `top`; gives `low` when the range is empty.
  int Range(int low, int top) {
    return top <= low ? low : static_cast<int>(low + static_cast<int64_t>(Bits() % (int64_t{top} - low)));
  }
  /// Includes `high`.
  float Range(float low, float high) { return Lerp(low, high, Value()); }
  /// 0..1, both included.
  float Value() { return static_cast<float>(Bits() >> 40) / 0xFFFFFF; }
  bool Chance(float probability) { return probability >= 1 || Value() < probability; }
  /// One element of a list that is not empty.
  auto& Pick(auto& list) { return list[Range(0, static_cast<int>(std::size(list)))]; }

  Vec3 InsideUnitSphere() {
    for (;;) {
      const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
      if (SqrLength(point) <= 1) return point;
    }
  }

  uint64_t Bits() {  // SplitMix64
    uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
  }

 private:
  uint64_t state;
};

}  // namespace carbox
