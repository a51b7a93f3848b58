#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"

namespace carbox {

/// The colours of a clear sky while the sun stands at one height.
struct SkyColors {
  float sunHeight = 0;  ///< the sine of its elevation
  Color zenith, horizon, fog, skyAmbient, groundAmbient, cloud, cloudShade;
  Color light;  ///< of the sun, or of the moon once the sun has set

  void Fields(auto& field) {
    field.Required("sunHeight", sunHeight);
    field.Required("zenith", zenith);
    field.Required("horizon", horizon);
    field.Required("fog", fog);
    field.Required("skyAmbient", skyAmbient);
    field.Required("groundAmbient", groundAmbient);
    field.Required("cloud", cloud);
    field.Required("cloudShade", cloudShade);
    field.Required("light", light);
  }
};

/// One kind of weather. Its numbers are in 0..1 unless they have a unit.
struct WeatherPreset {
  std::string name;
  float cloudCover = 0;
  float gloom = 0;          ///< how grey the sky and how weak the sun
  float visibility = 1500;  ///< m
  float rain = 0, snow = 0;

  void Fields(auto& field) {
    field.Required("name", name);
    field("cloudCover", cloudCover);
    field("gloom", gloom);
    field("visibility", visibility);
    field("rain", rain);
    field("snow", snow);
  }
};

/// All that a designer sets about a sky.
struct SkyProfile {
  float dayMinutes = 24;  ///< of play, for a whole day and night
  float startHour = 10;
  float transitionSeconds = 20;   ///< from one weather to the next
  std::vector<SkyColors> colors;  ///< by rising height of the sun; at least one
  std::vector<WeatherPreset> weathers;

  void Fields(auto& field) {
    field("dayMinutes", dayMinutes);
    field("startHour", startHour);
    field("transitionSeconds", transitionSeconds);
    field.Required("colors", colors);
    field.Required("weathers", weathers);
  }
};

}  // namespace carbox
