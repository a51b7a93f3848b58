#pragma once

#include "engine/math/shapes.h"
#include "foundation/panels/base_panel.h"

namespace carbox::ui {
class RectTransform;
}

namespace carbox {

class GameController;
class OverInfoPane;

/// The result of a run. Showing it stores the result and pays for it at once, before it can be seen.
class OverPanel : public BasePanel {
 public:
  Ref<OverInfoPane> overInfoPane;
  Ref<GameObject> nextButton, replayButton;
  Ref<ui::RectTransform> pane;  ///< the part that covers the view

  void Show(float delayTime = 0, Action action = {}) override;
  /// Keeps the circled car in the room that the pane leaves, once the panel can be seen.
  void LateUpdate() override;
  void ReplayButton();
  void MenuButton();
  /// Back to the grid, where the following level is now open.
  void NextButton();

 private:
  void Init(const GameController& run);
  void SaveResult(const GameController& run);
};

/// The wider strip that `pane` leaves free of a screen `screenWidth` pixels wide, as shares of that width from the
/// left, lower edge first; the whole width when neither strip is a quarter of it.
Vec2 RoomBeside(const Rect& pane, float screenWidth);
/// Keeps the circling camera's car whole in the wider strip that `pane` leaves of the screen.
void KeepCircledCarBeside(const ui::RectTransform& pane);

}  // namespace carbox
