#pragma once

#include "engine/core/game_object.h"
#include "engine/math/color.h"

namespace carbox {

/// What paint and glass mirror above the horizon.
enum class Reflections { City, Studio };

/// The sky, the haze and the light that comes from all around. The defaults are a fair day.
struct Atmosphere {
  Color skyAmbient = Color::Hex(0x9DADC8);     ///< on surfaces that face up
  Color groundAmbient = Color::Hex(0x77716A);  ///< on those that face down

  Color zenith = Color::Hex(0x3C7BD8);
  Color horizon = Color::Hex(0xC4DEF5);
  Color ground = Color::Hex(0x5A5C60);  ///< what reflections show below the horizon

  bool fog = true;
  Color fogColor = Color::Hex(0xCBDDEE);  ///< the sky fades to it at the horizon too
  float fogStart = 40;                    ///< m
  float fogEnd = 600;                     ///< m; nothing shows beyond it, so it makes a good far clip

  Vec3 sunDirection;  ///< towards the disc; zero follows the directional light
  Color sunColor = Color::Hex(0xFFF1D0);
  Vec3 moonDirection{-0.4f, 0.5f, 0.77f};
  float stars = 0;  ///< 0..1; the moon shows with them

  float cloudCover = 0.42f;  ///< 0..1
  Color cloudColor = kWhite;
  Color cloudShade = Color::Hex(0xB4C2D8);
  Vec2 cloudDrift{0.003f, 0.001f};  ///< repeats of the cloud pattern a second

  float night = 0;  ///< 0..1; turns up the materials that have `_NightOnly`
  Reflections reflections = Reflections::City;

  /// Dark walls and bright softboxes, for a showroom.
  static Atmosphere Studio();
};

/// Switches change half way.
Atmosphere Lerp(const Atmosphere& from, const Atmosphere& to, float t);

/// Gives its scene an atmosphere. The one enabled last holds.
class Environment : public Component {
 public:
  explicit Environment(const Atmosphere& atmosphere = {}) : atmosphere(atmosphere) {}

  /// The default one when no environment is enabled.
  static const Atmosphere& Current();

  void OnEnable() override;
  void OnDisable() override;

  Atmosphere atmosphere;
};

}  // namespace carbox
