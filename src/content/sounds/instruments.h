#pragma once

#include <array>

namespace carbox::content {

enum class Instrument { Piano, Zither, Flute, Bell, Lead, Pad, Bass, Kick, Snare, Hat };
constexpr auto EnumNames(Instrument) {
  return std::array{"Piano", "Zither", "Flute", "Bell", "Lead", "Pad", "Bass", "Kick", "Snare", "Hat"};
}

/// One note of a tune.
struct Note {
  Instrument instrument = Instrument::Piano;
  float start = 0, length = 0;  ///< s
  float hertz = 440;
  float gain = 1;

  /// When it has faded out.
  float End() const;
  /// Its sample at a moment of the tune.
  float At(float time) const;
};

/// The pitch of a key; 60 is middle C.
float Hertz(int key);

}  // namespace carbox::content
