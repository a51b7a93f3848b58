#pragma once

namespace carbox::content {

/// The scene that the game starts in.
inline constexpr const char* kFirstScene = "LoadingScene";

/// Registers every scene, template and asset of the game with the current world.
void RegisterContent();

}  // namespace carbox::content
