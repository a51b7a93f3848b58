#pragma once

#include "content/garage/garage.h"
#include "engine/core/scenes.h"
#include "engine/physics/collider.h"

namespace carbox {

/// Registers the game's catalogue and car managers, then loads "Yard": flat ground with the drive camera, and no car
/// yet. `more` adds to the scene. The yard is ready after a couple of frames.
inline void LoadGarageYard(SceneBuilder::Builder more = {}) {
  content::RegisterGarage();
  Scenes::Register("Yard", [more = std::move(more)](SceneBuilder& scene) {
    content::AddPlayerRig(scene);
    scene.Add("Ground").Add<BoxCollider>(Vec3(400, 2, 400), Vec3(0, -1, 0));
    if (more) more(scene);
  });
  Scenes::Load("Yard");
}

}  // namespace carbox
