#include "content/testmodes/test_modes.h"

#include "content/levels/level_catalogue.h"
#include "content/scenes/scenes.h"
#include "engine/core/scenes.h"
#include "engine/physics/physics.h"
#include "foundation/utility/layer_enum.h"

namespace carbox::content {

void RegisterTestModes() {
  RegisterDummy();
  RegisterOpponents();
  RegisterTestLevels();
  // A seated dummy rides in the car without pushing it.
  Physics::IgnoreLayerCollision(LayerEnum::Ragdoll, LayerEnum::DrivenCar);
  Physics::IgnoreLayerCollision(LayerEnum::Ragdoll, LayerEnum::DetachablePart);
  // The cage in a car's cabin holds its dummies and touches nothing else.
  for (int layer = 0; layer < 32; ++layer)
    if (layer != LayerEnum::Ragdoll) Physics::IgnoreLayerCollision(LayerEnum::DummyCage, layer);
  Scenes::Register("CrashRoomScene", [](SceneBuilder& scene) {
    AddCrashHall(scene);
    AddGameShell(scene, FindLevel("Crash_01"));
  });
  Scenes::Register("CarTestScene", [](SceneBuilder& scene) {
    AddTestStrip(scene);
    AddGameShell(scene, FindLevel("Race_01"));
  });
}

}  // namespace carbox::content
