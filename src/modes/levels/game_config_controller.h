#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// What a level changes about the engine, the controls and the camera at its start. Angles are degrees.
class GameConfigController : public Component {
 public:
  bool startNoEngine = false;
  bool hideController = false;
  Vec2 cameraOrbit;  ///< zero leaves the camera's own
  bool tpsRotationSet = false;
  float tpsRotationDamping = 0;
  bool orbitLimit = false;
  float minOrbitY = -20, maxOrbitY = 80;

  void Fields(auto& field) {
    field("startNoEngine", startNoEngine);
    field("hideController", hideController);
    field("cameraOrbit", cameraOrbit);
    field("tpsRotationSet", tpsRotationSet);
    field("tpsRotationDamping", tpsRotationDamping);
    field("orbitLimit", orbitLimit);
    field("minOrbitY", minOrbitY);
    field("maxOrbitY", maxOrbitY);
  }

  void Start() override;
  void Update() override;

 private:
  Routine SetUpCar();
};

}  // namespace carbox
