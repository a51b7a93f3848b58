/*
 * Turns a level's layout into objects under the template's root: spawn points, configuration,
 * goals and the intro. A part that the layout leaves out gets no object. The goals' looks come
 * from their own builders, which receive an object already set in place here.
 */
#include "content/levels/level_builder.h"

#include "modes/levels/game_config_controller.h"
#include "modes/levels/goals/check_points.h"
#include "modes/levels/goals/level_keys.h"
#include "modes/levels/level_data_manager.h"
#include "world/roads/road_graph.h"

namespace carbox::content {
namespace {

GameObject& AddAt(GameObject& parent, std::string name, const Place& place) {
  return parent.AddChild(std::move(name), place.Position(), place.Rotation());
}

void AddCheckPoints(GameObject& root, const std::vector<GatePlace>& gates) {
  GameObject& course = root.AddChild("CheckPoints");
  course.Add<CheckPointManager>();
  // The last gate is known by its address, so the loop has to go by reference; a copy would not
  // match.
  for (const GatePlace& gate : gates) BuildGate(AddAt(course, "CheckPoint", gate), gate.width, &gate == &gates.back());
}

void AddKeys(GameObject& root, const std::vector<Place>& keys) {
  GameObject& group = root.AddChild("Keys");
  group.Add<KeyGroupController>();
  for (const Place& key : keys) BuildKey(AddAt(group, "Key", key));
}

}  // namespace

// BuildLevel does not call this. The caller does, once the root has its other children.
void AddDropPoints(GameObject& root, const LevelLayout& layout) {
  if (layout.dropPoints.empty()) return;
  GameObject& points = root.AddChild("DropPoints");
  int number = 0;
  // Numbers start at 1, so the first is "DropPoint1".
  for (const Place& point : layout.dropPoints) AddAt(points, "DropPoint" + std::to_string(++number), point);
}

// A height given in the layout wins; otherwise the point sits on the city's ground. The plan's y
// becomes the world's z.
Vec3 Place::Position() const { return {at.x, y ? *y : RoadGraph::City().GroundHeight(at), at.y}; }

void BuildLevel(GameObject& root, const LevelLayout& layout) {
  auto& unit = root.Add<LevelUnitController>();
  if (layout.spawn) unit.spawnPoint = AddAt(root, "SpawnPoint", *layout.spawn);
  for (const Place& spawn : layout.spawns) unit.spawnPointList.emplace_back(AddAt(root, "RoomSpawnPoint", spawn));
  // A null config adds no component at all, not one with defaults.
  if (!layout.config.IsNull()) layout.config.ReadInto(root.Add<GameConfigController>());

  if (layout.bay) BuildParkingBay(AddAt(root, "ParkingArea", *layout.bay));
  if (!layout.checkpoints.empty()) AddCheckPoints(root, layout.checkpoints);
  if (!layout.keys.empty()) AddKeys(root, layout.keys);
  AddLevelIntro(root, layout);
}

}  // namespace carbox::content
