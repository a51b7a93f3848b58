/*
 * Builds the looks and triggers of the three kinds of goal: parking bay, gate and key. Small
 * helpers make meshes, light curtains, tweens and particle prefabs, and the Build functions at the
 * end combine them under an object that already stands in place. Heights are measured from that
 * object's origin, taken as ground level. Each Build function also adds the component that runs
 * the goal and gives it the objects or prefab it needs.
 */
#include "content/levels/level_builder.h"
#include "engine/animation/tween.h"
#include "engine/geometry/shapes.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "foundation/utility/layer_enum.h"
#include "modes/levels/goals/check_points.h"
#include "modes/levels/goals/level_keys.h"
#include "modes/levels/goals/parking_area_controller.h"
#include "world/environment/game_sound_manager.h"

namespace carbox::content {
namespace {

constexpr Color kAmber = Color::Hex(0xFFB024), kGreen = Color::Hex(0x3DF58A), kCyan = Color::Hex(0x2FD4FF);
constexpr float kPaintLift = 0.04f;  ///< m; keeps markings out of the road
// Width along x, then length along z.
constexpr Vec2 kBaySize{3, 5.8f};

// Returns the new object so that callers can hang children on it, animate it or limit its range.
GameObject& AddMesh(GameObject& parent, std::string name, MeshData mesh, MaterialPtr material, Vec3 position = kZero) {
  GameObject& object = parent.AddChild(std::move(name), position);
  object.Add<MeshRenderer>(Mesh::Create(std::move(mesh)), std::move(material));
  return object;
}

/// Makes a mesh that stands on the ground fade out towards its top.
MeshData FadingUp(MeshData mesh, float alpha) {
  // Expects a mesh that rises above y = 0, since the height is a divisor below.
  const float height = mesh.ComputeBounds().max.y;
  mesh.colors.clear();
  // Opacity falls in a straight line: with alpha 0.4 and a height of 70, a point at 35 gets 0.2
  // and the top gets 0.
  for (const Vec3& point : mesh.positions) mesh.colors.push_back(kWhite.WithAlpha(alpha * (1 - point.y / height)));
  return mesh;
}

/// A wall of light along a line on the ground.
MeshData Curtain(const Outline& line, float height, float alpha, Ends ends) {
  // The outline is a plan, so its y becomes z in the world.
  Path foot, top;
  for (const Vec2& point : line) {
    foot.emplace_back(point.x, 0, point.y);
    top.emplace_back(point.x, height, point.y);
  }
  // `ends` decides whether the wall joins up into a ring, as around a bay, or stays a strip, as
  // across a gate. Without caps it has no lid or floor.
  return FadingUp(Loft({foot, top}, {.rings = ends, .capped = false}), alpha);
}

/// A shaft of light that shows over the roofs where a goal is.
void AddBeacon(GameObject& goal, Color color, float fromHeight) {
  GameObject& beacon = AddMesh(goal, "Beacon", Curtain(EllipseOutline({0.6f, 0.6f}, 8), 70, 0.4f, Ends::Closed),
                               Material::Transparent(color), kUp * fromHeight);
  // The range leaves the shaft out up close, where the goal itself is in view.
  SetVisibleRange(beacon, goal, 24, 500);
}

// The tip points to +z. At width 1.5 the arrow is 0.85 * 1.5 = 1.275 long, so the three in a bay,
// 1.3 apart, do not overlap.
MeshData Chevron(float width) {
  return Scaled(PolygonMesh({{0, 0.45f}, {0.5f, -0.05f}, {0.5f, -0.4f}, {0, 0.1f}, {-0.5f, -0.4f}, {-0.5f, -0.05f}}),
                {width, 1, width});
}

// The end point is taken from the position at the time of the call, so place the object first. The
// bay's sign, put at 2.9, swings between 2.9 and 3.3.
void Bob(GameObject& object, float height) {
  tween::LocalMove(object, object.LocalPosition() + kUp * height, 0.9f)
      .SetEase(Ease::InOutSine)
      .Loops(Tween::kForever, LoopType::Yoyo);
}

// Linear easing keeps the speed even where one turn runs into the next.
void Spin(GameObject& object) { tween::Spin(object, kUp, 360, 3).SetEase(Ease::Linear).Loops(Tween::kForever); }

void AddTrigger(GameObject& goal, Vec3 size) {
  goal.SetLayer(LayerEnum::IgnoreRaycast);  // so that no camera or wheel takes it for a wall
  // Raised by half its height so that the box stands on the ground: a height of 6 spans 0 to 6.
  goal.Add<BoxCollider>(size, kUp * size.y / 2.f).SetTrigger();
}

Prefab Sparkle(Color color, Vec3 box) {
  // Captures by value, because the prefab may be built after this function has returned.
  return Prefab("Sparkle", [=](GameObject& root) {
    const ParticleSettings sparks{.rate = 0,
                                  .burst = 90,
                                  .box = box,
                                  .spread = 180,
                                  .speed = {2, 7},
                                  .lifetime = {0.5f, 1.1f},
                                  .acceleration = {0, -4, 0},
                                  .size = {0.2f, 0.45f},
                                  .growth = 0.3f,
                                  .startColor = color,
                                  .endColor = color.WithAlpha(0)};
    // The emitter's centre is lifted so that the box begins 0.5 above the origin: for a gate 6
    // high it sits at 3.5 and spans 0.5 to 6.5.
    root.AddChild("Sparks", kUp * (box.y / 2 + 0.5f)).Add<ParticleSystem>(sparks);
  });
}

/// Plays a signal when its object appears.
class Jingle : public Component {
 public:
  explicit Jingle(std::string soundName) : sound(std::move(soundName)) {}
  void Start() override { GameSoundManager::PlayOneShot(sound); }

