#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/fwd.h"

namespace carbox {

/// A banner that slides in from the side for a moment.
class TipPanel : public Component {
 public:
  /// The public canvas carries no tip banner, so this shows nothing.
  static void Show(std::string_view /*content*/, float /*delayTime*/) {}

  Ref<ui::Text> showText;
  Ref<GameObject> pane;

  /// `content` is a localisation key.
  void ToShow(std::string_view content, float backDelay);
  void ToBack();

  void Start() override { oldX = pane->LocalPosition().x; }

 private:
  Vec3 At(float x) const { return {x, pane->LocalPosition().y, 0}; }

  float oldX = -1000;  ///< where it rests
};

}  // namespace carbox
