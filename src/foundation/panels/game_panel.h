#pragma once

#include "foundation/panels/base_panel.h"

namespace carbox {

class GameEffectPane;
class GameInfoShowPane;
class StartWaitPane;

/// The HUD of a game scene.
class GamePanel : public BasePanel {
 public:
  /// The scene's HUD, or none.
  static GamePanel* Current();

  Ref<GameEffectPane> gameEffectPane;  ///< lies beside the panel, so that it does not fade with it
  Ref<GameObject> hugPane;             ///< the driving controls
  Ref<StartWaitPane> startWaitPane;
  Ref<GameInfoShowPane> infoShowPane;
  std::vector<Ref<GameObject>> testFinishHideUIList;

  void PauseButton();
  /// Shows or hides what is in the way once a test run has ended.
  void SetTestFinishUI(bool isShow);
};

}  // namespace carbox
