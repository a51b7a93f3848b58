/*
 * Turns the rows of a driver catalogue into templates, and sets up the objects that use them. Each
 * row gives two templates under paths made from its id: a seated one posed by limb IK and a
 * standing one that turns its upper body towards a target. The manager and the development row
 * look the templates up by the same paths, so RegisterDrivers has to run before them. The rows are
 * loaded once and shared through the resource cache. Car seats are rigged separately, from the
 * points a cockpit offers.
 */
#include "content/drivers/drivers.h"

#include "content/cars/car_models.h"
#include "content/drivers/figure_model.h"
#include "content/drivers/figure_motions.h"
#include "content/showroom/showroom_scenery.h"
#include "engine/core/json.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/assembly/material_sets.h"
#include "vehicle/drivers/car_driver_system.h"
#include "vehicle/drivers/driver_manager.h"
#include "vehicle/drivers/driver_show.h"

namespace carbox::content {
namespace {

/// A row of drivers.json.
struct DriverEntry {
  std::string id, title;
  int price = 0;
  FigureLook look;

  // Price, style and accent may be left out of a row and then keep their defaults, so a driver
  // without a price costs 0.
  void Fields(auto& field) {
    field.Required("id", id);
    field.Required("title", title);
    field("price", price);
    field.Required("skin", look.skin);
    field.Required("hair", look.hair);
    field("style", look.hairStyle);
    field.Required("shirt", look.shirt);
    field.Required("trousers", look.trousers);
    field.Required("shoes", look.shoes);
    field("accent", look.accent);
  }
};

// The reference points into the cached list, so callers share one copy and the file is parsed only
// when the cache has no list.
const std::vector<DriverEntry>& Entries() {
  return *Resources::Cached<std::vector<DriverEntry>>("Catalogue/Drivers", [] {
    auto entries = std::make_shared<std::vector<DriverEntry>>(
        Json::LoadAsset("catalogue/drivers.json").As<std::vector<DriverEntry>>());
    // The look carries the id too, because the figure's meshes are cached under it: two rows with
    // one id would share one body.
    for (DriverEntry& entry : *entries) entry.look.id = entry.id;
    // An empty list stops here, so later code may count on at least one row.
    if (entries->empty()) throw DataError("catalogue/drivers.json: lists no driver");
    return entries;
  });
}

// An id must not equal another id with "_Show" added, or the seated path of one would be the
// standing path of the other.
std::string SeatedPath(const std::string& id) { return "Drivers/" + id; }
std::string StandingPath(const std::string& id) { return "Drivers/" + id + "_Show"; }

/// Elbows point down and out, knees up and forward.
constexpr Vec3 kBendGoals[] = {{-0.6f, -1, 0}, {0.6f, -1, 0}, {-0.1f, 1, 0.5f}, {0.1f, 1, 0.5f}};

void BuildSeated(GameObject& root, const FigureLook& look) {
  // The hips sit at the root's own origin, so placing a seated figure places its hip joint.
  // BuildStanding raises the hips instead, to bring the feet to the root.
  const FigureBones bones = BuildFigure(root, look);
  auto& animator = root.Add<Animator>();
  animator.SetBones(bones);
  auto& solver = root.Add<BipedIK>();
  solver.animator = animator;
  // The goals are matched to limbs by index, so their order has to follow that of BipedIK: both
  // arms, then both legs, left before right.
  for (int limb = 0; limb < BipedIK::LimbCount; ++limb) solver.effectors[limb].bendGoal = kBendGoals[limb];
  auto& figure = root.Add<DriverController>();
  // Carries the motions for either seat, so one template serves as driver and as passenger.
  figure.mainDriverAnimator = DriverMotions();
  figure.copilotAnimator = CopilotMotions();
  root.Add<animController>();

  // From the driver's eyes the head is in the way: leave it out in the first-person view.
  for (const HumanBone part : {HumanBone::Neck, HumanBone::Head}) {
    GameObject& bone = *bones[static_cast<size_t>(part)];
    // A bone may have no mesh of its own: the skin of the neck is weighted to the head, which
    // leaves the neck bone without a piece.
    if (!bone.Get<MeshRenderer>()) continue;
    auto& view = bone.Add<CameraStageChangeMaterial>();
    view.thirdMaterials = bone.Get<MeshRenderer>()->SharedMaterials();
    // One fully transparent material, shared by all figures through the cache.
    view.firstMaterials = {Resources::Cached<Material>("Materials/Hidden", [] {
      return Material::Transparent({1, 1, 1, 0});
    })};
  }
}

void BuildStanding(GameObject& root, const FigureLook& look) {
  GameObject& hips = root.AddChild("Figure", {0, kHipHeight, 0});
  const FigureBones bones = BuildFigure(hips, look);
  auto& animator = root.Add<Animator>();
  animator.SetBones(bones);
  animator.SetRuntimeAnimatorController(StandingMotions());
  auto& aim = root.Add<AimIK>();
  // The shares grow from chest to head, 0.3, 0.6 and 1, so the turn is spread over the upper body
  // and not left to the neck.
  aim.bones = {{bones[static_cast<size_t>(HumanBone::Chest)], 0.3f},
               {bones[static_cast<size_t>(HumanBone::Neck)], 0.6f},
               {bones[static_cast<size_t>(HumanBone::Head)], 1}};
  root.Add<DriverShowController>();
}

/// A pose at `point` that a hand can take: fingers forward, thumb up.
GameObject* Grip(GameObject* point, float pitch = -90) {
  // A point the cockpit lacks stays null here, so the caller can pass optional points straight
  // through.
  return point ? &point->AddChild("Grip", kZero, Euler(pitch, 0, 0)) : nullptr;
}

/// Every figure standing in a row, to look at them: `--dev --set scene=DriversScene`.
void AddFigureRow(SceneBuilder& scene) {
  AddShowroomScenery(scene);
  GameObject& eye = scene.Add("Camera");
  eye.SetTag("MainCamera");
  eye.SetPosition({0.6f, 1.45f, -4.2f});
  eye.LookAt({0, 1.0f, 0});
  eye.Add<Camera>().fieldOfView = 34;
  const auto& entries = Entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    // Centres the row on x = 0 with 0.9 m between figures: three stand at -0.9, 0 and 0.9, two at
    // -0.45 and 0.45.
    const float x = (static_cast<float>(i) - static_cast<float>(entries.size() - 1) / 2) * 0.9f;
    GameObject& figure = scene.Add(Resources::FindPrefab(StandingPath(entries[i].id)));
    // Half a turn makes them face the camera, which stands on the -Z side.
    figure.SetPose({x, 0, 0}, Euler(0, 180, 0));
    figure.Get<AimIK>()->target = eye;
  }
}

}  // namespace

