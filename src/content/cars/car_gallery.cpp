/*
 * A viewer for the car models that runs as one component on the camera's object. Each frame it
 * turns key presses into changes of a few flags, rebuilds the car when one of them changed, and
 * then places the camera. Rebuild leaves behind the eye point, size and middle of the show car,
 * and PlaceCamera frames the view with them. The indoor and the outdoor scene differ only in their
 * surroundings.
 */
#include "content/cars/car_gallery.h"

#include "content/cars/car_models.h"
#include "content/cars/traffic_models.h"
#include "content/showroom/floor_reflection.h"
#include "content/showroom/showroom_scenery.h"
#include "engine/core/scenes.h"
#include "engine/geometry/shapes.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace carbox::content {
namespace {

struct Viewpoint {
  Key key;
  Vec2 angles;  ///< pitch and yaw
  float fieldOfView;
};
// The first entry is also the view the gallery opens with.
const Viewpoint kViewpoints[] = {{Key::Digit1, {7, 220}, 24}, {Key::Digit2, {2, 270}, 24}, {Key::Digit3, {10, 325}, 24},
                                 {Key::Digit5, {5, 180}, 24}, {Key::Digit6, {14, 0}, 24},  {Key::Digit7, {42, 235}, 28},
                                 {Key::Digit8, {8, 212}, 55}};
// Kept out of the table because this view hangs on the car's eye point and does not orbit the car.
constexpr Key kCockpitKey = Key::Digit4;

/// Shows one car at a time to the camera on its object.
class CarGallery : public Component {
 public:
  void Start() override {
    Rebuild();
    LookFrom(kViewpoints[0]);
  }

  void Update() override {
    const size_t count = CarModels().size();
    // The flags take effect only while a car is being built, hence the rebuild after every change.
    const auto on = [&](Key key, auto change) {
      if (Input::KeyPressed(key)) change(), Rebuild();
    };
    on(Key::Right, [&] { model = (model + 1) % count; });
    // Adding count first keeps the unsigned index from wrapping below zero: with 5 cars, 0 goes to
    // 4.
    on(Key::Left, [&] { model = (model + count - 1) % count; });
    on(Key::P, [&] { ++parts; });
    on(Key::O, [&] { open = !open; });
    on(Key::X, [&] { stripped = !stripped; });
    on(Key::T, [&] { traffic = !traffic; });
    for (const Viewpoint& viewpoint : kViewpoints)
      if (Input::KeyPressed(viewpoint.key)) LookFrom(viewpoint);
    if (Input::KeyPressed(kCockpitKey)) inCockpit = true;
    constexpr float degreesPerPixel = 0.25f;
    // A drag of 40 pixels turns the view by 10 degrees. In the cockpit it shows nothing, and the
    // next viewpoint overwrites it.
    if (const Pointer& touch = Input::Touch(); touch.held)
      view.angles += Vec2(-touch.delta.y, touch.delta.x) * degreesPerPixel;
    PlaceCamera();
  }

 private:
  // Takes a copy, so dragging never alters the table. It is also the only way out of the cockpit.
  void LookFrom(const Viewpoint& viewpoint) { view = viewpoint, inCockpit = false; }

  void Rebuild() {
    if (car) Destroy(*car);
    car = &GameObject::Create("Car");
    const CarModelInfo& info = CarModels()[model];
    // A traffic car ignores the parts, open and stripped, and sets no measurements; the camera
    // goes on using those of the last show car. There is always one, as `traffic` starts out
    // false.
    if (traffic) {
      BuildTrafficCar(*car, info.id, info.color);
    } else {
      const CarBodyModel built = BuildShowCar(*car, info.id, parts);
      eye = built.cockpit.eyePoint->Position();
      size = built.size;
      // A little below half height: a car 1.5 high is looked at 0.66 above its shadow.
      middle = built.contactShadow->Position() + kUp * size.y * 0.44f;
      for (const CarPanel& panel : built.panels) Pose(panel);
    }
    // Repeated for every new car, since the old subject has just been destroyed. Scenes without a
    // reflecting floor skip it.
    if (auto* reflection = GameObject::FindFirst<FloorReflection>()) reflection->SetSubject(*car);
  }

  void Pose(const CarPanel& panel) const {
    panel.group->SetActive(!stripped);
    if (!open || !panel.opens) return;
    // The model has to hang on the hinge before the hinge moves, or it would stay behind.
    panel.model->SetParent(panel.hinge);
    panel.hinge->SetLocalPosition(panel.openPosition);
    panel.hinge->SetLocalEulerAngles(panel.openEulerAngles);
  }

  void PlaceCamera() {
    const Quat heading = inCockpit ? Euler(7, 6, 0) : Euler(view.angles.x, view.angles.y, 0);
    // Long and tall cars both fit: 4.8 long and 1.8 high gives 2.5 + 5.22 = 7.72, where the height
    // decides.
    const float distance = 2.5f + std::max(size.z, size.y * 2.9f);
    Object().SetPose(inCockpit ? eye : middle - heading * kForward * distance, heading);
    Camera& camera = *Object().Get<Camera>();
    camera.fieldOfView = inCockpit ? 62 : view.fieldOfView;
    // Closer in the cockpit, or the trim right in front of the eye would be cut away.
    camera.nearClip = inCockpit ? 0.05f : 0.3f;
  }

  Ref<GameObject> car;
  size_t model = 0, parts = 0;
  bool open = false, stripped = false, traffic = false, inCockpit = false;
  Viewpoint view{};
  Vec3 eye, size, middle;
};

// Both components belong on one object: the gallery fetches the Camera from its own object without
// checking for null.
void AddGallery(SceneBuilder& scene) {
  GameObject& camera = scene.Add("Camera");
  camera.Add<Camera>().multisample = true;
  camera.Add<CarGallery>();
}

}  // namespace

void RegisterCarGallery() {
  Scenes::RegisterDev("CarGallery", [](SceneBuilder& scene) {
    AddShowroomScenery(scene);
    AddGallery(scene);
  });
  Scenes::RegisterDev("CarGalleryOutdoors", [](SceneBuilder& scene) {
    scene.Add("Ground").Add<MeshRenderer>(Mesh::Create(PlaneMesh({1200, 1200}, 8, 8)),
                                          Material::Lit(Color::Hex(0x6A6E76)));
    GameObject& sun = scene.Add("Sun");
    sun.SetEulerAngles({48, 250, 0});
    sun.Add<Light>(LightType::Directional).shadows = LightShadows::Soft;
    AddGallery(scene);
  });
}

}  // namespace carbox::content
