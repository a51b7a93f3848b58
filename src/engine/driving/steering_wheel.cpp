/*
 * Keeps one angle, which a drag or else the steering keys and stick move, and turns the image by
 * it each frame. A press has to record its bearing first, since dragging adds up changes of
 * bearing from there.
 */
#include "engine/driving/steering_wheel.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"

namespace carbox {
namespace {

constexpr float kKeyTurnRate = 3;  // of the full angle, a second

}  // namespace

void SteeringWheel::Update() {
  if (held) {
    const float bearing = BearingOf(carbox::Input::Touch().position);
    angle = Clamp(angle + DeltaAngle(std::exchange(lastBearing, bearing), bearing), -maxAngle, maxAngle);
  } else {
    const float pushed = carbox::Input::ControlValue(Control::Right) - carbox::Input::ControlValue(Control::Left);
    // With the defaults, a full push turns the wheel at 3 × 180 = 540 degrees a second, and
    // letting go returns it at 720.
    angle =
        MoveTowards(angle, pushed * maxAngle, (pushed == 0 ? resetSpeed : kKeyTurnRate * maxAngle) * Time::RealDelta());
  }
  Object().SetLocalEulerAngles({0, 0, -angle});
}

void SteeringWheel::OnDisable() {
  held = false;
  angle = 0;
}

void SteeringWheel::OnPointerDown(const ui::PointerEvent& event) {
  held = true;
  lastBearing = BearingOf(event.position);
}

float SteeringWheel::BearingOf(Vec2 screenPoint) const {
  const Vec2 offset = screenPoint - ui::RectOf(Object()).ScreenRect().Center();
  return std::atan2(offset.x, offset.y) * kRadToDeg;
}

}  // namespace carbox
