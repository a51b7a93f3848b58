/*
 * Builds three development scenes entirely in code and registers a builder function for each. The
 * two driving scenes first register their road or tile templates as resources, then give them to a
 * creater component by looking them up. Both finish with AddDriving, which adds sky, player rig,
 * HUD and a component that spawns the car at start and refreshes a caption with a function the
 * scene supplies. The third scene has no car: its component turns clicks on the ground into
 * points, the points into a walk path, and the path into a coloured drawing of its lanes.
 */
#include "content/dev/world_scenes.h"

#include "content/city/city_sky.h"
#include "content/garage/catalogue.h"
#include "content/garage/garage.h"
#include "content/hud/driving_controls.h"
#include "content/traffic/traffic_tuning.h"
#include "engine/core/scenes.h"
#include "engine/geometry/mesh_ops.h"
#include "engine/geometry/shapes.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui.h"
#include "foundation/canvas/game_canvas.h"
#include "vehicle/assembly/painting_car_creater.h"
#include "vehicle/player/player_controller.h"
#include "world/environment/road_chunks.h"
#include "world/maps/mini_map.h"
#include "world/roads/polyline.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/crowds.h"
#include "world/traffic/new_path.h"
#include "world/traffic/path_helpers.h"
#include "world/traffic/traffic_managers.h"
#include "world/traffic/traffic_tags.h"

