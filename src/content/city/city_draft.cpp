#include "content/city/city_draft.h"

namespace carbox::content {
namespace {

/// How far a plot reaches from its centre along a unit axis.
float ReachAlong(const Plot& plot, Vec2 axis) {
  const Vec2 forward = DirectionOfYaw(plot.yaw);
  return (std::abs(Dot(axis, RightOf(forward))) * plot.size.x + std::abs(Dot(axis, forward)) * plot.size.y) / 2;
}

}  // namespace

Outline Plot::Corners() const {
  const Vec2 forward = DirectionOfYaw(yaw);
  Outline corners = Footprint(-size / 2.f, size / 2.f);
  for (Vec2& corner : corners) corner = centre + RightOf(forward) * corner.x + forward * corner.y;
  return corners;
}

bool Plot::Overlaps(const Plot& other) const {
  constexpr float kTouching = 0.05f;
  const Vec2 gap = other.centre - centre;
  if (4 * SqrLength(gap) > 2 * (SqrLength(size) + SqrLength(other.size))) return false;
  for (float axisYaw : {yaw, yaw + 90, other.yaw, other.yaw + 90}) {
    const Vec2 axis = DirectionOfYaw(axisYaw);
    if (std::abs(Dot(gap, axis)) + kTouching > ReachAlong(*this, axis) + ReachAlong(other, axis)) return false;
  }
  return true;
}

bool CityDraft::IsFree(const Plot& plot) const {
  return std::ranges::none_of(taken, [&](const Plot& other) { return plot.Overlaps(other); });
}

LandUse CityDraft::UseOf(const Block& block) const {
  return block.district < 0 ? LandUse::Park : graph.Districts()[block.district].use;
}

}  // namespace carbox::content
