#pragma once

#include <iosfwd>
#include <vector>

namespace carbox::stress {

/// The resident memory at the menu after each trip there and back.
struct RoundTripReport {
  std::vector<float> megabytes;  ///< after trip 0 (before the first), 1, 2, …
  int warmUpTrips = 0;           ///< left out of the growth: caches that fill once
  /// The slope of a straight line through the trips after the warm-up, in MB a trip.
  float GrowthPerTrip() const;
};

/// Goes from the menu into the first parking level and back through its pause screen `trips` times in the real game,
/// reading the pilot's resident memory at the menu after each trip. Energy, when it runs out, comes from videos.
RoundTripReport RoundTrips(int trips, int warmUpTrips, std::ostream* progress = nullptr);

}  // namespace carbox::stress
