#pragma once

namespace carbox {
class SceneBuilder;
}

namespace carbox::content {

/// The clips under "Sounds/Game/".
void RegisterSounds();
/// A game scene's sound manager and radio stations.
void AddGameSounds(SceneBuilder& scene);

}  // namespace carbox::content
