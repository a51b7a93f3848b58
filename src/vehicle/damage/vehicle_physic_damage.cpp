/*
 * Turns a collision into blows, and each blow into damage to the car's parts. OnCollisionEnter
 * filters collisions and contacts, DamageApplication builds one Impact per contact and hands it to
 * motors, meshes, colliders and displaceable parts, and FinalizeDamage then completes the meshes
 * and colliders once for the whole batch. Scripted damage enters through ApplyDamage and takes the
 * same path without the collision filters. Start records the part positions that Repair later
 * restores, and leaves the body unset in a scene without a canvas, which makes damage, repair and
 * reset do nothing.
 */
#include "vehicle/damage/vehicle_physic_damage.h"

#include "engine/core/time.h"
#include "engine/driving/driving_settings.h"
#include "engine/driving/vehicle_light.h"
#include "engine/driving/wheel_collider.h"
#include "engine/input/input.h"
#include "engine/net/room_client.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/canvas/game_canvas.h"
#include "foundation/utility/layer_enum.h"
#include "foundation/wallet/player_data_manager.h"
#include "modes/levels/game_controller.h"
#include "modes/levels/level_data_manager.h"
#include "modes/testmodes/ragdoll_creater.h"
#include "vehicle/damage/car_damage_controller.h"
#include "vehicle/damage/detachable_part.h"
#include "vehicle/damage/rigging/rig_parts.h"
#include "vehicle/damage/shatter_part.h"
#include "vehicle/damage/vehicle_engine.h"
#include "vehicle/damage/vehicle_physic_damage_helper.h"
#include "vehicle/damage/wheel_damage_part.h"
#include "vehicle/player/player_controller.h"

