/*
 * Fills the lists that a car's damage component works from, and offers authoring tools that add
 * collision hulls or an engine to a model. The searches for meshes, colliders and displaced parts
 * each clear one list on VehiclePhysicDamage and rebuild it from the object's present children, so
 * they can be repeated and need repeating once the hierarchy changes. SettingWheel makes such a
 * change, and SetLayer alters the layers that the mesh search reads. The GetDifferent methods
 * compare the lists with those of compareDamage by name and log what is absent.
 */
#include "vehicle/damage/vehicle_physic_damage_helper.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/driving/vehicle_controller.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/utility/layer_enum.h"
#include "vehicle/damage/detachable_part.h"
#include "vehicle/damage/rigging/rig_parts.h"
#include "vehicle/damage/vehicle_engine.h"
#include "vehicle/damage/vehicle_physic_damage.h"
#include "vehicle/damage/wheel_damage_part.h"

namespace carbox {
namespace {

// Local to the parent of the first mesh that AddEnerge finds, not to the world.
constexpr Vec3 kStockEnginePlace{0, 0.6f, 1.9f};

/// Wheels and people are shaped by blend shapes and bones, which a dent would fight with.
bool IsRigid(const MeshRenderer& renderer) {
  const MeshPtr& mesh = renderer.SharedMesh();
  // A renderer without a mesh fails too, so callers may use the mesh of one that passes.
  return mesh && mesh->blendShapes.empty() && mesh->boneWeights.empty();
}

// Logs each of `objects` whose name nothing in `among` bears. Empty references are skipped, and
// one match is enough for several objects of the same name.
void LogMissing(const std::vector<Ref<GameObject>>& objects, const std::vector<Ref<GameObject>>& among) {
  for (const Ref<GameObject>& object : objects)
    if (object && std::none_of(among.begin(), among.end(),
                               [&](const auto& other) { return other && other->Name() == object->Name(); }))
      Log::Info("未找到 {}", object->Name());
}

}  // namespace

// Adds the component when the car has none, so even the const comparisons can change the object.
VehiclePhysicDamage& VehiclePhysicDamageHelper::VehicleDamage() const {
  return Object().GetOrAdd<VehiclePhysicDamage>();
}
VehicleController* VehiclePhysicDamageHelper::CarController() const { return Object().Get<VehicleController>(); }

void VehiclePhysicDamageHelper::SetLayer() {
  Object().Visit(
      [](GameObject& each) {
        // Ragdoll must survive here because GetDeformMeshes leaves out meshes by that layer.
        if (each.Layer() != LayerEnum::Ragdoll && each.Layer() != LayerEnum::DummyCage)
          each.SetLayer(LayerEnum::DrivenCar);
      },
      Inactive::Include);
}

// A new car's wheel colliders are inactive until it is put in its place, so every search for them includes those.
void VehiclePhysicDamageHelper::SettingWheel() {
  if (const VehicleController* car = CarController()) {
    for (size_t i = 0; i < car->wheelColliders.size(); ++i) {
      // The two lists are parallel: wheelTransforms needs an entry for every index of
      // wheelColliders, though either entry may be empty.
      if (!car->wheelColliders[i] || !car->wheelTransforms[i]) continue;
      // WheelDamagePart copies and hides what lies under the collider's object, so the visible
      // wheel has to be a child of it.
      car->wheelTransforms[i]->SetParent(&car->wheelColliders[i]->Object());
      car->wheelColliders[i]->wheelModel = car->wheelTransforms[i];
    }
  }
  for (const WheelCollider* wheel : Object().GetAllInChildren<WheelCollider>(Inactive::Include))
    wheel->Object().GetOrAdd<WheelDamagePart>();
}

void VehiclePhysicDamageHelper::GetDeformMeshes() {
  // A wheel directly under the car stands for itself. One that sits deeper stands for its parent,
  // so whatever shares that parent, such as a brake disc, is kept from denting too.
  std::vector<const GameObject*> wheelGroups;
  if (const VehicleController* car = CarController())
    for (const Ref<GameObject>& wheel : car->wheelTransforms)
      if (wheel) wheelGroups.push_back(wheel->Parent() == &Object() ? wheel.Get() : wheel->Parent());

  std::vector<DentedMesh>& meshes = VehicleDamage().deformMeshes;
  meshes.clear();
  for (MeshRenderer* mesh : Object().GetAllInChildren<MeshRenderer>()) {
    const GameObject& object = mesh->Object();
    if (IsRigid(*mesh) && !object.GetInParent<WheelCollider>() && object.Layer() != LayerEnum::Ragdoll &&
        std::none_of(wheelGroups.begin(), wheelGroups.end(),
                     [&](const GameObject* group) { return object.IsUnder(*group); }))
      meshes.emplace_back(*mesh);
  }
}

void VehiclePhysicDamageHelper::GetDeformColliders() {
  std::vector<DentedCollider>& colliders = VehicleDamage().deformColliders;
  colliders.clear();
  for (MeshCollider* collider : Object().GetAllInChildren<MeshCollider>())
    if (collider->SharedMesh()) colliders.emplace_back(*collider);
}

// Takes the objects of colliders exactly one level below a detachable part. A collider on the part
// itself or deeper down is passed over, and a child with two colliders is listed twice.
void VehiclePhysicDamageHelper::GetDisplaceParts() {
  std::vector<Ref<GameObject>>& parts = VehicleDamage().displaceParts;
  parts.clear();
  for (const DetachablePart* part : Object().GetAllInChildren<DetachablePart>())
    for (const Collider* collider : part->Object().GetAllInChildren<Collider>())
      if (collider->Object().Parent() == &part->Object()) parts.push_back(collider->Object());
  for (const WheelCollider* wheel : Object().GetAllInChildren<WheelCollider>(Inactive::Include))
    parts.push_back(wheel->Object());
}

std::shared_ptr<PhysicsMaterial> VehiclePhysicDamageHelper::carBodyPhysicMaterial() {
  return Resources::Load<PhysicsMaterial>("PhysicMaterials/Car Body");
}

void VehiclePhysicDamageHelper::CleanAllMeshCollider() {
  for (const MeshCollider* collider : Object().GetAllInChildren<MeshCollider>()) {
    GameObject& object = collider->Object();
    // The hulls are known by their form alone: a mesh collider on an object without a renderer,
    // outside any detachable part. A collider object built by hand in that form is removed as
    // well.
    if (&object != &Object() && !object.Get<MeshRenderer>() && !object.GetInParent<DetachablePart>())
      DestroyNow(object);
  }
}

void VehiclePhysicDamageHelper::CreateMeshCollider() {
  // Hulls sit on children, so the test for a collider on the mesh's own object would not notice
  // those of an earlier run, and each run would add another set.
  CleanAllMeshCollider();
  const auto surface = carBodyPhysicMaterial();
  for (const MeshRenderer* mesh : Object().GetAllInChildren<MeshRenderer>()) {
    const GameObject& object = mesh->Object();
    if (!IsRigid(*mesh) || object.GetInParent<WheelCollider>() || object.Get<Collider>() ||
        object.GetInParent<DetachablePart>())
      continue;
    // Without the surface the hull is still made, and the error is logged once for each hull.
    rig::AddHullChild(*mesh, LayerEnum::DrivenCar, surface.get());
    if (!surface) Log::Error("未设置车体物理材质");
  }
}

void VehiclePhysicDamageHelper::AddEnerge() {
  const auto* mesh = Object().GetInChildren<MeshRenderer>();
  const Prefab engine = Resources::FindPrefab("Prefabs/Vehicle_Engine");
  // An engine already found below the car ends the call, so repeating it does not stack engines.
  if (!mesh || !engine || Object().GetInChildren<VehicleEngine>()) return;
  Instantiate(engine, mesh->Object().Parent()).SetLocalPosition(kStockEnginePlace);
}

void VehiclePhysicDamageHelper::GetDifferentDeformMeshes() const {
  // This car's list holds renderers while the reference holds objects, so the objects are gathered
  // first. Entries whose renderer is gone are dropped.
  std::vector<Ref<GameObject>> own;
  for (const DentedMesh& mesh : VehicleDamage().deformMeshes)
    if (mesh.renderer) own.push_back(mesh.renderer->Object());
  if (compareDamage) LogMissing(own, compareDamage->deformMeshes);
}

// Logs this car's parts that the reference lacks.
void VehiclePhysicDamageHelper::GetDifferentDisplaceParts() const {
  if (compareDamage) LogMissing(VehicleDamage().displaceParts, compareDamage->displaceParts);
}

// The same comparison turned round: logs the reference's parts that this car lacks.
void VehiclePhysicDamageHelper::GetDifferentDisplace2Parts() const {
  if (compareDamage) LogMissing(compareDamage->displaceParts, VehicleDamage().displaceParts);
}

}  // namespace carbox
