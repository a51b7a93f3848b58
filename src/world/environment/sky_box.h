#pragma once

#include "engine/render/environment.h"

namespace carbox {

/// Gives its scene one of the sky templates "Prefabs/SkyBox/SkyBox0", "…1" and so on, drawn at random.
class SkyBoxCreater : public Component {
 public:
  int skyBoxCount = 1;

  void CreateRandom();
  void Awake() override { CreateRandom(); }
};

/// Gives its scene a fixed sky.
class SkyBoxChanger : public Component {
 public:
  Atmosphere skyBoxMaterial;

  void Start() override { Object().GetOrAdd<Environment>().atmosphere = skyBoxMaterial; }
};

}  // namespace carbox
