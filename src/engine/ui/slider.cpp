/*
 * Turns a place in the handle's parent into a value, and the value into anchors for the handle and
 * fill. Presses and drags both end in `SetValue`, which raises the event only if
 * `SetValueSilently` stored something different.
 */
#include "engine/ui/slider.h"

namespace carbox::ui {
namespace {

/// Where the pointer is in the rectangle that the handle travels over.
Vec2 PointerFraction(const Selectable& slider, const Ref<RectTransform>& handle, const PointerEvent& event) {
  return (handle ? RectOf(*handle->Object().Parent()) : slider.Transform()).ScreenToFraction(event.position);
}

}  // namespace

float Slider::Stepped(float wanted) const {
  if (step <= 0) return wanted;
  // In double, so that 350 steps of 0.01 come to the float nearest 3.5 rather than one below it.
  return static_cast<float>(std::round(double{wanted} / step) * double{step});
}

void Slider::SetValue(float wanted) {
  const float before = value;
  SetValueSilently(wanted);
  if (value != before) onValueChanged(value);
}

void Slider::SetValueSilently(float wanted) {
  // Clamping comes last, so rounding cannot leave the range: from 0 to 5 in steps of 2, 5 rounds
  // to 6 and returns to 5. NaN keeps the old value.
  if (!std::isnan(wanted)) value = Clamp(Stepped(wanted), min, max);
  const float t = InverseLerp(min, max, value);
  if (fill) fill->SetAnchors(Vec2(0), vertical ? Vec2(1, t) : Vec2(t, 1));
  const Vec2 point = vertical ? Vec2(0.5f, t) : Vec2(t, 0.5f);
  if (handle) handle->SetAnchors(point, point);
}

void Slider::SetRange(float low, float high, float stepSize) {
  min = low;
  max = high;
  step = stepSize;
  // Places the handle and fill anew even if the value itself still fits.
  SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  // Must come first: `OnDrag` does nothing until the press is recorded, which a control that is
  // not interactable never does.
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (IsPressed()) SetValue(Lerp(min, max, PointerFraction(*this, handle, event)[vertical ? 1 : 0]));
}

void BoxSlider::SetValue(Vec2 wanted) {
  const Vec2 before = value;
  SetValueSilently(wanted);
  if (value != before) onValueChanged(value.x, value.y);
}

void BoxSlider::SetValueSilently(Vec2 wanted) {
  value = {Clamp(wanted.x, min, max), Clamp(wanted.y, min, max)};
  const Vec2 point(InverseLerp(min, max, value.x), InverseLerp(min, max, value.y));
  if (handle) handle->SetAnchors(point, point);
}

void BoxSlider::SetRange(float low, float high) {
  min = low;
  max = high;
  SetValue(value);
}

void BoxSlider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void BoxSlider::OnDrag(const PointerEvent& event) {
  if (!IsPressed()) return;
  const Vec2 fraction = PointerFraction(*this, handle, event);
  // Each fraction may lie outside 0 to 1 when the pointer does; `SetValueSilently` clamps the
  // result.
  SetValue({Lerp(min, max, fraction.x), Lerp(min, max, fraction.y)});
}

}  // namespace carbox::ui
