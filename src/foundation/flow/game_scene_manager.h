#pragma once

#include "modes/levels/level_types.h"

namespace carbox {

/// The ways from one scene to another.
class GameSceneManager {
 public:
  static constexpr const char* menuScene = "MenuScene";

  static void EnterMenuScene();
  /// Takes the selected car along, and leaves after `delayTime` real seconds. Ignored while a switch is pending.
  static void EnterGameScene(SceneType sceneType, float delayTime);
  /// Takes the whole room along. Only the city and the bump arena can be played online.
  static void EnterOnlineGameScene(SceneType sceneType);
  /// Loads the active scene again, without the transition screen.
  static void ReactiveScene();
  /// True from the request for another scene until that has loaded. Whoever charges for a switch asks this first.
  static bool IsSwitching();

  /// Destroys the painting workshop.
  static void CleanupScene();
  static void CleanupMenuScene() {}
};

}  // namespace carbox
