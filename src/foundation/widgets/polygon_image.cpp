/*
 * Draws a radar chart as a fan of triangles around the local origin and tests presses against the
 * same triangles. Ratings become weights, Tip turns weights into points, and both Paint and
 * Contains build on Tip, so the shape seen and the shape pressed agree.
 */
#include "foundation/widgets/polygon_image.h"

#include "engine/ui/painter.h"

namespace carbox {

void PolygonImage::onOnit(float dongli, float fanghu, float zaizhong, float zhidong, float xuhang) {
  constexpr float kTopRating = 5;
  const std::array ratings{dongli, fanghu, zaizhong, zhidong, xuhang};
  auto& weights = edgeWeights.m_Weights;
  // The list grows to five if needed but never shrinks, so further spokes keep their weights. A
  // rating of 4 becomes 0.8.
  weights.resize(std::max(weights.size(), ratings.size()));
  for (size_t i = 0; i < ratings.size(); ++i) weights[i] = ratings[i] / kTopRating;
}

Vec2 PolygonImage::Tip(int index) const {
  const int count = edgeWeights.EdgeCount();
  const float radius = std::min(Transform().Width(), Transform().Height()) / 2;
  // Starts at 90° and shares the circle equally: with five spokes, spoke 1 lies at 162°. The count
  // must not be zero here.
  const float angle = kPi / 2 + 2 * kPi * static_cast<float>(index % count) / static_cast<float>(count);
  return Vec2(std::cos(angle), std::sin(angle)) * radius * edgeWeights.m_Weights[index % count];
}

void PolygonImage::Paint(ui::Painter& painter) {
  const int count = edgeWeights.EdgeCount();
  if (count < 3) {
    if (texture) return painter.Picture(Transform().LocalRect(), texture, ui::Fit::Stretch, {color, color});
    return painter.Box(Transform().LocalRect(), 0, {color, color});
  }
  for (int i = 0; i < count; ++i) {
    // On the last pass Tip(i + 1) wraps to the first spoke and closes the shape.
    const ui::Painter::Vertex triangle[] = {{{}, color, {0, 0}}, {Tip(i + 1), color, {0, 1}}, {Tip(i), color, {1, 0}}};
    painter.Polygon(triangle, texture);
  }
}

bool PolygonImage::Contains(Vec2 localPoint) const {
  for (int i = 0; i < edgeWeights.EdgeCount(); ++i)
    if (IsInTriangle({}, Tip(i + 1), Tip(i), localPoint)) return true;
  return false;
}

bool PolygonImage::IsInTriangle(Vec2 vertex1, Vec2 vertex2, Vec2 vertex3, Vec2 point) {
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  const Vec2 e = vertex3 - vertex1, f = vertex2 - vertex1, g = point - vertex1;
  const float area = cross(e, f);
  // The cross product is the product of the lengths and the sine of the angle, so this limit works
  // at any size. It also keeps a zero area out of the division.
  if (std::abs(area) <= 1e-5f * Length(e) * Length(f)) return false;
  // Dividing by the signed area makes either winding work. For (0,0), (4,0), (0,4), the point
  // (1,1) gives 0.25 and 0.25, inside; (3,3) gives 0.75 twice, outside.
  const float u = cross(g, f) / area, s = cross(e, g) / area;
  return u >= 0 && s >= 0 && u + s <= 1;
}

}  // namespace carbox
