/*
 * Loads the city as a scene and checks the spots that the free-roam level's JSON lists as keys.
 * The fixture fills `keys`; the test then judges each spot by the road graph, for whether a car
 * may drive there, and by physics rays against the loaded scene, for whether something stands in
 * the way.
 */
#include "content/city/city.h"
#include "engine/core/json.h"
#include "engine/core/scenes.h"
#include "engine/physics/physics.h"
#include "support/world_test.h"
#include "world/roads/road_graph.h"

namespace carbox {
namespace {

class FreeRoamKeys : public WorldTest {
 protected:
  FreeRoamKeys() {
    Scenes::Register("City", content::AddCity);
    Scenes::Load("City");
    Step(3);
    for (const Json& key : Json::LoadAsset("levels/free/Free.json")["keys"].Items())
      keys.push_back(key["at"].As<Vec2>());
  }

  std::vector<Vec2> keys;
};

TEST_F(FreeRoamKeys, TwentyKeysLieApartInTheOpenWhereACarCanDrive) {
  ASSERT_EQ(keys.size(), 20u);
  const RoadGraph& city = RoadGraph::City();
  const auto openYard = [&](Vec2 at) {
    const Block* block = city.BlockAt(at);
    // A block may have a negative district, which must be turned away before it is used as an
    // index below.
    if (!block || block->district < 0) return false;
    const LandUse use = city.Districts()[block->district].use;
    return use == LandUse::CarPark || use == LandUse::DriftYard || use == LandUse::StuntPark || use == LandUse::Docks;
  };
  for (size_t i = 0; i < keys.size(); ++i) {
    const Vec2 key = keys[i];
    SCOPED_TRACE(fmt::format("key {} at ({}, {})", i, key.x, key.y));
    for (size_t j = 0; j < i; ++j) EXPECT_GT(Distance(key, keys[j]), 30) << "key " << j << " is next to it";
    EXPECT_TRUE(city.NearestRoad(key).distance < 12 || openYard(key)) << "neither on a road nor in an open yard";
    // Open sky above it, so that it lies in no building, and nothing right round it at the height of a car.
    const auto below = Physics::Raycast(AtHeight(key, 60), {0, -1, 0}, 70);
    // The ray starts 60 m up and is 70 m long, so it ends below the ground; meeting nothing fails
    // as well.
    EXPECT_TRUE(below && below->point.y < 0.3f) << "something stands over it";
    for (int turn = 0; turn < 8; ++turn) {
      // An eighth of a turn in radians: turn 2 gives about 1.57, so `way` is (2.5, 0), which the
      // message calls 90°.
      const float angle = turn * 0.785398f;
      const Vec2 way = Vec2(std::sin(angle), std::cos(angle)) * 2.5f;
      for (const float height : {0.5f, 1.2f})
        EXPECT_FALSE(Physics::Linecast(AtHeight(key, height), AtHeight(key + way, height)))
            << "blocked towards " << turn * 45 << "° at " << height << " m";
    }
  }
}

}  // namespace
}  // namespace carbox
