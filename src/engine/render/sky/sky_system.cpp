/*
 * Derives the whole look of the sky from two values, the hour and the blend between two weathers.
 * Update advances both, and Apply then recomputes the atmosphere, the light and the particle rates
 * from scratch, so a change to `hour` from outside needs no further call. LateUpdate only moves
 * the rain and snow to the main camera. AddTo must have filled in the children before Awake runs,
 * because Awake calls Apply, which uses them.
 */
#include "engine/render/sky/sky_system.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"

namespace carbox {
namespace {

// At full strength. The particle limits of 700 have to keep up with these: 900 drops living up to
// 0.7 s make 630, and 260 flakes living about 2.5 s make 650.
constexpr float kDropsPerSecond = 900, kFlakesPerSecond = 260;
// The moon keeps this one place. It is used without normalizing, so its length should stay close
// to 1.
constexpr Vec3 kToMoon{-0.45f, 0.62f, -0.64f};

Ref<SkySystem> current;

/// East at dawn, south at noon and west at dusk; raised so that the day is longer than the night.
Vec3 SunDirection(float hour) {
  // Hour 6 gives angle 0 and hour 12 a quarter turn. The 0.26 lifts the path: height is 0 where
  // the sine is -0.36, at about 4:35 and 19:25, so the sun is up for nearly 15 hours.
  const float angle = (hour - 6) / 12 * kPi;
  return Normalized(Vec3(std::cos(angle), 0.72f * std::sin(angle) + 0.26f, -0.62f * std::sin(angle) - 0.1f));
}

/// Reads one colour of the profile at a height of the sun.
Color ColorAt(const std::vector<SkyColors>& keys, float sunHeight, Color SkyColors::*which) {
  if (keys.empty()) return kWhite;
  // Finds the first key at or above the height, or else the last key. With keys at -0.1, 0.2 and
  // 0.8, a height of 0.5 stops at the third and blends halfway from the second.
  size_t upper = 0;
  while (upper + 1 < keys.size() && keys[upper].sunHeight < sunHeight) ++upper;
  const SkyColors &low = keys[upper == 0 ? 0 : upper - 1], &high = keys[upper];
  return Lerp(low.*which, high.*which, InverseLerp(low.sunHeight, high.sunHeight, sunHeight));
}

/// Drains a colour towards a cool grey of `brightness` times its own.
Color Greyed(Color color, float gloom, float brightness) {
  const float level = (0.3f * color.r + 0.55f * color.g + 0.15f * color.b) * brightness;
  return Lerp(color, Color{0.93f, 1, 1.09f} * level, gloom);
}

// The rate starts at 0 because Apply sets it from the weather.
ParticleSettings RainSettings() {
  constexpr Color kDrop{0.85f, 0.92f, 1, 0.5f};
  return {.rate = 0,
          .maxParticles = 700,
          .box = {26, 4, 26},
          .spread = 2,
          .direction = Normalized(Vec3(0.12f, -1, 0)),
          .speed = {15, 19},
          .lifetime = {0.6f, 0.7f},
          .size = {0.03f, 0.045f},
          .stretch = 0.05f,
          .startColor = kDrop,
          .endColor = kDrop};
}

ParticleSettings SnowSettings() {
  return {.rate = 0,
          .maxParticles = 700,
          .box = {30, 10, 30},
          .spread = 25,
          .direction = -kUp,
          .speed = {1.6f, 2.6f},
          .lifetime = {2.2f, 2.8f},
          .size = {0.1f, 0.2f},
          .endColor = kWhite.WithAlpha(0.7f),
          .fadeIn = 0.1f};
}

}  // namespace

SkySystem& SkySystem::AddTo(GameObject& root, SkyProfile profile) {
  return root.AddWith<SkySystem>([&](SkySystem& sky) {
    sky.hour = profile.startHour;
    // Copied before the profile is moved from, which would leave no weathers to read.
    if (!profile.weathers.empty()) sky.after = profile.weathers.front();
    sky.profile = std::move(profile);
    sky.sun = root.AddChild("Sun");
    sky.light = root.AddChild("Light").Add<Light>(LightType::Directional);
    sky.environment = root.Add<Environment>();
    sky.rain = root.AddChild("Rain").Add<ParticleSystem>(RainSettings());
    sky.snow = root.AddChild("Snow").Add<ParticleSystem>(SnowSettings());
  });
}

SkySystem* SkySystem::Current() { return current.Get(); }

WeatherPreset SkySystem::Weather() const {
  const auto blend = [&](float WeatherPreset::*which) {
    return Lerp(before.*which, after.*which, SmoothStep(transition));
  };
  return {after.name,
          blend(&WeatherPreset::cloudCover),
          blend(&WeatherPreset::gloom),
          blend(&WeatherPreset::visibility),
          blend(&WeatherPreset::rain),
          blend(&WeatherPreset::snow)};
}

void SkySystem::ChangeWeather(int preset) {
  if (preset < 0 || preset >= std::ssize(Presets())) return;
  // Must come before `after` changes, since Weather reads it. A change that interrupts another
  // thus starts from the blend on show: halfway from cover 0 to 1, it starts at 0.5 without a
  // jump.
  before = Weather();
  after = Presets()[preset];
  transition = 0;
}

void SkySystem::SetWeatherAtOnce(int preset) {
  ChangeWeather(preset);
  transition = 1;
}

void SkySystem::Awake() {
  current = this;
  Apply();
}

void SkySystem::Update() {
  // With 24 minutes to a day, one hour passes each minute. A length of 0 or less stops the clock.
  if (profile.dayMinutes > 0) hour = Repeat(hour + Time::Delta() * 24 / (60 * profile.dayMinutes), 24);
  transition = Clamp01(transition + Time::Delta() / std::max(profile.transitionSeconds, 0.01f));
  Apply();
}

void SkySystem::LateUpdate() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  // What falls starts ahead of a moving camera, which would otherwise leave it behind.
  const Vec3 eye = camera->Object().Position();
  // The exchange stores this frame's eye for the next one. The lower bound on the time avoids
  // dividing by 0, and the clamp keeps a camera that jumps from throwing the emitters far away.
  const Vec3 velocity = ClampLength(Flat(eye - std::exchange(lastEye, eye)) / std::max(Time::Delta(), 1e-3f), 50);
  const Vec3 ahead = eye + Flat(camera->Object().Forward()) * 11.f;
  rain->Object().SetPosition(ahead + velocity * 0.3f + kUp * 7.f);
  snow->Object().SetPosition(ahead + velocity * 0.5f + kUp * 4.f);
  snow->emitterVelocity = velocity * 0.5f;
}

