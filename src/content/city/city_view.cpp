/*
 * Registers a dev scene for looking round the city without driving. A camera component turns held
 * keys into movement and steps through fixed viewpoints, while a hidden panel writes the hour and
 * weather straight into the sky system. The sky has to be added before the panel, which reads the
 * presets and is bound to the SkyController on the sky's object.
 */
#include "content/city/city_view.h"

#include "content/city/city.h"
#include "content/city/city_sky.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sky/sky_system.h"
#include "engine/ui/ui.h"
#include "world/environment/sky_controller.h"

namespace carbox::content {
namespace {

using Viewpoint = std::array<float, 5>;  ///< x, y, z, yaw, pitch

constexpr Viewpoint kViewpoints[] = {
    {4, 2.6f, -150, 8, -2},     {-60, 2.6f, -4, 84, -2}, {-258, 2.6f, -262, 0, 0}, {-132, 2.6f, -360, 0, 0},
    {-120, 2.6f, -527, 100, 0}, {-225, 3, 36, -25, 2},   {-300, 2.6f, 258, 90, 0}, {20, 5, -250, 35, 6},
    {290, 6, -200, 50, 6},      {300, 5, 290, 40, 4},    {347, 3, -262, 175, 0},   {-150, 110, -640, 22, 14},
};

class FreeCamera : public Component {
 public:
  void Start() override { Look(Settings::Get("view", kViewpoints[0])); }

  void Update() override {
    constexpr float kSpeed = 45, kTurnRate = 80;  // m/s, degrees/s
    const auto axis = [](Key more, Key less) {
      // Opposite keys cancel out: the result is plus or minus the frame's time, or zero when both
      // or neither are held.
      return Time::RealDelta() * (Input::KeyHeld(more) - Input::KeyHeld(less));
    };
    GameObject& camera = Object();
    const Vec3 move{axis(Key::D, Key::A), axis(Key::E, Key::Q), axis(Key::W, Key::S)};
    // The direction is turned into the camera's own frame, so W flies where the camera looks, up
    // or down included.
    camera.SetPosition(camera.Position() + camera.TransformDirection(move) * kSpeed);
    camera.SetEulerAngles(camera.EulerAngles() +
                          Vec3(axis(Key::Down, Key::Up), axis(Key::Right, Key::Left), 0) * kTurnRate);
    // The counter grows without being reset and the remainder wraps it: the first press shows
    // entry 1, the twelfth entry 0 again. A start taken from the "view" setting does not change
    // this order.
    if (Input::KeyPressed(Key::Space)) Look(kViewpoints[++viewpoint % std::size(kViewpoints)]);
    if (Input::KeyPressed(Key::T)) SkyController::ShowUI();
  }

 private:
  // A viewpoint holds yaw before pitch, but Euler takes pitch first, hence index 4 before 3.
  void Look(const Viewpoint& view) { Object().SetPose({view[0], view[1], view[2]}, Euler(view[4], view[3], 0)); }

  size_t viewpoint = 0;
};

ui::Node WeatherPanel(SkySystem& sky) {
  using namespace ui;
  Nodes rows{Heading("时间与天气"), SliderBar(
                                        "Hour", 0, 24, [&sky](float hour) { sky.hour = hour; }, sky.hour)
                                        .Stretch()};
  for (int preset = 0; preset < std::ssize(sky.Presets()); ++preset) {
    // The button keeps its own copy of the index, as the loop variable is gone by the time it is
    // pressed.
    rows.push_back(SecondaryButton("Weather", sky.Presets()[preset].name, [&sky, preset] {
                     sky.SetWeatherAtOnce(preset);
                   }).Stretch());
  }
  return Panel(rows).Width(460).At(Anchor::Left, {theme::kMargin, 0}).Hidden();
}

}  // namespace

void RegisterCityView() {
  Scenes::RegisterDev("CityViewScene", [](SceneBuilder& scene) {
    GameObject& camera = scene.Add("Camera");
    camera.Add<Camera>().farClip = kCityFarClip;
    camera.Add<FreeCamera>();
    SkySystem& sky = AddCitySky(scene);
    GameObject& canvas = scene.Add("Canvas");
    ui::AddCanvas(canvas);
    WeatherPanel(sky).Bind(sky.Object().Get<SkyController>()->controllerUI).Build(canvas);
    AddCity(scene);
  });
}

}  // namespace carbox::content
