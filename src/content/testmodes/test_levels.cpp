#include "content/levels/level_catalogue.h"
#include "content/testmodes/test_modes.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/geometry/shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/effects/contact_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "modes/levels/level_data_manager.h"
#include "modes/testmodes/crash_course.h"
#include "modes/testmodes/game_trigger_controller.h"
#include "modes/testmodes/line_speed.h"

// The test levels' templates. A level's file names its kind of course and the numbers that lay it out.
namespace carbox::content {
namespace {

enum class CourseKind { Wall, Sled, Side, Race, Jump };
constexpr auto EnumNames(CourseKind) { return std::array{"Wall", "Sled", "Side", "Race", "Jump"}; }

struct Course {
  CourseKind kind = CourseKind::Wall;
  Vec3 spawn;
  float yaw = 0;
  float zoneLength = 60;           ///< m of the push to the test speed
  float obstacleAt = 100;          ///< m, the face of the obstacle, or where the car waits to be struck
  float targetFrom = 175;          ///< m, where a moving target sets off
  float targetDelay = 1;           ///< s of game time before it does
  float slowMotionDepth = 3;       ///< m before the impact at which time slows
  float viewFrom = 12;             ///< m before the impact at which the view starts to swing round the car
  float viewYaw = -115;            ///< degrees round from behind the car, to its left when positive, to watch from
  std::vector<float> obstaclesAt;  ///< m along the car's way, of the loose obstacles the setting may set out

