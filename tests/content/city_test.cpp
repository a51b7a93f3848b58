/*
 * Checks the finished city against its road graph, and the search for free land against a plain
 * comparison. The city tests load the whole scene and then probe it with rays: down to the ground,
 * along lanes and footpaths, and outwards across the border. The land test needs no scene and
 * works on random plots from a fixed seed.
 */
#include "content/city/city.h"

#include <algorithm>

#include "content/city/city_draft.h"

#include "engine/core/scenes.h"
#include "engine/physics/physics.h"
#include "support/world_test.h"
#include "world/roads/road_graph.h"

namespace carbox {
namespace {

class CityTest : public WorldTest {
 protected:
  CityTest() {
    Scenes::Register("City", content::AddCity);
    Scenes::Load("City");
    Step(3);
  }

  static bool Blocked(Vec2 from, Vec2 to, float height) {
    return Physics::Linecast(AtHeight(from, height), AtHeight(to, height)).has_value();
  }

  // Set before the constructor's body loads the scene, so City() has to work without it.
  const RoadGraph& graph = RoadGraph::City();
};

// Land is looked up by where it lies; the answers must be those of comparing with every plot taken, or the city would
// come out otherwise. Plots from a pavement's width to a park's, at every turn, some far from the middle.
TEST(TakenLandTest, APlotIsFreeExactlyWhenItOverlapsNoneOfThoseTaken) {
  Random random(7);
  const auto plot = [&] {
    const float spread = random.Chance(0.1f) ? 3000 : 300;
    return content::Plot{{random.Range(-spread, spread), random.Range(-spread, spread)},
                         {random.Range(1.f, random.Chance(0.1f) ? 200.f : 30.f), random.Range(1.f, 40.f)},
                         random.Range(0.f, 360.f)};
  };
  content::TakenLand land;
  std::vector<content::Plot> taken;
  int free = 0, overlapping = 0;
  for (int i = 0; i < 3000; ++i) {
    const content::Plot asked = plot();
    const bool expected = std::ranges::none_of(taken, [&](const content::Plot& other) { return asked.Overlaps(other); });
    ASSERT_EQ(land.IsFree(asked), expected) << i;
    ++(expected ? free : overlapping);
    // Some overlapping plots are taken too, so the search also has to cope with taken land that
    // overlaps itself.
    if (expected || random.Chance(0.2f)) {
      land.Take(asked);
      taken.push_back(asked);
    }
  }
  // Makes sure that both answers came up often enough for the comparison to mean something.
  EXPECT_GT(free, 300);
  EXPECT_GT(overlapping, 300);
}

TEST_F(CityTest, LanesAndFootpathsAreClearAndLieAtTheGraphsHeights) {
  const auto walk = [&](const Polyline& line, float height) {
    const std::vector<LinePoint> points = line.Spread(3);
    // Starts at the second point because each step also looks back to the one before. The first
    // point's ground is not measured.
    for (size_t i = 1; i < points.size(); ++i) {
      const Vec2 here = points[i].position;
      const auto ground = Physics::Raycast(AtHeight(here, 2), -kUp, 5);
      ASSERT_TRUE(ground) << fmt::format("{}", here);
      EXPECT_NEAR(ground->point.y, height, 0.01f) << fmt::format("{}", here);
      EXPECT_FALSE(Blocked(points[i - 1].position, here, 0.6f)) << fmt::format("{}", here);
    }
  };
  for (int road = 0; road < std::ssize(graph.Roads()); ++road) {
    for (int lane = 0; lane < graph.Roads()[road].profile.lanes; ++lane) {
      for (bool forward : {true, false}) walk(graph.Lane({road, forward}, lane), 0);
    }
  }
  for (const Block& block : graph.Blocks()) {
    std::vector<Vec2> loop = block.Footpath();
    // Repeats the first corner so that the walk includes the closing side.
    loop.push_back(loop.front());
    walk(Polyline(loop), RoadGraph::kKerbHeight);
  }
}

TEST_F(CityTest, NothingLeavesTheCityEvenThroughTheAir) {
  for (float yaw = 0; yaw < 360; yaw += 0.25f) {
    const Vec2 way = DirectionOfYaw(yaw);
    // Dividing by the larger component puts the start on a square reaching 440 from the middle: a
    // yaw of 45 degrees gives a corner, 440 along both axes, and not a point on a circle.
    const Vec2 insideRing = way * (440 / std::max(std::abs(way.x), std::abs(way.y)));
    EXPECT_TRUE(Blocked(insideRing, insideRing + way * 250.f, 90)) << yaw;
  }
}

}  // namespace
}  // namespace carbox
