#pragma once

#include "engine/render/light.h"
#include "foundation/templates/listed_behaviour.h"

namespace carbox {

/// Lets the light beside it cast shadows while the stored setting allows them.
class LightShadowController : public ListedBehaviour<LightShadowController> {
 public:
  LightShadows lightShadows = LightShadows::Soft;

  static bool ShadowOpen();
  /// Takes effect on every light at once.
  static void SetShadowOpen(bool open);
  static void ReflashAll();
  void Reflash();

  void Start() override { Reflash(); }
};

/// Dims the lens flare beside it with its distance from a viewer.
class FlareDistanceController : public Component {
 public:
  float baseBrightness = 13;  ///< at 1 m
  float maxBrightness = 0.7f;

  void ReflashBrightness(float dis);
};

/// Marks a group of crossroad lights with the shape of their junction.
class LightManager : public Component {
 public:
  bool TCrossroad = false;
  bool standardCrossroad = false;
};

}  // namespace carbox
