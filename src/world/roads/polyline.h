#pragma once

#include <vector>

#include "engine/math/vector.h"

/// Geometry on the city's plan, where a `Vec2` is (x, z): x runs east and z north.
namespace carbox {

inline Vec2 OnPlan(Vec3 point) { return {point.x, point.z}; }
inline Vec3 AtHeight(Vec2 point, float y = 0) { return {point.x, y, point.y}; }
inline Vec2 RightOf(Vec2 direction) { return {direction.y, -direction.x}; }
/// Positive when `b` points to the left of `a`.
inline float Leftward(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
/// The yaw in degrees that faces along `direction`, and back.
float YawOf(Vec2 direction);
Vec2 DirectionOfYaw(float yaw);

/// A place on a line and the way the line runs there.
struct LinePoint {
  Vec2 position{0};
  Vec2 direction{0, 1};
  float along = 0;  ///< metres from the line's start

  Vec2 Beside(float toTheRight) const { return position + RightOf(direction) * toTheRight; }
};

/// An open line of straight pieces, measured by the distance along it.
class Polyline {
 public:
  Polyline() = default;
  /// Points that repeat their predecessor are dropped.
  explicit Polyline(const std::vector<Vec2>& corners);

  const std::vector<Vec2>& Points() const { return points; }
  float Length() const { return distances.empty() ? 0 : distances.back(); }
  /// The distance along the line of the point with that index.
  float DistanceTo(size_t index) const { return distances[index]; }

  /// `along` is clamped to the line.
  LinePoint At(float along) const;
  LinePoint Start() const { return At(0); }
  LinePoint End() const { return At(Length()); }
  LinePoint Nearest(Vec2 point) const;

  Polyline Slice(float from, float to) const;
  Polyline Reversed() const;
  /// The parallel line, with as many points.
  Polyline Shifted(float toTheRight) const;
  /// Points evenly spread from end to end, at most `spacing` apart.
  std::vector<LinePoint> Spread(float spacing) const;

 private:
  std::vector<Vec2> points;
  std::vector<float> distances;
};

/// Where the endless lines through `a` and `b` meet; the middle between the two when they are parallel.
Vec2 Meeting(const LinePoint& a, const LinePoint& b);
/// A circular arc of `pieces` pieces that rounds `corner` between two unit directions.
std::vector<Vec2> RoundedCorner(Vec2 corner, Vec2 in, Vec2 out, float radius, int pieces);
/// The line through `corners` with each of them rounded.
Polyline RoundedLine(const std::vector<Vec2>& corners, float radius, bool loop = false);
/// A smooth curve that leaves `from` and reaches `to` in their directions.
Polyline Connect(const LinePoint& from, const LinePoint& to);

}  // namespace carbox
