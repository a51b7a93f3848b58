#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace carbox::ui {

/// Two colours that an image's own is multiplied by, from top to bottom or from left to right.
struct Gradient {
  Color from, to;
  bool horizontal = false;
};

/// The outline of an image without a sprite, in canvas units.
struct Shape {
  static constexpr float kRound = 1e4f;  ///< as a radius: a circle or a pill

  float radius = 0;
  float borderWidth = 0;
  Color borderColor;
  bool hollow = false;    ///< only the border is drawn, and in the image's colour
  float shadowWidth = 0;  ///< of a soft shadow or glow around it
  Color shadowColor = kBlack;
};

/// How a sprite meets a rectangle of another shape.
enum class Fit { Contain, Cover, Stretch };
/// Which way a partly filled image fills: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// A sprite or, without one, a plain or rounded rectangle.
class Image : public Graphic {
 public:
  Sprite sprite;
  Fit fit = Fit::Contain;
  float slice =
      0;  ///< when set, a margin of this many of the sprite's own pixels keeps its size and the rest stretches
  Shape shape;
  Gradient gradient;

  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  Color emptyColor = kClear;  ///< of the whole image behind the filled part

  void Paint(Painter& painter) override;

 private:
  void PaintBody(Painter& painter, const Rect& area, const Gradient& colors) const;
  void PaintPicture(Painter& painter, const Rect& area, const Gradient& colors) const;
  void PaintFilled(Painter& painter, const Rect& area, const Gradient& colors) const;
};

}  // namespace carbox::ui
