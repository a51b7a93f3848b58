/*
 * Equips a car to be damaged: glass that shatters, panels that work loose and fall off, an engine
 * that can be wrecked, and particles for the impact. RegisterDamage runs first and provides the
 * sounds, materials, engine template and layer rules that the rigging relies on. RigBreakables
 * then handles panes and panels, and RigDamage the body as a whole. The strengths of all these
 * come from one shared DamageTuning, read from a JSON asset.
 */
#include "content/damage/damage_rig.h"

#include "content/cars/car_materials.h"
#include "content/damage/crash_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/json.h"
#include "engine/core/world.h"
#include "engine/geometry/shapes.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "foundation/utility/layer_enum.h"
#include "vehicle/damage/crash_effects.h"
#include "vehicle/damage/detachable_part.h"
#include "vehicle/damage/shatter_part.h"
#include "vehicle/damage/vehicle_engine.h"
#include "vehicle/damage/vehicle_physic_damage.h"

namespace carbox::content {
namespace {

/// How tough the cars are. A square hit's force is about its speed in m/s times `damageFactor`.
struct DamageTuning {
  // The asset is read while the object is being made, so whoever gets it through Shared finds the
  // numbers filled in.
  DamageTuning() { Json::LoadAsset("driving/damage.json").ReadInto(*this); }

  float damageFactor = 1, engineHealth = 1, partMass = 1;
  float hingeBreakForce = 0, doorLooseForce = 0, lidLooseForce = 0, bumperBreakForce = 0;

