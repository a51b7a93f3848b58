#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/fwd.h"
#include "engine/ui/pointer.h"

namespace carbox {

/// The throttle pedal. With the realistic option on, the higher up it is pressed, the more throttle it gives.
class GasSilder : public Component, public ui::PressHandler, public ui::DragHandler {
 public:
  Ref<ui::RectTransform> rect;
  Ref<ui::RectTransform> pressPoint;  ///< follows the finger; anchored to the middle of `rect`
  Ref<ui::Image> barImage;
  Ref<ui::TouchButton> touchButton;  ///< feeds the throttle action that this scales
  bool isTouch = false;
  float gasPer = 0;

  /// The one made last.
  static GasSilder* Instance();
  /// The stored realistic option.
  static bool SilderOpen();
  static void SetSilderOpen(bool value);
  /// The share of the throttle that reaches the car: all of it when there is no slider.
  static float GasPer();

  void Awake() override;
  void Update() override;
  void OnDisable() override { isTouch = false; }

  void OnPointerDown(const ui::PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const ui::PointerEvent& event) override;
  void OnPointerUp(const ui::PointerEvent&) override { isTouch = false; }
};

/// Feeds the pedal axis from a value instead of from a control.
class GasSilderCustom : public Component {
 public:
  int playerId = 0;
  float inputValue = 0;

  void Update() override;
  void OnDisable() override;
};

}  // namespace carbox
