/*
 * Builds and measures flat outlines, smooths lines in the plane or in space, cuts polygons into
 * triangles and interpolates between keys. One signed turn of three points underlies area,
 * direction and triangulation. Growing and triangulating read the direction from the signed area
 * first, so polygons may run either way. The interpolating function prepares its slopes once on
 * construction and only reads them afterwards.
 */
#include "engine/geometry/outline.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace carbox {
namespace {

// Twice the signed area of the triangle, positive when it turns anticlockwise: (0, 0), (1, 0), (0,
// 1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

template <class Point>
std::vector<Point> CatmullRom(const std::vector<Point>& points, int steps, Ends ends) {
  const int count = static_cast<int>(points.size());
  if (count < 3) return points;
  const bool closed = ends == Ends::Closed;
  // A closed line wraps around, while an open one repeats its end points as the missing
  // neighbours.
  const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  std::vector<Point> curve;
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const Point a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      // Starts at b and heads for c, with half of c - a as the slope at b. Evenly spaced values 0,
      // 1, 2, 3 give 1.5 at t = 0.5. The point at t = 1 is left to the next span, which is why an
      // open line gets its last point separately.
      curve.push_back(b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
    }
  }
  if (!closed) curve.push_back(points.back());
  return curve;
}

/// How well shaped the triangle at corner `i` of what is left of the polygon is; 0 or less when it cannot be cut off.
float EarQuality(const Outline& polygon, const std::vector<uint32_t>& left, size_t i, float direction) {
  const size_t count = left.size();
  const Vec2 a = polygon[left[(i + count - 1) % count]], b = polygon[left[i]], c = polygon[left[(i + 1) % count]];
  const float area = Turn(a, b, c) * direction;
  if (area <= 0) return 0;
  const float size = Dot(b - a, b - a) + Dot(c - b, c - b) + Dot(a - c, a - c);
  // Slightly negative and scaled to the triangle, so that points on an edge, or outside it by a
  // rounding error, still block the cut.
  const float slack = -1e-5f * size;
  for (const uint32_t other : left) {
    const Vec2 p = polygon[other];
    // Compared by place and not by index, so that a second point on the same spot as a corner does
    // not block it.
    if (p == a || p == b || p == c) continue;
    if (Turn(a, b, p) * direction >= slack && Turn(b, c, p) * direction >= slack && Turn(c, a, p) * direction >= slack)
      return 0;
  }
  // Favours compact triangles: a right angle between two sides of 1 scores 1 / 4, and a sliver
  // nearly 0.
  return area / size;
}

}  // namespace

Outline RectOutline(Vec2 size, Vec2 center) {
  const Vec2 low = center - size / 2.f, high = center + size / 2.f;
  return {low, {high.x, low.y}, high, {low.x, high.y}};
}

// Runs anticlockwise from the rightmost point and does not repeat it at the end.
Outline EllipseOutline(Vec2 radii, int segments, Vec2 center) {
  Outline points;
  for (int i = 0; i < segments; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    points.push_back(center + radii * Vec2(std::cos(angle), std::sin(angle)));
  }
  return points;
}

Outline RoundCorners(const Outline& points, float radius, int segments, Ends ends) {
  if (radius <= 0 || segments < 1) return points;
  const auto toward = [&](Vec2 corner, Vec2 neighbour) {
    const float length = Distance(corner, neighbour);
    // The cap keeps the curves at both ends of an edge apart. With a radius of 1 on an edge of
    // 1.5, the curve starts 0.72 from the corner instead of 1.
    return length > 0 ? LerpUnclamped(corner, neighbour, std::min(radius / length, 0.48f)) : corner;
  };
  Outline rounded;
  const size_t count = points.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec2 corner = points[i];
    if (ends == Ends::Open && (i == 0 || i + 1 == count)) {
      rounded.push_back(corner);
      continue;
    }
    const Vec2 from = toward(corner, points[(i + count - 1) % count]), to = toward(corner, points[(i + 1) % count]);
    // A quadratic curve pulled toward the corner without reaching it. Both ends are included, so a
    // corner becomes `segments` + 1 points and a square with 3 segments has 16.
    for (int step = 0; step <= segments; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(segments);
      rounded.push_back(LerpUnclamped(LerpUnclamped(from, corner, t), LerpUnclamped(corner, to, t), t));
    }
  }
  return rounded;
}

