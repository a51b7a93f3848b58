/*
 * Sets up a development scene for trying out paint and tyre sizes, with car managers, a hall, an
 * orbit camera and two screens. The start screen's button pushes the tyre page, whose dropdown and
 * slider call back into WheelController.
 */
#include "content/garage/demo_scene.h"

#include "content/garage/garage.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "painting/schemes/painting_demos.h"
#include "vehicle/assembly/painting_car_creater.h"
#include "vehicle/assembly/wheel_controller.h"
#include "vehicle/showroom/orbit_camera_controller.h"

namespace carbox::content {
namespace {

using namespace ui;

void AddOrbitCamera(SceneBuilder& scene) {
  GameObject& system = scene.Add("CameraSystem");
  GameObject& eye = system.AddChild("Camera");
  eye.Add<Camera>().fieldOfView = 40;
  auto& orbit = eye.Add<OrbitCameraController>();
  orbit.target = system.AddChild("Target", {0, 0.6f, 0});
  orbit.distance = 7;
  orbit.maxDistance = 8;
  orbit.clampY = orbit.enableInteraction = true;
  // The starting pitch of 8 lies within 0 to 35 and the distance of 7 below its maximum of 8, so
  // the limits do not alter the first view.
  orbit.yLimitClamp = {0, 35};
  orbit.TransitionTo(Euler(8, 240, 0));
  system.Add<CameraSystem>().orbitCameraController = orbit;
}

void AddScreens(SceneBuilder& scene) {
  GameObject& canvas = scene.Add("Canvas");
  AddCanvas(canvas);
  const Node first = Widget<BaseController>("Start", [](BaseController& screen) {
    return Page(
        "涂装测试", {},
        {PrimaryButton("ToWheel", "轮胎", [&screen] { screen.Push<WheelController>(); }).At(Anchor::BottomLeft)});
  });
  Box().Name("TouchPad").Background(kClear).With<OrbitTouchPad>().Build(canvas);
  Box({first, TireSizePage()})
      .With<UIManager>([](UIManager& manager) {
        // The list has to be filled before front() is taken. The choice of root relies on the
        // start screen being the first child of the box, so the order of the two pages matters.
        manager.GetAllControllers();
        manager.rootController = manager.controllers.front();
      })
      .Build(canvas);
}

}  // namespace

Node TireSizePage() {
  // The page starts hidden and is shown once it is pushed. Bind hands the dropdown and the slider
  // to the page's own fields, through which the controller reaches them.
  return Widget<WheelController>("WheelController", [](WheelController& page) {
    const Node axle = Select("AxeDropdown", {"前轴", "后轴"}, {page, &WheelController::OnAxeChanged});
    const Node size =
        SliderBar("SizeSlider", 0, TireDisplayData::kMaxThickness, {page, &WheelController::OnSizeChanged});
    return Page("轮胎厚度", {page, &WheelController::Pop},
                {Panel({Row({axle.Bind(page.dropdown), size.Grow().Bind(page.sizeSlider)})})
                     .Width(1000)
                     .At(Anchor::Bottom)})
        .Hidden();
  });
}

void RegisterPaintingDemo() {
  Scenes::RegisterDev("PaintingDemoScene", [](SceneBuilder& scene) {
    GameObject& painting = AddCarManagers(scene);
    painting.Get<PaintingCarCreater>()->SetEnabled(false);
    painting.Add<PaintingDemo>();
    AddHall(scene);
    AddOrbitCamera(scene);
    AddScreens(scene);
  });
}

}  // namespace carbox::content