  void Fields(auto& field) {
    field.Required("kind", kind);
    field("spawn", spawn);
    field("yaw", yaw);
    field("zoneLength", zoneLength);
    field("obstacleAt", obstacleAt);
    field("targetFrom", targetFrom);
    field("targetDelay", targetDelay);
    field("slowMotionDepth", slowMotionDepth);
    field("viewFrom", viewFrom);
    field("viewYaw", viewYaw);
    field("obstaclesAt", obstaclesAt);
  }
};

constexpr Color kAmber = Color::Hex(0xFFB81C), kInk = Color::Hex(0x15181E), kConcrete = Color::Hex(0xB9BDC3);
constexpr Color kFoil = Color::Hex(0xD7DCE2), kGreen = Color::Hex(0x3DF58A);

GameObject& AddTrigger(GameObject& parent, const char* name, Vec3 position, Vec3 size, Vec3 center = kZero) {
  GameObject& zone = parent.AddChild(name, position);
  zone.Add<BoxCollider>(size, center).SetTrigger();
  return zone;
}

GameObject& AddModel(GameObject& parent, const char* name, MeshData mesh, Vec3 position = kZero,
                     Quat rotation = kIdentity) {
  GameObject& object = parent.AddChild(name, position, rotation);
  object.Add<MeshRenderer>(Mesh::Create(std::move(mesh)), Material::Shiny(kWhite, 0.35f));
  return object;
}

/// Glowing chevrons along the push, which is also where the car is held straight.
void AddZoneArrows(GameObject& zone, float length) {
  MeshData arrows;
  const Outline chevron{{0, 0.9f}, {1.6f, -0.5f}, {1.6f, -1.1f}, {0, 0.3f}, {-1.6f, -1.1f}, {-1.6f, -0.5f}};
  for (float z = -length / 2 + 3; z < length / 2; z += 6)
    Append(arrows, Moved(Tinted(PolygonMesh(chevron), kGreen), {0, 0.02f, z}));
  zone.Add<MeshRenderer>(Mesh::Create(std::move(arrows)), Material::Unlit()).castShadows = false;
}

void AddSpeedZone(GameObject& root, const Course& course) {
  GameObject& zone = AddTrigger(root, "SpeedZone", course.spawn + kForward * (course.zoneLength / 2 - 3),
                                {8, 3, course.zoneLength}, {0, 1.5f, 0});
  zone.Add<CarTriggerSpeed>();
  AddZoneArrows(zone, course.zoneLength);
}

/// A concrete block whose face is a crushable honeycomb behind warning chevrons. It runs along x from `left` to
/// `right`, with its face on the plane z = 0.
MeshData BarrierModel(float left, float right) {
  const float width = right - left, middle = (left + right) / 2;
  MeshData block = Tinted(Moved(BevelledBoxMesh({width, 1.6f, 1.8f}, 0.06f), {middle, 0.8f, 1.3f}), kConcrete);
  Append(block, Tinted(Moved(BoxMesh({width - 0.1f, 1, 0.4f}), {middle, 0.62f, 0.2f}), kFoil));
  for (float x = left + 0.3f; x < right - 0.2f; x += 0.6f) {
    const Outline chevron{{0, 0}, {0.28f, 0.3f}, {0, 0.6f}, {0.14f, 0.6f}, {0.42f, 0.3f}, {0.14f, 0}};
    MeshData mark = Tinted(Extrude(chevron, Axis::Z, -0.012f, 0), kInk);
    Append(block, Moved(std::move(mark), {x - 0.2f, 1.15f, 0.39f}));
  }
  Append(block, Tinted(Moved(BoxMesh({width - 0.1f, 0.06f, 0.42f}), {middle, 1.1f, 0.2f}), kAmber));
  Append(block, Tinted(Moved(BoxMesh({width - 0.1f, 0.06f, 0.42f}), {middle, 0.14f, 0.2f}), kAmber));
  return block;
}

void AddBarrierVariant(GameObject& obstacle, const char* name, float left, float right) {
  const float width = right - left;
  GameObject& variant = AddModel(obstacle, name, BarrierModel(-width / 2, width / 2), {(left + right) / 2, 0, 0});
  variant.Add<BoxCollider>(Vec3(width, 1.6f, 2.2f), Vec3(0, 0.8f, 1.1f));
  variant.Add<ContactShadow>(Vec2(width + 0.4f, 2.6f)).maxDistance = 80;
  // A rigid stop stands behind the block, as behind every test barrier.
  GameObject& back =
      AddModel(variant, "Backstop", Tinted(Moved(BoxMesh({width + 1, 2.4f, 0.6f}), {0, 1.2f, 0}), Color::Hex(0x5B616B)),
               {0, 0, 2.5f});
  back.Add<BoxCollider>(Vec3(width + 1, 2.4f, 0.6f), Vec3(0, 1.2f, 0));
}

/// The finish of a crash, a box on the ground at `center`: controls away, and the view swings round to watch the
/// impact from beside the car, holding its heading, and so its place, while the car is thrown about.
void AddCrashFinish(GameObject& parent, Vec3 center, Vec3 size, bool hideControls, float viewYaw) {
  auto& finish = AddTrigger(parent, "Finish", kZero, size, center + kUp * (size.y / 2)).Add<CarTirggerController>();
  finish.hideControllerUI = hideControls;
  finish.tpsRotationSet = true;
  finish.tpsRotationDamping = 0;
  finish.orbitLimit = true;
  finish.viewTurn = true;
  finish.viewYaw = viewYaw;
}

/// A heavy trolley with a crushable face, on four small wheels; it drives along its +Z.
GameObject& AddTrolley(GameObject& root, Vec3 position, float yaw, MoveBodyController::StopType stopType, float delay) {
  GameObject& trolley = root.AddChild("MovingBarrier", position, Euler(0, yaw, 0));
  MeshData model = Tinted(Moved(BevelledBoxMesh({1.8f, 0.5f, 3}, 0.05f), {0, 0.45f, -0.2f}), Color::Hex(0x2F3A4C));
  Append(model, Tinted(Moved(BevelledBoxMesh({1.7f, 0.7f, 0.7f}, 0.04f), {0, 0.85f, 1.3f}), kFoil));
  Append(model, Tinted(Moved(BoxMesh({1.72f, 0.08f, 0.72f}), {0, 1.2f, 1.3f}), kAmber));
  Append(model, Tinted(Moved(BevelledBoxMesh({1.2f, 0.5f, 1.6f}, 0.05f), {0, 0.95f, -0.6f}), Color::Hex(0x3C4A60)));
  for (const float x : {-0.8f, 0.8f})
    for (const float z : {-1.2f, 0.9f})
      Append(model, Tinted(Placed(CylinderMesh(0.22f, 0.2f, 12), {x, 0.22f, z}, {0, 0, 90}), kInk));
  for (float x = -0.7f; x < 0.75f; x += 0.35f)
    Append(model, Tinted(Moved(BoxMesh({0.16f, 0.16f, 0.02f}), {x, 0.85f, 1.66f}), kInk));
  trolley.Add<MeshRenderer>(Mesh::Create(std::move(model)), Material::Shiny(kWhite, 0.45f, 0.2f));
  trolley.Add<BoxCollider>(Vec3(1.8f, 1, 3.4f), Vec3(0, 0.5f, 0)).SetSurface({.friction = 0.1f});
  trolley.Add<ContactShadow>(Vec2(1.9f, 3.4f)).maxDistance = 80;
  auto& body = trolley.Add<Rigidbody>(1300);
  body.SetConstraints(Freeze::Rotation);  // it runs on rails
  body.SetCenterOfMass({0, 0.4f, 0});
  auto& mover = trolley.Add<MoveBodyController>();
  mover.stopType = stopType;
  mover.delayTime = delay;
  return trolley;
}

/// A water-filled plastic barrel, heavy enough to jolt the car and light enough to be knocked aside.
GameObject& AddBarrel(GameObject& parent, Vec3 position) {
  constexpr float kRadius = 0.42f, kHeight = 1;
  GameObject& barrel = parent.AddChild("Barrel", position);
  MeshData model = Tinted(Moved(CylinderMesh(kRadius, kHeight, 16), {0, kHeight / 2, 0}), Color::Hex(0xF26B1D));
  for (const float y : {0.38f, 0.7f})
    Append(model, Tinted(Moved(CylinderMesh(kRadius + 0.008f, 0.09f, 16), {0, y, 0}), Color::Hex(0xF4F6F8)));
  Append(model, Tinted(Moved(CylinderMesh(kRadius - 0.05f, 0.04f, 16), {0, kHeight + 0.02f, 0}), kInk));
  const auto shape = std::make_shared<MeshData>(Moved(CylinderMesh(kRadius, kHeight, 10), {0, kHeight / 2, 0}));
  barrel.Add<MeshRenderer>(Mesh::Create(std::move(model)), Material::Shiny(kWhite, 0.4f));
  barrel.Add<MeshCollider>(shape, MeshCollider::Form::Convex);
  barrel.Add<ContactShadow>(Vec2(1, 1)).maxDistance = 60;
  barrel.Add<Rigidbody>(60.f);
  return barrel;
}

/// The barrels that the obstacle setting sets out in the car's way, the nearest first.
void AddObstacles(GameObject& root, const Course& course) {
  if (course.obstaclesAt.empty()) return;
  auto& group = root.AddChild("Obstacles").Add<ObstacleGroupController>();
  for (const float at : course.obstaclesAt)
    group.obstacles.emplace_back(&AddBarrel(group.Object(), course.spawn + kForward * at));
}

void BuildWall(GameObject& root, const Course& course) {
  AddSpeedZone(root, course);
  GameObject& obstacle = root.AddChild("Obstacle", {0, 0, course.obstacleAt});
  auto& variants = obstacle.Add<OverlapObjectController>();
  // The car drives down x = 0; the smaller overlaps take its left front.
  AddBarrierVariant(obstacle, "FullOverlap", -4, 4);
  AddBarrierVariant(obstacle, "HalfOverlap", -5, 0);
  AddBarrierVariant(obstacle, "SmallOverlap", -5, -0.45f);
  for (int i = 0; i < 3; ++i) variants.hitObjects[i] = obstacle.Child(i);
  AddTrigger(root, "SlowMotion", {0, 0, course.obstacleAt - course.slowMotionDepth / 2},
             {60, 4, course.slowMotionDepth}, {0, 2, 0})
      .Add<CarTriggerTimeScale>();
  const float finishFrom = course.obstacleAt - course.viewFrom;
  AddCrashFinish(root, {0, 0, finishFrom + 30}, {60, 6, 60}, true, course.viewYaw);
}

void BuildSled(GameObject& root, const Course& course) {
  AddSpeedZone(root, course);
  AddObstacles(root, course);
  GameObject& trolley =
      AddTrolley(root, {0, 0, course.targetFrom}, 180, MoveBodyController::StopType::Player, course.targetDelay);
  // The slow motion rides ahead of the trolley, so it begins just before the two meet, whatever their speed.
  // As wide as the hall, so that a car that swerves still sees the impact, or the near miss.
  AddTrigger(trolley, "SlowMotion", kZero, {60, 3, course.slowMotionDepth * 2},
             {0, 1.5f, 1.7f + course.slowMotionDepth})
      .Add<CarTriggerTimeScale>();
  // So does the finish, twice as far ahead as on a course that the car drives alone, as the two close on each other.
  AddCrashFinish(trolley, {0, 0, 1.7f + course.viewFrom}, {60, 6, course.viewFrom * 2}, true, course.viewYaw);
}

void BuildSide(GameObject& root, const Course& course) {
  const Vec3 waiting = course.spawn;
  GameObject& trolley = AddTrolley(root, waiting + Vec3(-course.targetFrom, 0, 0), 90,
                                   MoveBodyController::StopType::TimeSlow, course.targetDelay);
  auto& slowMotion = AddTrigger(root, "SlowMotion", waiting, {8, 4, 12}, {3 - course.slowMotionDepth, 2, 0})
                         .Add<CarTriggerTimeScale>();
  slowMotion.carType = CarTriggerTimeScale::CarType::MoveObject;
  // The finish rides ahead of the trolley too, so that the view swings round as the trolley comes.
  AddCrashFinish(trolley, {0, 0, 1.7f + course.viewFrom / 2}, {8, 6, course.viewFrom}, true, course.viewYaw);
}

MeshData FinishLine(float width) {
  MeshData line;
  constexpr float square = 0.5f;
  for (int row = 0; row < 2; ++row)
    for (float x = -width / 2; x < width / 2 - 0.01f; x += square) {
      const bool dark = (static_cast<int>((x + width) / square) + row) % 2;
      MeshData patch = Tinted(PlaneMesh({square, square}), dark ? kInk : Color::Hex(0xF4F6F8));
      Append(line, Moved(std::move(patch), {x + square / 2, 0.015f, row * square + square / 2}));
    }
  return line;
}

/// The finish of one lane: the line, a gantry over it and a trigger deep enough for the fastest opponent.
LineSpeedFinishTrigger& AddFinishLine(GameObject& end, LineSpeedFinishTrigger::CarControllerType type) {
  constexpr float kWidth = 8, kDepth = 12;
  end.Add<MeshRenderer>(Mesh::Create(FinishLine(kWidth)), Material::Lit()).castShadows = false;
  MeshData gantry;
  for (const float x : {-kWidth / 2 - 0.4f, kWidth / 2 + 0.4f})
    Append(gantry, Tinted(Moved(BoxMesh({0.3f, 5.2f, 0.3f}), {x, 2.6f, 0.5f}), Color::Hex(0x3A3F48)));
  Append(gantry, Tinted(Moved(BevelledBoxMesh({kWidth + 1.4f, 1.1f, 0.3f}, 0.04f), {0, 5.5f, 0.5f}), kAmber));
  AddModel(end, "Gantry", std::move(gantry));
  auto& sign = end.AddChild("Sign", {0, 5.5f, 0.32f}).Add<TextMesh>("终点", 0.8f);
  sign.SetColor(kInk);
  auto& trigger = AddTrigger(end, "FinishTrigger", kZero, {kWidth + 6, 6, kDepth}, {0, 3, kDepth / 2})
                      .Add<LineSpeedFinishTrigger>();
  trigger.controllerType = type;
  return trigger;
}

void BuildRace(GameObject& root, const Course& course) {
  auto& race = root.AddChild("Race").Add<LineSpeedModeController>();
  GameObject& playerLane = root.AddChild("PlayerLane", course.spawn);
  GameObject& aiLane = root.AddChild("AILane", course.spawn + kRight * 10.f);
  race.playerEndPoint = playerLane.AddChild("PlayerEnd");
  race.aiEndPoint = aiLane.AddChild("AIEnd");
  race.playerFinishTrigger = AddFinishLine(*race.playerEndPoint, LineSpeedFinishTrigger::CarControllerType::Player);
  race.aiFinishTrigger = AddFinishLine(*race.aiEndPoint, LineSpeedFinishTrigger::CarControllerType::AI);
  race.aiCreatePoint = aiLane.AddChild("AICreatePoint");
  for (size_t i = 0; i < std::size(kOpponentNames); ++i) {
    race.aiList.push_back(Resources::FindPrefab(std::string("Prefabs/Opponents/") + kOpponentNames[i]));
    race.aiSpriteList.push_back(OpponentPicture(i));
  }
}

void BuildJump(GameObject& root, const Course& course) {
  AddTrigger(root, "ClimbTrigger", {course.spawn.x, 0, course.obstacleAt}, {10, 4, 4}, {0, 2, 0})
      .Add<GameTriggerController>();
}

void BuildCourse(GameObject& root, const Course& course) {
  root.Add<LevelUnitController>().spawnPoint = root.AddChild("SpawnPoint", course.spawn, Euler(0, course.yaw, 0));
  switch (course.kind) {
    case CourseKind::Wall: return BuildWall(root, course);
    case CourseKind::Sled: return BuildSled(root, course);
    case CourseKind::Side: return BuildSide(root, course);
    case CourseKind::Race: return BuildRace(root, course);
    case CourseKind::Jump: return BuildJump(root, course);
  }
}

}  // namespace

void RegisterTestLevels() {
  for (const std::string& path : Files::ListAssets("levels/test", ".json")) {
    const Json file = Json::LoadAsset(path);
    const auto course = file["course"].As<Course>();
    const LevelDataPtr level = FindLevel(path.substr(path.rfind('/') + 1, path.size() - path.rfind('/') - 6));
    if (!level) continue;
    Resources::Register(level->resourcesPath() + level->levelID(),
                        [course](GameObject& root) { BuildCourse(root, course); });
  }
}

}  // namespace carbox::content