namespace carbox {
namespace {

constexpr float kLampRadius = 0.05f;
constexpr float kShatterReach = 0.1f;  // m for each unit of force
constexpr float kBadlyDented = 0.5f;   // m that a mesh's vertices moved in one blow, all together
constexpr float kResetLift = 2, kUprightSeconds = 0.2f;

/// The one on the part or else on its parent.
DetachablePart* DetachableOf(const GameObject& part) {
  if (auto* own = part.Get<DetachablePart>()) return own;
  return part.Parent() ? part.Parent()->Get<DetachablePart>() : nullptr;
}

}  // namespace

void DamageChangeMaterialUnit::SetColor() const {
  if (normalMaterial && damageMaterial) damageMaterial->SetMainColor(normalMaterial->MainColor());
}

void VehiclePhysicDamage::Awake() {
  if (!carDamageController) carDamageController = Object().GetOrAdd<CarDamageController>();
  for (const DamageChangeMaterialUnit& unit : damageMaterialList) unit.SetColor();
  // Start uses the helper without a check, so it has to exist by then.
  helper = Object().GetOrAdd<VehiclePhysicDamageHelper>();
}

void VehiclePhysicDamage::Start() {
  if (!GameCanvas::Instance()) return;
  rb = Object().Get<Rigidbody>();
  helper->SetLayer();
  if (LevelDataManager::CurrentLevelIs(LevelType::CrashTest)) helper->SettingWheel();
  helper->GetDeformMeshes();
  helper->GetDeformColliders();
  helper->GetDisplaceParts();
  // Inactive wheels are included, so that Repair can reattach those that are switched off at the
  // start too.
  for (WheelDamagePart* wheel : Object().GetAllInChildren<WheelDamagePart>(Inactive::Include))
    damageWheels.push_back(wheel);
  for (const VehicleLight* lamp : Object().GetAllInChildren<VehicleLight>()) {
    GameObject& bulb = lamp->Object();
    bulb.SetLayer(LayerEnum::IgnoreRaycast);
    // A lamp without a collider gets a small one, so Displace measures from its surface and
    // doesn't shift it by itself.
    if (!bulb.Get<Collider>()) bulb.Add<SphereCollider>(kLampRadius);
    displaceParts.push_back(bulb);
  }
  // Must come after the last addition to displaceParts, because Repair pairs the two lists by
  // index. A part added later has no recorded position and would not be restored.
  for (const Ref<GameObject>& part : displaceParts) initialPartPositions.push_back(part->LocalPosition());
}

void VehiclePhysicDamage::FixedUpdate() {
  // Stops at exactly 0, which is the value that OnCollisionEnter tests for before it accepts
  // another collision.
  hitTime = std::max(hitTime - Time::FixedDelta(), 0.f);
  damageFactor = std::max(damageFactor, 0.f);
}

void VehiclePhysicDamage::Update() {
  if (Input::DebugKeyPressed(Key::F)) Repair();
}

// A part that has come loose and has no parent isn't destroyed along with the car, so it is
// removed here.
void VehiclePhysicDamage::OnDestroy() {
  for (const Ref<GameObject>& part : displaceParts)
    if (const DetachablePart* loose = part ? DetachableOf(*part) : nullptr; loose && !loose->Object().Parent())
      Destroy(loose->Object());
}

void VehiclePhysicDamage::OnCollisionEnter(const Collision& collision) {
  if (!rb || collision.Other().Layer() == LayerEnum::Ragdoll) return;  // a dummy thrown against its own cabin
  // Comes before the room check, so touching another player is reported even while online
  // collisions are off.
  NoticeOtherPlayer(collision.Other());
  if (net::Rooms().InRoom() && !PlayerDataManager::OnlinePhysic()) return;
  collisionEnter();
  // The squared speed is compared, so with a damageFactor of 1 hits up to 1 m/s do nothing, and
  // with 4 the threshold drops to 0.5 m/s.
  if (hitTime != 0 || SqrLength(collision.relativeVelocity) * damageFactor <= 1 || strength >= 1) return;
  // The gap starts before the contacts are looked at, so a collision whose contacts are all
  // filtered out still uses it up.
  hitTime = collisionTimeGap;

  int count = 0;
  for (const Contact& contact : collision.contacts) {
    // Height is measured in the car's own space, so the limit stays with the body when the car
    // leans or rolls.
    if (Object().InverseTransformPoint(contact.point).y > collisionIgnoreHeight && contact.otherCollider &&
        (DrivingSettings::Instance().damageMask & LayerBit(contact.otherCollider->Object().Layer()))) {
      ++count;
      DamageApplication(contact.point, collision.relativeVelocity, maxCollisionMagnitude, contact.normal, &contact);
    }
    if (count >= maxCollisionPoints) break;
  }
  FinalizeDamage();
}

void VehiclePhysicDamage::NoticeOtherPlayer(GameObject& other) const {
  // Online the local car is the copy that this client owns. A client that drives none, such as the operator, still
  // has a player singleton (its first remote copy), and hits on that car must reach the air drop like any other.
  const auto* local = PlayerController::Instance();
  if (local && net::Rooms().InRoom() && !detail::IsOwnNetworkObject(local->Object())) local = nullptr;
  if (local && &other.Root() == &local->Object()) return;
  if (auto* player = other.GetInParent<PlayerController>()) OnHitPlayer(*player);
}

void VehiclePhysicDamage::ApplyDamage(const Contact& contact, Vec3 velocity, float limit) {
  DamageApplication(contact.point, velocity, limit, contact.normal, &contact);
  FinalizeDamage();
}

void VehiclePhysicDamage::ApplyDamage(Vec3 point, Vec3 force, float limit) {
  ApplyDamage(std::span(&point, 1), force, limit);
}

void VehiclePhysicDamage::ApplyDamage(std::span<const Vec3> points, Vec3 force, float limit) {
  // With no contact to give a normal, the force's own direction stands in, so the blow counts as
  // square to the surface and only its aim relative to the car's centre weakens it.
  for (const Vec3& point : points) DamageApplication(point, force, limit, Normalized(force));
  FinalizeDamage();
}

void VehiclePhysicDamage::DamageApplication(Vec3 damagePoint, Vec3 damageForce, float damageForceLimit,
                                            Vec3 surfaceNormal, const Contact* colPoint) {
  if (!rb) return;
  if (auto* run = GameController::Instance()) run->HitDamage();
  // The dummies get the full length of the force, before the limits, strength and damageFactor
  // reduce it for the car.
  if (ragdollCreater) ragdollCreater->HitRagdoll(Length(damageForce));

  const Vec3 point = colPoint ? colPoint->point : damagePoint, normal = colPoint ? colPoint->normal : surfaceNormal;
  const Vec3 direction = Normalized(damageForce);
  const Rigidbody* other = colPoint && colPoint->otherCollider ? colPoint->otherCollider->AttachedBody() : nullptr;
  // The velocity is cut to the caller's limit, but the magnitude to maxCollisionMagnitude: a force
  // of 150 with a cap of 100, a strength of 0.25 and a damageFactor of 1 gives 75. The surface
  // factor is 1 for a square hit aimed at the car's centre, 0.5 for a square one aimed at right
  // angles to it, and 0 for one aimed straight away. A body half as heavy as the car halves the
  // mass factor, while a heavier one, or none, leaves it at 1.
  const Impact impact{
      .point = point,
      .velocity = ClampLength(damageForce, damageForceLimit),
      .magnitude = std::max(std::min(Length(damageForce), maxCollisionMagnitude) * (1 - strength) * damageFactor, 0.f),
      .surfaceFactor =
          Clamp01(Dot(normal, direction)) * (Dot(Normalized(Object().Position() - point), direction) + 1) / 2,
      .massFactor = other ? Clamp01(other->Mass() / rb->Mass()) : 1};
  if (impact.reach == 0) return;

  for (const Ref<GameObject>& part : damageParts)
    if (part)
      for (rig::DrivePart* drive : part->GetAll<rig::DrivePart>()) drive->Damage(impact);
  DamageMeshes(impact);
  for (DentedCollider& collider : deformColliders)
    if (collider.collider) collider.Dent(impact);
  for (const Ref<GameObject>& part : displaceParts)
    if (part && impact.velocity != kZero) Displace(*part, impact);
}

void VehiclePhysicDamage::DamageMeshes(const Impact& impact) {
  VehicleEngine* engine = carDamageController ? carDamageController->engine.Get() : nullptr;
  DentStyle style{.seamless = seamlessDeform, .noisy = usePerlinNoise};
  for (DentedMesh& mesh : deformMeshes) {
    if (!mesh.renderer) continue;
    const float distance = Distance(mesh.renderer->Object().Position(), impact.point);
    if (auto* glass = mesh.renderer->Object().Get<ShatterPart>()) {
      style.seamKeeper = glass->seamKeeper.Get();
      // Reach grows with force: 5, just enough to crack a pane, counts within 0.5 m, and 50,
      // enough to burst it, within 5 m.
      if (distance < impact.Force() * kShatterReach) glass->Shatter(impact.Force());
    }
    if (mesh.Dent(impact, style) > kBadlyDented) DamageMaterialChange(*mesh.renderer, false);
    if (engine && engine->IsEngineMesh(*mesh.renderer)) engine->HitDamage(impact.Force() * impact.Weight(distance));
  }
}

void VehiclePhysicDamage::Displace(GameObject& part, const Impact& impact) const {
  const auto* collider = part.Get<Collider>();
  // A large part can be hit far from its pivot, so the nearest point of its collider is used if it
  // has one.
  const float distance = Distance(collider ? collider->ClosestPoint(impact.point) : part.Position(), impact.point);
  if (distance >= impact.Range()) return;
  const Vec3 shift = impact.Push() * impact.Share(distance);
  // Parts with a collider or a wheel collider keep their place here; the blow reaches them only
  // through the components below.
  if (!collider && !part.Get<WheelCollider>()) part.SetPosition(part.Position() + shift);

  if (DetachablePart* detachable = DetachableOf(part)) {
    // A detachable part takes strain from its own hits, and from a child's while it is still
    // attached. Once it has come loose, a hit on a child moves the hinge's anchor instead, in the
    // detachable's own space.
    if (&detachable->Object() == &part || !detachable->detached)
      detachable->Strain(impact.Force());
    else if (detachable->hinge)
      detachable->displacedAnchor += detachable->Object().InverseTransformDirection(shift);
  }
  if (auto* suspension = part.Get<rig::Suspension>(); suspension && !(ignoreGroundedWheels && suspension->IsGrounded()))
    suspension->Damage(impact, distance);
  if (auto* hover = part.Get<rig::HoverWheel>(); hover && !(ignoreGroundedWheels && hover->grounded))
    hover->Damage(impact, distance);
}

// Run once after a batch of blows rather than after each, so two contacts of one collision share a
// single pass.
void VehiclePhysicDamage::FinalizeDamage() {
  for (DentedMesh& mesh : deformMeshes) mesh.Finalize(calculateNormals);
  for (DentedCollider& collider : deformColliders) collider.Finalize();
}

void VehiclePhysicDamage::DamageMaterialChange(MeshRenderer& mesh, bool isFix) const {
  for (size_t slot = 0; slot < mesh.SharedMaterials().size(); ++slot)
    for (const auto& [normal, damaged] : damageMaterialList)
      if (mesh.SharedMaterial(slot) == (isFix ? damaged : normal)) mesh.SetMaterial(isFix ? normal : damaged, slot);
}

void VehiclePhysicDamage::Repair() {
  if (!rb) return;
  if (carDamageController && carDamageController->engine) carDamageController->engine->Repair();
  for (const Ref<GameObject>& part : damageParts)
    if (part)
      for (rig::DrivePart* drive : part->GetAll<rig::DrivePart>()) drive->health = 1;

  for (DentedMesh& mesh : deformMeshes) {
    if (!mesh.renderer) continue;
    mesh.Repair();
    if (auto* glass = mesh.renderer->Object().Get<ShatterPart>()) glass->Repair();
    DamageMaterialChange(*mesh.renderer, true);
  }
  for (DentedCollider& collider : deformColliders) collider.Repair();

  // Runs over the recorded positions, not the parts, so the index is valid in both lists. Parts
  // destroyed since the start are skipped.
  for (size_t i = 0; i < initialPartPositions.size(); ++i) {
    GameObject* part = displaceParts[i].Get();
    if (!part) continue;
    part->SetLocalPosition(initialPartPositions[i]);
    if (DetachablePart* detachable = DetachableOf(*part)) detachable->Reattach();
    if (auto* suspension = part->Get<rig::Suspension>()) suspension->Repair();
  }
  for (const Ref<WheelDamagePart>& wheel : damageWheels)
    if (wheel) wheel->Reattach();
  if (ragdollCreater) ragdollCreater->FixRagdoll();
  // Comes last, so the car is dropped with its parts already back in place.
  ResetPosition();
}

void VehiclePhysicDamage::ResetPosition(const GameObject* targetPoint) {
  if (!rb) return;
  if (targetPoint) Object().SetPose(targetPoint->Position(), targetPoint->Rotation());
  // The lift is added in both cases, so a target on the ground puts the car 2 m above it.
  Object().SetPosition(Object().Position() + kUp * kResetLift);
  rb->SetVelocity(kZero);
  StartRoutine(HoldUpright());
}

// Clears pitch, roll and spin on each frame for 0.2 s but keeps the heading, so that the car
// begins its fall level. The linear velocity is left alone, so it can drop meanwhile.
Routine VehiclePhysicDamage::HoldUpright() {
  for (float left = kUprightSeconds; left > 0; left -= Time::Delta()) {
    Object().SetEulerAngles({0, Object().EulerAngles().y, 0});
    rb->SetAngularVelocity(kZero);
    co_await EndOfFrame();
  }
}

}  // namespace carbox