Outline Grown(const Outline& polygon, float distance) {
  const float outward = SignedArea(polygon) > 0 ? distance : -distance;
  const auto normal = [](Vec2 from, Vec2 to) {
    // Points to the right of the edge, which is outside an anticlockwise polygon; `outward`
    // changes sign for the other direction. A repeated point gives no normal, so only its other
    // edge moves it.
    return from == to ? Vec2(0) : Normalized(Vec2(to.y - from.y, from.x - to.x));
  };
  Outline grown;
  const size_t count = polygon.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec2 before = normal(polygon[(i + count - 1) % count], polygon[i]);
    const Vec2 after = normal(polygon[i], polygon[(i + 1) % count]);
    constexpr float sharpestMitre = 0.25f;
    // The division makes both edges move by the full distance: at a square corner the dot product
    // is 0 and the point moves by `distance` along both normals. The lower limit stops spikes,
    // holding any point within about 2.83 times the distance.
    grown.push_back(polygon[i] + (before + after) * outward / std::max(1 + Dot(before, after), sharpestMitre));
  }
  return grown;
}

Path SmoothPath(const Path& points, int steps, Ends ends) { return CatmullRom(points, steps, ends); }
Outline SmoothOutline(const Outline& points, int steps, Ends ends) { return CatmullRom(points, steps, ends); }

float SignedArea(const Outline& polygon) {
  float area = 0;
  // Fans out from the first point. Parts outside a concave polygon cancel by sign, and fewer than
  // three points give 0.
  for (size_t i = 2; i < polygon.size(); ++i) area += Turn(polygon[0], polygon[i - 1], polygon[i]);
  return area / 2;
}

bool Encloses(const Outline& polygon, Vec2 point) {
  bool inside = false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    // Counts the edges crossed to the right of the point; an odd number means inside. Testing one
    // end strictly counts a shared corner once and skips level edges, which would divide by zero.
    if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
      inside = !inside;
  }
  return inside;
}

std::vector<uint32_t> Triangulate(const Outline& polygon) {
  const float direction = SignedArea(polygon) < 0 ? -1.f : 1.f;
  std::vector<uint32_t> left(polygon.size()), triangles;
  std::iota(left.begin(), left.end(), 0u);
  while (left.size() >= 3) {
    size_t best = 0;
    float bestQuality = 0;
    // Cutting the best ear, not the first one found, keeps slivers rare. Every cut tests all
    // remaining corners against all remaining points, so the cost climbs steeply with the size of
    // the outline. A simple polygon of n points gives n - 2 triangles.
    for (size_t i = 0; i < left.size(); ++i) {
      const float quality = EarQuality(polygon, left, i, direction);
      if (quality > bestQuality) best = i, bestQuality = quality;
    }
    if (bestQuality <= 0) break;  // what is left has no area
    const size_t count = left.size();
    triangles.insert(triangles.end(), {left[(best + count - 1) % count], left[best], left[(best + 1) % count]});
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
  }
  return triangles;
}

// `slopes` takes its size from `keys`, which works because `keys` is declared first. Of keys with
// equal x just one survives, since two would make a width of zero.
Profile::Profile(Outline points) : keys(std::move(points)), slopes(keys.size()) {
  std::sort(keys.begin(), keys.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
  keys.erase(std::unique(keys.begin(), keys.end(), [](Vec2 a, Vec2 b) { return a.x == b.x; }), keys.end());
  if (keys.size() < 2) return;
  const auto width = [&](size_t i) { return keys[i + 1].x - keys[i].x; };
  const auto secant = [&](size_t i) { return (keys[i + 1].y - keys[i].y) / width(i); };
  const size_t last = keys.size() - 1;
  slopes[0] = secant(0);
  slopes[last] = secant(last - 1);
  for (size_t i = 1; i < last; ++i) {
    if (secant(i - 1) * secant(i) <= 0) continue;  // a peak or a flat stays one
    const float before = 2 * width(i) + width(i - 1), after = width(i) + 2 * width(i - 1);
    // A weighted harmonic mean, which leans toward the gentler side to prevent overshoot: equal
    // widths with secants 1 and 3 give 6 / (3 + 1) = 1.5 and not 2.
    slopes[i] = (before + after) / (before / secant(i - 1) + after / secant(i));
  }
}

float Profile::operator()(float x) const {
  if (keys.empty()) return 0;
  if (x <= keys.front().x) return keys.front().y;
  if (x >= keys.back().x) return keys.back().y;
  // The checks above leave x strictly between the outer keys, so the search stops before the last
  // one.
  size_t i = 0;
  while (keys[i + 1].x < x) ++i;
  const float width = keys[i + 1].x - keys[i].x, t = (x - keys[i].x) / width, s = 1 - t;
  // A cubic that meets both keys with their slopes, which are scaled by the width because t runs
  // from 0 to 1.
  return s * s * ((1 + 2 * t) * keys[i].y + t * width * slopes[i]) +
         t * t * ((1 + 2 * s) * keys[i + 1].y - s * width * slopes[i + 1]);
}

}  // namespace carbox
