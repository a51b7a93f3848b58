/*
 * Computes the sound of a note as a pure function of time, with no state between samples. Note::At
 * shifts the tune's time to the note's own, takes the raw tone from Sound and shapes it with a
 * fade at both ends.
 */
#include "content/sounds/instruments.h"

#include <bit>

#include "engine/math/random.h"

namespace carbox::content {
namespace {

constexpr float kRelease = 0.25f;  ///< s

float Sine(float turns) { return std::sin(2 * kPi * (turns - std::floor(turns))); }
float Decay(float time, float rate) { return std::exp(-time * rate); }
float Attack(float time, float seconds) { return Clamp01(time / seconds); }
// Seeded by the time itself, so the same moment gives the same value again.
float Noise(float time) { return Random(std::bit_cast<uint32_t>(time)).Range(-1.f, 1.f); }
/// A sine whose phase another one bends; `brightness` sets how rich it is in overtones.
float Bent(float turns, float ratio, float brightness) { return Sine(turns + brightness * Sine(turns * ratio)); }

float Sound(Instrument instrument, float t, float hertz) {
  const float turns = t * hertz;
  switch (instrument) {
    case Instrument::Piano: return Bent(turns, 1, 0.06f + 0.2f * Decay(t, 5)) * Decay(t, 2);
    case Instrument::Zither: return Bent(turns + 0.25f * t * Sine(5 * t), 2, 0.34f * Decay(t, 6)) * Decay(t, 3.2f);
    case Instrument::Flute:
      return Bent(turns + 0.4f * Attack(t, 0.5f) * Sine(5 * t), 1, 0.07f) * Attack(t, 0.06f) * 0.7f;
    case Instrument::Bell: return Bent(turns, 4, 0.16f * Decay(t, 9)) * Decay(t, 4.5f);
    case Instrument::Lead: return Bent(turns, 2, 0.17f) * (0.45f + 0.35f * Decay(t, 8));
    // Two voices slightly out of tune beat against each other: at 440 Hz they are 2.2 Hz apart.
    case Instrument::Pad: return (Bent(turns * 0.998f, 1, 0.12f) + Sine(turns * 1.003f)) * 0.3f * Attack(t, 0.35f);
    case Instrument::Bass: return Bent(turns, 1, 0.08f + 0.2f * Decay(t, 14)) * Decay(t, 1.8f);
    // The phase term makes the pitch drop from about 150 Hz to 48.
    case Instrument::Kick: return Sine(48 * t + 3.2f * (1 - Decay(t, 32))) * Decay(t, 15);
    case Instrument::Snare: return (0.6f * Noise(t) + 0.5f * Sine(185 * t)) * Decay(t, 24);
    case Instrument::Hat: return Noise(t) * Sine(9000 * t) * Decay(t, 65);
  }
  return 0;
}

}  // namespace

float Note::End() const { return start + length + kRelease; }

float Note::At(float time) const {
  if (time < start || time >= End()) return 0;
  const float t = time - start;
  // The 3 ms rise avoids a click; the squared release reaches zero exactly at End().
  return gain * Sound(instrument, t, hertz) * Attack(t, 0.003f) * Square(Attack(End() - time, kRelease));
}

// Twelve keys double the pitch: 69 gives 440 and 81 gives 880.
float Hertz(int key) { return 440 * std::exp2((key - 69) / 12.f); }

}  // namespace carbox::content
