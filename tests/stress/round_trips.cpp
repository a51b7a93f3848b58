#include "stress/round_trips.h"

#include <fmt/format.h>

#include <ostream>

#include "support/journey_steps.h"

namespace carbox::stress {

float RoundTripReport::GrowthPerTrip() const {
  // Least squares over (trip, megabytes).
  double n = 0, sumX = 0, sumY = 0, sumXY = 0, sumXX = 0;
  for (size_t trip = warmUpTrips; trip < megabytes.size(); ++trip) {
    const double x = static_cast<double>(trip), y = megabytes[trip];
    n += 1, sumX += x, sumY += y, sumXY += x * y, sumXX += x * x;
  }
  const double spread = n * sumXX - sumX * sumX;
  return spread > 0 ? static_cast<float>((n * sumXY - sumX * sumY) / spread) : 0.f;
}

namespace {

float Megabytes(Player& player) {
  player.Step(2);  // the last scene's deferred work is done
  return player.Run("profile 0.1")["rssMb"].As<float>();
}

/// A level costs a point of energy, which comes back with real time or five at once for a video.
void TopUpEnergy(Player& player) {
  player.Tap("@OKButton");
  player.Tap("@VideoButton");
  WatchVideo(player);
  if (player.CanTap("@CloseButton")) player.Tap("@CloseButton");
  player.Step(0.5f);
  player.Tap("01");
}

}  // namespace

RoundTripReport RoundTrips(int trips, int warmUpTrips, std::ostream* progress) {
  Player player;
  player.StorePref("HavePrivacty", 1);
  EnterMenu(player);
  RoundTripReport report;
  report.warmUpTrips = warmUpTrips;
  report.megabytes.push_back(Megabytes(player));
  for (int trip = 1; trip <= trips; ++trip) {
    StartGridLevel(player, /*parking=*/true, 1);
    player.Step(0.5f);
    if (player.Sees("能量不足")) TopUpEnergy(player);
    player.UntilScene("CityScene");
    player.Step(3);
    player.Tap("@PauseButton");
    player.Tap("@MenuButton");
    player.UntilScene("MenuScene");
    player.Until("开始游戏");
    report.megabytes.push_back(Megabytes(player));
    if (progress) *progress << fmt::format("trip {}: {:.1f} MB\n", trip, report.megabytes.back()) << std::flush;
  }
  player.Quit();
  return report;
}

}  // namespace carbox::stress
