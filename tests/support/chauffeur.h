#pragma once

#include <functional>
#include <vector>

#include "engine/math/vector.h"
#include "support/pilot.h"

namespace carbox {

/// How a chauffeur takes a route.
struct DrivingStyle {
  float cruiseKmh = 60;
  float cornerGrip = 4.5f;  ///< m/s² of sideways pull that it allows itself in a bend
  float brakeRate = 4;      ///< m/s² that it plans to slow down with
  float lookAhead = 0.9f;   ///< s of driving to the point that it steers for
  bool stopAtEnd = false;   ///< comes to rest on the last point, as into a parking bay
  float patience = 5;       ///< s that it stands stuck, as behind a queue at the lights, before it gives up
};

/// Drives the player's car along a line on the ground plane through the gamepad's axes, looking at the car as a
/// person looks at the road: steering towards a point ahead, and easing off before bends and before the end.
class Chauffeur {
 public:
  explicit Chauffeur(Player& player) : player(player) {}

  /// `points` are (x, z); corners are rounded with `radius` as the level's guide arrows are.
  static std::vector<Vec2> Rounded(const std::vector<Vec2>& points, float radius);
  /// The line that a player follows along the arrows on the road: a level's guide, leg after leg.
  static std::vector<Vec2> RouteOf(const Json& level);

  /// Drives until the route is done, or until `finished` holds, and lets go; fails when the car gets stuck or `seconds`
  /// run out.
  void Drive(const std::vector<Vec2>& route, const DrivingStyle& style, float seconds = 120,
             const std::function<bool()>& finished = {});
  /// Lets go of the pedals and the wheel.
  void Release();

  /// How the game is run between two looks at the car; by default `Player::Step`. A benchmark draws and times each frame.
  void SetStepping(std::function<void(float seconds)> step) { stepping = std::move(step); }

  float SecondsDriven() const { return secondsDriven; }
  /// Where the car took damage, for a report.
  const std::string& Knocks() const { return knocks; }

 private:
  void SetAxis(const char* name, float value, float& current);

  Player& player;
  float steer = 0, throttle = 0, brake = 0;
  std::function<void(float)> stepping;
  float secondsDriven = 0;
  float engineHealth = 1;
  std::string knocks;
};

}  // namespace carbox
