// How a RoadGraph is worked out from its plan; road_graph.cpp has the queries.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/json.h"
#include "engine/geometry/outline.h"
#include "world/roads/road_graph.h"

namespace carbox {
namespace {

constexpr float kTouching = 0.1f;  ///< metres within which two streets meet
constexpr int kPiecesPerKerbCorner = 4;

[[noreturn]] void Reject(const std::string& fault) { throw DataError("city/plan.json: " + fault); }

/// Adds the distances along `line` at which `other` crosses or touches it.
void AddMeetings(const Polyline& line, const Polyline& other, std::vector<float>& cuts) {
  // Each pair of pieces is extended to endless lines, which may meet far beyond both pieces. The
  // point counts only when both streets pass within `kTouching` of it.
  for (size_t i = 1; i < line.Points().size(); ++i) {
    for (size_t j = 1; j < other.Points().size(); ++j) {
      const Vec2 point = Meeting(line.At(line.DistanceTo(i - 1)), other.At(other.DistanceTo(j - 1)));
      const LinePoint here = line.Nearest(point);
      if (glm::distance(here.position, point) > kTouching) continue;
      if (glm::distance(other.Nearest(point).position, point) > kTouching) continue;
      // A crossing at a bend can turn up once for each adjoining piece, and a place where three
      // streets meet once for each of the others, so cuts less than 1 m apart count as one.
      const auto known = [&](float cut) { return std::abs(cut - here.along) < 1; };
      if (std::ranges::none_of(cuts, known)) cuts.push_back(here.along);
    }
  }
}

/// The stretch of a loop from its last junction, past its start, to its first junction.
Polyline AcrossStart(const Polyline& loop, float last, float first) {
  // With length 400, `last` 350 and `first` 30, this joins 350 to 400 and 0 to 30 into one road of
  // 80 m.
  std::vector<Vec2> points = loop.Slice(last, loop.Length()).Points();
  const Polyline rest = loop.Slice(0, first);
  points.insert(points.end(), rest.Points().begin(), rest.Points().end());
  return Polyline(points);
}

}  // namespace

RoadGraph::RoadGraph(CityPlan cityPlan) : plan(std::move(cityPlan)) {
  // The order matters: shaping needs all the roads, tracing walks the arms that shaping sorted,
  // and assigning looks points up in the traced kerbs.
  SplitStreets();
  ShapeJunctions();
  TraceBlocks();
  AssignDistricts();
}

void RoadGraph::SplitStreets() {
  std::vector<Polyline> lines;
  for (const Street& street : plan.streets) lines.push_back(RoundedLine(street.points, street.bendRadius, street.loop));

  for (size_t i = 0; i < lines.size(); ++i) {
    const Street& street = plan.streets[i];
    const auto profile = std::ranges::find(plan.profiles, street.kind, &RoadProfile::kind);
    if (profile == plan.profiles.end()) Reject(fmt::format("the kind of {} has no profile", street.name));

    std::vector<float> cuts;
    for (size_t other = 0; other < lines.size(); ++other) {
      if (other != i) AddMeetings(lines[i], lines[other], cuts);
    }
    std::ranges::sort(cuts);
    // A road needs two cuts. An open street must also have one at each end, or the piece beyond
    // its last junction would be lost; for a loop, `AcrossStart` covers that piece.
    if (cuts.size() < 2 ||
        (!street.loop && (cuts.front() > kTouching || cuts.back() < lines[i].Length() - kTouching))) {
      Reject(fmt::format("{} must begin and end on other streets", street.name));
    }

    const auto add = [&](const Polyline& centre) {
      roads.push_back(
          {street.name, *profile, JunctionAt(centre.Start().position), JunctionAt(centre.End().position), centre});
    };
    for (size_t cut = 1; cut < cuts.size(); ++cut) add(lines[i].Slice(cuts[cut - 1], cuts[cut]));
    if (street.loop) add(AcrossStart(lines[i], cuts.back(), cuts.front()));
  }
}

// Ends less than 1 m apart share a junction, which keeps the position of the first. The result is
// an index because `junctions` may still grow and move its elements.
int RoadGraph::JunctionAt(Vec2 position) {
  const auto here = [&](const Junction& junction) { return glm::distance(junction.position, position) < 1; };
  const size_t index = std::ranges::find_if(junctions, here) - junctions.begin();
  if (index == junctions.size()) junctions.emplace_back().position = position;
  return index;
}

void RoadGraph::ShapeJunctions() {
  for (int road = 0; road < std::ssize(roads); ++road) {
    for (Way way : {Way{road, true}, Way{road, false}}) {
      Junction& junction = junctions[StartOf(way)];
      junction.arms.push_back({way, Centre(way).Start().direction});
      junction.onHighway |= roads[road].profile.kind == RoadKind::Highway;
    }
  }
  for (int index = 0; index < std::ssize(junctions); ++index) {
    Junction& junction = junctions[index];
    // `TraceBlock` depends on this order to find the next road round a block.
    std::ranges::sort(junction.arms, {}, [](const JunctionArm& arm) { return YawOf(arm.direction); });
    for (JunctionArm& arm : junction.arms) {
      for (const JunctionArm& other : junction.arms) {
        // For unit directions this is the sine of the angle between them, so arms within 30
        // degrees of one line, the arm itself included, do not push the mouth out. A crossing road
        // with a half width of 6 puts it at 13 m or more.
        if (std::abs(Leftward(arm.direction, other.direction)) < 0.5f) continue;
        arm.mouth = std::max(arm.mouth, roads[other.out.road].profile.HalfWidth() + kKerbRadius);
      }
      if (junction.onHighway) continue;
      const RoadProfile& profile = roads[arm.out.road].profile;
      junction.signals |= junction.arms.size() > 3 || profile.kind == RoadKind::Avenue;
      // The mouth is final here, as the inner loop has seen all the arms. `group` takes the
      // comparison as 0 or 1: a direction of (0.9, 0.4) gives 1.
      crossings.push_back({.junction = index,
                           .out = arm.out,
                           .centre = junction.position + arm.direction * arm.mouth,
                           .direction = arm.direction,
                           .width = 2 * profile.HalfWidth(),
                           .group = std::abs(arm.direction.x) > std::abs(arm.direction.y)});
    }
  }
}

void RoadGraph::TraceBlocks() {
  std::vector<Way> traced;
  for (int road = 0; road < std::ssize(roads); ++road) {
    for (Way way : {Way{road, true}, Way{road, false}}) {
      // A way borders one block, the one on its right, so a way that is already part of a ring is
      // not traced again.
      if (std::ranges::count(traced, way)) continue;
      Block block = TraceBlock(way);
      for (const BlockSide& side : block.sides) traced.push_back(side.way);
      // Keeping right leads clockwise round a block, but anticlockwise round the whole city.
      (SignedArea(block.kerb) > 0 ? outside : blocks.emplace_back()) = std::move(block);
    }
  }
}

Block RoadGraph::TraceBlock(Way first) const {
  std::vector<Way> ways;
  std::vector<Polyline> edges;
  for (Way way = first; ways.empty() || way != first;) {
    ways.push_back(way);
    edges.push_back(Centre(way).Shifted(roads[way.road].profile.HalfWidth()));
    const auto& arms = junctions[EndOf(way)].arms;
    const size_t arrival = &ArmOf(way.Opposite()) - arms.data();
    // One step back in clockwise order is the sharpest right turn. With arms north, east, south
    // and west, a car from the south has arrival 2 and leaves by 1, east. Adding the size keeps
    // arrival 0 from wrapping below zero.
    way = arms[(arrival + arms.size() - 1) % arms.size()].out;
  }

  Block block;
  const size_t count = ways.size();
  for (size_t i = 0; i < count; ++i) {
    const LinePoint before = edges[(i + count - 1) % count].End(), start = edges[i].Start();
    std::vector<Vec2> edge = edges[i].Points();
    // Edges shifted on their own do not end at a common corner, so both ends move to where the
    // neighbouring lines meet.
    edge.front() = Meeting(before, start);
    edge.back() = Meeting(edges[i].End(), edges[(i + 1) % count].Start());
    block.sides.push_back({ways[i], Polyline(edge)});

    const Polyline centre = Centre(ways[i]);
    for (Vec2 point :
         RoundedCorner(edge.front(), before.direction, start.direction, kKerbRadius, kPiecesPerKerbCorner)) {
      block.kerb.push_back(point);
      block.midRoad.push_back(junctions[StartOf(ways[i])].position);
    }
    // The edge's ends are left out because the corner arcs replace them. Shifting keeps the number
    // of points, so the inner points of kerb and centre line pair up.
    block.kerb.insert(block.kerb.end(), edge.begin() + 1, edge.end() - 1);
    block.midRoad.insert(block.midRoad.end(), centre.Points().begin() + 1, centre.Points().end() - 1);
  }
  block.min = block.max = block.kerb.front();
  for (Vec2 point : block.kerb) {
    block.min = glm::min(block.min, point);
    block.max = glm::max(block.max, point);
  }
  return block;
}

void RoadGraph::AssignDistricts() {
  for (int index = 0; index < std::ssize(plan.districts); ++index) {
    const District& district = plan.districts[index];
    for (Vec2 point : district.blocks) {
      const Block* block = BlockAt(point);
      // A block can be claimed once: a second point in it is rejected even when it belongs to the
      // same district.
      if (!block || block->district >= 0) {
        Reject(fmt::format("({}, {}) of {} is not in a free block", point.x, point.y, district.name));
      }
      blocks[block - blocks.data()].district = index;
    }
  }
  // `DistrictAt` uses the index unchecked, so no block may keep -1.
  for (const Block& block : blocks) {
    if (block.district >= 0) continue;
    Reject(fmt::format("the block around ({:.0f}, {:.0f}) is in no district", block.Centre().x, block.Centre().y));
  }
}

}  // namespace carbox
