#pragma once

#include "engine/core/game_object.h"

namespace carbox {

class AudioSource;
class VehicleController;

/// The voice of the car on its object: an engine that follows revs and load, tyre squeal, wind, turbo and boost.
class VehicleSound : public Component {
 public:
  void Start() override;
  void Update() override;

 private:
  Ref<VehicleController> car;
  Ref<AudioSource> pulling, coasting, squeal, wind, whistle, hiss;
  float load = 0, skid = 0;
  bool wasBackfiring = false;
};

}  // namespace carbox
