#pragma once

#include "engine/ui/node.h"

namespace carbox::ui {

class BoxSlider;
class Image;
class Slider;

/// Picks an opaque colour: a field of saturation and brightness, a hue bar and a few ready colours.
class ColorPicker : public Component {
 public:
  /// Only for the player's changes.
  Event<Color> onColorChanged;

  Color CurrentColor() const { return color; }
  /// Does not raise `onColorChanged`.
  void SetCurrentColor(Color value);

  /// The picker's widgets, bound to it; see `ColorField` for the whole.
  Node Describe();
  void OnEnable() override { SetCurrentColor(color); }

 private:
  void ReadSliders();
  void Refresh();

  Color color;
  Ref<BoxSlider> field;
  Ref<Slider> hue;
  Ref<Image> fieldImage, preview;
};

}  // namespace carbox::ui
