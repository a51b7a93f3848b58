#pragma once

#include "foundation/panels/base_panel.h"

namespace carbox {

class GameController;
class OverInfoPane;

/// The result of a run. Showing it stores the result and pays for it at once, before it can be seen.
class OverPanel : public BasePanel {
 public:
  Ref<OverInfoPane> overInfoPane;
  Ref<GameObject> nextButton, replayButton;

  void Show(float delayTime = 0, Action action = {}) override;
  void ReplayButton();
  void MenuButton();
  /// Back to the grid, where the following level is now open.
  void NextButton();

 private:
  void Init(const GameController& run);
  void SaveResult(const GameController& run);
};

}  // namespace carbox
