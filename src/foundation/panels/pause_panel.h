#pragma once

#include "engine/core/game_object.h"

namespace carbox {

/// The pause page of a game scene.
class PausePanel : public Component {
 public:
  static bool IsOpen();

  Ref<GameObject> replayButton;  ///< hidden in an online room

  void Show();
  void CloseButton();
  void ReplayButton();
  void MenuButton();

  void Start() override;

 private:
  /// Tells analytics that the player has left the level.
  void MenuUmengEvent();
};

}  // namespace carbox
