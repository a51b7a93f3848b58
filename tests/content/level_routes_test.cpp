#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "content/levels/level_layout.h"
#include "engine/core/files.h"
#include "support/world_test.h"
#include "world/roads/road_graph.h"

namespace carbox {
namespace {

/// Where a spot lies on the road under it, seen by a driver heading `heading` there.
struct OnRoad {
  const Road* road = nullptr;
  float right = 0;  ///< m from the road's middle to the right of the heading
  float square = 1;  ///< the cosine between the heading and the road's own line
};

/// None off the roads and inside junctions, where lanes cross.
std::optional<OnRoad> Under(Vec2 spot, Vec2 heading) {
  const RoadGraph& graph = RoadGraph::City();
  for (const Junction& junction : graph.Junctions()) {
    float reach = 0;
    for (const JunctionArm& arm : junction.arms) reach = std::max(reach, arm.mouth);
    if (Distance(spot, junction.position) < reach) return std::nullopt;
  }
  const RoadPlace place = graph.NearestRoad(spot);
  const Road& road = graph.Roads()[place.road];
  if (place.distance > road.profile.HalfWidth()) return std::nullopt;
  return OnRoad{&road, Dot(spot - place.onCentre.position, RightOf(heading)),
                std::abs(Dot(heading, place.onCentre.direction))};
}

struct Level {
  std::string id;
  Json json;
  content::LevelLayout layout;
};

std::vector<Level> Levels() {
  std::vector<Level> levels;
  for (const char* folder : {"levels/time", "levels/parking"})
    for (const std::string& path : Files::ListAssets(folder, ".json")) {
      Json json = Json::LoadAsset(path);
      levels.push_back({path, json, json.As<content::LevelLayout>()});
    }
  return levels;
}

/// A car's whole width, a metre each side of its middle, lies between the road's middle and the kerb on its right.
std::string CarOnItsSide(Vec2 spot, Vec2 heading) {
  const auto under = Under(spot, heading);
  if (!under || under->square < 0.9f) return "";  // off the road, or turning off it
  const RoadProfile& profile = under->road->profile;
  const float inner = profile.median / 2, kerb = profile.HalfWidth();
  if (under->right >= inner + 1 && under->right <= kerb - 1) return "";
  return fmt::format("{} m right of the middle of {}, whose side this way runs from {} to {}", under->right,
                     under->road->name, inner, kerb);
}

TEST(LevelRoutes, StartsGatesAndGuidesKeepToTheRightHandSideOfTheRoad) {
  const auto levels = Levels();
  ASSERT_EQ(levels.size(), 20u);
  for (const Level& level : levels) {
    const auto& layout = level.layout;
    ASSERT_TRUE(layout.spawn) << level.id;
    const auto facing = [](const content::Place& place) { return DirectionOfYaw(place.yaw); };
    EXPECT_EQ(CarOnItsSide(layout.spawn->at, facing(*layout.spawn)), "") << level.id << ", its start";
    if (layout.bay) {
      EXPECT_EQ(CarOnItsSide(layout.bay->at, facing(*layout.bay)), "") << level.id << ", its bay";
    }

    for (size_t i = 0; i < layout.checkpoints.size(); ++i) {
      const content::GatePlace& gate = layout.checkpoints[i];
      std::string which = fmt::format("{}, gate {} at {}", level.id, i + 1, gate.at);
      const auto under = Under(gate.at, facing(gate));
      if (!under) {
        ADD_FAILURE() << which << " stands off the roads or inside a junction, where lanes cross";
        continue;
      }
      EXPECT_GT(under->square, 0.97f) << which << " does not lie square across its road";
      const RoadProfile& profile = under->road->profile;
      const float inner = profile.median / 2;
      which += fmt::format(", {} m right of the middle of {}", under->right, under->road->name);
      // Its middle over a lane, its posts between the road's middle and the kerb.
      EXPECT_GE(under->right, inner) << which;
      EXPECT_LE(under->right, inner + profile.lanes * profile.laneWidth) << which;
      EXPECT_GE(under->right - gate.width / 2, inner) << which << ": a post stands across it";
      EXPECT_LE(under->right + gate.width / 2, profile.HalfWidth()) << which << ": a post stands beyond the kerb";
    }

    for (const Json& leg : level.json["guide"].Items()) {
      std::vector<Vec2> points;
      for (const Json& point : leg["points"].Items()) points.push_back(point.As<Vec2>());
      const Polyline line = RoundedLine(points, leg["radius"].Or(0.f));
      int wrong = 0;
      for (const LinePoint& spot : line.Spread(2)) {
        const std::string fault = CarOnItsSide(spot.position, spot.direction);
        if (fault.empty()) continue;
        if (++wrong <= 3) ADD_FAILURE() << level.id << ", its guide at " << fmt::format("{}", spot.position) << ": " << fault;
      }
    }
  }
}

}  // namespace
}  // namespace carbox
