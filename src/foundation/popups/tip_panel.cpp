/*
 * Slides a pane to x = 0 with its text set, waits, then slides it back to the x that Start
 * recorded.
 */
#include "foundation/popups/tip_panel.h"

#include "engine/animation/tween.h"
#include "engine/ui/text.h"
#include "foundation/localization/localization.h"

namespace carbox {
namespace {

constexpr float kSlideSeconds = 0.3f;

}  // namespace

void TipPanel::ToShow(std::string_view content, float backDelay) {
  showText->SetText(Localization::Get(content));
  // The wait begins once the slide in has ended, so the whole trip takes 0.3 + backDelay + 0.3
  // seconds.
  tween::LocalMove(*pane, At(0), kSlideSeconds).SetEase(Ease::OutBack).OnComplete([this, backDelay] {
    Invoke(
        backDelay, [this] { ToBack(); }, "ToBack");
  });
}

void TipPanel::ToBack() { tween::LocalMove(*pane, At(oldX), kSlideSeconds).SetEase(Ease::Linear); }

}  // namespace carbox