 private:
  std::string sound;
};

GameObject& AddBayLook(GameObject& bay, Color color) {
  constexpr float kLine = 0.16f;
  const Vec2 half = kBaySize / 2.f;
  MeshData paint = Tinted(PlaneMesh(kBaySize), kWhite.WithAlpha(0.22f));
  // The side lines are longer by one line width, 5.96 in place of 5.8, to fill the corners where
  // they meet the end lines.
  for (const float side : {-1.f, 1.f}) {
    Append(paint, Moved(PlaneMesh({kLine, kBaySize.y + kLine}), {side * half.x, 0, 0}));
    Append(paint, Moved(PlaneMesh({kBaySize.x, kLine}), {0, 0, side * half.y}));
  }
  for (const float z : {-1.3f, 0.f, 1.3f}) Append(paint, Moved(Chevron(1.5f), {0, 0, z}));
  // Added as part of the same mesh, so the paint and the low wall share one material, and the
  // vertex colors give the wall its fade.
  Append(paint, Curtain(RectOutline(kBaySize), 0.9f, 0.45f, Ends::Closed));
  return AddMesh(bay, "Look", std::move(paint), Material::Transparent(color), kUp * kPaintLift);
}

MeshData ChequeredBanner(float width, float height) {
  // Picks the count that makes the pieces nearly square. For a width of 10 and a height of 1.3,
  // 15.4 rounds to 15, and each piece is 0.67 by 0.65. The banner must be wide enough to give at
  // least one column.
  const int columns = static_cast<int>(std::round(2 * width / height));
  const Vec3 square{width / columns, height / 2, 0.3f};
  MeshData banner;
  // Offsets are taken from the middle, so the banner is centred on the origin and the caller lifts
  // it into place.
  for (int i = 0; i < columns; ++i)
    for (int row = 0; row < 2; ++row)
      Append(banner, Tinted(Moved(BoxMesh(square), {(i + 0.5f) * square.x - width / 2, (row - 0.5f) * square.y, 0}),
                            (i + row) % 2 ? kWhite : Color::Gray(0.08f)));
  return banner;
}

}  // namespace

void BuildParkingBay(GameObject& bay) {
  // The sign and the beacon hang under this look, so hiding it hides them as well.
  GameObject& waiting = AddBayLook(bay, kAmber);
  GameObject& sign =
      AddMesh(waiting, "Sign", ConeMesh(0, 0.45f, 0.8f, 4), Material::Emissive(kAmber, kAmber * 0.6f), kUp * 2.9f);
  Bob(sign, 0.4f);
  AddBeacon(waiting, kAmber, 3.6f);
  // Order matters: the amber look is the first stage and the green one the second.
  bay.Add<ParkingAreaController>().stageShowList = {waiting, AddBayLook(bay, kGreen)};
}

void BuildGate(GameObject& gate, float width, bool isLast) {
  constexpr float kHeight = 6, kBanner = 1.3f;
  const Color color = isLast ? kGreen : kCyan;
  // One post, mirrored to the other side. It is 6.65 high with its centre at 3.325, so it stands
  // on the ground and ends level with the top of the banner. The banner is appended afterwards, so
  // it is not mirrored.
  MeshData frame = Symmetric(Tinted(
      Moved(BevelledBoxMesh({0.4f, kHeight + kBanner / 2, 0.4f}, 0.1f), {width / 2, kHeight / 2 + kBanner / 4, 0}),
      color));
  Append(frame, Moved(isLast ? ChequeredBanner(width, kBanner) : Tinted(BoxMesh({width, kBanner, 0.3f}), color * 0.45f),
                      kUp * kHeight));
  AddMesh(gate, "Frame", std::move(frame), Material::Unlit());
  // The banner is 0.3 deep, so z = -0.2 puts the text just in front of its face at -0.15.
  if (!isLast) gate.AddChild("Sign", {0, kHeight, -0.2f}).Add<TextMesh>("检查点", 0.95f);

  MeshData glow = Curtain({{-width / 2, 0}, {width / 2, 0}}, kHeight, 0.4f, Ends::Open);
  // The flat strip is appended after the curtain has been faded, because FadingUp needs a mesh
  // with height.
  Append(glow, PlaneMesh({width, 0.5f}));
  AddMesh(gate, "Glow", std::move(glow), Material::Transparent(color), kUp * kPaintLift);
  AddBeacon(gate, color, kHeight + kBanner / 2);

  // Reaches 1 m past the middle of each post, so a car that clips the edge still counts.
  AddTrigger(gate, {width + 2, kHeight, 3});
  gate.Add<CheckPointUnit>().finishEffectPrefab = Sparkle(color, {width, kHeight, 1});
}

void BuildKey(GameObject& key) {
  // The ring is tipped upright here; the shaft and the two bits, both on the +x side, are then
  // added in the same axes.
  MeshData shape = Placed(TorusMesh(0.3f, 0.1f, 14), kUp * 0.55f, {90, 0, 0});
  Append(shape, Moved(CylinderMesh(0.08f, 1.1f, 8), kUp * -0.28f));
  for (const float y : {-0.74f, -0.46f}) Append(shape, Moved(BoxMesh({0.3f, 0.14f, 0.12f}), {0.18f, y, 0}));
  // The key is modelled around its middle and reaches below zero, so it is lifted 1.4 to float
  // clear of the ground.
  GameObject& model = AddMesh(key, "Model", std::move(shape), Material::Emissive(kAmber, kAmber * 0.55f), kUp * 1.4f);
  Spin(model);
  // Spinning changes the rotation and bobbing the position, so both tweens can run on one object.
  // The halo and beacon are children of the key, not of the model, and stay still.
  Bob(model, 0.3f);
  SetVisibleRange(model, key, 0, 150);
  AddMesh(key, "Halo", Curtain(EllipseOutline({1.5f, 1.5f}, 16), 0.9f, 0.55f, Ends::Closed),
          Material::Transparent(kAmber));
  AddBeacon(key, kAmber, 2.8f);

  AddTrigger(key, Vec3(3));
  // The prefab joins the sparks and the sound in one object, so building it on pickup starts both.
  key.Add<LevelKeyUnit>().particlePrefab = Prefab("KeyPickup", [](GameObject& root) {
    Sparkle(kAmber, kOne).BuildInto(root);
    root.Add<Jingle>("钥匙");
  });
}

}  // namespace carbox::content
