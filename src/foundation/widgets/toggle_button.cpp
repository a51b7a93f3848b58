/*
 * Keeps a button's look in step with its on or highlighted state. Setters act only on a real
 * change, then redraw; a toggle also tells its listeners.
 */
#include "foundation/widgets/toggle_button.h"

#include "engine/ui/image.h"

namespace carbox {
namespace {

/// A themed button keeps its sprite on a child, over its own plate.
ui::Image* SpriteImageOf(GameObject& button) {
  const GameObject* icon = button.FindChild("Icon");
  return (icon ? *icon : button).Get<ui::Image>();
}

}  // namespace

void ToggleButton::Awake() {
  // Found here because OnEnable and OnDisable subscribe through it.
  button = Object().Get<ui::Button>();
  UpdateUI();
}

void ToggleButton::OnEnable() {
  if (button) button->onClick.Subscribe(*this, &ToggleButton::OnClick);
}

void ToggleButton::OnDisable() {
  if (button) button->onClick.Unsubscribe(*this);
}

void ToggleButton::SetIsOn(bool value) {
  // exchange stores the new value and returns the old one, so setting the same value again
  // notifies nobody.
  if (std::exchange(isOn, value) != value) ValueChanged();
}

void ToggleButton::ValueChanged() {
  // The look is updated before listeners run, so they meet the button in its new state.
  UpdateUI();
  onClick(isOn);
}

void ToggleButton::UpdateState(const State& state) {
  // The icon may go to the child, while the colour goes to the object's own image. A state without
  // an icon keeps the current sprite.
  if (ui::Image* image = SpriteImageOf(Object()); image && state.icon) image->sprite = state.icon;
  if (auto* image = Object().Get<ui::Image>()) image->color = state.color;
}

void HighlightButton::SetHightlight(bool value) {
  if (std::exchange(hightlight, value) != value) ShowSprite();
}

void HighlightButton::ShowSprite() {
  if (ui::Image* image = SpriteImageOf(Object())) image->sprite = hightlight ? highlightSprite : normalSprite;
}

}  // namespace carbox
