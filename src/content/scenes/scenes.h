#pragma once

#include "modes/levels/level_data.h"

namespace carbox {
class GameCanvas;
class SceneBuilder;
}  // namespace carbox

namespace carbox::content {

/// The scenes of the main road: boot, transition, menu and city.
void RegisterScenes();

/// The managers and pop-ups that last for the run. Adds nothing when they are there already.
void AddLastingObjects(SceneBuilder& scene);

void BuildLoadingScene(SceneBuilder& scene);
void BuildTransitionScene(SceneBuilder& scene);
void BuildMenuScene(SceneBuilder& scene);

/// What every game scene has besides its scenery: the run loop, the player's camera, sound and the game canvas.
/// `ownLevel` is played when the scene is opened directly, unless the setting "level" names another by its id.
GameCanvas& AddGameShell(SceneBuilder& scene, LevelDataPtr ownLevel);

}  // namespace carbox::content
