/*
 * Drives one number, presence, from 0 (away) to 1 (in place) and derives alpha and position from
 * it. Animate ends the running tween first, so a reversal starts from wherever the page has got
 * to.
 */
#include "engine/ui/menu_view.h"

#include "engine/ui/canvas.h"

namespace carbox::ui {

void MenuView::Show() {
  if (!Object().ActiveSelf()) SetPresence(0);
  Animate(1, showSeconds);
  Object().SetActive(true);
}

void MenuView::Hide() {
  if (!Object().ActiveSelf()) return HideAtOnce();
  Animate(0, hideSeconds);
  animation.OnComplete([this] { HideAtOnce(); });
}

void MenuView::ShowAtOnce() {
  Animate(1, 0);
  Object().SetActive(true);
}

void MenuView::HideAtOnce() {
  Animate(1, 0);  // left whole, for anyone who simply activates it
  Object().SetActive(false);
}

void MenuView::Animate(float target, float seconds) {
  animation.Kill();
  leaving = target == 0;
  Object().GetOrAdd<CanvasGroup>().blocksRaycasts = !leaving;
  if (seconds <= 0 && !leaving) return SetPresence(target);
  animation = tween::Value(*this, presence, target, seconds, [this](float value) { SetPresence(value); });
  animation.SetEase(Ease::OutCubic).Unscaled();
}

void MenuView::SetPresence(float value) {
  // Moves by the difference, so no resting place is stored: going from 0 to 1 with a slide of -28
  // raises the page by 28.
  Transform().SetAnchoredPosition(Transform().AnchoredPosition() + slide * (presence - value));
  presence = value;
  Object().GetOrAdd<CanvasGroup>().alpha = value;
}

}  // namespace carbox::ui
