#include "content/levels/level_props.h"

#include "content/levels/prop_models.h"
#include "engine/core/game_object.h"
#include "engine/core/json.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky/sky_system.h"
#include "world/roads/road_graph.h"

namespace carbox::content {
namespace {

/// A line on the plan with rounded corners.
struct Line {
  std::vector<Vec2> points;
  float radius = 0;

  Polyline Rounded() const { return RoundedLine(points, radius); }
  void Fields(auto& field) {
    field.Required("points", points);
    field("radius", radius);
  }
};

enum class PropKind { Cones, Barriers, Cars };
constexpr auto EnumNames(PropKind) { return std::array{"Cones", "Barriers", "Cars"}; }

/// Things of one kind along a line.
struct PropRow : Line {
  PropKind kind = PropKind::Cones;
  float width = 0;           ///< when set, they stand on both sides of a lane this wide
  float spacing = 3;         ///< of cones
  float yaw = 0;             ///< of cars
  std::string places = "x";  ///< of cars, evenly from end to end: "x" is taken and "." is free

  void Fields(auto& field) {
    Line::Fields(field);
    field.Required("kind", kind);
    field("width", width);
    field("spacing", spacing);
    field("yaw", yaw);
    field("places", places);
  }
};

/// Sets the sky's clock as the level begins.
struct StartHour : Component {
  explicit StartHour(float startHour) : hour(startHour) {}
  void Start() override {
    if (SkySystem* sky = SkySystem::Current()) sky->hour = hour;
  }

  float hour;
};

GameObject& Place(GameObject& parent, const char* name, Vec2 position, float yaw) {
  return parent.AddChild(name, AtHeight(position, RoadGraph::City().GroundHeight(position)), Euler(0, yaw, 0));
}

void AddRow(GameObject& loose, GameObject& fixed, const PropRow& row, const Polyline& line) {
  if (row.kind == PropKind::Cones) {
    auto spots = line.Spread(row.spacing);
    if (line.Length() == 0) spots.resize(1);
    for (const LinePoint& spot : spots) BuildCone(Place(loose, "Cone", spot.position, 0));
  } else if (row.kind == PropKind::Barriers) {
    const auto joints = line.Spread(kBarrierLength);
    for (size_t i = 1; i < joints.size(); ++i) {
      const Vec2 from = joints[i - 1].position, to = joints[i].position;
      BuildBarrier(Place(fixed, "Barrier", (from + to) / 2.f, YawOf(to - from)), Distance(from, to), i % 2);
    }
  } else {
    for (size_t i = 0; i < row.places.size(); ++i) {
      const Vec2 spot = line.At(line.Length() * i / std::max<size_t>(row.places.size() - 1, 1)).position;
      if (row.places[i] == 'x')
        BuildParkedCar(Place(loose, "ParkedCar", spot, row.yaw), std::abs(spot.x * 7 + spot.y * 13));
    }
  }
}

/// Arrows lie close together on a short way, and thin out along the straights of a long one.
void AddArrows(GameObject& parent, const Polyline& way, bool reverse) {
  constexpr float kSpacing = 3.5f, kShortWay = 350, kBeforeBend = 35;
  int index = 0;
  for (const LinePoint& spot : way.Slice(3, way.Length() - 3).Spread(kSpacing)) {
    const bool nearBend = Angle(spot.direction, way.At(spot.along + kBeforeBend).direction) > 20;
    if (index++ % (way.Length() < kShortWay || nearBend ? 1 : 6) != 0) continue;
    BuildGuideArrow(Place(parent, "Arrow", spot.position, YawOf(spot.direction)), reverse);
  }
}

}  // namespace

void AddProps(GameObject& root, const Json& level) {
  GameObject &loose = root.AddChild("Props"), &fixed = root.AddChild("FixedProps");
  for (const Json& entry : level["props"].Items()) {
    const auto row = entry.As<PropRow>();
    if (row.points.empty()) entry["points"].Fail("must hold a point");
    if (row.spacing <= 0) entry["spacing"].Fail("must be above 0");
    if (row.width > 0) AddRow(loose, fixed, row, row.Rounded().Shifted(-row.width / 2));
    AddRow(loose, fixed, row, row.Rounded().Shifted(row.width / 2));
  }
  for (const Json& leg : level["guide"].Items()) AddArrows(fixed, leg.As<Line>().Rounded(), leg["reverse"].Or(false));
  CombineStatic(fixed, 250);
  if (level.Has("hour")) root.Add<StartHour>(level["hour"].As<float>());
}

}  // namespace carbox::content