namespace carbox::content {
namespace {

// In metres; the verge lies on each side, so a full strip is 12 + 2 * 16 = 44 wide.
constexpr float kRoadWidth = 12, kVerge = 16;

/// A strip of road along `line` with verges, as one mesh, and the same as the ground to drive on.
void LayRoad(GameObject& root, const Polyline& line) {
  MeshData road, verge;
  // Lays one quad per pair of neighbouring points, between the sideways offsets `from` and `to`.
  // Neighbouring quads take their shared edge from the same point of the line, so they meet
  // without a gap even in a bend.
  const auto strip = [](MeshData& mesh, const Polyline& along, float from, float to, Color color) {
    const auto& points = along.Points();
    for (size_t i = 1; i < points.size(); ++i) {
      const LinePoint a = along.At(along.DistanceTo(i - 1)), b = along.At(along.DistanceTo(i));
      Append(mesh, Tinted(QuadMesh(AtHeight(a.Beside(from)), AtHeight(a.Beside(to)), AtHeight(b.Beside(to)),
                                   AtHeight(b.Beside(from))),
                          color));
    }
  };
  std::vector<Vec2> spread;
  for (const LinePoint& point : line.Spread(4)) spread.push_back(point.position);
  const Polyline fine(spread);
  strip(road, fine, -kRoadWidth / 2, kRoadWidth / 2, Color::Hex(0x4A4E55));
  strip(road, fine, -0.12f, 0.12f, Color::Hex(0xE8C547));
  strip(verge, fine, -kRoadWidth / 2 - kVerge, -kRoadWidth / 2, Color::Hex(0x6E9A4E));
  strip(verge, fine, kRoadWidth / 2, kRoadWidth / 2 + kVerge, Color::Hex(0x6E9A4E));
  for (MeshData* mesh : {&road, &verge}) *mesh = Moved(*mesh, {0, 0.01f, 0});
  Append(road, verge);
  // Drawing and collision both use this mesh, so the flip has to come before either is made from
  // it.
  road = Flipped(road);  // the strips were wound facing down
  root.AddChild("Road").Add<MeshRenderer>(Mesh::Create(road), Material::Lit()).castShadows = false;
  // The collider gets its own copy of the triangles, verges included, so the car can leave the
  // tarmac and still have ground under it.
  root.AddChild("Ground").Add<MeshCollider>(std::make_shared<MeshData>(road));
}

/// A chunk template: a road from its back joint at the origin to its front joint, turning by `turn` degrees.
void BuildChunk(GameObject& root, float length, float turn) {
  // Walks the centre line in ten equal steps from the origin, starting out along +Z. With length
  // 160 and turn 30, each step first turns 3 degrees and then goes 16 m, so the last heading is
  // exactly 30 degrees and the length along the road stays 160.
  std::vector<Vec2> points;
  Vec2 at{0}, heading{0, 1};
  constexpr int kSteps = 10;
  points.push_back(at);
  for (int i = 0; i < kSteps; ++i) {
    heading = DirectionOfYaw(YawOf(heading) + turn / kSteps);
    at += heading * (length / kSteps);
    points.push_back(at);
  }
  LayRoad(root, Polyline(points));
  auto& unit = root.Add<LineChunkUnit>();
  // Both joints face out of the chunk: the back one looks along -Z, the front one along the final
  // heading.
  GameObject& back = root.AddChild("BackLink", kZero, Euler(0, 180, 0));
  GameObject& front = root.AddChild("FrontLink", AtHeight(at), Euler(0, YawOf(heading), 0));
  // Each Start lies 8 m inside the chunk, measured from its joint. The back joint is turned by 180
  // degrees, so its local -8 becomes +8 along the road.
  unit.forwardPointGroup = {back, back.AddChild("Start", {0, 0, -8}, Euler(0, 180, 0))};
  unit.backwardPointGroup = {front, front.AddChild("Start", {0, 0, -8})};
  // A sign that reads the right way whichever way the chunk is laid.
  GameObject& sign = root.AddChild("Sign", {kRoadWidth / 2 + 3, 2.5f, length / 2});
  // The exact comparison with 0 works because the turn is passed as a literal in RegisterChunks
  // and never computed.
  sign.Add<TextMesh>(turn == 0 ? "直道" : "弯道", 1.2f).outlined = true;
  sign.Add<ObjectRotateByLineChunk>();
}

void RegisterChunks() {
  Resources::Register("DemoChunks/Straight", [](GameObject& root) { BuildChunk(root, 160, 0); });
  Resources::Register("DemoChunks/BendLeft", [](GameObject& root) { BuildChunk(root, 160, -30); });
  Resources::Register("DemoChunks/BendRight", [](GameObject& root) { BuildChunk(root, 160, 30); });
  Resources::Register("DemoChunks/Finish", [](GameObject& root) {
    // The posts stand 1 m outside the tarmac, at x = -7 and 7, and are placed at half their height
    // of 6 so that they rest on the ground.
    for (const float x : {-kRoadWidth / 2 - 1, kRoadWidth / 2 + 1})
      root.AddChild("Post", {x, 3, 0}).Add<MeshRenderer>(Mesh::Create(BoxMesh({0.6f, 6, 0.6f})), Material::Lit(kWhite));
    root.AddChild("Banner", {0, 6, 0})
        .Add<MeshRenderer>(Mesh::Create(BoxMesh({kRoadWidth + 3, 1.4f, 0.3f})), Material::Lit(Color::Hex(0xD92B2B)));
    // Set 0.2 in front of the banner's middle, clear of its half-depth of 0.15, and turned to face
    // the cars that arrive.
    root.AddChild("Text", {0, 5.6f, -0.2f}, Euler(0, 180, 0)).Add<TextMesh>("终点", 1.1f);
  });
  Resources::Register("DemoChunks/AirWall", [](GameObject& root) {
    // Spans the tarmac and both verges, 44 m, so there is no way round it. The centre at 5 puts
    // the foot of the 10 m box on the ground.
    root.Add<BoxCollider>(Vec3(kRoadWidth + 2 * kVerge, 10, 1), Vec3(0, 5, 0));
  });
}

/// Keeps an object over the player's car.
class FollowPlayer : public Component {
 public:
  // Until a player's car exists the object stays where it is; its rotation is left alone
  // throughout.
  void Update() override {
    if (const PlayerController* car = PlayerController::Instance()) Object().SetPosition(car->Object().Position());
  }
};

/// Spawns the starter car, shows the HUD's controls and a line of facts.
class DevDrive : public Component {
 public:
  // AddDriving fills these in after the component is added, and the scene sets `facts` last of
  // all. Start must therefore run later than the scene's building.
  Ref<ui::Text> caption;
  std::function<std::string()> facts;
  Vec3 start;
  Quat facing;

