/*
 * Shows a timed warning by moving a deadline that Update compares with real time, so pausing
 * doesn't prolong it.
 */
#include "modes/levels/hud/game_effect_pane.h"

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "foundation/panels/game_panel.h"

namespace carbox {

GameEffectPane* GameEffectPane::Instance() {
  return GamePanel::Current() ? GamePanel::Current()->gameEffectPane.Get() : nullptr;
}

void GameEffectPane::ShowWarning(std::string_view show, float showTime) {
  if (!IsActiveAndEnabled()) return;
  warningText->SetText(show);
  hideTime = Time::RealNow() + showTime;
  // Shows the banner now instead of a frame later.
  Update();
}

void GameEffectPane::Update() { warningText->Object().Parent()->SetActive(Time::RealNow() < hideTime); }

}  // namespace carbox
