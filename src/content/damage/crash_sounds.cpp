/*
 * Builds the four crash clips from decaying sine tones and filtered noise, without any recording.
 * Each recipe in RegisterCrashSounds adds its layers into one buffer through Ring, Hiss and
 * Clatter, and Provide wraps the recipe so that the sum is limited and faded at the end.
 * Registration has to come before PrepareCrashSounds, which finds the clips again by name and
 * hands them to the mixer.
 */
#include "content/damage/crash_sounds.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/math/random.h"

namespace carbox::content {
namespace {

constexpr float kRate = AudioClip::kSampleRate;

/// Something struck: a tone that starts at `start` seconds and dies away at `decay` a second.
void Ring(std::span<float> samples, float start, float hertz, float decay, float gain) {
  const auto first = static_cast<size_t>(start * kRate);
  // Stops once the tone has sunk to exp(-7), about a thousandth of its start. A decay of 38 ends
  // it after 7 / 38 = 0.18 s, which keeps the many short tones of a Clatter cheap.
  for (size_t i = first; i < samples.size() && (i - first) / kRate * decay < 7; ++i) {
    const float time = (i - first) / kRate;
    samples[i] += gain * std::exp(-decay * time) * std::sin(2 * kPi * hertz * time);
  }
}

/// A burst of noise; `brightness` is 0..1.
void Hiss(std::span<float> samples, Random& random, float start, float brightness, float decay, float gain) {
  float level = 0;
  const auto first = static_cast<size_t>(start * kRate);
  for (size_t i = first; i < samples.size(); ++i) {
    // A simple low-pass: the level moves by the share `brightness` towards a new random value. At
    // 1 this is plain white noise, at 0.07 a dull rumble. Low values also make it quieter, so the
    // dull layers need larger gains.
    level = Lerp(level, random.Range(-1.f, 1.f), brightness);
    samples[i] += level * gain * std::exp(-decay * (i - first) / kRate);
  }
}

/// Many small things landing, ever fewer and fainter, with tones within `hertz`.
void Clatter(std::span<float> samples, Random& random, int count, Vec2 hertz, float decay, float gain) {
  const float seconds = samples.size() / kRate;
  for (int i = 0; i < count; ++i) {
    // Squaring crowds the hits towards the start. A draw of 0.5 gives 0.25, which in a clip of 1.1
    // s starts at 0.25 * 1.1 * 0.75 = 0.21 s with 0.8 of the gain.
    const float lateness = Square(random.Value());
    Ring(samples, lateness * seconds * 0.75f, random.Range(hertz.x, hertz.y), decay, gain * (1 - 0.8f * lateness));
  }
}

// These have to match the names given to Provide below, since a clip that isn't found is skipped
// silently.
constexpr const char* kNames[] = {"Bump", "Crunch", "Scrape", "Glass"};

void Provide(const std::string& name, float seconds, void (*make)(std::span<float>, Random&)) {
  Resources::Provide<AudioClip>("Sounds/Crash/" + name, [=] {
    return std::make_shared<AudioClip>(seconds, [=](std::span<float> samples) {
      // The fixed seed gives a clip the same samples each time it is made.
      Random random(7);
      make(samples, random);
      // The layers add up to more than 1, so tanh bends the sum back into -1..1. The last 15% of
      // the clip then fades towards 0, so that it doesn't end in a click.
      for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::tanh(samples[i]) * InverseLerp(1, 0.85f, static_cast<float>(i) / samples.size());
    });
  });
}

}  // namespace

void RegisterCrashSounds() {
  Provide("Bump", 0.4f, [](std::span<float> samples, Random& random) {
    Ring(samples, 0, 68, 16, 1);
    Ring(samples, 0, 143, 26, 0.5f);
    Hiss(samples, random, 0, 0.1f, 35, 1.6f);
    Clatter(samples, random, 4, {300, 900}, 45, 0.1f);
  });
  Provide("Crunch", 1.1f, [](std::span<float> samples, Random& random) {
    Ring(samples, 0, 52, 8, 1.4f);
    Ring(samples, 0, 97, 13, 0.8f);
    Hiss(samples, random, 0, 0.07f, 7, 2.6f);
    // Four folds of metal in quick succession, each weaker: the gains are 1.1, 0.965, 0.77 and
    // 0.5.
    for (const float fold : {0.f, 0.045f, 0.11f, 0.2f}) Hiss(samples, random, fold, 0.5f, 30, 1.1f - 3 * fold);
    Clatter(samples, random, 46, {260, 2600}, 38, 0.17f);
  });
  Provide("Scrape", 0.55f, [](std::span<float> samples, Random& random) {
    Hiss(samples, random, 0, 0.6f, 6, 0.55f);
    Ring(samples, 0, 85, 20, 0.5f);
    Clatter(samples, random, 70, {1300, 3400}, 70, 0.08f);
  });
  Provide("Glass", 1.1f, [](std::span<float> samples, Random& random) {
    Hiss(samples, random, 0, 1, 22, 0.6f);
    Clatter(samples, random, 90, {2600, 9000}, 55, 0.13f);
  });
}

void PrepareCrashSounds() {
  for (const char* name : kNames)  // none where the damage's templates were not registered, as in a bare yard
    if (const auto clip = Resources::Load<AudioClip>(std::string("Sounds/Crash/") + name))
      Shared<Mixer>().Prepare(*clip);
}

}  // namespace carbox::content
