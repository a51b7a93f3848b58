/*
 * Builds flat lines from corner points and measures, cuts, shifts and joins them. The constructor
 * stores each kept point with its distance from the start, and At, Nearest and Slice work in those
 * distances. Operations that change a line build a new one through the constructor, so its minimum
 * spacing holds for their results too. RoundedLine collects the arcs of RoundedCorner into one
 * line.
 */
#include "world/roads/polyline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace carbox {
namespace {
constexpr float kSamePoint = 0.01f;  ///< metres
constexpr float kParallel = 0.02f;   ///< the sine of the angle below which two lines count as parallel
}  // namespace

// The arguments are swapped from the usual order so that yaw 0 points along the second axis and 90
// along the first.
float YawOf(Vec2 direction) { return glm::degrees(std::atan2(direction.x, direction.y)); }

Vec2 DirectionOfYaw(float yaw) { return {std::sin(glm::radians(yaw)), std::cos(glm::radians(yaw))}; }

Polyline::Polyline(const std::vector<Vec2>& corners) {
  for (Vec2 corner : corners) {
    const float step = points.empty() ? 0 : glm::distance(points.back(), corner);
    // Dropping near-duplicates leaves no piece of zero length, which Nearest and the normalizing
    // elsewhere rely on. Corners (0,0), (0,3), (0,3.005) and (4,3) leave three points, at
    // distances 0, 3 and 7.
    if (!points.empty() && step < kSamePoint) continue;
    distances.push_back(Length() + step);
    points.push_back(corner);
  }
}

LinePoint Polyline::At(float along) const {
  if (points.size() < 2) return {.position = points.empty() ? Vec2(0) : points[0]};
  along = std::clamp(along, 0.f, Length());
  // Leaving the first and last distances out of the search keeps `end` a valid piece end, even at
  // the full length. Exactly on a corner, the piece after it is chosen.
  const size_t end = std::upper_bound(distances.begin() + 1, distances.end() - 1, along) - distances.begin();
  const Vec2 direction = glm::normalize(points[end] - points[end - 1]);
  return {points[end - 1] + direction * (along - distances[end - 1]), direction, along};
}

LinePoint Polyline::Nearest(Vec2 point) const {
  LinePoint nearest = Start();
  float least = std::numeric_limits<float>::max();
  for (size_t i = 1; i < points.size(); ++i) {
    const float length = distances[i] - distances[i - 1];
    const Vec2 direction = (points[i] - points[i - 1]) / length;
    const float into = std::clamp(glm::dot(point - points[i - 1], direction), 0.f, length);
    const Vec2 foot = points[i - 1] + direction * into;
    // The strict comparison keeps the earlier piece on a tie.
    if (const float distance = glm::distance(foot, point); distance < least) {
      least = distance;
      nearest = {foot, direction, distances[i - 1] + into};
    }
  }
  return nearest;
}

Polyline Polyline::Slice(float from, float to) const {
  std::vector<Vec2> kept{At(from).position};
  for (size_t i = 0; i < points.size(); ++i) {
    if (distances[i] > from && distances[i] < to) kept.push_back(points[i]);
  }
  // If `to` is not beyond `from`, both ends coincide and the constructor merges them into one
  // point.
  kept.push_back(At(std::max(from, to)).position);
  return Polyline(kept);
}

Polyline Polyline::Reversed() const { return Polyline({points.rbegin(), points.rend()}); }

Polyline Polyline::Shifted(float toTheRight) const {
  if (points.size() < 2) return *this;
  const auto normalOfPiece = [&](size_t i) { return RightOf(glm::normalize(points[i + 1] - points[i])); };
  std::vector<Vec2> shifted;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 before = normalOfPiece(i == 0 ? 0 : i - 1), after = normalOfPiece(std::min(i, points.size() - 2));
    // Lengthens the shift at a corner so that both pieces move by the full amount. Normals (1,0)
    // and (0,-1) with a shift of 2 give (2,-2). A line that doubles straight back would make the
    // divisor zero.
    shifted.push_back(points[i] + (before + after) * (toTheRight / (1 + glm::dot(before, after))));
  }
  return Polyline(shifted);
}