  // Each number is marked as required, so the initial values above are not meant to stand in for
  // an entry left out of the asset.
  void Fields(auto& field) {
    field.Required("damageFactor", damageFactor);
    field.Required("engineHealth", engineHealth);
    field.Required("partMass", partMass);
    field.Required("hingeBreakForce", hingeBreakForce);
    field.Required("doorLooseForce", doorLooseForce);
    field.Required("lidLooseForce", lidLooseForce);
    field.Required("bumperBreakForce", bumperBreakForce);
  }
};

/// Slippery, so that a car glances off a wall instead of being caught by it.
constexpr PhysicsMaterial kBodySurface{.friction = 0.05f, .bounciness = 0.2f};
// Sparks, debris and shards fall with the same gravity as the physics bodies.
constexpr Vec3 kFall = Physics::kGravity;

// clang-format off
const ParticleSettings kSparks{
    .rate = 0, .maxParticles = 160, .box = {0.9f, 0.3f, 0.4f}, .spread = 85, .speed = {3, 11}, .lifetime = {0.3f, 0.8f},
    .acceleration = kFall, .drag = 1, .size = {0.05f, 0.08f}, .stretch = 0.035f,
    .startColor = {1, 0.9f, 0.5f}, .endColor = {1, 0.3f, 0.02f, 0.3f}};
// Like the sparks and the dust, this has a rate of 0 and sets no burst, so the particles have to
// be emitted from outside, through the CrashEffects that RigDamage fills in.
const ParticleSettings kDebris{
    .rate = 0, .maxParticles = 90, .box = {1.2f, 0.4f, 0.5f}, .spread = 70, .speed = {2, 7}, .lifetime = {1.2f, 2.4f},
    .acceleration = kFall, .drag = 0.8f, .size = {0.05f, 0.16f}, .spin = 600,
    .startColor = Color::Gray(0.08f), .endColor = Color::Gray(0.16f)};
// No gravity and a strong drag: the puff slows quickly, swells and hangs in the air while its
// alpha goes from 0.4 to 0.
const ParticleSettings kDust{
    .rate = 0, .maxParticles = 20, .box = {1.4f, 0.4f, 0.6f}, .spread = 90, .speed = {1, 3}, .lifetime = {0.7f, 1.3f},
    .drag = 2.5f, .size = {0.7f, 1.1f}, .growth = 2.4f,
    .startColor = {0.8f, 0.78f, 0.74f, 0.4f}, .endColor = Color::Gray(0.8f, 0), .fadeIn = 0.06f};
// The burst equals maxParticles, so a whole burst fits. Not playing on awake keeps the shards from
// flying as soon as the car appears.
const ParticleSettings kShards{
    .rate = 0, .burst = 45, .maxParticles = 45, .playOnAwake = false, .spread = 100, .speed = {1.5f, 6},
    .lifetime = {0.6f, 1.1f}, .acceleration = kFall, .size = {0.04f, 0.12f}, .spin = 900,
    .startColor = {0.85f, 0.96f, 1, 0.95f}, .endColor = {0.6f, 0.85f, 0.95f, 0.5f}};
// At 20 a second and a life of up to 1.9 s about 38 puffs are alive at once, just under the limit
// of 40. Raising the rate or the lifetime calls for a higher limit.
const ParticleSettings kEngineSmoke{
    .rate = 20, .maxParticles = 40, .box = {0.6f, 0.1f, 0.4f}, .spread = 25, .speed = {0.8f, 1.6f}, .lifetime = {1.2f, 1.9f},
    .acceleration = {0.2f, 0.7f, 0}, .drag = 0.6f, .size = {0.35f, 0.55f}, .growth = 3.6f,
    .startColor = Color::Gray(0.14f, 0.7f), .endColor = Color::Gray(0.5f, 0), .fadeIn = 0.08f};
// clang-format on

MaterialPtr ShardMaterial() {
  // Cached under its name, so the panes and debris of all cars share one material.
  return Resources::Cached<Material>("Materials/Shard", [] {
    return Material::Transparent(kWhite, Texture::Load("art/shard.svg", Sampling::Clamped(), 32, 32));
  });
}

MaterialPtr CrackedGlass() {
  MaterialPtr glass = Material::Glass({0.03f, 0.06f, 0.09f, 0.4f});
  glass->SetMainTexture(Texture::Load("art/cracks.svg", {}, 512, 512));
  return glass;
}

/// Polished trim comes out of a crash dull.
DamageChangeMaterialUnit Dulled(Surface surface) {
  return {MaterialFor(surface, {}), Material::Shiny(kWhite, 0.25f, surface == Surface::Metal ? 0.3f : 0)};
}

void RigEngine(GameObject& object) {
  auto& engine = object.Add<VehicleEngine>();
  engine.maxHealth = Shared<DamageTuning>().engineHealth;
  // The smoke has a child object of its own, slightly above and behind the engine's origin, and
  // the engine keeps a reference to it.
  engine.smakeObj = object.AddChild("Smoke", {0, 0.25f, -0.2f});
  engine.smakeObj->Add<ParticleSystem>(kEngineSmoke);
}

void RigGlass(GameObject& pane) {
  auto& glass = pane.Add<ShatterPart>();
  GameObject& burst = pane.AddChild("Shards");
  glass.shatterParticles = burst.Add<ParticleSystem>(kShards, ShardMaterial());
  // Replaces the box of the shared settings with the size of this pane's mesh, so that the shards
  // start across the whole pane. The pane needs a MeshRenderer with its mesh already in place.
  glass.shatterParticles->settings.box = pane.Get<MeshRenderer>()->SharedMesh()->LocalBounds().Size();
  glass.shatterSnd = burst.Add<AudioSource>();
  // RegisterCrashSounds has to have provided this clip before a car is rigged.
  glass.shatterSnd->clip = Resources::Load<AudioClip>("Sounds/Crash/Glass");
  glass.shatterSnd->spatial = true;
  glass.shatterSnd->volume = 0.6f;
}

void RigPanel(const CarPanel& panel) {
  const DamageTuning& tuning = Shared<DamageTuning>();
  // The model must already carry its collider, since the result is used unchecked.
  panel.model->Get<Collider>()->SetSurface(kBodySurface);
  auto& part = panel.group->Add<DetachablePart>();
  part.mass = tuning.partMass;
  part.drag = 0.4f;
  part.angularDrag = 0.8f;
  // Holds for bumpers and other panels without a hinge; the hinged ones get another value further
  // down.
  part.breakForce = tuning.bumperBreakForce;

  const bool door = panel.area == CarArea::Door;
  // The side comes from the sign of x in the group's local position: a door at x -0.8 is the left
  // one.
  if (door) part.partType = panel.group->LocalPosition().x < 0 ? CarPartType::LeftDoor : CarPartType::RightDoor;
  // The bonnet and the front bumper count as the same part, so damage to either belongs to one
  // area of the health display.
  if (panel.area == CarArea::Hood || panel.area == CarArea::BumperFront) part.partType = CarPartType::CarFont;
  // Only doors, the bonnet and the boot go on to get a hinge. Other panels leave here with no
  // joint and no loose force set.
  if (!door && panel.area != CarArea::Hood && panel.area != CarArea::Trunk) return;

  // A sprung latch holds the panel ajar, so that it is seen to be loose and flaps as the car moves.
  part.looseForce = door ? tuning.doorLooseForce : tuning.lidLooseForce;
  // Takes the place of the bumper force set above, as a hinged panel has its own strength.
  part.breakForce = tuning.hingeBreakForce;
  // The spring aims at a half-open angle within the limit: 35 of 70 degrees for a door, 30 of 50
  // for a lid. A lid has to be held up against its weight, hence the far stiffer spring: with a
  // mass of 2 it gets 44, a door 5. Force and damping grow with the mass, so changing partMass
  // keeps the movement much the same.
  part.joints = {PartJoint{.hingeAnchor = panel.hinge->LocalPosition(),
                           .hingeAxis = panel.hingeAxis,
                           .useLimits = true,
                           .maxLimit = door ? 70.f : 50.f,
                           .bounciness = 0.4f,
                           .useSpring = true,
                           .springTargetPosition = door ? 35.f : 30.f,
                           .springForce = (door ? 2.5f : 22) * part.mass,
                           .springDamper = 0.3f * part.mass}};
}

}  // namespace

void RegisterCrashWallScene();

void RegisterDamage() {
  RegisterCrashSounds();
  RegisterCrashWallScene();
  // Has to come before the Load below, which asks for this very name.
  Resources::Provide<Material>("Materials/GlassBreak", CrackedGlass);
  // A car's first cracked pane and flying shards then show without a frame stopping to paint their pictures.
  Graphics::KeepReady(Resources::Load<Material>("Materials/GlassBreak"));
  Graphics::KeepReady(ShardMaterial());
  // The same two surfaces as in RigDamage's damageMaterialList; one added there belongs here too.
  for (const Surface surface : {Surface::Gloss, Surface::Metal}) Graphics::KeepReady(Dulled(surface).damageMaterial);
  Resources::Provide<PhysicsMaterial>("PhysicMaterials/Car Body",
                                      [] { return std::make_shared<PhysicsMaterial>(kBodySurface); });
  Resources::Provide<PhysicsMaterial>("PhysicMaterials/Wheel", [] {
    return std::make_shared<PhysicsMaterial>(PhysicsMaterial{1.f, 0.6f});
  });
  // An engine as an object by itself: a plain bevelled box for its looks, with the same health and
  // smoke as the engine built into a car.
  Resources::Register("Prefabs/Vehicle_Engine", [](GameObject& root) {
    root.Add<MeshRenderer>(Mesh::Create(BevelledBoxMesh({0.6f, 0.35f, 0.5f}, 0.05f)),
                           Material::Shiny(Color::Gray(0.3f), 0.5f, 0.6f));
    RigEngine(root);
  });
  // A panel still overlaps the body at the moment it comes off, and colliding there would shove
  // the car about. Loose parts also pass through one another, so a heap of them doesn't jostle.
  Physics::IgnoreLayerCollision(LayerEnum::DetachablePart, LayerEnum::DrivenCar);
  Physics::IgnoreLayerCollision(LayerEnum::DetachablePart, LayerEnum::DetachablePart);
}

void RigBreakables(const CarPieces& pieces) {
  for (GameObject* pane : pieces.glass) RigGlass(*pane);
  for (const CarPanel& panel : pieces.panels) RigPanel(panel);
}

void RigDamage(GameObject& root, const CarBodyModel& body) {
  // Reaches only the colliders the car has at this moment. Panels rigged separately get the same
  // surface in RigPanel.
  for (Collider* collider : root.GetAllInChildren<Collider>()) collider->SetSurface(kBodySurface);
  RigEngine(*body.engine);
  auto& damage = root.Add<VehiclePhysicDamage>();
  damage.damageFactor = Shared<DamageTuning>().damageFactor;
  damage.damageMaterialList = {Dulled(Surface::Gloss), Dulled(Surface::Metal)};

  auto& effects = root.Add<CrashEffects>();
  // The three systems share one child object, so moving it moves the sparks, debris and dust of an
  // impact together.
  GameObject& group = root.AddChild("Crash Effects");
  effects.sparks = group.Add<ParticleSystem>(kSparks, Material::Additive(kWhite, Texture::SoftDot()));
  // Uses the shard picture again; the settings' nearly black colours turn it from glass into dark
  // fragments.
  effects.debris = group.Add<ParticleSystem>(kDebris, ShardMaterial());
  effects.dust = group.Add<ParticleSystem>(kDust);
  PrepareCrashSounds();
}

}  // namespace carbox::content
