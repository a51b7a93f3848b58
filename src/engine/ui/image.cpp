/*
 * Paints a rectangle as a shape or a picture, filled in full or in part. `Paint` works from back
 * to front: shadow, empty part, filled part, border. Partial fills and round picture corners are
 * made by cuts, which are set on the painter before the body is drawn and have to live until it
 * is.
 */
#include "engine/ui/image.h"

#include <list>

#include "engine/ui/painter.h"

namespace carbox::ui {

void Image::Paint(Painter& painter) {
  const Rect area = Transform().LocalRect();
  if (!sprite && shape.shadowWidth > 0) painter.Shadow(area, shape.radius, shape.shadowWidth, shape.shadowColor);
  if (fillAmount < 1) PaintBody(painter, area, {emptyColor, emptyColor});
  if (fillAmount > 0) PaintFilled(painter, area, {color * gradient.from, color * gradient.to, gradient.horizontal});
  if (!sprite && shape.borderWidth > 0 && !shape.hollow)
    painter.Outline(area, shape.radius, shape.borderWidth, {shape.borderColor, shape.borderColor});
}

void Image::PaintBody(Painter& painter, const Rect& area, const Gradient& colors) const {
  if (colors.from.a <= 0 && colors.to.a <= 0) return;
  if (sprite && slice > 0)
    painter.SlicedPicture(area, sprite, slice, colors);
  else if (sprite)
    PaintPicture(painter, area, colors);
  else if (shape.hollow)
    painter.Outline(area, shape.radius, shape.borderWidth, colors);
  else
    painter.Box(area, shape.radius, colors);
}

void Image::PaintPicture(Painter& painter, const Rect& area, const Gradient& colors) const {
  // Round corners are cut by a few tangents each.
  constexpr int kSteps = 6;
  const float radius = std::min(shape.radius, std::min(area.Width(), area.Height()) / 2);
  // A list never moves its elements as it grows, so the cuts stay as they were made.
  std::list<Painter::Cut> cuts;
  for (int i = 0; radius > 0 && i < 4 * kSteps; ++i) {
    // Multiples of 90° are the rectangle's own sides. That leaves five tangents to a corner, 15°
    // apart.
    if (i % kSteps == 0) continue;
    const float angle = i * kPi / (2 * kSteps);
    const Vec2 outward{std::cos(angle), std::sin(angle)};
    // The point lies on the corner's arc. For 100 × 60 with radius 10, the arc at 45° has its
    // centre at (40, 20) from the middle, which puts the point at about (47.1, 27.1).
    cuts.emplace_back(painter, area.Center() + glm::sign(outward) * (area.Size() / 2.f - radius) + outward * radius,
                      -outward);
  }
  painter.Picture(area, sprite, fit, colors);
}

void Image::PaintFilled(Painter& painter, const Rect& area, const Gradient& colors) const {
  if (fillAmount >= 1) return PaintBody(painter, area, colors);

  if (fillMethod == FillMethod::Radial) {
    // A wedge of up to half a turn is the space between two cuts.
    const auto clockwiseOf = [](float turns) { return Vec2(std::cos(turns * 2 * kPi), -std::sin(turns * 2 * kPi)); };
    // An amount of 0.75 is drawn as two wedges, from 0 to 0.5 and from 0.5 to 0.75.
    for (int half = 0; static_cast<float>(half) * 0.5f < fillAmount; ++half) {
      const float start = static_cast<float>(half) * 0.5f;
      const Painter::Cut from(painter, area.Center(), clockwiseOf(start));
      const Painter::Cut to(painter, area.Center(), -clockwiseOf(std::min(fillAmount, start + 0.5f)));
      PaintBody(painter, area, colors);
    }
    return;
  }

  const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
  Rect filled = area;
  filled.max[axis] = Lerp(area.min[axis], area.max[axis], fillAmount);
  // Set before `filled` is widened below. In a bar of 400 × 18 at 0.01, the box becomes 18 long to
  // keep its rounding, and the cut trims it to 4.
  const Painter::Cut cut(painter, filled.max, axis == 0 ? Vec2(-1, 0) : Vec2(0, -1));
  // A plain bar keeps its rounded end.
  filled.max[axis] = std::max(filled.max[axis], area.min[axis] + std::min(area.Width(), area.Height()));
  // Pictures and outlines keep the whole area, so the cut hides a part of them rather than
  // squeezing them.
  PaintBody(painter, sprite || shape.hollow ? area : filled, colors);
}

}  // namespace carbox::ui
