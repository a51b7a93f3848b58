/*
 * Checks the road graph that is built from a city plan: what it finds, the routes through it, the
 * plans it refuses. Most tests use a small village whose figures can be worked out by hand. The
 * last one walks the real city's lanes and footpaths, so an edit to the city's plan can make it
 * fail.
 */
#include "world/roads/road_graph.h"

#include "engine/core/json.h"
#include "support/world_test.h"

namespace carbox {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A square loop with a cross inside: four blocks.
CityPlan Village() {
  return {.profiles = {{.kind = RoadKind::Street, .lanes = 1, .laneWidth = 4}},
          .streets = {{.name = "Loop",
                       .points = {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}},
                       .bendRadius = 30,
                       .loop = true},
                      {.name = "North", .points = {{0, -100}, {0, 100}}},
                      {.name = "East", .points = {{-100, 0}, {100, 0}}}},
          .districts = {{"West end", LandUse::Park, {{-50, -50}, {-50, 50}}},
                        {"East end", LandUse::Shops, {{50, -50}, {50, 50}}}}};
}

TEST(RoadGraph, FindsJunctionsAndBlocksWhereStreetsMeet) {
  const RoadGraph graph(Village());
  // The cross meets itself once and the loop four times, which makes 5 junctions; the loop's bends
  // are none. The cross gives 4 roads and the loop 4. Crossings are one per arm: 4 in the middle
  // and 3 at each of the others, 4 + 12 = 16.
  EXPECT_EQ(graph.Junctions().size(), 5u);
  EXPECT_EQ(graph.Roads().size(), 8u);
  EXPECT_EQ(graph.Blocks().size(), 4u);
  EXPECT_EQ(graph.Crossings().size(), 16u);
  EXPECT_EQ(std::ranges::count(graph.Junctions(), true, &Junction::signals), 1);

  EXPECT_EQ(graph.DistrictAt({-2, 40}).name, "West end");
  EXPECT_EQ(graph.DistrictAt({300, 0}).name, "East end");
  // One lane of 4 m each way puts the kerb 4 m from the centre line, between these two points.
  EXPECT_EQ(graph.GroundHeight({3.9f, 40}), 0);
  EXPECT_EQ(graph.GroundHeight({4.1f, 40}), RoadGraph::kKerbHeight);
  EXPECT_EQ(graph.GroundHeight({4.5f, 4.5f}), 0) << "the kerb is rounded at the corner";
  EXPECT_EQ(graph.GroundHeight({0, 110}), RoadGraph::kKerbHeight);
}

TEST(RoadGraph, RoutesKeepRightAndNeverTurnBack) {
  const RoadGraph graph(Village());
  const Polyline ahead = graph.Route({1, -60}, {60, -1});
  EXPECT_THAT(ahead.Start().position, IsNear(Vec2(2, -60), 0.01f));
  EXPECT_THAT(ahead.End().position, IsNear(Vec2(60, -2), 0.01f));
  // With a square corner the way would be 58 + 58 = 116 m; the rounded turn cuts it short.
  EXPECT_NEAR(ahead.Length(), 112, 2);
  EXPECT_GT(graph.Route({1, -30}, {1, -60}).Length(), 300) << "a place behind the car is reached round a block";
}

TEST(RoadGraph, NamesWhatIsWrongWithAPlan) {
  CityPlan deadEnd = Village(), unzoned = Village();
  deadEnd.streets[1].points[1] = {0, 60};
  // Each of the four blocks holds one district point, so without the last district the two eastern
  // blocks have none.
  unzoned.districts.pop_back();
  EXPECT_THAT([&] { RoadGraph{deadEnd}; }, ThrowsMessage<DataError>(HasSubstr("North must begin and end")));
  EXPECT_THAT([&] { RoadGraph{unzoned}; }, ThrowsMessage<DataError>(HasSubstr("is in no district")));
}

TEST(RoadGraph, TheCitysLanesAreOnItsRoadsAndItsFootpathsAreNot) {
  const RoadGraph& city = RoadGraph::City();
  for (int road = 0; road < std::ssize(city.Roads()); ++road) {
    for (Way way : {Way{road, true}, Way{road, false}}) {
      const Polyline outerLane = city.Lane(way, city.Roads()[road].profile.lanes - 1);
      for (const LinePoint& point : outerLane.Spread(20)) {
        ASSERT_EQ(city.GroundHeight(point.Beside(1.5f)), 0) << city.Roads()[road].name;
      }
      ASSERT_GT(city.Route({2, 30}, outerLane.At(20).position).Length(), 0) << city.Roads()[road].name;
    }
  }
  for (const Block& block : city.Blocks()) {
    // BlockAt gives a pointer into the graph's own list, so the loop must take blocks by reference
    // for the addresses to match.
    for (Vec2 point : block.Footpath()) ASSERT_EQ(city.BlockAt(point), &block);
  }
}

}  // namespace
}  // namespace carbox
