#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/sounds/instruments.h"
#include "engine/audio/sample_stream.h"

namespace carbox::content {

/// The kind of music that one station plays, from assets/sounds/stations.json. A pattern is a bar of 16 steps, in which
/// "x" strikes, "o" strikes softly (an octave up, for the bass), "-" holds and "." rests.
struct MusicStyle {
  std::string name;
  float beatsPerMinute = 100;
  float swing = 0;                                ///< how much of a step every second one comes late
  std::vector<std::array<int, 4>> verse, chorus;  ///< a chord for each bar, in semitones above the major key's root
  Instrument melody = Instrument::Piano, chorusMelody = Instrument::Piano, harmony = Instrument::Pad;
  bool arpeggio = false;  ///< the harmony plays a chord's notes in turn
  std::string chords, bass, kick, snare, hat;

  void Fields(auto& field) {
    field.Required("name", name);
    field.Required("beatsPerMinute", beatsPerMinute);
    field("swing", swing);
    field.Required("verse", verse);
    field.Required("chorus", chorus);
    field("melody", melody);
    field("chorusMelody", chorusMelody);
    field("harmony", harmony);
    field("arpeggio", arpeggio);
    field("chords", chords);
    field("bass", bass);
    field("kick", kick);
    field("snare", snare);
    field("hat", hat);
  }
};

/// An endless run of songs in one style, composed as they play.
std::unique_ptr<SampleStream> PlayMusic(MusicStyle style, uint64_t seed);

}  // namespace carbox::content
