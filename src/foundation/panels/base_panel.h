#pragma once

#include "engine/animation/tween.h"
#include "engine/core/game_object.h"
#include "engine/ui/fwd.h"

namespace carbox {

/// A panel of a game scene, which fades in and out in real time. A fade cancels the one before it, action and all.
class BasePanel : public Component {
 public:
  /// The panel is active, but unseen, during the delay.
  virtual void Show(float delayTime = 0, Action action = {});
  /// Deactivates the panel after the fade only with `finishClose`.
  virtual void Hide(bool finishClose = true, Action action = {});

  float Alpha() const;
  /// What cannot be seen cannot be pressed.
  void SetAlpha(float alpha);

 private:
  ui::CanvasGroup& canvasGroup() const;
  Tween& FadeTo(float alpha);

  Tween canvasTweener;
};

}  // namespace carbox
