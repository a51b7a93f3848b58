#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace carbox {

/// Points in a plane: a closed polygon in either direction, or an open line.
using Outline = std::vector<Vec2>;
/// Points in space: a ring of a loft, or the way of a tube.
using Path = std::vector<Vec3>;

enum class Ends { Open, Closed };

Outline RectOutline(Vec2 size, Vec2 center = {0, 0});
Outline EllipseOutline(Vec2 radii, int segments, Vec2 center = {0, 0});

/// Replaces each corner by a curve that starts up to `radius` before it. The ends of an open line stay.
Outline RoundCorners(const Outline& points, float radius, int segments = 3, Ends ends = Ends::Closed);
/// Moves the edges of a polygon outward by `distance`, or inward when it is negative.
Outline Grown(const Outline& polygon, float distance);
/// A curve through all of `points`, with `steps` pieces between each two.
Path SmoothPath(const Path& points, int steps, Ends ends = Ends::Open);
Outline SmoothOutline(const Outline& points, int steps, Ends ends = Ends::Open);

/// Positive when the polygon runs anticlockwise, with x to the right and y up.
float SignedArea(const Outline& polygon);
bool Encloses(const Outline& polygon, Vec2 point);
/// Three indices a triangle, turning the same way as the polygon, which may be concave but must not cross itself.
std::vector<uint32_t> Triangulate(const Outline& polygon);

/// A smooth function y(x) through its keys that never overshoots them and stays level beyond the first and the last.
class Profile {
 public:
  Profile() = default;
  explicit Profile(Outline keys);

  /// 0 for a profile without keys.
  float operator()(float x) const;

 private:
  Outline keys;
  std::vector<float> slopes;
};

}  // namespace carbox
