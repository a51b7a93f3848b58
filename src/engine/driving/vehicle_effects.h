#pragma once

#include <array>

#include "engine/core/game_object.h"

namespace carbox {

class ParticleSystem;
class VehicleController;

/// Everything that a driven car gives off: it adds the engine's and the tyres' sound, and makes skid marks, tyre smoke
/// and exhaust flames. Goes beside the VehicleController.
class VehicleEffects : public Component {
 public:
  std::vector<Ref<GameObject>> exhausts;  ///< at the tail pipes, facing backward

  void Start() override;
  void Update() override;

 private:
  void MarkAndSmoke(int wheelIndex);
  void Flame();

  Ref<VehicleController> car;
  Ref<ParticleSystem> smoke, flames;
  std::array<int64_t, 4> lastMarks{-1, -1, -1, -1};
  std::array<float, 4> smokeOwed{};
  float lastThrottle = 0, backfireLeft = 0;
};

}  // namespace carbox
