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

template <class Visit>
void TakenLand::ForEachCell(const Plot& plot, Visit visit) {
  constexpr float kCell = 24;  // m
  // Every point of the plot lies within this of its centre, with some to spare for rounding.
  const float reach = Length(plot.size) / 2 + 0.5f;
  const glm::ivec2 first(glm::floor((plot.centre - reach) / kCell)), last(glm::floor((plot.centre + reach) / kCell));
  for (int x = first.x; x <= last.x; ++x)
    for (int y = first.y; y <= last.y; ++y) visit(uint64_t{static_cast<uint32_t>(x)} << 32 | static_cast<uint32_t>(y));
}

void TakenLand::Take(const Plot& plot) {
  const auto index = static_cast<uint32_t>(plots.size());
  plots.push_back(plot);
  ForEachCell(plot, [&](uint64_t cell) { cells[cell].push_back(index); });
}

// Two plots that overlap share a point, and so a cell that both reach into.
bool TakenLand::IsFree(const Plot& plot) const {
  bool free = true;
  ForEachCell(plot, [&](uint64_t cell) {
    if (!free) return;
    const auto found = cells.find(cell);
    if (found == cells.end()) return;
    free = std::ranges::none_of(found->second, [&](uint32_t index) { return plot.Overlaps(plots[index]); });
  });
  return free;
}

bool CityDraft::IsFree(const Plot& plot) const { return taken.IsFree(plot); }

LandUse CityDraft::UseOf(const Block& block) const {
  return block.district < 0 ? LandUse::Park : graph.Districts()[block.district].use;
}

}  // namespace carbox::content
