#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace carbox {

/// One player's named actions ("Horizontal", "Boost"). On-screen controls feed them; the game reads them.
///
/// An action is the sum of what its sources feed, in -1..1, and counts as a button that is down while it is not 0.
class InputMap : public Tracked {
 public:
  /// How an axis follows its raw value, in units a second; 0 is at once.
  struct Smoothing {
    float sensitivity = 0;  ///< while pushed
    float gravity = 0;      ///< back to rest
  };

  static InputMap& Player(int playerId = 0);
  InputMap();

  /// Holds until `source` feeds another value or is destroyed.
  void Feed(const Tracked& source, std::string_view action, float value);
  /// The same, for a digital control whose push should build up and fade.
  void Feed(const Tracked& source, std::string_view action, float value, Smoothing smoothing);

  float Axis(std::string_view action) const;
  float AxisRaw(std::string_view action) const;
  bool Button(std::string_view action) const { return AxisRaw(action) != 0; }
  bool ButtonDown(std::string_view action) const;
  bool ButtonUp(std::string_view action) const;

 private:
  struct Source {
    Ref<const Tracked> owner;
    float value;
  };
  struct Entry {
    std::vector<Source> sources;
    Smoothing smoothing;
    float raw = 0, rawBefore = 0, smoothed = 0;
  };

  /// Once a frame, after the interface has seen its input, so every reader sees the same values.
  void Sample();
  const Entry& Find(std::string_view action) const;

  std::map<std::string, Entry, std::less<>> actions;
};

}  // namespace carbox
