#pragma once

#include "engine/core/game_object.h"
#include "engine/math/color.h"

namespace carbox {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

/// Shines along its object's forward axis, or all around. The brightest directional light is the sun, and only it casts
/// shadows. Point and spot lights cost on every pixel of each renderer that they reach, and only the four that matter
/// most to a renderer count: keep them for headlights and the like, and draw street lamps as glows.
class Light : public Component {
 public:
  explicit Light(LightType type = LightType::Point) : type(type) {}

  void OnEnable() override;
  void OnDisable() override;

  LightType type;
  Color color = kWhite;
  float intensity = 1;
  float range = 10;      ///< m
  float spotAngle = 60;  ///< degrees, across the whole cone
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1;
  float shadowDistance = 60;  ///< m; how far ahead of the camera shadows reach. Less is sharper.
};

}  // namespace carbox
