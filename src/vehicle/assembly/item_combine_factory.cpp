/*
 * Builds cars by mounting a blueprint's parts on a body's slots, painting the result and binding
 * its wheels. Create makes the body itself, CreateRemote gets one that the network made, and both
 * end in Assemble, which leaves the car frozen at the origin in paintCarQueue. Update works on the
 * head of that queue only and moves each car to its place when its turn is over. CreateStock takes
 * the same building steps but returns the car to its place at once, without the queue.
 */
#include "vehicle/assembly/item_combine_factory.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/driving/vehicle_controller.h"
#include "engine/net/network_view.h"
#include "engine/net/room_client.h"
#include "foundation/utility/transform_util.h"
#include "vehicle/assembly/wheel_parts.h"
#include "vehicle/blueprint/blueprint_check.h"
#include "vehicle/catalogue/database.h"

namespace carbox {
namespace {

constexpr float kPaintTime = 0.2f;  ///< s at the head of the queue
constexpr float kCoolDown = 0.5f;   ///< s after each release

BaseCar::Slots FindSlots(GameObject& body) {
  BaseCar::Slots slots;
  // Inactive slots count too. When an id occurs twice, emplace keeps the first slot found and the
  // second gets no parts.
  for (ItemSlot* slot : body.GetAllInChildren<ItemSlot>(Inactive::Include))
    if (!slots.emplace(slot->slotId, slot).second) Log::Error("{} has slot {} twice", body.Name(), slot->slotId);
  return slots;
}

/// None when the row's item stands for no part.
GameObject* Mount(const BlueprintRuntimeRowData* row, const BaseCar::Slots& slots, int slotOffset = 0) {
  const auto item = row ? row->ItemEntity() : nullptr;
  if (!item) return nullptr;
  // A row names the slot for the first wheel of an axle, and the offset leads to the same slot on
  // another wheel. Other parts use offset 0.
  const auto slot = slots.find(row->slotName + slotOffset);
  if (slot == slots.end()) {
    Log::Error("The body has no slot {} for {}", row->slotName + slotOffset, item->ID());
    return nullptr;
  }
  GameObject* part = item->GetPrefab();
  TransformUtil::MakeChild(&slot->second->Object(), part, true);
  return part;
}

// One set of rows serves all the wheels of an axle. Side 0 uses the slots that the rows name, and
// side 1 those kSlotsPerWheel higher: if that were 10, a row for slot 3 would fill slots 3 and 13.
void MountAxle(const BlueprintCombineData& data, int axe, int wheelCount, const BaseCar::Slots& slots) {
  for (int side = 0; side < wheelCount; ++side)
    for (const std::string& rowId : WheelRowIds(axe)) {
      const GameObject* part = Mount(data.GetRowData(rowId), slots, kSlotsPerWheel * side);
      if (auto* wheelPart = part ? part->Get<WheelReference>() : nullptr) {
        wheelPart->SetLeft(side == 0);
        // Needs tyre data for this axle, as at() throws on a missing entry.
        wheelPart->SetTireThickness(data.tireDisplayDatas->at(axe).thickness);
      }
    }
}

/// `data` must have been checked.
BaseCar::Slots MountParts(BaseCar& car, const BlueprintCombineData& data) {
  BaseCar::Slots slots = FindSlots(car.Object());
  // Dereferenced without a test, which is one reason for the check demanded above.
  const BlueprintCategory& layout = *data.ItemBlueprintCategory();
  for (int axe = 0; axe < layout.AxesNum(); ++axe) MountAxle(data, axe, layout.wheelPerAxe, slots);
  if (car.controller) car.controller->CreateWheelColliders();
  // A search made before the wheels were mounted would have missed them, and calls that set the
  // tyre thickness would not reach them.
  car.FindAllWheelReferences();
  for (const auto& detail : layout.blueprintCategoryDetailDatas)
    Mount(data.GetRowData(detail.itemCategory->ID()), slots);
  return slots;
}

std::shared_ptr<BlueprintConfigData> FindConfig(std::string_view id) {
  auto config = Catalogue().GetBlueprintConfigData(id);
  // An entry without a category counts as missing, so callers may dereference
  // itemBlueprintCategory.
  if (config && config->itemBlueprintCategory) return config;
  Log::Error("The catalogue has no blueprint \"{}\"", id);
  return nullptr;
}

BlueprintCombineData FactoryBlueprint(const BlueprintConfigData& config) {
  return BlueprintCombineData().Init(BlueprintRuntimeData().Init(config, "0"));
}

/// The other players assemble their copies from the blueprint that travels with it.
GameObject* NetworkedBody(const ItemEntity& body, const BlueprintCombineData& data) {
  const std::string initData = data.ToJson();
  Log::Info("Create initData = {}", initData);
  // The JSON goes first in the list, where BaseCar::OnEnable looks for it on the other machines.
  return net::Rooms().Instantiate(body.assetLink.Path(), kZero, kIdentity, {initData});
}

}  // namespace

// Freezes the car from here until Callback. The timer goes from 0 to 1 in `seconds`, but it
// advances only while this entry heads the queue, so a car further back waits longer.
PaintWrapper::PaintWrapper(BaseCar& waitingCar, float seconds, Vec3 position, Quat rotation)
    : car(waitingCar), pose{position, rotation} {
  waitingCar.SetPhysicsEnable(false);
  if (waitingCar.networkView) waitingCar.networkView->SetEnabled(false);
  timer.Set(0);
  timer.InterpTo(1, seconds);
}

bool PaintWrapper::Advance(float seconds) {
  timer.Advance(seconds);
  return timer.Get() >= 1;
}

void PaintWrapper::Callback() {
  // The car may have been destroyed while it waited, for instance when PaintingCarCreater replaced
  // it. Its entry still takes its turn in the queue.
  if (!car) return;
  car->SetPhysicsEnable(true);
  if (car->networkView) car->networkView->SetEnabled(true);
  car->Object().SetPose(pose.position, pose.rotation);
}

void ItemCombineFactory::Awake() {
  SingletonSpawningBehaviour::Awake();
  // Starts in the finished state, so that the first car has no cool-down to wait for.
  cdTimer.Set(1);
}

void ItemCombineFactory::Update() {
  cdTimer.Advance(Time::Delta());
  // Advance must stay last in this condition: the tests before it keep the front car's timer at
  // rest during the cool-down and guard against an empty queue. Three cars queued together are
  // therefore released after about 0.2, 0.9 and 1.6 s, each later one waiting 0.5 s of cool-down
  // and then 0.2 s of its own.
  if (cdTimer.Get() < 1 || paintCarQueue.empty() || !paintCarQueue.front().Advance(Time::Delta())) return;
  paintCarQueue.front().Callback();
  paintCarQueue.pop_front();
  cdTimer.Set(0);
  cdTimer.InterpTo(1, kCoolDown);
}

GameObject* ItemCombineFactory::Create(const BlueprintCombineData& data, bool isNetworked, Vec3 position, Quat rotation,
                                       bool setOptionData) {
  Log::Info("组装车身 - isNetworked = {}", isNetworked);
  Log::Info("组装车身 - saveSlotId = {}", data.saveSlotId);
  Log::Info("组装车身 - position = {},rotation = {}", position, rotation);
  const auto config = FindConfig(data.blueprintConfigId);
  if (!config) return nullptr;
  const BlueprintCombineData checked = CheckedBlueprint(data, *config, data.saveSlotId);

  const auto* bodyRow = checked.GetRowData(kBodyRowId);
  const auto bodyItem = bodyRow ? bodyRow->ItemEntity() : nullptr;
  // A networked body is sent out with the checked blueprint, so the other players receive the same
  // choice of parts that is mounted here.
  GameObject* body = !bodyItem ? nullptr : isNetworked ? NetworkedBody(*bodyItem, checked) : bodyItem->GetPrefab();
  auto* car = body ? body->Get<BaseCar>() : nullptr;
  if (!car) {
    Log::Error("The blueprint \"{}\" has no car body", config->ID());
    if (body) DestroyNow(*body);
    return nullptr;
  }
  // Has to precede Assemble, because the painting inside it looks at OptionalCombineData to decide
  // whether to read the store.
  if (setOptionData) car->OptionalCombineData = checked;
  Assemble(*car, checked, position, rotation);
  return body;
}

GameObject& ItemCombineFactory::CreateRemote(GameObject& go, std::string_view initData) {
  Log::Info("CreateRemote initData = {}", initData);
  auto* car = go.Get<BaseCar>();
  // The body is already here, so it, and not the peer, says which car this is.
  const auto config = car && !car->isInit ? FindConfig(car->ConfigId) : nullptr;
  // The object is returned untouched if it has no BaseCar, is already assembled or names a body
  // that the catalogue lacks.
  if (!config) return go;
  const auto sent = BlueprintCombineData::FromJson(initData);
  // Set in both cases, so that the paint comes from the sent text or the factory's choice and not
  // from this machine's store.
  car->OptionalCombineData = sent ? CheckedBlueprint(*sent, *config, sent->saveSlotId) : FactoryBlueprint(*config);
  // It stays where its owner made it until the owner's first report.
  Assemble(*car, *car->OptionalCombineData, go.Position(), go.Rotation());
  return go;
}

void ItemCombineFactory::CreateStock(BaseCar& car) {
  const auto config = FindConfig(car.ConfigId);
  if (!config) return;
  GameObject& root = car.Object();
  // The place is noted before the move to the origin, since here the car's present pose is the
  // only record of it.
  const Pose place{root.Position(), root.Rotation()};
  root.SetPose(kZero, kIdentity);
  // The blueprint is built inside the car, so `data` stays valid through Init, which reads the
  // same member for the paint.
  const BlueprintCombineData& data = car.OptionalCombineData.emplace(FactoryBlueprint(*config));
  // MountParts runs as an argument, so the parts are on before the body of Init paints them.
  car.Init(data.blueprintConfigId, data.saveSlotId, MountParts(car, data));
  OnCombineFinish(car);
  root.SetPose(place.position, place.rotation);
}

void ItemCombineFactory::Assemble(BaseCar& car, const BlueprintCombineData& data, Vec3 position, Quat rotation) {
  car.Object().SetPose(kZero, kIdentity);
  BaseCar::Slots slots = MountParts(car, data);
  // Queued before Init, because the wrapper's constructor freezes the car and it must not roll or
  // fall away from the origin while it is painted.
  paintCarQueue.emplace_back(car, kPaintTime, position, rotation);
  car.Init(data.blueprintConfigId, data.saveSlotId, std::move(slots));
  OnCombineFinish(car);
}

void ItemCombineFactory::OnCombineFinish(BaseCar& baseCar) {
  auto* controller = baseCar.controller.Get();
  if (!controller) return;
  // The wheels of a queued car are inactive.
  const auto wheels = baseCar.Object().GetAllInChildren<WheelCollider>(Inactive::Include);
  // SetPhysicsEnable switches the wheels in this list, so a wheel left out would not be woken when
  // the car is released.
  controller->allWheelColliders.assign(wheels.begin(), wheels.end());
  if (!wheels.empty()) wheels.front()->ConfigureVehicleSubsteps(controller->substeps);
  // Colliders and models are paired by index, so wheelTransforms must be in the same order as
  // wheelColliders and at least as long.
  for (size_t i = 0; i < controller->wheelColliders.size(); ++i)
    if (const auto& wheel = controller->wheelColliders[i]) wheel->wheelModel = controller->wheelTransforms[i];
}

// Switches physics on and leaves the car where it stands; the overload below also gives it a pose.
void ItemCombineFactory::UpdateDecal(BaseCar& car) { car.SetPhysicsEnable(true); }

void ItemCombineFactory::UpdateDecal(BaseCar& car, Vec3 position, Quat rotation) {
  Log::Info("UpdateDecal");
  car.SetPhysicsEnable(true);
  car.Object().SetPose(position, rotation);
}

}  // namespace carbox
