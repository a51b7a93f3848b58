/*
 * Sets up a driving scene on a huge concrete plane, with obstacles of fixed size, a player rig and
 * a start point. A component on the start object spawns the current catalogue car, then polls the
 * keys each frame to change the car, the drive mode or the position. The start object's pose and
 * the spawn position come from the same constant, so a reset and a new car lead to the same place.
 * The canvas receives the component's caption reference, which Update writes to every frame.
 */
#include "content/dev/pad_scene.h"

#include <fmt/format.h>

#include "content/garage/catalogue.h"
#include "content/garage/garage.h"
#include "content/hud/driving_controls.h"
#include "engine/core/scenes.h"
#include "engine/driving/driving_settings.h"
#include "engine/geometry/shapes.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "foundation/canvas/game_canvas.h"
#include "vehicle/assembly/painting_car_creater.h"
#include "vehicle/damage/vehicle_physic_damage.h"
#include "vehicle/input/control_setting.h"
#include "vehicle/player/player_controller.h"

namespace carbox::content {
namespace {

constexpr float kPadSize = 3000, kSlabSize = 10;
constexpr Vec3 kStart{0, 0.1f, -80};

/// The pad's keys, and the line that tells of them.
class PadKeys : public Component {
 public:
  Ref<ui::Text> caption;

  void Start() override { Spawn(); }

  void Update() override {
    if (Input::KeyPressed(Key::N)) {
      // The index wraps to 0 after the last car; the modulo needs a catalogue that isn't empty.
      car = (car + 1) % CatalogueCars().size();
      Spawn();
    }
    const DrivingSettings& settings = DrivingSettings::Instance();
    if (Input::KeyPressed(Key::M)) {
      ControlSettingBase& controls = *GameCanvas::Instance()->settingControl;
      // Steps to the next behaviour and wraps, so with three of them index 2 goes back to 0. The
      // cast relies on DriveMode values following the order of behaviors.
      controls.SetDriveMode(static_cast<DriveMode>((settings.BehaviorIndex() + 1) % settings.behaviors.size()));
      controls.ApplyControlChange();
    }
    // There may be no player at this moment, hence the null test. The object passed along is the
    // one this component sits on, which stands at kStart.
    if (const auto* player = PlayerController::Instance(); player && Input::ControlPressed(Control::Reset))
      player->vehicleDamage->ResetPosition(&Object());
    // Rewritten every frame, so the line also follows a mode that was changed elsewhere.
    caption->SetText(fmt::format("N 换车    M 模式：{}    F 修复    Backspace 回到起点",
                                 settings.behaviors[settings.BehaviorIndex()].name));
  }

 private:
  void Spawn() const { PaintingCarCreater::Instance()->CreateCar(*CatalogueCars()[car], false, kStart, kIdentity); }

  size_t car = 0;
};

// Draws one slab. The strip along the two low edges, 0.012 of a slab or about 3 of 256 texels, is
// the lighter joint; repeating the texture closes the other two sides. The rest is varied slightly
// by noise.
Color Concrete(Vec2 uv) {
  const bool joint = std::min(uv.x, uv.y) < 0.012f;
  return Color::Hex(0x777B82) * (joint ? 1.3f : 0.96f + 0.08f * PerlinNoise(uv.x * 60, uv.y * 60));
}

void AddGround(SceneBuilder& scene) {
  GameObject& ground = scene.Add("Ground");
  const MaterialPtr material =
      Material::Lit(kWhite, Texture::Lazy(256, 256, [] { return Bitmap::Generate(256, 256, Concrete); }));
  // 3000 / 10 repeats the texture 300 times each way, so one image covers one slab.
  material->SetMainTextureScale(Vec2(kPadSize / kSlabSize));
  ground.Add<MeshRenderer>(Mesh::Create(PlaneMesh(Vec2(kPadSize), 20, 20)), material).castShadows = false;
  // The collider is 2 thick and centred 1 below the origin, which puts its top at height 0, level
  // with the visible plane.
  ground.Add<BoxCollider>(Vec3(kPadSize, 2, kPadSize), -kUp);
}

// Mesh and collider get the same size, and the pose turns both. The position is the centre of the
// block, and climb is its tilt in degrees.
void AddBlock(SceneBuilder& scene, Vec3 size, Vec3 position, float climb, Color color) {
  GameObject& block = scene.Add("Block");
  block.SetPose(position, Euler(-climb, 0, 0));
  block.Add<MeshRenderer>(Mesh::Create(BevelledBoxMesh(size, 0.04f)), Material::Lit(color));
  block.Add<BoxCollider>(size);
}

void AddCones(SceneBuilder& scene) {
  // The mesh data is shared, because all cones use it both for the one mesh and for their convex
  // colliders.
  const auto shape = std::make_shared<MeshData>(ConeMesh(0.24f, 0.04f, 0.7f, 10));
  const MeshPtr mesh = Mesh::Create(*shape);
  const MaterialPtr orange = Material::Lit(Color::Hex(0xFF6A1A));
  for (int i = 0; i < 10; ++i) {
    GameObject& cone = scene.Add("Cone");
    // The row runs along z from -60 to 102 in steps of 18.
    cone.SetPosition({-14, 0.36f, -60 + 18.f * i});
    cone.Add<MeshRenderer>(mesh, orange);
    cone.Add<MeshCollider>(shape, MeshCollider::Form::Convex);
    cone.Add<Rigidbody>(4.f);
  }
}

void BuildPad(SceneBuilder& scene) {
  GameObject& sun = scene.Add("Sun");
  sun.SetEulerAngles({48, 40, 0});
  sun.Add<Light>(LightType::Directional).shadows = LightShadows::Soft;
  AddGround(scene);
  AddBlock(scene, {10, 2.2f, 0.3f}, {0, 1.1f, 10}, 0, Color::Hex(0xE9C23A));
  // The ramps' centres are low enough to sink the lower edge of the driving surface just under the
  // ground, so that no step is left. Here that is 1.15 - 8 sin 12° + 0.5 cos 12°, about -0.02; for
  // the next ramp it is about -0.1.
  AddBlock(scene, {7, 1, 16}, {22, 1.15f, 20}, 12, Color::Hex(0x3C7BD9));
  AddBlock(scene, {9, 1, 30}, {40, 3.3f, 0}, 15, Color::Hex(0x4BA866));
  AddBlock(scene, {12, 0.15f, 30}, {-32, 0.075f, -20}, 0, Color::Gray(0.72f));
  AddCones(scene);
  AddPlayerRig(scene);

  GameObject& start = scene.Add("Start");
  start.SetPosition(kStart);
  AddYardCanvas(scene, start.Add<PadKeys>().caption);
}

}  // namespace

void RegisterPadScene() { Scenes::RegisterDev("PadScene", BuildPad); }

}  // namespace carbox::content
