#pragma once

#include "engine/core/game_object.h"
#include "engine/render/sky/sky_profile.h"

namespace carbox {

class Environment;
class Light;
class ParticleSystem;

enum class Season { Spring, Summer, Autumn, Winter };

/// Moves the sun through the day, and colours the scene's atmosphere and light by it and by the weather. Rain and snow
/// fall around the main camera.
class SkySystem : public Component {
 public:
  /// Adds a sky to `root`, with its environment, light and particles.
  static SkySystem& AddTo(GameObject& root, SkyProfile profile);
  /// The scene's; may be none.
  static SkySystem* Current();

  float hour = 12;  ///< 0..24
  Season season = Season::Summer;

  /// An object whose local position is the unit vector towards the sun.
  GameObject& Sun() const { return *sun; }
  Light& MainLight() const { return *light; }
  const std::vector<WeatherPreset>& Presets() const { return profile.weathers; }
  /// The weather as it is now, which during a change lies between two presets and has the name of the second.
  WeatherPreset Weather() const;
  /// Both ignore an index that names no preset.
  void ChangeWeather(int preset);
  void SetWeatherAtOnce(int preset);

  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void Apply();

  SkyProfile profile;
  Ref<GameObject> sun;
  Ref<Light> light;
  Ref<Environment> environment;
  Ref<ParticleSystem> rain, snow;
  WeatherPreset before, after;
  float transition = 1;
  Vec3 lastEye;
};

}  // namespace carbox