  // Takes the first car of the catalogue, which must not be empty.
  void Start() override { PaintingCarCreater::Instance()->CreateCar(*CatalogueCars().front(), false, start, facing); }
  void Update() override {
    if (caption && facts) caption->SetText(facts());
  }
};

// Returns the component so that the caller can attach its own `facts`; without them the caption is
// left untouched.
DevDrive& AddDriving(SceneBuilder& scene, Vec3 start, Quat facing) {
  AddCitySky(scene);
  AddPlayerRig(scene);
  GameObject& canvas = scene.Add("GameCanvas");
  ui::AddCanvas(canvas);
  canvas.Add<GameCanvas>();
  DrivingControls().Build(canvas);
  GameObject& driver = scene.Add("DevDrive");
  auto& drive = driver.Add<DevDrive>();
  drive.start = start;
  drive.facing = facing;
  ui::Label().TextShadow().At(ui::Anchor::TopLeft, {48, -44}).Bind(drive.caption).Build(canvas);
  return drive;
}

void BuildRoadChunks(SceneBuilder& scene) {
  // Must come first, as the finish and the air wall are looked up by name below.
  RegisterChunks();
  auto level = std::make_shared<LineChunkLevelData>();
  // Counted from 0, this is the last of the seven chunks listed below, so a change in the list's
  // length has to be matched here. The turns of the list add up to zero, which brings the road
  // back to its first heading.
  level->infoData.endChunkID = 6;
  for (const char* chunk : {"Straight", "BendLeft", "Straight", "BendRight", "BendRight", "Straight", "BendLeft"})
    level->infoData.unitList.push_back({.chunkPath = chunk});
  GameObject& road = scene.Add("Road");
  road.AddWith<LineChunkCreaterGame>([&](LineChunkCreaterGame& creater) {
    creater.levelData = level;
    // More than the 160 m of one chunk.
    creater.createDistance = 200;
    creater.gameFinishPrefab = Resources::FindPrefab("DemoChunks/Finish");
    creater.airWall = Resources::FindPrefab("DemoChunks/AirWall");
  });
  // Starts the car 12 m into the first chunk. The function looks the creater up at each call and
  // gives an empty caption while there is none.
  AddDriving(scene, {0, 0.5f, 12}, kIdentity).facts = [] {
    const LineChunkCreaterGame* creater = LineChunkCreaterGame::Instance();
    if (!creater) return std::string();
    return fmt::format("路段 {} 至 {}    离终点 {:.0f} 米", creater->firstID, creater->lastID, creater->remainDistance);
  };
  // The checker rides over the car, which is made only when the scene starts.
  GameObject& checker = scene.Add("ChunkChecker");
  checker.Add<FollowPlayer>();
  checker.Add<CurrentLineChunkChecker>();
}

// ---- The endless tile map

/// A square of country with a crossroads, its traffic, and a joint at the middle of each edge.
void BuildTile(GameObject& root) {
  constexpr float kHalf = 80;
  LayRoad(root, Polyline({{0, -kHalf}, {0, kHalf}}));
  // The crossing road is two arms that stop at x = -6 and 6, the edges of the through road, so its
  // tarmac is not laid a second time over the junction.
  LayRoad(root, Polyline({{-kHalf, 0}, {-kRoadWidth / 2, 0}}));
  LayRoad(root, Polyline({{kRoadWidth / 2, 0}, {kHalf, 0}}));
  auto& unit = root.Add<MapUnit>();
  // Puts a joint every quarter turn, 80 m from the centre and facing outwards. Side 0 is the one
  // at (0, 80), and it alone becomes the start point.
  for (int side = 0; side < 4; ++side) {
    const float yaw = 90.f * side;
    GameObject& joint = root.AddChild("Link", AtHeight(DirectionOfYaw(yaw) * kHalf), Euler(0, yaw, 0));
    auto& link = joint.Add<MapLinkPoint>();
    if (side == 0) unit.startPoint = link;
  }
  for (const float yaw : {0.f, 90.f}) {
    GameObject& pathObject = root.AddChild("Traffic");
    auto& path = pathObject.Add<CarWalkPath>();
    // Each path runs through the centre and ends at 76 m, 4 m short of the tile's edge.
    const Vec2 along = DirectionOfYaw(yaw) * (kHalf - 4);
    path.pathPoint = {AtHeight(-along), AtHeight(along)};
    path.numberOfWays = 2;
    path.lineSpacing = 3.6f;
    path.direction = EnumDir::HugRight;
    path.Density = 0.2f;
    path._minimalObjectLength = 5;
  }
}

void BuildTileMap(SceneBuilder& scene) {
  Resources::Register("Tiles/Crossroads", BuildTile);
  GameObject& traffic = scene.Add("Traffic");
  auto& cars = traffic.Add<TrafficCarManager>();
  cars.CarList = TrafficCarTemplates();
  cars.targetMask = traffic::kCarRayMask;
  cars.maxCars = 30;
  traffic.Add<GamePoolManager>();
  scene.Add("MapCreater").AddWith<MapCreater>([](MapCreater& creater) {
    creater.mapPrefabList = {Resources::FindPrefab("Tiles/Crossroads")};
  });
  // The x of 1.8 is half the 3.6 lane spacing, which puts the car in the right-hand lane heading
  // for the crossroads 40 m ahead.
  AddDriving(scene, {1.8f, 0.5f, -40}, kIdentity).facts = [] {
    return fmt::format("地块 {}    车 {}", GameObject::FindAll<MapUnit>().size(), CountActive(CarAIController::All()));
  };
}

// ---- Path authoring

/// Click the ground to add points to a new path; Enter turns them into a two-lane walk path, F drops its points onto
/// the ground, Delete removes its last point.
class PathAuthoring : public Component {
 public:
  // `caption` and `drawing` must be set before the first Update, which uses them untested. `path`
  // and `lanes` stay empty until Enter first makes a path, and then refer to the newest one.
  Ref<ui::Text> caption;
  Ref<NewPath> drawing;
  Ref<WalkPath> path;
  Ref<GameObject> lanes;

