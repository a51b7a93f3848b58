/*
 * Fits out a bare car model by copying working components from a reference car, copyCar, and
 * wiring them to the model's own pieces. Helpers on placeholder objects make the wheels, engine
 * and steering wheel, while the tool keeps the car-wide references. Sounds come first, because
 * wheels and engine read carSoundAndEffect. Wheels come before the engine and the steering wheel,
 * which pick their suspensions from those present, and colliders and suspensions must exist before
 * GetDisplaceParts lists them.
 */
#include "vehicle/damage/rigging/car_creater_tool.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/utility/layer_enum.h"

namespace carbox::CarDamage {
namespace {

// Returns a separate list, because callers destroy or move the children while they loop over it.
std::vector<GameObject*> ChildrenOf(const GameObject& object) {
  return {object.Children().begin(), object.Children().end()};
}

MeshPtr MeshOf(const Ref<GameObject>& object) {
  const auto* renderer = object ? object->Get<MeshRenderer>() : nullptr;
  return renderer ? renderer->SharedMesh() : nullptr;
}

/// The component of `copy` that stands where `component` does under `original`.
template <class T>
T* Counterpart(const Ref<T>& component, GameObject& original, GameObject& copy) {
  // Components are matched by their index in the search order, which works because the copy has
  // the same hierarchy. Inactive ones are included so that hidden objects do not shift the index.
  // A component that is not found, or is null, gets the index past the end and yields null.
  const std::vector<T*> originals = original.GetAllInChildren<T>(Inactive::Include),
                        copies = copy.GetAllInChildren<T>(Inactive::Include);
  const size_t index = std::find(originals.begin(), originals.end(), component.Get()) - originals.begin();
  return index < copies.size() ? copies[index] : nullptr;
}

/// Copies the reference car's `T` to where the placeholder is.
template <class T>
T* CopyInPlaceOf(const GameObject& placeholder, const CarCreaterTool& tool, std::string name) {
  const T* reference = tool.copyCar ? tool.copyCar->GetInChildren<T>() : nullptr;
  if (!reference) {
    Log::Error("The reference car has nothing to make \"{}\" from.", name);
    return nullptr;
  }
  // The copy becomes a sibling of the placeholder, so the placeholder's local position and
  // rotation fit it unchanged. Its scale stays at one unless Replace gives it the placeholder's.
  GameObject& copy = rig::CopyOf(reference->Object(), placeholder.Parent());
  copy.SetName(std::move(name));
  copy.SetLocalPosition(placeholder.LocalPosition());
  copy.SetLocalRotation(placeholder.LocalRotation());
  copy.SetLocalScale(kOne);
  return copy.Get<T>();
}

/// The copy takes the placeholder's size, looks and children, and the placeholder goes.
void Replace(GameObject& placeholder, GameObject& copy, bool keepParticles) {
  copy.SetLocalScale(placeholder.LocalScale());
  if (auto* from = placeholder.Get<MeshRenderer>(), *to = copy.Get<MeshRenderer>(); from && to) {
    to->SetMesh(from->SharedMesh());
    to->SetMaterials(from->SharedMaterials());
  }
  // The copy's own children must go before the placeholder's move in, or the new ones would be
  // destroyed with them. The placeholder is destroyed last, when its children are already under
  // the copy.
  for (GameObject* child : ChildrenOf(copy))
    if (!keepParticles || !child->Get<ParticleSystem>()) DestroyNow(*child);
  for (GameObject* child : ChildrenOf(placeholder)) child->SetParent(&copy);
  DestroyNow(placeholder);
}

void MakeFirstChild(const Ref<GameObject>& child, GameObject* parent) {
  if (!child || !parent) return;
  child->SetParent(parent);
  child->SetSiblingIndex(0);
}

}  // namespace

// Existing components are reused, so the steps can be run singly and again without adding
// duplicates.
void CarCreaterTool::GetAllComponents() {
  vehicleParent = Object().GetOrAdd<rig::VehicleParent>();
  vehicleDamage = Object().GetOrAdd<rig::VehicleDamage>();
}

void CarCreaterTool::CleanMeshCollider() {
  for (MeshCollider* collider : Object().GetAllInChildren<MeshCollider>()) DestroyNow(*collider);
}

void CarCreaterTool::CopySoundAndEffect() {
  GetAllComponents();
  // Earlier sets are removed first, so that running this again does not pile up copies.
  for (const CarSoundAndEffect* old : Object().GetAllInChildren<CarSoundAndEffect>()) DestroyNow(old->Object());
  const auto* found = copyCar ? copyCar->GetInChildren<CarSoundAndEffect>() : nullptr;
  if (!found) return Log::Error("未找到CarSoundAndEffect");

  GameObject& copy = rig::CopyOf(found->Object(), &Object());
  copy.SetLocalPosition(kZero);
  copy.SetLocalRotation(kIdentity);
  copy.SetLocalScale(kOne);
  using Set = CarSoundAndEffect;
  Set& set = copy.Add<Set>();
  // Each reference is looked up inside the copy; taking it over directly would leave this car
  // playing the reference car's sounds and particles.
  for (const auto sound : {&Set::tirescreech, &Set::wheelsnd, &Set::crashsnd, &Set::boostsnd, &Set::glassbreaksnd})
    set.*sound = Counterpart(found->*sound, found->Object(), copy);
  for (const auto effect : {&Set::boostparticleL, &Set::boostparticleR, &Set::crashsparks})
    set.*effect = Counterpart(found->*effect, found->Object(), copy);
  carSoundAndEffect = set;
  vehicleParent->crashSnd = set.crashsnd;
  vehicleParent->sparks = set.crashsparks;
}

void CarCreaterTool::CreateWheel() {
  GetAllComponents();
  auto* helper = Object().GetInChildren<CarWheelCreaterHelper>();
  if (!helper) return Log::Error("未找到NewCarWheelCreater脚本");
  helper->CreateWheels(*this);
  // The list is gathered from the whole car, so it also takes in wheels that were there before
  // this call.
  const auto wheels = Object().GetAllInChildren<rig::Wheel>();
  vehicleParent->wheels.assign(wheels.begin(), wheels.end());
}

void CarCreaterTool::CreateEngine() {
  GetAllComponents();
  auto* helper = Object().GetInChildren<CarEngineCreaterHelper>();
  if (!helper) return Log::Error("未找到CarEngineCreaterHelper脚本");
  helper->CreateEngine(*this);
  // The engine is searched for in the car, because a successful CreateEngine destroys the helper
  // along with its fields.
  const Ref<rig::GasMotor> motor = vehicleParent->engine = Object().GetInChildren<rig::GasMotor>();
  if (motor && motor->transmission) vehicleDamage->damageParts = {motor->Object(), motor->transmission->Object()};
}

void CarCreaterTool::CreateSteeringWheel() {
  auto* helper = Object().GetInChildren<CarStreeringWheelCreaterHelper>();
  if (!helper) return Log::Error("未找到CarStreeringWheelCreaterHelper脚本");
  helper->CreateStreeringWheel(*this);
}

void CarCreaterTool::CreateMeshCollider() {
  for (const MeshRenderer* mesh : Object().GetAllInChildren<MeshRenderer>()) {
    if (!mesh->SharedMesh() || mesh->Object().GetInParent<rig::Wheel>()) continue;
    rig::AddHullChild(*mesh, LayerEnum::Vehicles, carBodyPhysicMaterial.get());
    if (!carBodyPhysicMaterial) return Log::Info("未设置车体物理材质");
  }
}

void CarCreaterTool::GetDeformMeshes() {
  GetAllComponents();
  vehicleDamage->deformMeshes.clear();
  // Meshes under a wheel or the steering control are left out, so blows do not deform them.
  for (const MeshRenderer* mesh : Object().GetAllInChildren<MeshRenderer>())
    if (!mesh->Object().GetInParent<rig::Wheel>() && !mesh->Object().GetInParent<rig::SteeringControl>())
      vehicleDamage->deformMeshes.push_back(mesh->Object());
}

void CarCreaterTool::GetDisplaceParts() {
  GetAllComponents();
  std::vector<Ref<GameObject>>& parts = vehicleDamage->displaceParts;
  parts.clear();
  // An object with several colliders is listed once for each of them.
  for (const Collider* collider : Object().GetAllInChildren<Collider>()) parts.push_back(collider->Object());
  for (const rig::Suspension* suspension : Object().GetAllInChildren<rig::Suspension>())
    parts.push_back(suspension->Object());
}

void CarWheelCreaterHelper::CreateWheels(const CarCreaterTool& tool) {
  const auto references =
      tool.copyCar ? tool.copyCar->GetAllInChildren<rig::Suspension>() : std::vector<rig::Suspension*>();
  // A mismatch is reported but does not stop the work: surplus wheels borrow a reference below,
  // and surplus references go unused.
  if (references.size() != newCarWheels.size()) Log::Error("轮胎数量不符");

  for (int i = 0; i < std::ssize(newCarWheels); ++i) {
    const NewCarWheelUnit& unit = newCarWheels[i];
    // Stepping back by two keeps the index odd or even, which stands for the side. With four
    // references, wheel 5 uses number 3; with just one, wheel 1 drops to -1 and is skipped.
    int like = i;  // an extra wheel is like the last one on its side
    while (like >= std::ssize(references) && like >= 0) like -= 2;
    if (like < 0 || !unit.parent) continue;

    GameObject& copy = rig::CopyOf(references[like]->Object(), unit.parent->Parent());
    copy.SetLocalPosition(unit.parent->LocalPosition());
    copy.SetLocalRotation(references[like]->Object().Rotation());
    // The reference's visible pieces go before the new rim and tire move in, or those would be
    // destroyed too. The wheel is looked up afterwards, so it has to sit on an object without a
    // mesh of its own.
    for (const MeshRenderer* mesh : copy.GetAllInChildren<MeshRenderer>()) DestroyNow(mesh->Object());
    auto* wheel = copy.GetInChildren<rig::Wheel>();
    if (!wheel) continue;
    MakeFirstChild(unit.rim, &wheel->Object());
    // The tire hangs under the rim and the rim under the wheel, so both follow the wheel's motion.
    MakeFirstChild(unit.tire, unit.rim.Get());
    if (tool.carSoundAndEffect) wheel->impactSnd = tool.carSoundAndEffect->wheelsnd;
    wheel->tireMeshLoose = MeshOf(unit.tire);
    wheel->rimMeshLoose = MeshOf(unit.rim);
  }

  const auto made = Object().GetAllInChildren<rig::Suspension>();
  // Flipping the lowest bit pairs 0 with 1 and 2 with 3, so the two sides of an axle must be
  // neighbours in the search order. With five suspensions, number 4 would pair with 5 and is left
  // without a partner.
  for (size_t i = 0; i < made.size(); ++i)
    if ((i ^ 1) < made.size()) made[i]->oppositeWheel = made[i ^ 1];
}

void CarEngineCreaterHelper::CreateEngine(const CarCreaterTool& tool) {
  gasMotor = CopyInPlaceOf<rig::GasMotor>(Object(), tool, "Engine");
  gearboxTransmission = CopyInPlaceOf<rig::GearboxTransmission>(Object(), tool, "GearboxTransmission");
  // If either copy fails, the placeholder stays in place and nothing is wired.
  if (!gasMotor || !gearboxTransmission) return;
  if (const CarSoundAndEffect* effects = tool.carSoundAndEffect.Get()) {
    gasMotor->boostLoopSnd = effects->boostsnd;
    gasMotor->boostParticles = {effects->boostparticleL, effects->boostparticleR};
  }
  gasMotor->transmission = gearboxTransmission;
  gasMotor->outputDrives = {gearboxTransmission};
  const auto suspensions = tool.Object().GetAllInChildren<rig::Suspension>();
  // Drive goes to the last two suspensions found, numbers 2 and 3 of four, so the driven axle must
  // come last in the hierarchy. With fewer than two, the minimum keeps the range within the list.
  gearboxTransmission->outputDrives.assign(suspensions.end() - std::min<int>(suspensions.size(), 2), suspensions.end());
  // This destroys the object that carries this helper, so it has to be the last step, after the
  // fields have been used.
  Replace(Object(), gasMotor->Object(), true);
}

void CarStreeringWheelCreaterHelper::CreateStreeringWheel(const CarCreaterTool& tool) {
  steeringControl = CopyInPlaceOf<rig::SteeringControl>(Object(), tool, "steeringwheel");
  if (!steeringControl) return;
  const auto suspensions = tool.Object().GetAllInChildren<rig::Suspension>();
  // The first two suspensions steer, so the steered axle must come first in the hierarchy; a
  // shorter list is taken whole.
  steeringControl->steeredWheels.assign(suspensions.begin(),
                                        suspensions.begin() + std::min<int>(suspensions.size(), 2));
  // Here the copy's particle children go as well, unlike the engine's. The helper is destroyed
  // with its placeholder, so nothing may follow.
  Replace(Object(), steeringControl->Object(), false);
}

}  // namespace carbox::CarDamage
