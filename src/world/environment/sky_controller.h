#pragma once

#include <vector>

#include "foundation/templates/singleton.h"

namespace carbox {

/// Whether it is night while the sun stands at that height.
constexpr bool IsNightAt(float sunHeight) { return !(sunHeight > 0.1f); }

/// Tells a game scene whether it is night.
class SkyController : public SingletonBehaviour<SkyController> {
 public:
  static inline bool IsNight = false;
  Ref<GameObject> controllerUI;  ///< the weather debug panel

  void StartCheck() { CheckIsNight(); }
  /// Shows or hides the debug panel.
  static void ShowUI();

  void Start() override { CheckIsNight(); }
  void Update() override { CheckIsNight(); }

 private:
  static void CheckIsNight();
};

/// The same for the menu scene.
class MenuSkyController : public SingletonBehaviour<MenuSkyController> {
 public:
  static inline bool IsNight = false;

  void Start() override { CheckIsNight(); }
  void Update() override { CheckIsNight(); }

 private:
  static void CheckIsNight();
};

/// Starts a scene in a random weather and changes it every few minutes.
class SkyWeatherController : public Component {
 public:
  enum class WeatherType { Clear, Cloud, Rain, Snow, Count };

  /// The sky's presets that have a type's name in theirs.
  struct WeatherGroup {
    WeatherType weatherType;
    std::vector<int> weatherIDList;
  };

  std::vector<WeatherGroup> weatherGroupList;
  WeatherType currentWeatherType = WeatherType::Clear;  ///< as chosen at the start
  int currentWeatherID = -1;
  float nextChangeTime = 120;  ///< s

  void InitWeatherGroup();
  /// Snow takes the place of rain in winter.
  static WeatherType GetRandomWeatherType();
  int GetRandomWeatherID(WeatherType weatherType) const;
  void StartWeather();
  void ChangeWeather();

  void Start() override { StartRoutine(Begin()); }
  void Update() override;

 private:
  Routine Begin();

  float changeTime = 0;
};

}  // namespace carbox
