#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/fwd.h"

namespace carbox {

/// A flash over the whole screen, on the pop-up canvas.
class LightShakePopup : public Component {
 public:
  Ref<ui::Image> lightShake;

  /// Does nothing without the pop-up canvas.
  static void Show();
  void ToShow();
  void Hide() { Object().SetActive(false); }
};

}  // namespace carbox
