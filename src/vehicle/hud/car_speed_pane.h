#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/fwd.h"

namespace carbox {

/// The HUD's dial. A scene has one for playing alone and one for online rooms, and the wrong one hides itself.
class CarSpeedPane : public Component {
 public:
  bool isOnline = false;
  Ref<ui::Text> speedText, gearText;
  Ref<ui::Image> boostBar;
  Ref<GameObject> RPMNeedle;
  Ref<ui::CanvasGroup> group;  ///< fades the dial out in the first-person view, whose dashboard reads the same
  Ref<ui::MiniMap> map;  ///< follows the player's car whenever it has nothing else to follow
  float RPMNeedleScale = 25;    ///< rpm for each degree
  float RPMNeedleRotation = 0;  ///< degrees clockwise

  void Start() override;
  void LateUpdate() override;
};

}  // namespace carbox
