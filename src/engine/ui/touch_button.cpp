/*
 * Feeds a named input action from the pointer and from a mapped key or gamepad control. Pointer
 * events feed at once, while ReadKeys polls the control in the interface phase and feeds when its
 * push changes.
 */
#include "engine/ui/touch_button.h"

#include "engine/core/world.h"
#include "engine/ui/inspect.h"

namespace carbox::ui {

void TouchButton::Map(std::string toAction, Control fromControl, float fullValue) {
  action = std::move(toAction);
  control = fromControl;
  value = fullValue;
}

void TouchButton::OnEnable() { World::On(Phase::Interface).Subscribe(*this, &TouchButton::ReadKeys); }

void TouchButton::OnDisable() {
  Button::OnDisable();
  World::On(Phase::Interface).Unsubscribe(*this);
  // Cleared before the feed, so that a key still held down does not keep pushing the action.
  keyPush = 0;
  Feed();
}

void TouchButton::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  Feed();
}

void TouchButton::OnPointerUp(const PointerEvent& event) {
  Button::OnPointerUp(event);
  Feed();
}

void TouchButton::ReadKeys() {
  if (control == Control::None || !IsActiveAndEnabled()) return;
  const float asked = Input::ControlValue(control);
  // Out of reach counts as released, so a button that gets covered while its key is held lets go.
  const float push = asked > 0 && IsReachable() ? asked : 0;
  if (std::exchange(keyPush, push) == push) return;
  SetLookPressed(push > 0);
  Feed();
  if (push > 0 && Input::ControlPressed(control)) Fire();
}

bool TouchButton::IsReachable() const { return IsInteractable() && CanBePressed(Object()); }

void TouchButton::Fire() {
  // A pedal is held, not clicked: it makes no click sound.
  if (action.empty())
    Click();
  else if (IsInteractable())
    onClick();
}

void TouchButton::Feed() {
  if (!action.empty()) InputMap::Player(playerId).Feed(*this, action, value * Push(), smoothing);
}

}  // namespace carbox::ui