std::vector<LinePoint> Polyline::Spread(float spacing) const {
  // Rounds up so that no gap exceeds `spacing`, which must be positive: a length of 10 at spacing
  // 4 gives 3 gaps and 4 points, both ends included.
  const int gaps = std::max(1, static_cast<int>(std::ceil(Length() / spacing)));
  std::vector<LinePoint> spread;
  for (int i = 0; i <= gaps; ++i) spread.push_back(At(Length() * i / gaps));
  return spread;
}

// Treats both as endless lines, so the result may lie behind either point. Nearly parallel lines
// would meet far away or nowhere, so they get the midpoint.
Vec2 Meeting(const LinePoint& a, const LinePoint& b) {
  const float sine = Leftward(a.direction, b.direction);
  if (std::abs(sine) < kParallel) return (a.position + b.position) / 2.f;
  return a.position + a.direction * (Leftward(b.position - a.position, b.direction) / sine);
}

std::vector<Vec2> RoundedCorner(Vec2 corner, Vec2 in, Vec2 out, float radius, int pieces) {
  const float turn = std::atan2(Leftward(in, out), glm::dot(in, out));
  if (std::abs(turn) < kParallel || radius <= 0) return {corner};
  // The arc starts this far before the corner: 10 m for a right angle of radius 10. The straight
  // pieces must be long enough to hold the setbacks at both ends.
  const Vec2 start = corner - in * (radius * std::tan(std::abs(turn) / 2));
  // Points from the arc's centre to its start; the sign of the turn puts the centre on the inner
  // side of the bend.
  const Vec2 spoke = RightOf(in) * std::copysign(radius, turn);
  std::vector<Vec2> arc;
  for (int i = 0; i <= pieces; ++i) {
    const float angle = turn * i / pieces;
    arc.push_back(start - spoke + spoke * std::cos(angle) - RightOf(spoke) * std::sin(angle));
  }
  return arc;
}

Polyline RoundedLine(const std::vector<Vec2>& corners, float radius, bool loop) {
  constexpr float kPieceAngle = 9;  // degrees that one straight piece of a bend turns by, at most
  const size_t count = corners.size();
  std::vector<Vec2> line;
  for (size_t i = 0; i < count; ++i) {
    const bool end = !loop && (i == 0 || i + 1 == count);
    const Vec2 in = Normalized(corners[i] - corners[(i + count - 1) % count]);
    const Vec2 out = Normalized(corners[(i + 1) % count] - corners[i]);
    const auto bend =
        RoundedCorner(corners[i], in, out, end ? 0 : radius, std::ceil(Angle(in, out) / kPieceAngle - 0.01f));
    line.insert(line.end(), bend.begin(), bend.end());
  }
  // Repeats the first point so that the closing piece is part of the line.
  if (loop && count > 0) line.push_back(line.front());
  return Polyline(line);
}

Polyline Connect(const LinePoint& from, const LinePoint& to) {
  constexpr int pieces = 8;
  constexpr float handleShare = 0.39f;  // makes a right-angled turn a quarter circle
  const float handle = glm::distance(from.position, to.position) * handleShare;
  // The control points of a cubic Bézier curve; `c` lies behind the end, so the curve arrives
  // along `to.direction`. For a quarter circle of radius 10 the ends are 14.14 apart and the
  // handles about 5.5 long.
  const Vec2 a = from.position, b = a + from.direction * handle, d = to.position, c = d - to.direction * handle;
  std::vector<Vec2> curve;
  for (int i = 0; i <= pieces; ++i) {
    const float t = static_cast<float>(i) / pieces, s = 1 - t;
    curve.push_back(a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t));
  }
  return Polyline(curve);
}

}  // namespace carbox