  void Update() override {
    const Camera* camera = Camera::Main();
    if (Input::Touch().pressed && camera) {
      const Ray ray = camera->ScreenPointToRay(Input::Touch().position);
      // A click that hits nothing solid within 2000 m adds no point.
      if (const auto hit = Physics::Raycast(ray.origin, ray.direction, 2000, {.triggers = false})) {
        // An index equal to the present count appends. The point floats 3 m above the hit, which
        // leaves F a distance to drop it.
        drawing->PointSet(static_cast<int>(drawing->points.size()), hit->point + kUp * 3.f);
      }
    }
    // One point makes no line, so Enter waits for two.
    if (Input::KeyPressed(Key::Return) && drawing->points.size() >= 2) MakePath();
    if (path && Input::KeyPressed(Key::F)) {
      path->FixPoints();
      DrawLanes();
    }
    if (path && Input::KeyPressed(Key::Delete) && !path->pathPointTransform.empty()) {
      // The emptiness test above keeps this index from becoming -1. The curve is then rebuilt
      // before DrawLanes, which reads the lanes' points from the path.
      path->deletePointIndex = static_cast<int>(path->pathPointTransform.size()) - 1;
      path->DeletePoint();
      path->DrawCurved(false);
      DrawLanes();
    }
    caption->SetText(fmt::format("点击地面加点 {}    Enter 生成路径    F 贴地    Delete 删点", drawing->points.size()));
  }

