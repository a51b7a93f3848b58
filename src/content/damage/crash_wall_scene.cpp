/*
 * Sets up a straight test road with a barrier across it, for watching how a car breaks. The
 * builder places the light, the slabs, the player rig and the canvas; the component on the start
 * object then creates the car when it starts. Each frame it handles the reset key and writes the
 * state of the car and of the broken parts into the caption.
 */
#include <fmt/format.h>

#include "content/damage/damage_rig.h"
#include "content/garage/catalogue.h"
#include "content/garage/garage.h"
#include "content/hud/driving_controls.h"
#include "engine/core/scenes.h"
#include "engine/geometry/shapes.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui.h"
#include "foundation/canvas/game_canvas.h"
#include "foundation/utility/layer_enum.h"
#include "vehicle/assembly/painting_car_creater.h"
#include "vehicle/damage/car_damage_controller.h"
#include "vehicle/damage/detachable_part.h"
#include "vehicle/damage/shatter_part.h"
#include "vehicle/damage/vehicle_engine.h"
#include "vehicle/damage/vehicle_physic_damage.h"
#include "vehicle/player/player_controller.h"

namespace carbox::content {
namespace {

// The run-up is 210 long, from z -170 to the wall at z 40.
constexpr Vec3 kStart{0, 0.1f, -170};
constexpr float kWallZ = 40;

/// Backspace takes the car back to the start, F repairs it; the caption tells how the car is.
class CrashWallKeys : public Component {
 public:
  Ref<ui::Text> caption;

  void Start() override { PaintingCarCreater::Instance()->CreateCar(false, kStart, kIdentity); }

  void Update() override {
    auto* player = PlayerController::Instance();
    // Without a player car there is nothing to reset or report, and the caption keeps its last
    // text.
    if (!player) return;
    // This component sits on the object placed at kStart, so its own object can serve as the place
    // to return to.
    if (Input::ControlPressed(Control::Reset)) player->vehicleDamage->ResetPosition(&Object());
    const auto* health = player->Object().Get<CarDamageController>();
    // Counts panes in the whole scene, not just on the player's car, and takes any stage other
    // than Normal as broken.
    const auto cracked = std::ranges::count_if(GameObject::FindAll<ShatterPart>(), [](const ShatterPart* glass) {
      return glass->stage != ShatterStage::Normal;
    });
    const auto lost = std::ranges::count_if(GameObject::FindAll<DetachablePart>(),
                                            [](const DetachablePart* part) { return part->detached; });
    // The health values are fractions, shown as percentages. A car without a damage controller or
    // an engine reads as 100%.
    caption->SetText(
        fmt::format("F 修复    Backspace 回到起点    车况 {:.0f}%    发动机 {:.0f}%    碎玻璃 {}    掉落部件 {}",
                    health ? health->TotalHealthValue() * 100 : 100,
                    health && health->engine ? health->engine->healthPer() * 100 : 100, cracked, lost));
  }
};

void AddSlab(SceneBuilder& scene, const char* name, Vec3 size, Vec3 position, Color color, int layer) {
  GameObject& slab = scene.Add(name);
  slab.SetPosition(position);
  slab.SetLayer(layer);
  slab.Add<MeshRenderer>(Mesh::Create(BevelledBoxMesh(size, 0.05f)), Material::Lit(color));
  slab.Add<BoxCollider>(size);
}

/// A long run-up to a concrete barrier low enough to look over.
void BuildCrashWall(SceneBuilder& scene) {
  GameObject& sun = scene.Add("Sun");
  sun.SetEulerAngles({46, 35, 0});
  sun.Add<Light>(LightType::Directional).shadows = LightShadows::Soft;
  // The slab is 1 thick and centred at -0.5, so the road surface lies at y 0. It runs from z -260
  // to 140, which leaves 90 behind the start and 100 beyond the wall.
  AddSlab(scene, "Ground", {60, 1, 400}, {0, -0.5f, -60}, Color::Hex(0x6E737B), LayerEnum::Road);
  for (const float x : {-6.f, 6.f})
    AddSlab(scene, "Line", {0.15f, 0.01f, 380}, {x, 0.005f, -60}, Color::Hex(0xE8E4DA), LayerEnum::Road);
  AddSlab(scene, "Barrier", {12, 1.1f, 1.2f}, {0, 0.55f, kWallZ}, Color::Hex(0xB9B5AC), LayerEnum::Default);
  // Slightly larger than the barrier in x and z, so the stripe stands 1 cm proud on each side and
  // its faces don't flicker against the concrete.
  AddSlab(scene, "Stripe", {12.02f, 0.18f, 1.22f}, {0, 0.82f, kWallZ}, Color::Hex(0xE0592A), LayerEnum::Default);
  AddPlayerRig(scene);

  GameObject& start = scene.Add("Start");
  start.SetPosition(kStart);
  // Update writes through the caption without checking it, so it has to be bound before a player
  // car is found.
  AddYardCanvas(scene, start.Add<CrashWallKeys>().caption);
}

}  // namespace

void RegisterCrashWallScene() { Scenes::RegisterDev("CrashWallScene", BuildCrashWall); }

}  // namespace carbox::content
