/*
 * Answers questions about a finished road graph: which road, block or district a point belongs to,
 * where a way's lanes run, and how to drive from one point to another. Lanes are derived in
 * layers, as a shifted copy of the stretch between mouths, which is itself cut from the centre
 * line. Routing turns both points into ways and then searches over ways rather than junctions,
 * because the exits depend on the direction of arrival. The queries rely on the arms and blocks
 * that the constructor filled in.
 */
#include "world/roads/road_graph.h"

#include <algorithm>
#include <limits>
#include <queue>

#include "engine/core/json.h"
#include "engine/geometry/outline.h"

namespace carbox {

std::vector<Vec2> Block::Inset(float distance) const {
  // The last point goes in front and the first one behind, so that both ends of the kerb have
  // their true neighbours when the line is shifted. The two extras are cut off again.
  std::vector<Vec2> wrapped{kerb.back()};
  wrapped.insert(wrapped.end(), kerb.begin(), kerb.end());
  wrapped.push_back(kerb.front());
  const Polyline shifted = Polyline(wrapped).Shifted(distance);
  return {shifted.Points().begin() + 1, shifted.Points().end() - 1};
}

const RoadGraph& RoadGraph::City() {
  static const RoadGraph city(Json::LoadAsset("city/plan.json").As<CityPlan>());
  return city;
}

const JunctionArm& RoadGraph::ArmOf(Way way) const {
  // Dereferenced unchecked: `ShapeJunctions` gives each way an arm at the junction where it
  // starts.
  return *std::ranges::find(junctions[StartOf(way)].arms, way, &JunctionArm::out);
}

Polyline RoadGraph::Centre(Way way) const {
  return way.forward ? roads[way.road].centre : roads[way.road].centre.Reversed();
}

Polyline RoadGraph::BetweenMouths(Way way) const {
  const Polyline centre = Centre(way);
  // With a centre line of 100 m and mouths of 12 and 15, this keeps 12 to 85.
  return centre.Slice(ArmOf(way).mouth, centre.Length() - ArmOf(way.Opposite()).mouth);
}

Polyline RoadGraph::Lane(Way way, int lane) const {
  return BetweenMouths(way).Shifted(roads[way.road].profile.LaneOffset(lane));
}

std::vector<Way> RoadGraph::Exits(Way way) const {
  std::vector<Way> exits;
  for (const JunctionArm& arm : junctions[EndOf(way)].arms) {
    if (arm.out != way.Opposite()) exits.push_back(arm.out);
  }
  return exits;
}

RoadPlace RoadGraph::NearestRoad(Vec2 point) const {
  RoadPlace nearest;
  nearest.distance = std::numeric_limits<float>::max();
  for (int road = 0; road < std::ssize(roads); ++road) {
    const LinePoint foot = roads[road].centre.Nearest(point);
    const float distance = glm::distance(foot.position, point);
    if (distance < nearest.distance) nearest = {road, foot, distance};
  }
  return nearest;
}

const Block* RoadGraph::BlockAt(Vec2 point) const {
  const auto found = std::ranges::find_if(blocks, [&](const Block& block) { return Encloses(block.kerb, point); });
  return found == blocks.end() ? nullptr : &*found;
}

const District& RoadGraph::DistrictAt(Vec2 point) const {
  const auto distanceTo = [&](const Block& block) {
    if (Encloses(block.midRoad, point)) return 0.f;
    // The added 1 lets a block whose ring of road middles holds the point, at 0, win over one
    // whose kerb is merely close.
    return 1 + glm::distance(Polyline(block.kerb).Nearest(point).position, point);
  };
  return plan.districts[std::ranges::min_element(blocks, {}, distanceTo)->district];
}

float RoadGraph::GroundHeight(Vec2 point) const {
  return BlockAt(point) || !Encloses(outside.kerb, point) ? kKerbHeight : 0;
}

Way RoadGraph::WayAt(Vec2 point) const {
  const RoadPlace place = NearestRoad(point);
  return {place.road, Leftward(place.onCentre.direction, point - place.onCentre.position) <= 0};
}

/// Both ends included, and at least two ways: from a way to itself leads round a block.
std::vector<Way> RoadGraph::ShortestWays(Way first, Way last) const {
  struct Step {
    float distance;
    Way way, from;
    bool operator<(const Step& other) const { return distance > other.distance; }
  };
  const auto slot = [](Way way) { return 2 * way.road + way.forward; };
  std::vector<Way> reachedFrom(2 * roads.size(), Way{-1});
  std::priority_queue<Step> open;
  // `first` is not marked as reached, so a search for `first` itself has to come back to it round
  // a block.
  for (Way exit : Exits(first)) open.push({0, exit, first});
  while (!open.empty() && reachedFrom[slot(last)].road < 0) {
    const Step step = open.top();
    open.pop();
    if (reachedFrom[slot(step.way)].road >= 0) continue;
    reachedFrom[slot(step.way)] = step.from;
    // The cost of a way is the length driven before entering it, so the lengths of `first` and
    // `last` do not count.
    for (Way exit : Exits(step.way)) open.push({step.distance + roads[step.way.road].centre.Length(), exit, step.way});
  }
  if (reachedFrom[slot(last)].road < 0) return {};

  std::vector<Way> ways{last};
  do ways.push_back(reachedFrom[slot(ways.back())]);
  while (ways.back() != first);
  std::ranges::reverse(ways);
  return ways;
}

Polyline RoadGraph::Route(Vec2 from, Vec2 to) const {
  const Way first = WayAt(from), last = WayAt(to);
  const float start = Lane(first, 0).Nearest(from).along, end = Lane(last, 0).Nearest(to).along;
  if (first == last && start <= end) return Lane(first, 0).Slice(start, end);

  const std::vector<Way> ways = ShortestWays(first, last);
  std::vector<Vec2> points;
  const auto add = [&](const Polyline& line) {
    points.insert(points.end(), line.Points().begin(), line.Points().end());
  };
  for (size_t i = 0; i < ways.size(); ++i) {
    const Polyline lane = Lane(ways[i], 0);
    if (i > 0) add(Connect(Lane(ways[i - 1], 0).End(), lane.Start()));
    // `ways` holds two entries or more unless it is empty, so the cuts at `start` and `end` fall
    // on different entries.
    add(lane.Slice(i == 0 ? start : 0, i + 1 == ways.size() ? end : lane.Length()));
  }
  return Polyline(points);
}

}  // namespace carbox
