/*
 * Keeps a control's hover and press state and works out its fade from the clock whenever asked,
 * with no update each frame. `BeginFade` must run before a flag changes, because it stores the
 * highlight of the old state as the new start.
 */
#include "engine/ui/selectable.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/theme.h"

namespace carbox::ui {

bool Selectable::IsInteractable() const {
  for (const GameObject* each = &Object(); each; each = each->Parent())
    if (const auto* group = each->Get<CanvasGroup>(); group && group->Enabled() && !group->interactable) return false;
  return interactable;
}

float Selectable::Highlight() const {
  if (!interactable) return 0;
  const float target = pressed || looksPressed ? -1.f : hovered ? 1.f : 0.f;
  return Lerp(fadeStart, target, static_cast<float>(Time::RealNow() - changeTime) / theme::kStateFadeSeconds);
}

void Selectable::OnDisable() {
  // Exit and release are not sent to a disabled control, so these flags would otherwise stay set.
  hovered = pressed = looksPressed = false;
  fadeStart = 0;
}

void Selectable::Click() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  Clicked()();
  OnClicked();
}

void Selectable::SetLookPressed(bool value) {
  if (value != looksPressed) BeginFade();
  looksPressed = value;
}

void Selectable::SetState(bool nowHovered, bool nowPressed) {
  BeginFade();
  hovered = nowHovered;
  pressed = nowPressed;
}

void Selectable::BeginFade() {
  fadeStart = Highlight();
  changeTime = Time::RealNow();
}

}  // namespace carbox::ui
