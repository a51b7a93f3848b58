/*
 * Fades a panel through its CanvasGroup, with one tween at a time shared by Show and Hide.
 */
#include "foundation/panels/base_panel.h"

#include "engine/ui/canvas.h"

namespace carbox {

ui::CanvasGroup& BasePanel::canvasGroup() const { return Object().GetOrAdd<ui::CanvasGroup>(); }
float BasePanel::Alpha() const { return canvasGroup().alpha; }

void BasePanel::SetAlpha(float alpha) {
  ui::CanvasGroup& group = canvasGroup();
  group.alpha = alpha;
  group.interactable = group.blocksRaycasts = alpha > 0;
}

Tween& BasePanel::FadeTo(float alpha) {
  constexpr float kFadeSeconds = 0.3f;
  canvasTweener.Kill();
  // Starts from the current alpha, so a Hide that interrupts a fade at 0.4 goes from 0.4 to 0.
  canvasTweener = tween::To(
      *this, [this] { return Alpha(); }, [this](float now) { SetAlpha(now); }, alpha, kFadeSeconds);
  return canvasTweener.Unscaled();
}

void BasePanel::Show(float delayTime, Action action) {
  // Set before activation, so that the panel does not flash up at its old alpha.
  SetAlpha(0);
  Object().SetActive(true);
  FadeTo(1).Delay(delayTime).SetEase(Ease::InSine).OnComplete(std::move(action));
}

void BasePanel::Hide(bool finishClose, Action action) {
  FadeTo(0).SetEase(Ease::OutSine).OnComplete([this, finishClose, action = std::move(action)] {
    // Comes before the action, so a panel that the action shows again stays active.
    if (finishClose) Object().SetActive(false);
    if (action) action();
  });
}

}  // namespace carbox
