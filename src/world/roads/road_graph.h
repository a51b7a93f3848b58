#pragma once

#include <string>
#include <vector>

#include "world/roads/city_plan.h"
#include "world/roads/polyline.h"

namespace carbox {

/// The stretch of a street between two junctions. Traffic keeps to the right.
struct Road {
  std::string name;
  RoadProfile profile;
  int from = 0, to = 0;  ///< junctions
  Polyline centre;       ///< from the middle of one junction to the middle of the other
};

/// A road in one of its two directions.
struct Way {
  int road = 0;
  bool forward = true;

  Way Opposite() const { return {road, !forward}; }
  bool operator==(const Way&) const = default;
};

/// A road as it leaves a junction.
struct JunctionArm {
  Way out;
  Vec2 direction{0};  ///< away from the junction
  float mouth = 0;    ///< metres from the junction's middle to where the kerbs run straight and the lanes begin
};

struct Junction {
  Vec2 position{0};
  std::vector<JunctionArm> arms;  ///< clockwise
  bool onHighway = false;         ///< the highway has priority there, and there are no crossings
  bool signals = false;           ///< whether traffic lights rule it
};

/// A zebra crossing over one arm of a junction.
struct Crossing {
  static constexpr float kDepth = 4;  ///< metres along the road

  int junction = 0;
  Way out;            ///< the arm that it crosses
  Vec2 centre{0};     ///< on the road's centre line
  Vec2 direction{0};  ///< of the road, away from the junction
  float width = 0;    ///< from kerb to kerb
  int group = 0;      ///< 0 on the arms that run north and south, 1 on the others: a group has green together

  /// The spot on the pavement, to the right of arriving cars, where their traffic light belongs.
  Vec2 SignalPost() const { return centre + direction * kDepth - RightOf(direction) * (width / 2 + 1); }
};

/// One road's share of a block's edge.
struct BlockSide {
  Way way;        ///< the block lies to its right
  Polyline kerb;  ///< as if the block's corners were sharp
};

/// The land between roads. All of it, pavement included, is `kKerbHeight` above them.
struct Block {
  int district = -1;  ///< index into `Districts`; -1 outside the ring
  std::vector<BlockSide> sides;
  std::vector<Vec2> kerb;     ///< closed, with rounded corners and the block to its right
  std::vector<Vec2> midRoad;  ///< for each point of `kerb`, the point across from it in the middle of the road
  Vec2 min{0}, max{0};        ///< bounds of `kerb`

  Vec2 Centre() const { return (min + max) / 2.f; }
  /// The closed line `distance` inside the kerb, with as many points.
  std::vector<Vec2> Inset(float distance) const;
  /// The loop that people walk along, clear of the trees and lamps at the kerb and of the shop fronts.
  std::vector<Vec2> Footpath() const { return Inset(3); }
};

/// A point on a road.
struct RoadPlace {
  int road = 0;
  LinePoint onCentre;
  float distance = 0;  ///< from the point asked about to the centre line
};

/// The city's roads, junctions and blocks, worked out from a plan. Scenery, traffic lanes, footpaths and the map are
/// all taken from it, so they always agree. Roads lie at height 0.
class RoadGraph {
 public:
  static constexpr float kKerbHeight = 0.12f;
  static constexpr float kKerbRadius = 7;  ///< at junctions
  static constexpr float kPavementWidth = 5;

  /// Throws when a street ends nowhere or a block and the districts do not match up.
  explicit RoadGraph(CityPlan plan);
  /// The graph of assets/city/plan.json.
  static const RoadGraph& City();

  const std::vector<Road>& Roads() const { return roads; }
  const std::vector<Junction>& Junctions() const { return junctions; }
  const std::vector<Crossing>& Crossings() const { return crossings; }
  const std::vector<Block>& Blocks() const { return blocks; }
  const std::vector<District>& Districts() const { return plan.districts; }
  /// The land around the outermost road.
  const Block& Outside() const { return outside; }

  int StartOf(Way way) const { return way.forward ? roads[way.road].from : roads[way.road].to; }
  int EndOf(Way way) const { return StartOf(way.Opposite()); }
  /// The arm by which a way leaves its first junction.
  const JunctionArm& ArmOf(Way way) const;
  /// The centre line in the way's direction, from junction middle to junction middle.
  Polyline Centre(Way way) const;
  /// The centre line from mouth to mouth.
  Polyline BetweenMouths(Way way) const;
  /// The middle of a lane from mouth to mouth; lane 0 is next to the centre line. `Connect` joins two lanes' ends.
  Polyline Lane(Way way, int lane) const;
  /// The ways that a car may go on by at the end of `way`, without turning back.
  std::vector<Way> Exits(Way way) const;

  RoadPlace NearestRoad(Vec2 point) const;
  /// None on a road and outside the ring.
  const Block* BlockAt(Vec2 point) const;
  /// The district of the nearest block.
  const District& DistrictAt(Vec2 point) const;
  /// The height of the bare ground: 0 on roads, `kKerbHeight` elsewhere.
  float GroundHeight(Vec2 point) const;
  /// The shortest lawful drive along the inner lanes between the points' nearest lanes.
  Polyline Route(Vec2 from, Vec2 to) const;

 private:
  void SplitStreets();
  int JunctionAt(Vec2 position);
  void ShapeJunctions();
  void TraceBlocks();
  Block TraceBlock(Way first) const;
  void AssignDistricts();
  Way WayAt(Vec2 point) const;
  std::vector<Way> ShortestWays(Way first, Way last) const;

  CityPlan plan;
  std::vector<Road> roads;
  std::vector<Junction> junctions;
  std::vector<Crossing> crossings;
  std::vector<Block> blocks;
  Block outside;
};

}  // namespace carbox
