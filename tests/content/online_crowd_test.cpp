#include "content/online/online.h"
#include "world/roads/road_graph.h"

#include <gtest/gtest.h>

namespace carbox {
namespace {

// Traffic that met a parked car would dent it, and make it draw and keep a mesh of its own.
TEST(OnlineCrowd, ParksEveryCarOffTheCarriagewaysAndApartFromTheOthers) {
  const RoadGraph& graph = RoadGraph::City();
  const std::vector<Pose> places = content::CrowdPlaces(20);
  ASSERT_EQ(places.size(), 20u);
  for (size_t i = 0; i < places.size(); ++i) {
    const Pose& place = places[i];
    for (const Vec3& corner : {Vec3(-1, 0, -2.3f), Vec3(1, 0, -2.3f), Vec3(-1, 0, 2.3f), Vec3(1, 0, 2.3f)}) {
      const Vec3 at = place.position + place.rotation * corner;
      const RoadPlace road = graph.NearestRoad({at.x, at.z});
      EXPECT_GT(road.distance, graph.Roads()[road.road].profile.HalfWidth())
          << "car " << i << " stands on " << graph.Roads()[road.road].name;
    }
    for (size_t j = 0; j < i; ++j) EXPECT_GT(Distance(place.position, places[j].position), 5) << i << " and " << j;
  }
}

}  // namespace
}  // namespace carbox
