#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace carbox::ui {

/// How a control and everything under it show that they are hovered, pressed or disabled.
enum class Feedback { None, Tint, TintAndSqueeze };

/// The base of everything that the player presses.
class Selectable : public Element, public PressHandler {
 public:
  bool interactable = true;  ///< a control that is not is greyed, and still stops the pointer
  Feedback feedback = Feedback::TintAndSqueeze;

  /// Also asks the canvas groups above it.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed; }
  /// Fades between 0 at rest, 1 under the pointer and -1 while pressed.
  float Highlight() const;

  void OnPointerEnter(const PointerEvent&) override { SetState(true, pressed); }
  void OnPointerExit(const PointerEvent&) override { SetState(false, pressed); }
  void OnPointerDown(const PointerEvent&) override { SetState(hovered, IsInteractable()); }
  void OnPointerUp(const PointerEvent&) override { SetState(hovered, false); }
  void OnPointerClick(const PointerEvent&) override { Click(); }
  void OnDisable() override;

  /// Does what a click does, if the control is active and interactable.
  void Click();

 protected:
  virtual void OnClicked() {}
  /// Shows the control as pressed for a reason other than the pointer.
  void SetLookPressed(bool value);

 private:
  void SetState(bool nowHovered, bool nowPressed);
  void BeginFade();

  bool hovered = false, pressed = false, looksPressed = false;
  float fadeStart = 0;
  double changeTime = -1;
};

}  // namespace carbox::ui