void SkySystem::Apply() {
  const WeatherPreset weather = Weather();
  const Vec3 toSun = SunDirection(hour);
  const auto color = [&](Color SkyColors::*which, float brightness) {
    return Greyed(ColorAt(profile.colors, toSun.y, which), weather.gloom, brightness);
  };
  sun->SetLocalPosition(toSun);

  Atmosphere& air = environment->atmosphere;
  air.zenith = color(&SkyColors::zenith, 1.1f);
  air.horizon = color(&SkyColors::horizon, 0.8f);
  air.fogColor = color(&SkyColors::fog, 0.8f);
  air.skyAmbient = color(&SkyColors::skyAmbient, 1.12f);
  air.groundAmbient = color(&SkyColors::groundAmbient, 1.05f);
  air.cloudColor = color(&SkyColors::cloud, 0.72f);
  air.cloudShade = color(&SkyColors::cloudShade, 0.66f);
  air.ground = air.groundAmbient * 0.72f;
  air.cloudCover = weather.cloudCover;
  air.fogStart = 0;
  air.fogEnd = weather.visibility;
  air.night = InverseLerp(0.16f, -0.04f, toSun.y);
  air.stars = InverseLerp(-0.02f, -0.2f, toSun.y) * (1 - weather.gloom);
  air.sunDirection = toSun;
  air.moonDirection = kToMoon;
  air.sunColor = color(&SkyColors::light, 1) * (InverseLerp(-0.06f, 0, toSun.y) * Square(1 - weather.gloom));

  // The light fades out at the horizon, so that nobody sees it pass from the sun to the moon.
  constexpr float kHandOver = -0.05f;
  light->Object().SetRotation(LookRotation(toSun.y > kHandOver ? -toSun : -kToMoon));
  light->color = color(&SkyColors::light, 1);
  // Measured from the hand-over height, where it is 0 and the rotation above switches. At a sun
  // height of -0.01 the distance is 0.04, which gives half strength; full gloom then leaves 30% of
  // that.
  light->intensity = InverseLerp(0, 0.08f, std::abs(toSun.y - kHandOver)) * (1 - 0.7f * weather.gloom);

  rain->settings.rate = weather.rain * kDropsPerSecond;
  snow->settings.rate = weather.snow * kFlakesPerSecond;
}

}  // namespace carbox
