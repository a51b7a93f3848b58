#pragma once

#include "engine/ui/selectable.h"

namespace carbox::ui {

/// Picks a number in a range. The handle travels over its parent's rectangle, and the fill stretches over its own.
class Slider : public Selectable, public DragHandler {
 public:
  Slider() { feedback = Feedback::Tint; }

  Event<float> onValueChanged;
  Ref<RectTransform> fill, handle;
  bool vertical = false;

  float Value() const { return value; }
  /// Clamps it and rounds it to the step. A change raises `onValueChanged`, also when code makes it, and also when a
  /// new range forces it.
  void SetValue(float wanted);
  void SetValueSilently(float wanted);
  float Min() const { return min; }
  float Max() const { return max; }
  /// With a `step`, every value is a whole multiple of it (1 for whole numbers, 0.01 for a value shown with two
  /// decimals), so that what is kept is what is shown; 0 lets the value run freely.
  void SetRange(float low, float high, float step = 0);

  void OnEnable() override { SetValueSilently(value); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  float Stepped(float wanted) const;

  float value = 0, min = 0, max = 1, step = 0;
};

/// Picks a point in a square; both coordinates share one range.
class BoxSlider : public Selectable, public DragHandler {
 public:
  BoxSlider() { feedback = Feedback::None; }

  Event<float, float> onValueChanged;
  Ref<RectTransform> handle;

  Vec2 Value() const { return value; }
  /// Clamps it. A change raises `onValueChanged`, also when code makes it, and also when a new range forces it.
  void SetValue(Vec2 wanted);
  void SetValueSilently(Vec2 wanted);
  void SetRange(float low, float high);

  void OnEnable() override { SetValueSilently(value); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  Vec2 value;
  float min = 0, max = 1;
};

}  // namespace carbox::ui
