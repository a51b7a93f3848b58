/*
 * Holds what is known of a car at its root and switches its physics, colliders, layers and tyres.
 * Awake finds the components beside it, and OnEnable passes another player's bare body to the
 * factory. The factory mounts the parts and then calls Init, which paints the car, gathers its
 * colliders and sets isInit, so that enabling the car again does not assemble it twice.
 */
#include "vehicle/assembly/base_car.h"

#include "engine/driving/vehicle_controller.h"
#include "engine/net/network_view.h"
#include "engine/net/room_client.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/utility/layer_enum.h"
#include "painting/decals/decal_manager.h"
#include "vehicle/assembly/item_combine_factory.h"
#include "vehicle/assembly/wheel_parts.h"
#include "vehicle/catalogue/database.h"

namespace carbox {

void BaseCar::SetLayer(int layer) {
  Object().Visit(
      [layer](GameObject& each) {
        if (each.Layer() != LayerEnum::DummyCage) each.SetLayer(layer);
      },
      Inactive::Include);
}

void BaseCar::Awake() {
  controller = Object().Get<VehicleController>();
  rb = Object().Get<Rigidbody>();
  networkView = Object().Get<net::NetworkView>();
  FindAllWheelReferences();
}

void BaseCar::OnEnable() {
  if (isInit || !IsRemoteCopy()) return;
  if (auto* decals = DecalManager::Instance()) decals->SetTarget(Object());
  const std::vector<net::Value>& sent = networkView->InstantiationData();
  // The owner's blueprint is the first value sent with the body. When that is missing or is not a
  // string, the factory gets an empty text.
  const std::string* initData = sent.empty() ? nullptr : std::get_if<std::string>(&sent.front());
  if (auto* factory = ItemCombineFactory::Instance()) factory->CreateRemote(Object(), initData ? *initData : "");
}

bool BaseCar::IsRemoteCopy() const {
  const auto* view = Object().Get<net::NetworkView>();
  return net::Rooms().InRoom() && view && !view->IsMine();
}

void BaseCar::Init(std::string configId, std::string slotId, Slots slotMap) {
  ConfigId = std::move(configId);
  SaveSlotId = std::move(slotId);
  SlotMap = std::move(slotMap);
  // Painting reads ConfigId, SaveSlotId and SlotMap back through this car, so they must be set by
  // now.
  materialController.Init(*this);

  // Gathered after mounting, so the list has the colliders of parts as well as the body's. A part
  // mounted later is not in it until Init runs again.
  const auto colliders = Object().GetAllInChildren<MeshCollider>();
  meshColliders.assign(colliders.begin(), colliders.end());
  boxCollider = Object().GetInChildren<BoxCollider>();
  SetMeshColliderEnabled(true);
  isInit = true;
}

ItemSlot* BaseCar::GetSlot(int id) const {
  const auto found = SlotMap.find(id);
  return found == SlotMap.end() ? nullptr : found->second.Get();
}

std::shared_ptr<BlueprintConfigData> BaseCar::BlueprintConfigData() const {
  return Catalogue().GetBlueprintConfigData(ConfigId);
}

BlueprintRuntimeData BaseCar::BlueprintRuntimeData() const {
  return RuntimeDatabase::GetBlueprintRuntimeData(ConfigId, SaveSlotId);
}

void BaseCar::SetPhysicsEnable(bool value) {
  if (rb) rb->SetKinematic(!value);
  if (!controller) return;
  for (const auto& wheel : controller->allWheelColliders)
    if (wheel) wheel->Object().SetActive(value);
}

// The two kinds are switched in opposition, so the mesh colliders and the box are not both left
// on.
void BaseCar::SetMeshColliderEnabled(bool value) {
  for (const auto& collider : meshColliders)
    if (collider) collider->SetEnabled(value);
  if (boxCollider) boxCollider->SetEnabled(!value);
}

void BaseCar::FindAllWheelReferences() {
  for (AxeData& axe : axeDatas) {
    if (!axe.axeRoot) continue;
    const auto parts = axe.axeRoot->GetAllInChildren<WheelReference>(Inactive::Include);
    // Replaces the earlier list, so the search can be repeated whenever parts have been mounted.
    axe.wheelReferences.assign(parts.begin(), parts.end());
  }
}

void BaseCar::SetTireThickness(int axe, float value) {
  // An axle that does not exist is ignored: with two entries in axeDatas, only 0 and 1 pass.
  if (axe < 0 || axe >= std::ssize(axeDatas)) return;
  for (const auto& part : axeDatas[axe].wheelReferences)
    if (part) part->SetTireThickness(value);
}

float BaseCar::GetTireThickness(int axe) const {
  if (axe < 0 || axe >= std::ssize(axeDatas) || axeDatas[axe].wheelReferences.empty()) return 0;
  // The first part speaks for the axle, since SetTireThickness gives the same value to all of its
  // parts.
  const auto& part = axeDatas[axe].wheelReferences.front();
  return part ? part->GetTireThickness() : 0;
}

}  // namespace carbox