 private:
  void MakePath() {
    GameObject& object = GameObject::Create("Path");
    auto& made = object.Add<CarWalkPath>();
    // The point objects are handed over, not copied. Both lists of the path are filled in the same
    // order, so one index means the same point in each.
    for (const auto& point : drawing->pointsTransform) {
      point->SetParent(&object);
      made.pathPointTransform.push_back(point);
      made.pathPoint.push_back(point->Position());
    }
    // The drawing forgets the points it gave away, so the next click starts a new path. The path
    // made before stays in the scene, but F and Delete no longer reach it.
    drawing->points.clear();
    drawing->pointsTransform.clear();
    made.numberOfWays = 2;
    made.lineSpacing = 3.6f;
    made.direction = EnumDir::HugRight;
    made.DrawCurved(false);
    path = made;
    DrawLanes();
  }

  void DrawLanes() {
    // The drawing is rebuilt whole each time, so the old object goes first or the two would
    // overlap.
    if (lanes) DestroyNow(*lanes);
    lanes = GameObject::Create("Lanes");
    MeshData mesh;
    for (size_t w = 0; w < path->points.size(); ++w) {
      const auto& lane = path->points[w];
      // `_forward` runs parallel to `points`: green lanes go forward, red ones back.
      const Color color = path->_forward[w] ? Color::Hex(0x3DDC84) : Color::Hex(0xFF6B5A);
      // Points less than 1 cm apart are skipped, since a beam between them would have no usable
      // direction.
      for (size_t i = 1; i < lane.size(); ++i)
        if (Distance(lane[i - 1], lane[i]) > 0.01f)
          Append(mesh, Tinted(Beam(lane[i - 1], lane[i], {0.3f, 0.3f}), color));
    }
    lanes->Add<MeshRenderer>(Mesh::Create(mesh), Material::Unlit());
  }
};

void BuildPathAuthoring(SceneBuilder& scene) {
  AddCitySky(scene);
  GameObject& ground = scene.Add("Ground");
  ground.Add<MeshRenderer>(Mesh::Create(Tinted(PlaneMesh(Vec2(400), 8, 8), Color::Hex(0x7F9C66))), Material::Lit());
  // 2 m thick and centred 1 m down, so its top is level with the visible plane at height 0.
  ground.Add<BoxCollider>(Vec3(400, 2, 400), -kUp);
  for (int i = 0; i < 6; ++i) {
    GameObject& hill = scene.Add("Hill");
    // Spheres of radius 12 sunk by 2 m, so each rises to 10 m. They stand 48 m apart in x while z
    // cycles through -30, 0 and 30, giving uneven ground to drop points on.
    hill.SetPosition({-120.f + 48 * i, -2, 30.f * (i % 3) - 30});
    hill.Add<MeshRenderer>(Mesh::Create(SphereMesh(12, 12)), Material::Lit(Color::Hex(0x8FAE74)));
    hill.Add<SphereCollider>(12.f);
  }
  GameObject& tool = scene.Add("Crowd Placement");
  Resources::Register("Authoring/Point", [](GameObject& root) {
    root.Add<MeshRenderer>(Mesh::Create(SphereMesh(0.8f, 8)), Material::Unlit(Color::Hex(0xFFD24A)));
  });
  tool.Add<CrowdPlacementManager>().pointPrefab = Resources::FindPrefab("Authoring/Point");
  GameObject& eye = scene.Add("Camera");
  // Looking down 55 degrees from 160 m up, the view's centre meets the ground about 112 m ahead,
  // at z = -8, close to the middle.
  eye.SetPose({0, 160, -120}, Euler(55, 0, 0));
  eye.Add<Camera>().farClip = 1000;
  eye.SetTag("MainCamera");
  GameObject& canvas = scene.Add("Canvas");
  ui::AddCanvas(canvas);
  auto& authoring = tool.Add<PathAuthoring>();
  authoring.drawing = tool.Add<NewPath>();
  ui::Label().TextShadow().At(ui::Anchor::TopLeft, {48, -44}).Bind(authoring.caption).Build(canvas);
}

}  // namespace

void RegisterWorldScenes() {
  Scenes::RegisterDev("RoadChunksScene", BuildRoadChunks);
  Scenes::RegisterDev("TileMapScene", BuildTileMap);
  Scenes::RegisterDev("PathAuthoringScene", BuildPathAuthoring);
}

}  // namespace carbox::content
