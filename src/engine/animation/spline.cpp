/*
 * Evaluates a smooth curve through the local positions of the object's children. Every query reads
 * the children afresh, so a moved or added one counts at once. Locate gives each segment an equal
 * part of the parameter whatever its length, so equal steps of the parameter are not equal
 * distances.
 */
#include "engine/animation/spline.h"

#include <cmath>

namespace carbox {
namespace {

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * ((2.f * p1) + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                 (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

}  // namespace

std::vector<GameObject*> Spline::ControlPoints() const {
  const auto children = Object().Children();
  return {children.begin(), children.end()};
}

std::vector<Vec3> Spline::Points() const {
  std::vector<Vec3> points;
  for (const GameObject* point : ControlPoints()) points.push_back(point->LocalPosition());
  return points;
}

void Spline::Locate(float t, int segments, int& segment, float& fraction) {
  const float along = Clamp01(t) * static_cast<float>(segments);
  // Keeps t = 1 on the last segment with a fraction of 1: for 3 segments `along` is 3 and the
  // segment 2. Without the limit, Up would read a point past the end.
  segment = std::min(static_cast<int>(along), segments - 1);
  fraction = along - static_cast<float>(segment);
}

Vec3 Spline::Position(float t) const {
  const std::vector<Vec3> points = Points();
  if (points.empty()) return kZero;
  if (points.size() == 1) return points[0];
  const int segments = static_cast<int>(points.size()) - 1;
  int i = 0;
  float f = 0;
  Locate(t, segments, i, f);
  // Each segment needs a neighbour on both sides, so the first and last points stand in for those
  // beyond the ends.
  const auto at = [&](int index) { return points[std::clamp(index, 0, segments)]; };
  return CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), f);
}

Vec3 Spline::Tangent(float t) const {
  constexpr float kStep = 1e-3f;
  // At either end one sample stays on the end itself, so the difference becomes one-sided.
  const Vec3 ahead = Position(std::min(1.f, t + kStep)), behind = Position(std::max(0.f, t - kStep));
  return Normalized(ahead - behind);
}

Vec3 Spline::Up(float t) const {
  const std::vector<GameObject*> points = ControlPoints();
  if (points.empty()) return kUp;
  if (points.size() == 1) return points[0]->LocalRotation() * kUp;
  const int segments = static_cast<int>(points.size()) - 1;
  int i = 0;
  float f = 0;
  Locate(t, segments, i, f);
  return Normalized(Lerp(points[i]->LocalRotation() * kUp, points[i + 1]->LocalRotation() * kUp, f));
}

float Spline::Length() const {
  constexpr int kSamples = 64;
  const std::vector<Vec3> points = Points();
  if (points.size() < 2) return 0;
  // Sums 64 straight chords per segment. Each Position call collects all the points again, so the
  // cost grows with the square of their number.
  const int samples = kSamples * static_cast<int>(points.size() - 1);
  float length = 0;
  Vec3 last = Position(0);
  for (int i = 1; i <= samples; ++i) {
    const Vec3 next = Position(static_cast<float>(i) / samples);
    length += Distance(last, next);
    last = next;
  }
  return length;
}

}  // namespace carbox
