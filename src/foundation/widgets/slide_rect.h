#pragma once

#include "engine/ui/slider.h"

namespace carbox {

/// Holds the place of a picture behind a box slider: it notes that the slider has moved, and draws nothing.
class SlideRect : public Component {
 public:
  bool listen = true;

  void Awake() override { slider = Object().Get<ui::BoxSlider>(); }
  void OnEnable() override {
    if (slider) slider->onValueChanged.Subscribe(*this, [this](float, float) { listen = true; });
  }
  void OnDisable() override {
    if (slider) slider->onValueChanged.Unsubscribe(*this);
  }

 private:
  Ref<ui::BoxSlider> slider;
};

}  // namespace carbox
