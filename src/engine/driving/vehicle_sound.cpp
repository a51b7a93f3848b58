/*
 * Synthesizes the car's sounds from noise, pulses and sine waves, then mixes them live. Start puts
 * six silent loops on a child object, and each frame Update sets their volume and pitch from the
 * drivetrain, the car's speed and the wheels' skidding. Two engine loops, one for pulling and one
 * for coasting, are crossfaded by a smoothed load. A backfire is a separate one-shot, played when
 * backfiring begins.
 */
#include "engine/driving/vehicle_sound.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/driving/vehicle_controller.h"
#include "engine/math/random.h"

namespace carbox {
namespace {

// Every loop lasts one second and holds whole numbers of hertz only, so it has no seam.
constexpr float kRecordedRpm = 3000;
// At the recorded 3000 rpm the crankshaft turns 50 times a second, which makes 25 cycles; four
// cylinders then fire 100 times in the loop.
constexpr int kCycleHertz = 25;  // two turns of the crankshaft
constexpr float kTurn = 2 * kPi;

void Normalize(std::span<float> samples) {
  // The tiny starting peak keeps silent samples from causing a division by zero.
  float peak = 1e-6f;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  for (float& sample : samples) sample *= 0.9f / peak;
}

// The name is the cache key, so it has to differ wherever the sound does: Engine puts both its
// arguments into it, while Noise relies on its caller to pair each name with one setting.
AudioClipPtr Clip(const std::string& name, float seconds, const AudioClip::Fill& fill) {
  return Resources::Cached<AudioClip>("Sounds/Vehicle/" + name, [&] {
    return std::make_shared<AudioClip>(seconds, [fill](std::span<float> samples) {
      fill(samples);
      Normalize(samples);
    });
  });
}

/// Passes a loop through a resonance. It goes round twice, so that the end rings on into the beginning.
void Resonate(std::span<float> samples, float hertz, float sharpness) {
  const float step = 2 * std::sin(kPi * hertz / AudioClip::kSampleRate);
  float low = 0, band = 0;
  // The first pass only charges the filter's state and leaves the samples alone, since the second
  // still needs them as input.
  for (const bool keep : {false, true}) {
    for (float& sample : samples) {
      low += step * band;
      band += step * (sample - low - band / sharpness);
      if (keep) sample = band;
    }
  }
}

AudioClipPtr Noise(const std::string& name, float hertz, float sharpness) {
  return Clip(name, 2, [=](std::span<float> samples) {
    Random random(1);
    for (float& sample : samples) sample = random.Range(-1.f, 1.f);
    Resonate(samples, hertz, sharpness);
  });
}

/// A train of exhaust pulses through the resonances of a pipe. No two cylinders fire quite alike, which is the burble.
AudioClipPtr Engine(int cylinders, bool pulling) {
  return Clip(fmt::format("Engine{}{}", cylinders, pulling ? "On" : "Off"), 1, [=](std::span<float> samples) {
    // Seeding with the cylinder count gives the pulling and coasting loops identical pulses, so
    // they differ only in tone and blend well in a crossfade.
    Random random(cylinders);
    std::vector<float> strengths(cylinders), pulses(samples.size());
    for (float& strength : strengths) strength = random.Range(0.55f, 1.f);
    const int firings = kCycleHertz * cylinders;
    for (int firing = 0; firing < firings; ++firing) {
      const float strength = strengths[firing % cylinders] * random.Range(0.88f, 1.f);
      // Multiplying before dividing makes neighbouring pulses share a boundary and the last one
      // end exactly at the final sample, even when the length does not divide evenly.
      const size_t first = samples.size() * firing / firings, last = samples.size() * (firing + 1) / firings;
      for (size_t i = first; i < last; ++i)
        pulses[i] = strength * std::exp(-6.f * (i - first) / (last - first)) * (1 + random.Range(-0.3f, 0.3f));
    }
    const float rasp = pulling ? 1 : 0.3f;
    for (const Vec3& pipe :
         {Vec3(85, 1.5f, 1), Vec3(190, 2.5f, 0.8f), Vec3(430, 3, 0.7f * rasp), Vec3(1050, 2, 0.6f * rasp)}) {
      std::vector<float> voice = pulses;
      Resonate(voice, pipe.x, pipe.y);
      for (size_t i = 0; i < samples.size(); ++i) samples[i] += voice[i] * pipe.z;
    }
    // Levelling first fixes how hard tanh bends the wave: peaks of 0.9 go in as 1.98 when pulling,
    // which flattens them, but as 0.9 when coasting.
    Normalize(samples);
    for (float& sample : samples) sample = std::tanh(sample * (pulling ? 2.2f : 1));
  });
}

AudioClipPtr Squeal() {
  return Clip("Squeal", 1, [](std::span<float> samples) {
    Random random(2);
    for (float& sample : samples) sample = random.Range(-1.f, 1.f);
    Resonate(samples, 1100, 6);
    Normalize(samples);
    for (size_t i = 0; i < samples.size(); ++i) {
      const float turn = kTurn * i / samples.size();
      // Each multiple of the turn is a whole number, so the wave closes on itself. The wobbles
      // bend the 880 Hz tone by at most 21 + 27.6 + 36.6, about 85 Hz.
      const float phase = 880 * turn + 3 * std::sin(7 * turn) + 1.2f * std::sin(23 * turn) + 0.6f * std::sin(61 * turn);
      samples[i] += (0.45f + 0.12f * std::sin(11 * turn)) * (std::sin(phase) + 0.35f * std::sin(2 * phase));
    }
  });
}

AudioClipPtr Backfire() {
  return Clip("Backfire", 0.25f, [](std::span<float> samples) {
    Random random(3);
    // The burst has all but died out by halfway; the rest is left for the resonance to ring in.
    for (size_t i = 0; i < samples.size() / 2; ++i)
      samples[i] = random.Range(-1.f, 1.f) * std::exp(-24.f * i / samples.size());
    Resonate(samples, 170, 1.5f);
  });
}

AudioSource& AddLoop(GameObject& object, AudioClipPtr clip) {
  return object.AddWith<AudioSource>([&](AudioSource& source) {
    source.clip = clip;
    source.volume = 0;
    source.loop = source.playOnEnable = source.spatial = true;
    source.minDistance = 9;
  });
}

}  // namespace

void VehicleSound::Start() {
  car = Object().Get<VehicleController>();
  if (!car) return SetEnabled(false);
  GameObject& voice = Object().AddChild("Sounds");
  // Torque stands in for engine size: 300 gives six cylinders.
  const int cylinders = car->engine.maxTorque < 280 ? 4 : car->engine.maxTorque < 460 ? 6 : 8;
  pulling = AddLoop(voice, Engine(cylinders, true));
  coasting = AddLoop(voice, Engine(cylinders, false));
  squeal = AddLoop(voice, Squeal());
  wind = AddLoop(voice, Noise("Wind", 260, 0.8f));
  whistle = AddLoop(voice, Noise("Turbo", 3200, 40));
  hiss = AddLoop(voice, Noise("Boost", 1500, 0.9f));
}

void VehicleSound::Update() {
  if (!car) return;
  const Drivetrain& drivetrain = car->drivetrain;
  const float revs = drivetrain.rpm / car->engine.maxRpm, follow = Damping(14, Time::Delta());
  // A gear change aims the load at 0, so the engine slides into its coasting sound until the gear
  // is in.
  load = Lerp(load, drivetrain.changingGear ? 0 : car->applied.throttle * drivetrain.fuelInput, follow);
  const float loudness = InverseLerp(200, 800, drivetrain.rpm) * Lerp(0.35f, 0.6f, revs);
  // Pitch is 1 at 3000 rpm but climbs more slowly than the revs: 6000 rpm gives 1.85, and the
  // floor is about 0.28.
  pulling->pitch = coasting->pitch = std::max(drivetrain.rpm / kRecordedRpm, 0.15f) * 0.85f + 0.15f;
  pulling->volume = loudness * load;
  coasting->volume = loudness * (1 - load) * 0.75f;

  float rubbing = 0;
  for (const Ref<WheelCollider>& wheel : car->allWheelColliders)
    if (wheel && wheel->IsGrounded()) rubbing = std::max(rubbing, wheel->GroundHit()->skidSpeed);
  skid = Lerp(skid, InverseLerp(0.6f, 9, rubbing), follow);
  // The root makes light skids audible early, with a quarter skid at half volume; the last factor
  // fades out the faintest rubbing.
  squeal->volume = 0.34f * std::sqrt(skid) * InverseLerp(0, 0.05f, skid);
  squeal->pitch = Lerp(1.08f, 0.88f, skid);

  wind->volume = 0.4f * InverseLerp(15, 260, car->Speed());
  wind->pitch = Lerp(0.7f, 1.8f, car->Speed() / 300);
  whistle->volume = 0.07f * drivetrain.turboBoost;
  whistle->pitch = 0.6f + 0.5f * drivetrain.turboBoost + 0.3f * revs;
  // The source's own volume holds the smoothed value between frames, so setting it elsewhere would
  // disturb the fade.
  hiss->volume = Lerp(hiss->volume, drivetrain.boosting ? 0.3f : 0, follow);

  const bool backfiring = drivetrain.backfiring && car->engine.useExhaustFlame;
  // The exchange comes first so that it runs every frame; behind the other test it would miss the
  // end of a backfire and silence later ones.
  if (!std::exchange(wasBackfiring, backfiring) && backfiring) Audio::PlayAt(Backfire(), Object().Position(), 0.5f);
}

}  // namespace carbox
