#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace carbox {

/// A smooth curve through the children of its object, in the object's own space: each child is a control point, whose
/// up axis is the curve's up there. The curve runs through every point (Catmull-Rom), by a parameter from 0 to 1.
class Spline : public Component {
 public:
  /// The children, in order.
  std::vector<GameObject*> ControlPoints() const;
  /// Metres along the whole curve.
  float Length() const;
  /// At a parameter in 0..1, clamped.
  Vec3 Position(float t) const;
  Vec3 Tangent(float t) const;
  Vec3 Up(float t) const;

 private:
  /// The control points' local positions, and the segment and fraction of a parameter.
  std::vector<Vec3> Points() const;
  static void Locate(float t, int segments, int& segment, float& fraction);
};

}  // namespace carbox
