#include "content/drivers/drivers.h"
#include "content/garage/garage.h"
#include "content/showroom/showroom_scenery.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "foundation/utility/layer_enum.h"
#include "painting/tools/decal_and_camera_bridge.h"
#include "vehicle/showroom/car_show_create.h"
#include "vehicle/showroom/focus_parts.h"
#include "vehicle/showroom/focus_rotate_camera_controller.h"

namespace carbox::content {
namespace {

using namespace ui;

/// The camera stands left of the car, so that the car is clear of the menus.
constexpr FocusRotateValue kOrbit{.minAngle = 2,
                                  .maxAngle = 32,
                                  .camHeight = 0.1f,
                                  .camLeft = -1.25f,
                                  .camDistance = 7.6f,
                                  .normalSpeed = -0.04f,
                                  .canScale = true};
constexpr Vec3 kOrbitCentre{0, 0.65f, 0};
constexpr float kFieldOfView = 38;

struct Viewpoint {
  const char* name;
  Vec3 position, target;
};

/// In the order of CameraPosition.
constexpr Viewpoint kViewpoints[] = {
    {"Head", {1.6f, 1.1f, 6}, {0, 0.6f, 1}},         {"Body", {7, 1.3f, 0}, {0, 0.7f, 0}},
    {"License", {0, 0.9f, -5}, {0, 0.6f, -2}},       {"Driver", {-3, 1.4f, 1.4f}, {-0.35f, 1, -0.2f}},
    {"Copilot", {3, 1.4f, 1.4f}, {0.35f, 1, -0.2f}}, {"IconPoint", {4.6f, 1.8f, 5.6f}, {0, 0.6f, 0}},
};

void AddDisplay(SceneBuilder& scene) {
  GameObject& display = scene.Add("CarShow");
  display.Add<CarShowCreate>().showPoint = display.AddChild("ShowPoint");
}

void AddCamera(SceneBuilder& scene) {
  GameObject& rig = scene.Add("ShowroomCamera");
  rig.Add<CNTFocusRotateCameraController>();
  auto& points = rig.Add<FocusTargetObject>().cameraPointList;
  for (const auto& [name, position, target] : kViewpoints)
    points.emplace_back(rig.AddChild(name, position, LookRotation(target - position)));

  GameObject& eye = rig.AddChild("Camera");
  eye.SetTag("MainCamera");
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.narrowestAspect = 16.f / 9;  // the longest car stays whole beside the menus at 4:3
  // The hall closes round the camera wherever it orbits, so a sky would be drawn only to be hidden.
  camera.clear = CameraClear::Color;
  camera.backgroundColor = Color::Hex(0x0D1018);
  eye.Add<AudioListener>();
  auto& orbit = eye.Add<FocusRotateCamera>();
  orbit.target = rig.AddChild("Target", kOrbitCentre);
  orbit.focusValue = kOrbit;
  orbit.lerpSpeed = kOrbit.lerpSpeed;
  orbit.xRotate = -138;
  orbit.yRotate = 8;
  const Pose start = orbit.TargetPose();
  eye.SetPose(start.position, start.rotation);
  // With no target of its own to return to, it always ends up on the decal manager's.
  orbit.target = nullptr;
  rig.Add<DecalAndCameraBridge>().spotObj = eye.AddChild("Spot");
}

Node PartMarker() {
  return Widget<FocusPartUIUnit>("PartMarker", [](FocusPartUIUnit& marker) {
    return Row({Swatch(theme::kAccent, 20), Caption().Tint(theme::kText).Bind(marker.showText)})
        .Pad({18, 8})
        .Gap(10)
        .Background(theme::kPanel, Shape::kRound)
        .Border(theme::kLine)
        .OnClick({marker, &FocusPartUIUnit::TouchButton})
        .Opacity(0)
        .Bind(marker.canvasGroup);
  });
}

/// Under every menu: the board that takes drags, and the part markers.
void AddOverlay(SceneBuilder& scene) {
  GameObject& canvas = scene.Add("ShowroomCanvas");
  AddCanvas(canvas, -10);
  Box()
      .Name("CameraBoard")
      .Background(kClear)
      .With<FocusRotateCameraBoard>([](auto& board) { board.dragScale = 0.12f; })
      .Build(canvas);
  Widget<FocusPartBoard>("FocusPartBoard", [](FocusPartBoard& board) {
    board.unitClone = PartMarker().AsPrefab();
    return Box().Opacity(0).Bind(board.canvasGroup);
  }).Build(canvas);
}

}  // namespace

void AddHall(SceneBuilder& scene) {
  GameObject& hall = AddShowroomScenery(scene);
  // Hardly larger than the car: any collider on the line from a part through the camera hides the part's marker.
  GameObject& floor = hall.AddChild("Floor", {0, -0.5f, 0});
  floor.SetLayer(LayerEnum::Road);
  floor.Add<BoxCollider>(Vec3(3.6f, 1, 6));
}

void AddShowroom(SceneBuilder& scene) {
  AddCarManagers(scene);
  AddHall(scene);
  AddDisplay(scene);
  AddDriverLineUp(scene);
  AddCamera(scene);
  AddOverlay(scene);
}

}  // namespace carbox::content
