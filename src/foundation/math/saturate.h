#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace carbox {

/// The nearest int. Sums and products of money are made in 64 bits and pass through here, so they never wrap round.
constexpr int Saturate(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace carbox