void RegisterDrivers() {
  Scenes::RegisterDev("DriversScene", AddFigureRow);
  for (const DriverEntry& entry : Entries()) {
    // Each builder keeps its own copy of the look, so it does not depend on the loop's entry when
    // a template is built later.
    Resources::Register(SeatedPath(entry.id), [look = entry.look](GameObject& root) { BuildSeated(root, look); });
    Resources::Register(StandingPath(entry.id), [look = entry.look](GameObject& root) { BuildStanding(root, look); });
  }
}

void AddDriverManager(SceneBuilder& scene) {
  GameObject& object = scene.Add("DriverManager");
  auto& manager = object.Add<DriverManager>();
  for (const DriverEntry& entry : Entries()) {
    auto& data = object.AddChild(entry.id).Add<DriverData>();
    data.keyID = entry.id;
    data.title = entry.title;
    data.needCoin = entry.price;
    data.driverPrefab = Resources::FindPrefab(SeatedPath(entry.id));
    data.driverShowPrefab = Resources::FindPrefab(StandingPath(entry.id));
    manager.driverDataList.emplace_back(data);
  }
}

void RigSeats(GameObject& root, const CarCockpit& cockpit) {
  // Both seats are needed: with either missing the car gets no driver system at all.
  if (!cockpit.driverSeat || !cockpit.copilotSeat) return;
  auto& driver = cockpit.driverSeat->Add<CarDriverController>();
  driver.steeringWheel = cockpit.steeringWheel;
  driver.steeringWheelLeftPoint = Grip(cockpit.leftHand);
  driver.steeringWheelRightPoint = Grip(cockpit.rightHand);
  driver.steeringWheelHornPoint = Grip(cockpit.hornPoint);
  // The gear lever is gripped at a flatter pitch than the wheel. The foot points below are used as
  // they are, without a grip.
  driver.gearPoint = Grip(cockpit.gearPoint, -40);
  driver.leftFootPoint = cockpit.leftFoot;
  driver.rightFootPoint = cockpit.rightFoot;
  cockpit.copilotSeat->Add<CarCopilotController>();
  root.Add<CarDriverSystem>();
}

void AddDriverLineUp(SceneBuilder& scene) {
  // Places only the creater and its settings; no figure is made here.
  GameObject& lineUp = scene.Add("DriverShow");
  auto& creater = lineUp.Add<DriverShowCreater>();
  // Behind the car, off the stage, facing it.
  creater.startPoint = lineUp.AddChild("StartPoint", {-2.4f, 0, -6.5f});
  creater.unitPosAdd = {1.6f, 0, 0};
  creater.focusValue = {.minAngle = 6,
                        .maxAngle = 20,
                        .camHeight = 1.05f,
                        .camLeft = -1,
                        .camDistance = 4.4f,
                        .normalSpeed = 0,
                        .lerpSpeed = 6};
}

}  // namespace carbox::content
