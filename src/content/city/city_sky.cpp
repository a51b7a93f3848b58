/*
 * Builds the sky as one "Sky" object whose components work through it: the rain sound reads the
 * weather from the SkySystem beside it, and the headlights follow its day and night. Settings can
 * replace the profile's starting hour and pin the weather.
 */
#include "content/city/city_sky.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/driving/driving_settings.h"
#include "engine/driving/vehicle_controller.h"
#include "engine/math/random.h"
#include "engine/render/sky/sky_system.h"
#include "world/environment/day_night.h"
#include "world/environment/game_sound_manager.h"
#include "world/environment/lights.h"
#include "world/environment/sky_controller.h"

namespace carbox::content {
namespace {

/// The hiss of rain, as loud as it is heavy.
class RainSound : public AudioSource {
 public:
  RainSound() {
    // Each sample moves a quarter of the way towards fresh noise, which dulls the hiss. About one
    // sample in 500 is three times as strong and stands out as a drop.
    clip = AudioClip::Synthesize(3, [random = Random(), muffled = 0.f](float) mutable {
      const float drop = random.Chance(0.002f) ? 3 : 1;
      return muffled = Lerp(muffled, random.Range(-1.f, 1.f) * drop, 0.25f);
    });
    loop = true;
  }

  void Update() override {
    const float rain = Object().Get<SkySystem>()->Weather().rain;
    volume = rain > 0 && GameSoundManager::EnvironmentSoundOpen() ? 0.16f * rain : 0;
    // Acts only when the sound turns audible or silent, so steady rain is not restarted every
    // frame.
    if (IsPlaying() != (volume > 0)) volume > 0 ? Play() : Stop();
  }
};

/// Switches the player's headlights on at dusk and off at dawn; in between they are the driver's to switch.
class AutomaticHeadlights : public SkyDayNightChangeBase {
 public:
  void Update() override {
    SkyDayNightChangeBase::Update();
    if (car == ActiveVehicle::Player()) return;
    car = ActiveVehicle::Player();
    // A car taken over at night is lit at once instead of at the next dusk.
    if (isNight) Reflash();
  }
  void Reflash() override {
    if (car) car->lowBeamHeadLightsOn = isNight;
  }

 private:
  Ref<VehicleController> car;
};

/// Spring begins in March.
Season SeasonOf(int month) { return static_cast<Season>((month + 9) % 12 / 3); }

}  // namespace

SkySystem& AddCitySky(SceneBuilder& scene) {
  GameObject& root = scene.Add("Sky");
  SkySystem& sky = SkySystem::AddTo(root, Json::LoadAsset("sky/city.json").As<SkyProfile>());
  sky.hour = Settings::Get("sky.hour", sky.hour);
  // March gives (3 + 9) % 12 / 3 = 0, and February gives 11 / 3 = 3, the last season.
  sky.season = SeasonOf(Clock::Local().month);
  sky.MainLight().Object().Add<LightShadowController>();
  root.Add<SkyController>();
  root.Add<RainSound>();
  root.Add<AutomaticHeadlights>();

  const Json wanted = Settings::Find("sky.weather");
  // The controller is added only when no weather is named, so that it cannot replace a chosen
  // preset.
  if (wanted.IsNull()) {
    root.Add<SkyWeatherController>();
    return sky;
  }
  const auto preset = std::ranges::find(sky.Presets(), wanted.As<std::string>(), &WeatherPreset::name);
  if (preset == sky.Presets().end()) wanted.Fail("is not a weather of sky/city.json");
  sky.SetWeatherAtOnce(preset - sky.Presets().begin());
  return sky;
}

}  // namespace carbox::content
