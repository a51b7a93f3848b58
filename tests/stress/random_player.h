#pragma once

#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

namespace carbox::stress {

/// How long and how a random player plays.
struct WanderSettings {
  uint64_t seed = 1;
  float minutes = 1;               ///< of simulated time
  int stillActions = 120;          ///< actions without a change of screen before the player looks for a way out
  int width = 1280, height = 720;  ///< of the screen, in pixels
  std::string keepLogsIn;          ///< where the log of a run with a finding is copied; none when empty
  std::vector<std::string> pilotOptions;
};

/// What a random player saw.
struct WanderReport {
  uint64_t seed = 0;
  int width = 0, height = 0;
  float simulatedSeconds = 0;
  int actions = 0;
  int restarts = 0;  ///< the game quit by itself and was started again on the same save
  int waysOutLookedFor = 0;
  std::set<std::string> scenes;
  std::set<std::string> buttonsPressed;
  std::vector<std::string> findings;  ///< a crash, a sanitizer report, or a screen that could not be left
};

/// Plays the real game through the pilot as someone who knows nothing of it: taps on visible buttons and anywhere,
/// drags, keys held for a while, the gamepad's axes, typing, pauses and the back key, all chosen by a random source of
/// the given seed. After a long stretch on one screen it looks for a way out as a person would: the back key, waiting,
/// then each button in turn. A screen that none of these leaves is a finding.
WanderReport Wander(const WanderSettings& settings, std::ostream* progress = nullptr);

}  // namespace carbox::stress
