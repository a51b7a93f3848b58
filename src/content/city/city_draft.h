#pragma once

#include <unordered_map>

#include "content/city/kit/sign_sheet.h"
#include "content/city/kit/site.h"
#include "engine/math/random.h"
#include "world/roads/road_graph.h"

namespace carbox::content {

/// A rectangle of land.
struct Plot {
  Vec2 centre, size;
  float yaw = 0;

  Outline Corners() const;
  bool Overlaps(const Plot& other) const;
};

/// Land that nothing else may be put on, kept by where it lies so that asking whether a plot is free looks only at
/// what is near it.
class TakenLand {
 public:
  void Take(const Plot& plot);
  /// Whether `plot` overlaps none of the plots taken.
  bool IsFree(const Plot& plot) const;

 private:
  template <class Visit>
  static void ForEachCell(const Plot& plot, Visit visit);

  std::vector<Plot> plots;
  std::unordered_map<uint64_t, std::vector<uint32_t>> cells;  ///< the plots that may reach into each cell
};

/// The city while it is being generated: what each of the steps reads and adds to.
struct CityDraft {
  const RoadGraph& graph = RoadGraph::City();
  Scenery scenery;
  SignSheet signs;
  std::vector<Shop> shops;
  TakenLand taken;
  Random random{2026};      ///< a fixed seed: levels and other players rely on the same city

  /// A site on the raised ground beside the roads.
  Site Land(Vec2 position, float yaw = 0) { return {scenery, AtHeight(position, RoadGraph::kKerbHeight), yaw}; }
  bool IsFree(const Plot& plot) const;
  /// What the land beside a road is used for; the outskirts count as park.
  LandUse UseOf(const Block& block) const;
};

}  // namespace carbox::content
