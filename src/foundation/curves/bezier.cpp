/*
 * Evaluates Bezier curves by repeated interpolation between neighbouring control points, and
 * samples them for the components that follow a path.
 */
#include "foundation/curves/bezier.h"

namespace carbox {

Vec3 MyBezier(float t, std::vector<Vec3> points) {
  for (; points.size() > 1; points.pop_back())
    for (size_t i = 0; i + 1 < points.size(); ++i) points[i] = LerpUnclamped(points[i], points[i + 1], t);
  return points.empty() ? kZero : points.front();
}

std::vector<Vec3> SampleBezier(std::span<const Ref<GameObject>> wayPoints, int count) {
  std::vector<Vec3> controls, samples;
  for (const Ref<GameObject>& point : wayPoints)
    if (point) controls.push_back(point->Position());
  // Dividing by `count` keeps t below 1: four samples lie at 0, 0.25, 0.5 and 0.75.
  for (int i = 0; i < count && !controls.empty(); ++i)
    samples.push_back(MyBezier(static_cast<float>(i) / static_cast<float>(count), controls));
  return samples;
}

}  // namespace carbox
