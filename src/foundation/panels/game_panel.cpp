/*
 * Reaches the scene's HUD and pause panel through the GameCanvas, and does nothing where either is
 * missing.
 */
#include "foundation/panels/game_panel.h"

#include "foundation/canvas/game_canvas.h"
#include "foundation/panels/pause_panel.h"

namespace carbox {

GamePanel* GamePanel::Current() { return GameCanvas::Exists() ? GameCanvas::Instance()->gamePanel.Get() : nullptr; }

void GamePanel::PauseButton() {
  if (GameCanvas* canvas = GameCanvas::Instance(); canvas && canvas->pausePanel) canvas->pausePanel->Show();
}

// False hides the listed parts; empty entries are skipped.
void GamePanel::SetTestFinishUI(bool isShow) {
  for (const Ref<GameObject>& part : testFinishHideUIList)
    if (part) part->SetActive(isShow);
}

}  // namespace carbox
