#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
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
  /// Starts a room server on loopback, with the windowless operator that opens its free-roam room, and points the game
  /// at it, so that the online pages lead somewhere. Without it they lead to the game's own settings.
  bool roomServer = true;
  /// Milliseconds in every 100 for which the room server and its operator are stopped once the room is open, as on a
  /// machine too busy to run them; the player's game must not depend on how fast they answer.
  int roomServerStalledMs = 0;
  std::vector<std::string> pilotOptions;
};

/// A screen as a player would name it: the scene, the kind of level being played in it, and the panels and pop-ups
/// that are open, by their object names.
struct Screen {
  std::string scene;
  std::string level;  ///< "Park", "Time", "Crash"…; empty outside a level
  std::set<std::string> panels;

  /// "CityScene Park: GamePanel PausePanel".
  std::string Name() const;
  auto operator<=>(const Screen&) const = default;
};

/// The kind of a level from the name of its root object: "Park_07" is a "Park".
std::string LevelKind(const std::string& levelObject);

/// A place in the game that a player can reach, and that each long run should.
struct Place {
  const char* what;   ///< "the refit's gearbox page"
  const char* scene;  ///< "MenuScene"
  const char* level;  ///< the level's kind; any when empty
  const char* panel;  ///< open on the screen; any when empty
  bool Holds(const Screen& screen) const;
};

/// Every scene, every kind of level and every panel that a player reaches, the online ones through a room server.
const std::vector<Place>& Places();

/// What a random player saw.
struct WanderReport {
  uint64_t seed = 0;
  int width = 0, height = 0;
  float simulatedSeconds = 0;
  int actions = 0;
  int quits = 0;     ///< the player pressed the back key, which quits, and started the game again
  int restarts = 0;  ///< the game ended, by the back key or otherwise, and was started again on the same save
  int waysOutLookedFor = 0;
  std::map<Screen, int> screens;  ///< with the number of actions taken on each
  std::set<std::string> scenes;
  std::set<std::string> buttonsPressed;
  /// A crash, a sanitizer report, or a screen that could not be left, in the game or in the room server and its
  /// operator.
  std::vector<std::string> findings;

  /// The places of `Places()` that none of `screens` holds.
  std::vector<std::string> NeverReached() const;
};

/// Plays the real game through the pilot as someone who knows nothing of it but that the back key quits: taps on
/// visible buttons and anywhere, drags, keys held for a while, the gamepad's axes, typing, pauses, and now and then the
/// back key, after which it starts the game again. It leans towards the buttons that it has pressed least on a screen
/// and towards those that led to the screens that it has seen least, so that it goes deep into the game; all of it is
/// chosen by a random source of the given seed. After a long stretch on one screen it looks for a way out as a person
/// would: waiting, then each button in turn. A screen that none of these leaves is a finding. On the car-test track it
/// mostly holds the throttle and keeps to the track's heading, as one does in a race.
WanderReport Wander(const WanderSettings& settings, std::ostream* progress = nullptr);

}  // namespace carbox::stress
