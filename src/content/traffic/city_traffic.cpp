#include <algorithm>
#include <cmath>
#include <map>

#include "content/cars/traffic_models.h"
#include "content/traffic/block_loop.h"
#include "content/traffic/city_life.h"
#include "content/traffic/traffic.h"
#include "content/traffic/traffic_tuning.h"
#include "engine/core/json.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/geometry/mesh_ops.h"
#include "engine/geometry/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/lens_flare.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "modes/levels/level_data_manager.h"
#include "world/roads/road_graph.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/passersby.h"
#include "world/traffic/path_helpers.h"
#include "world/traffic/semaphore.h"
#include "world/traffic/traffic_managers.h"
#include "world/traffic/traffic_tags.h"

namespace carbox::content {
namespace {

constexpr float kLightHeight = 3.4f;  // m, of the lamp housing's middle

/// Wakes the streets' traffic only in the kinds of level that want it, so that parking runs stay clear, and tells it
/// where the player starts.
class CityTrafficSwitch : public Component {
 public:
  Ref<GameObject> streets;

  void Start() override {
    if (auto* cars = Object().Get<TrafficCarManager>(); cars && LevelUnitController::Exists())
      if (const GameObject* spawn = LevelUnitController::Instance()->SpawnPoint()) cars->startPlace = spawn->Position();
    const auto& wanted = Tuning().levelTypes;
    const auto& level = LevelDataManager::currentLevelData;
    const bool on = !level || std::ranges::find(
                                  wanted, std::string(EnumNames(LevelType{})[static_cast<size_t>(level->levelType)])) !=
                                  wanted.end();
    if (streets) streets->SetActive(on && Settings::Get("traffic.on", true));
  }
};

/// The points with more put into each long piece, so that none is more than `longest` from the next. A car steers
/// for the next point of its lane, and one that the road has put off its line, by a turn or a knock, finds it again
/// within a few car lengths only if that point is near.
std::vector<Vec2> Densified(const std::vector<Vec2>& points, float longest, bool loop) {
  std::vector<Vec2> dense;
  for (size_t i = 0; i < points.size(); ++i) {
    dense.push_back(points[i]);
    if (i + 1 == points.size() && !loop) break;
    const Vec2 from = points[i], to = points[(i + 1) % points.size()];
    const int pieces = static_cast<int>(std::ceil(Distance(from, to) / longest));
    for (int piece = 1; piece < pieces; ++piece) dense.push_back(Lerp(from, to, static_cast<float>(piece) / pieces));
  }
  return dense;
}

/// One street's centre line through all its junctions, from the mouth of its first to that of its last.
struct StreetLine {
  std::vector<Vec2> points;
  RoadProfile profile;
  bool loop = false;
  std::string name;
};

std::vector<StreetLine> StreetLines(const RoadGraph& graph) {
  std::vector<StreetLine> lines;
  const auto& roads = graph.Roads();
  for (size_t first = 0; first < roads.size();) {
    size_t last = first;
    while (last + 1 < roads.size() && roads[last + 1].name == roads[first].name) ++last;
    StreetLine line{.profile = roads[first].profile, .name = roads[first].name};
    line.loop = roads[last].to == roads[first].from && last > first;
    for (size_t road = first; road <= last; ++road)
      for (const Vec2& point : roads[road].centre.Points())
        if (line.points.empty() || glm::distance(line.points.back(), point) > 0.5f) line.points.push_back(point);
    if (line.loop) {
      if (glm::distance(line.points.front(), line.points.back()) < 0.5f) line.points.pop_back();
    } else {
      const Polyline whole(line.points);
      const float from = graph.ArmOf({static_cast<int>(first), true}).mouth;
      const float to = graph.ArmOf({static_cast<int>(last), false}).mouth;
      line.points = whole.Slice(from, whole.Length() - to).Points();
    }
    constexpr float kLongestPiece = 20;  // m
    line.points = Densified(line.points, kLongestPiece, line.loop);
    lines.push_back(std::move(line));
    first = last + 1;
  }
  return lines;
}

/// The objects under which paths hang, one at the middle of each district: a path's traffic starts and stops by the
/// player's distance from its district.
std::vector<GameObject*> DistrictParents(GameObject& holder, const RoadGraph& graph) {
  std::vector<GameObject*> parents;
  for (const District& district : graph.Districts()) {
    Vec2 middle{0};
    for (const Vec2& block : district.blocks) middle += block;
    if (!district.blocks.empty()) middle /= static_cast<float>(district.blocks.size());
    parents.push_back(&holder.AddChild(district.name, AtHeight(middle)));
  }
  parents.push_back(&holder.AddChild("全城"));  // the long roads, whose traffic is always near
  return parents;
}

GameObject& ParentFor(const std::vector<GameObject*>& parents, const RoadGraph& graph, const Polyline& line) {
  if (line.Length() > 800) return *parents.back();
  const District& district = graph.DistrictAt(line.At(line.Length() / 2).position);
  return *parents[&district - graph.Districts().data()];
}

void AddStreets(GameObject& streets, const RoadGraph& graph, const TrafficTuning::Cars& tuning) {
  const auto parents = DistrictParents(streets, graph);
  for (const StreetLine& line : StreetLines(graph)) {
    const Polyline centre(line.points);
    GameObject& object = ParentFor(parents, graph, centre).AddChild(line.name);
    auto& path = object.Add<CarWalkPath>();
    for (const Vec2& point : line.points) path.pathPoint.push_back(AtHeight(point));
    path.numberOfWays = 2 * line.profile.lanes;
    path.lineSpacing = line.profile.laneWidth;
    path.middleSpacing = line.profile.median / 2;
    path.direction = EnumDir::HugRight;  // the odd lanes, on the right of the line's direction, run along it
    path.loopPath = line.loop;
    path.isHighWay = line.profile.kind == RoadKind::Highway;
    path.nextPointThreshold = 3;
    auto& starter = object.Add<CarWalkPathHelper>();
    starter.checkDirection = false;  // nothing here asks which way a lane runs
    const bool everywhere = object.Parent() == parents.back();
    starter.createDistance = everywhere ? kInfinity : tuning.createDistance;
    starter.removeDistance = everywhere ? kInfinity : tuning.removeDistance;
  }
  // Speed limits on everything but the highway.
  GameObject& limits = streets.AddChild("SpeedLimits");
  for (const Road& road : graph.Roads()) {
    if (road.profile.kind == RoadKind::Highway) continue;
    const auto& points = road.centre.Points();
    for (size_t i = 1; i < points.size(); ++i) {
      const Vec2 a = points[i - 1], b = points[i];
      const float length = glm::distance(a, b);
      if (length < 1) continue;
      GameObject& zone = limits.AddChild(road.name, AtHeight((a + b) / 2.f), LookRotation(AtHeight(b - a)));
      zone.SetLayer(LayerEnum::IgnoreRaycast);
      zone.Add<BoxCollider>(Vec3(2 * road.profile.HalfWidth(), 4, length), Vec3(0, 2, 0)).SetTrigger();
      zone.Add<NPCCarControllerArea>().moveSpeed = road.profile.speedLimit;
    }
  }
}

void AddFootpaths(GameObject& people, const RoadGraph& graph, const TrafficTuning::People& tuning) {
  for (const Block& block : graph.Blocks()) {
    if (block.district < 0) continue;
    const LandUse use = graph.Districts()[block.district].use;
    if (use == LandUse::DriftYard || use == LandUse::StuntPark || use == LandUse::Docks) continue;
    const std::vector<Vec2> loop = block.Footpath();
    if (loop.size() < 3) continue;
    auto& path = AddBlockLoop<PeopleWalkPath>(people, "Footpath", block, loop, 1.4f, EnumDir::HugLeft);
    path.nextPointThreshold = 0.6f;
    auto& helper = path.Object().AddChild("Starter").Add<PeoplePathHelper>();
    helper.walkPath = path;
    helper.createDistance = tuning.createDistance;
    helper.removeDistance = tuning.removeDistance;
  }
}

// ---- Traffic lights

struct LightKit {
  MeshPtr mast, lamp;
  MaterialPtr metal;
  MaterialPtr off[3], on[3];  ///< red, yellow, green
};

const LightKit& Kit() {
  static const LightKit kit = [] {
    LightKit made;
    MeshData mast = Moved(CylinderMesh(0.07f, kLightHeight + 0.5f, 8), {0, (kLightHeight + 0.5f) / 2, 0});
    Append(mast, Moved(BevelledBoxMesh({0.34f, 1.02f, 0.26f}, 0.04f), {0, kLightHeight, -0.14f}));
    Append(mast, Moved(BoxMesh({0.5f, 1.16f, 0.03f}), {0, kLightHeight, -0.02f}));  // the backing board
    made.mast = Mesh::Create(mast);
    made.lamp = Mesh::Create(Rotated(CylinderMesh(0.1f, 0.04f, 10), {90, 0, 0}));
    made.metal = Material::Lit(Color::Gray(0.16f));
    const Color colors[] = {{1, 0.12f, 0.08f}, {1, 0.7f, 0.1f}, {0.2f, 1, 0.45f}};
    for (int i = 0; i < 3; ++i) {
      made.off[i] = Material::Lit(Lerp(Color::Gray(0.05f), colors[i], 0.15f));
      made.on[i] = Material::Emissive(colors[i], colors[i] * 2.2f);
      Graphics::KeepReady(made.on[i]);  // no lamp shows it while the city loads
    }
    return made;
  }();
  return kit;
}

TLGraphicsControl& AddTrafficLight(GameObject& parent, Vec2 at, Vec2 facing) {
  const LightKit& kit = Kit();
  GameObject& light = parent.AddChild("TrafficLight");
  light.SetPose(AtHeight(at, RoadGraph::kKerbHeight), LookRotation(AtHeight(-facing)));
  auto& mast = light.Add<MeshRenderer>(kit.mast, kit.metal);
  mast.maxDistance = 300;
  auto& control = light.Add<TLGraphicsControl>();
  Ref<MeshRenderer>* lamps[] = {&control.mshR, &control.mshY, &control.mshG};
  for (int i = 0; i < 3; ++i) {
    // Turned to face the traffic that the light is for, as their glows do.
    GameObject& lamp = light.AddChild("Lamp", {0, kLightHeight + 0.32f - 0.32f * i, -0.28f}, Euler(0, 180, 0));
    auto& renderer = lamp.Add<MeshRenderer>(kit.lamp, kit.off[i]);
    renderer.maxDistance = 300;
    renderer.castShadows = false;
    *lamps[i] = renderer;
  }
  control.red = kit.off[0], control.redG = kit.on[0];
  control.yellow = kit.off[1], control.yellowG = kit.on[1];
  control.green = kit.off[2], control.greenG = kit.on[2];
  return control;
}

/// Where in its cycle the nth junction with lights starts, so that the city's junctions do not all switch at once: a
/// spread of the green of either way, stepped by the golden ratio so that neighbours in the list differ widely.
void StaggerStart(SemaphoreSimulator& simulator, int nth) {
  constexpr double kGolden = 0.6180339887498949;
  const double share = std::fmod(0.5 + nth * kGolden, 1.0) * 2;  // 0 to 2: the first or the second way's green
  simulator.blockForward = share >= 1;
  // A timer of 0 would keep the first flow for good.
  simulator.greenTimer = std::max(0.5f, simulator.greenTime * static_cast<float>(1 - std::fmod(share, 1.0)));
}

/// The glows of lit lamps, seen only from ahead of them.
void RegisterFlares(TrafficResourcesManager& resources) {
  const struct {
    const char* path;
    Color color;
    Prefab TrafficResourcesManager::*slot;
  } flares[] = {{"Traffic/Flares/Red", {1, 0.2f, 0.12f}, &TrafficResourcesManager::redLightLensFlare},
                {"Traffic/Flares/Yellow", {1, 0.72f, 0.2f}, &TrafficResourcesManager::yellowLightLensFlare},
                {"Traffic/Flares/Green", {0.3f, 1, 0.55f}, &TrafficResourcesManager::greenLightLensFlare}};
  for (const auto& flare : flares) {
    if (!Resources::FindPrefab(flare.path))
      Resources::Register(flare.path, [color = flare.color](GameObject& root) {
        auto& glow = root.Add<LensFlare>(color.WithAlpha(0.85f), 0.9f);
        glow.directional = true;
        glow.maxDistance = 250;
      });
    resources.*flare.slot = Resources::FindPrefab(flare.path);
  }
}

void AddSignals(GameObject& lights, const RoadGraph& graph, const TrafficTuning::Lights& tuning) {
  std::map<int, std::vector<const Crossing*>> byJunction;
  int signalled = 0;
  for (const Crossing& crossing : graph.Crossings()) byJunction[crossing.junction].push_back(&crossing);
  for (const auto& [index, crossings] : byJunction) {
    const Junction& junction = graph.Junctions()[index];
    if (!junction.signals) continue;
    float reach = 0;
    for (const JunctionArm& arm : junction.arms) reach = std::max(reach, arm.mouth);
    GameObject& object = lights.AddChild("Semaphore", AtHeight(junction.position));
    object.SetLayer(traffic::kJunctionLayer);
    object.Add<BoxCollider>(Vec3(2 * reach, 6, 2 * reach), Vec3(0, 3, 0)).SetTrigger();
    auto& simulator = object.Add<SemaphoreSimulator>();
    simulator.greenTime = simulator.greenTimer = tuning.greenTime;
    simulator.yellowTime = simulator.yellowTimer = tuning.yellowTime;
    simulator.redTime = simulator.redTimer = tuning.redTime;
    StaggerStart(simulator, signalled++);
    for (const Crossing* crossing : crossings) {
      const bool forwardGroup = crossing->group == 0;
      // Its x axis points across the half of the road by which cars arrive.
      GameObject& zebra = object.AddChild("Crossing");
      zebra.SetPose(AtHeight(crossing->centre), LookRotation(AtHeight(-crossing->direction)));
      zebra.SetLayer(traffic::kCrossingLayer);
      zebra.SetTag(std::string(traffic::kCrossingTag));
      zebra.Add<BoxCollider>(Vec3(crossing->width, 3, Crossing::kDepth), Vec3(0, 1.5f, 0)).SetTrigger();
      auto& people = zebra.Add<SemaphorePeople>();
      people.semaphoreSimulator = simulator;
      (forwardGroup ? simulator.FWDpeopleZebra : simulator.LRpeopleZebra).emplace_back(people);
      TLGraphicsControl& light = AddTrafficLight(object, crossing->SignalPost(), crossing->direction);
      light.SS = simulator;
      (forwardGroup ? simulator.FWDlights : simulator.LRlights).emplace_back(light);
    }
  }
}

}  // namespace

const TrafficTuning& Tuning() {
  static const TrafficTuning tuning = Json::LoadAsset("traffic/traffic.json").As<TrafficTuning>();
  return tuning;
}

void AddCityTraffic(SceneBuilder& scene) {
  scene.Later([](SceneBuilder& builder) {
    const TrafficTuning& tuning = Tuning();
    const RoadGraph& graph = RoadGraph::City();
    GameObject& root = builder.Add("Traffic");
    auto& cars = root.Add<TrafficCarManager>();
    // "traffic.cars" and "traffic.people" set other counts: the densities grow with them, so that the counts are met.
    const int carCount = std::max(0, Settings::Get("traffic.cars", tuning.cars.maxCars));
    const int peopleCount = std::max(0, Settings::Get("traffic.people", tuning.people.maxPeople));
    const auto share = [](int count, int usual) {
      return count == 0 ? 0.f : count > usual ? 1.6f * count / std::max(1, usual) : 1.f;
    };
    const float carShare = share(carCount, tuning.cars.maxCars);
    const float peopleShare = share(peopleCount, tuning.people.maxPeople);
    cars.Density = tuning.cars.density * carShare;
    cars.HighWayDensity = tuning.cars.highWayDensity * carShare;
    cars.maxCars = carCount;
    cars.targetMask = traffic::kCarRayMask;
    cars.CarList = TrafficCarTemplates();
    cars.BusList = HeavyVehicleTemplates(NPCCarType::Bus);
    cars.TruckList = HeavyVehicleTemplates(NPCCarType::Truck);
    auto& people = root.Add<TrafficPeopleManager>();
    people.density = tuning.people.density * peopleShare;
    people.maxPeople = peopleCount;
    people.ignorePeople = true;  // they keep their distance by looking, and need not collide
    people.walkSpeed = tuning.people.walkSpeed;
    people.runSpeed = tuning.people.runSpeed;
    people.targetMask = traffic::kPeopleViewMask;
    people.peoplePrefabs = PeopleTemplates();
    root.Add<GamePoolManager>();
    RegisterFlares(root.Add<TrafficResourcesManager>());
    auto& holders = root.Add<TrafficCreateHelper>();
    AddSignals(holders.semaphoreLightParent(), graph, tuning.lights);

    GameObject& streets = root.AddChild("Streets");
    streets.SetActive(false);
    AddStreets(streets.AddChild("VehiclePaths"), graph, tuning.cars);
    AddFootpaths(streets.AddChild("PeoplePaths"), graph, tuning.people);
    AddCityLife(streets, graph);
    root.Add<CityTrafficSwitch>().streets = streets;
  });
  // Cars join the traffic as the player drives; a model's first would otherwise stop a frame to be modelled.
  if (Settings::Get("traffic.cars", Tuning().cars.maxCars) > 0)
    for (const std::string& model : Tuning().cars.models)
      scene.Later([model](SceneBuilder&) { PrepareTrafficCar(model); });
}

}  // namespace carbox::content
