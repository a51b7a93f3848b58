#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/pointer.h"

namespace carbox {

/// The on-screen steering wheel: put it on an image of one that stops the pointer, and it turns that image. It is
/// dragged round its centre; while it is let go the steering keys and the stick turn it.
class SteeringWheel : public Component, public ui::PressHandler {
 public:
  float maxAngle = 180;    ///< degrees either way
  float resetSpeed = 720;  ///< degrees a second back to the centre

  /// -1..1, positive to the right.
  float Input() const { return Clamp(angle / std::max(maxAngle, 1.f), -1, 1); }

  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const ui::PointerEvent& event) override;
  void OnPointerUp(const ui::PointerEvent&) override { held = false; }

 private:
  /// Degrees clockwise from straight up.
  float BearingOf(Vec2 screenPoint) const;

  float angle = 0, lastBearing = 0;
  bool held = false;
};

}  // namespace carbox
