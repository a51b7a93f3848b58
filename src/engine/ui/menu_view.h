#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/rect_transform.h"

namespace carbox::ui {

/// Fades and slides a page in and out, in real time. A hidden page is inactive, so none of its components has woken
/// before it is first shown; all of this may be called before then.
class MenuView : public Element {
 public:
  float showSeconds = 0.25f, hideSeconds = 0.14f;
  Vec2 slide{0, -28};  ///< where the page comes from, relative to its place

  void Show();
  /// The page lets the pointer through while it fades.
  void Hide();
  void ShowAtOnce();
  void HideAtOnce();

  /// Whether the animation is running, not whether the page can be seen.
  bool IsShowing() const { return animation.IsPlaying() && !leaving; }
  bool IsHiding() const { return animation.IsPlaying() && leaving; }
  bool IsVisible() const { return Object().ActiveSelf() && !IsHiding(); }

 private:
  void Animate(float target, float seconds);
  void SetPresence(float value);

  Tween animation;
  float presence = 1;
  bool leaving = false;
};

}  // namespace carbox::ui
