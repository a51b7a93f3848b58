/*
 * Keeps one car's painting schemes in step with the blueprint records behind them. Loading reads
 * the stored list, holds each scheme's blueprint in memory and clones the selected one into the
 * working copy, which is then keyed to the "Current" slot. Saving goes the other way, from the car
 * on show into a scheme and the working copy. Custom schemes get their slots from their place in
 * the list, and the selected index lives in the preferences, so adding, deleting and selecting
 * have to keep places, slots and selection consistent.
 */
#include "painting/schemes/car_painting_data.h"

#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "engine/store/object_store.h"
#include "engine/store/prefs.h"
#include "painting/decals/decal_manager.h"
#include "painting/schemes/painting_manager.h"
#include "painting/screen/painting_system_panel.h"
#include "vehicle/assembly/base_car.h"
#include "vehicle/assembly/painting_car_creater.h"

namespace carbox {
namespace {

constexpr float kRebuildDelay = 0.1f;

std::optional<BlueprintRuntimeData> BlueprintOnShow() {
  const auto* manager = PaintingManager::Instance();
  if (!manager || !manager->currentCar) return std::nullopt;
  return manager->currentCar->BlueprintRuntimeData();
}

void ClearUnsavedMark() {
  if (auto* screen = PaintingSystemPanel::Instance()) screen->haveChange = false;
}

/// Something that the catalogue does not know has no price.
bool IsUnpaid(const auto& item) {
  // Free items count as paid whatever their unlock flag says.
  return item && item->price > 0 && !CarPaintingDataManager::GetItemIsUnlock(item->ID());
}

// Part, wrap and material are judged separately: a paid part with an unpaid wrap keeps the part
// and takes back only the saved wrap.
void RevertUnpaid(BlueprintRuntimeRowData& row, const BlueprintRuntimeRowData& saved) {
  MaterialDisplayData& paint = row.materialDisplayData;
  if (IsUnpaid(row.ItemEntity())) row.itemEntityId = saved.itemEntityId;
  if (IsUnpaid(paint.WrapData())) paint.wrapId = saved.materialDisplayData.wrapId;
  if (IsUnpaid(paint.MaterialData())) paint.materialId = saved.materialDisplayData.materialId;
}

// Filters the decal manager's live layers rather than the layers in `car`, then serializes the
// result into `car` so that the two agree. When no layer is unpaid, both stay untouched.
void DropUnpaidLayers(BlueprintRuntimeData& car) {
  auto* decals = DecalManager::Instance();
  if (!decals) return;
  auto kept = decals->commandManager.commands;
  if (std::erase_if(kept, [](const auto& layer) { return IsUnpaid(layer->decal); }) == 0) return;
  decals->SetReorderedCommands(kept);
  car.decalStoreData = decals->Serialize();
}

}  // namespace

// The pointer leads into this unit, so it lasts only while the unit stays in place. Once loaded,
// the blueprint is not read again when saveSlotId changes, which lets SaveData write it to a
// different slot.
BlueprintRuntimeData* CarPaintingUnitData::runtimeData() {
  if (IsNull()) return nullptr;
  if (!blueprint) blueprint = RuntimeDatabase::GetBlueprintRuntimeData(configID, saveSlotId);
  return &*blueprint;
}

// The id and vehicle must be set before loading, as the storage keys and the config id are built
// from them.
void CarPaintingData::Init(std::string id, std::shared_ptr<VehiclePaitingData> vehicle) {
  carID = std::move(id);
  vehicleData = std::move(vehicle);
  LoadData();
}

// With one default and two custom schemes, 0 is the default, 1 and 2 are the custom ones, and 3
// gives null.
CarPaintingUnitData* CarPaintingData::UnitList(int id) {
  return id >= 0 && id < std::ssize(defaultDataList) ? &defaultDataList[id] : CustomUnit(id);
}

int CarPaintingData::currentSelectID() const { return Prefs::GetInt("CarPaintingData" + carID + "SelectID"); }

void CarPaintingData::SetCurrentSelectID(int value) { Prefs::SetInt("CarPaintingData" + carID + "SelectID", value); }

void CarPaintingData::LoadData() {
  defaultDataList.clear();
  // Without vehicle data there is no default scheme, and index 0 then names the first custom one.
  if (vehicleData) {
    CarPaintingUnitData& factory = defaultDataList.emplace_back();
    factory.showName = "默认";
    factory.isDefault = true;
    factory.configID = ConfigId();
    factory.saveSlotId = kDefaultSlot;
  }
  customDataList = StoredSchemes();
  if (customDataList.empty()) CreateNullData();
  // Deleting a scheme moves the later ones to other slots, so all must be in memory before that.
  for (CarPaintingUnitData& scheme : customDataList) scheme.runtimeData();

  // The stored selection may name an empty slot or lie beyond the list; it then becomes 0 and is
  // written back.
  const int selected = Selectable(currentSelectID());
  if (selected != currentSelectID()) SetCurrentSelectID(selected);
  // Has to come before the next call, which compares the "Current" record with this working copy.
  CopyToWorkingCopy(selected);
  TakeOffWhatAStoppedRunTriedOn();
}

std::vector<CarPaintingUnitData> CarPaintingData::StoredSchemes() const {
  const std::string key = "CarPaintingData" + carID;
  std::vector<CarPaintingUnitData> schemes;
  const auto refuse = [&](const std::string& field, const Json& value) {
    Log::Warning("The stored schemes {} have {} {}, which the painting screen never makes; the car's own is used.", key,
                 field.empty() ? "a list" : field, value.Dump());
  };
  if (const std::optional<Json> stored = ObjectStore::Load<Json>(key))
    ReadFieldByField(*stored, schemes, [](std::string_view, const auto&) { return true; }, refuse);
  // A custom scheme belongs to this car, and SaveData gives it the slot of its place; the default is never stored.
  for (size_t i = 0; i < schemes.size(); ++i) {
    CarPaintingUnitData& scheme = schemes[i];
    // A named scheme in second place must be in "CustomID1"; an unnamed one has no slot.
    const std::string slot = scheme.IsNull() ? "" : fmt::format("CustomID{}", i);
    if (scheme.configID == ConfigId() && scheme.saveSlotId == slot && !scheme.isDefault) continue;
    refuse(fmt::format("[{}]", i), Json::From(scheme));
    scheme.configID = ConfigId();
    scheme.saveSlotId = slot;
    scheme.isDefault = false;
  }
  return schemes;
}

void CarPaintingData::SaveData() {
  // Slots follow places: once the first custom scheme is deleted, the one loaded from "CustomID1"
  // is written to "CustomID0". Empty slots have no blueprint and are skipped.
  for (size_t i = 0; i < customDataList.size(); ++i) {
    CarPaintingUnitData& scheme = customDataList[i];
    BlueprintRuntimeData* blueprint = scheme.runtimeData();
    if (!blueprint) continue;
    // key() is built from saveSlotId, so the new slot must be set before the record is stored.
    scheme.saveSlotId = blueprint->saveSlotId = fmt::format("CustomID{}", i);
    Log::Info("CarPaintingData - SaveData = {}", blueprint->ToJson());
    RuntimeDatabase::SetBlueprintRuntimeData(scheme.key(), *blueprint);
  }
  ObjectStore::Save("CarPaintingData" + carID, customDataList);
}

void CarPaintingData::CreateNullData() {
  customDataList.emplace_back().configID = ConfigId();
  SaveData();
}

void CarPaintingData::DeleteData(int index) {
  // Refuses the default scheme as well as indexes out of range.
  if (!CustomUnit(index)) return;
  customDataList.erase(customDataList.begin() + (index - std::ssize(defaultDataList)));
  SaveData();
  // With 3 selected, deleting 1 moves the selection to 2, so it still names the same scheme.
  // Deleting 3 itself selects 0, and the second test then cannot apply.
  if (index == currentSelectID()) SetCurrentSelectID(0);
  if (index < currentSelectID()) SetCurrentSelectID(currentSelectID() - 1);
}

void CarPaintingData::ResetCustomsID(int index) {
  SetCurrentSelectID(Selectable(index));
  CopyToWorkingCopy(currentSelectID());
  Log::Info("CarPaintingData - ResetCustomsID = {}", runtimeData.ToJson());
  // The record is stored under the "Current" key before the rebuild is requested, because a new
  // car is made from the stored blueprint.
  RuntimeDatabase::SetBlueprintRuntimeData(runtimeData.id, runtimeData);
  if (auto* manager = PaintingManager::Instance()) manager->RequestRecreateCar();
  ClearUnsavedMark();
}

void CarPaintingData::ReplaceData(int index, std::string newName) {
  CarPaintingUnitData* scheme = CustomUnit(index);
  const auto shown = BlueprintOnShow();
  if (!scheme || !shown) return;
  scheme->SetRuntimeData(*shown);
  Log::Info("ReplaceData = {}", shown->ToJson());
  // The working copy takes over the look but stays keyed to "Current", while SaveData gives the
  // scheme's own blueprint its custom slot.
  runtimeData = shown->Clone();
  SetRuntimeSaveSortID(kCurrentSlot);
  // The name must be set before SaveData, which skips a scheme without one as an empty slot.
  scheme->showName = std::move(newName);
  SaveData();
  SetCurrentSelectID(index);
  ClearUnsavedMark();
}

void CarPaintingData::SaveCurrentAsNew(std::string newName) {
  // Starts behind the default scheme, so that is never chosen. With a default, a named scheme and
  // an empty slot, the search stops at 2; with no empty slot it ends at the count, which becomes a
  // valid index once CreateNullData has appended one.
  int index = static_cast<int>(defaultDataList.size());
  while (index < unitListCount() && !UnitList(index)->IsNull()) ++index;
  if (index == unitListCount()) CreateNullData();
  ReplaceData(index, std::move(newName));
}

void CarPaintingData::ReplaceCurrentData() {
  // The slot is taken from the working copy, which loading, resetting and replacing leave on
  // "Current", so a scheme's own record is not overwritten.
  if (const auto shown = BlueprintOnShow())
    RuntimeDatabase::SetBlueprintRuntimeData(BlueprintKey(ConfigId(), runtimeData.saveSlotId), *shown);
}

void CarPaintingData::RemoveUnlockItem() {
  auto car = BlueprintOnShow();
  CarPaintingUnitData* selected = UnitList(Selectable(currentSelectID()));
  const BlueprintRuntimeData* scheme = selected ? selected->runtimeData() : nullptr;
  if (!car || !scheme) return;

  // Rows are matched by id, and a row that the selected scheme lacks is left as it is.
  for (BlueprintRuntimeRowData& row : car->itemBlueprintRowDatas)
    if (const auto* saved = scheme->GetRowData(row.id)) RevertUnpaid(row, *saved);
  DropUnpaidLayers(*car);
  RuntimeDatabase::SetBlueprintRuntimeData(car->id, *car);
  if (auto* creater = PaintingCarCreater::Instance()) creater->RecreateCarDelay(kRebuildDelay);
}

void CarPaintingData::SetRuntimeSaveSortID(std::string_view saveSlotId) {
  runtimeData.saveSlotId = saveSlotId;
  runtimeData.id = BlueprintKey(ConfigId(), saveSlotId);
}

std::string CarPaintingData::ConfigId() const {
  return vehicleData && vehicleData->blueprintConfigData ? vehicleData->blueprintConfigData->ID() : "";
}

CarPaintingUnitData* CarPaintingData::CustomUnit(int index) {
  // std::ssize keeps the subtraction signed: with one default scheme, index 0 gives -1 and is
  // refused.
  const auto customIndex = index - std::ssize(defaultDataList);
  return customIndex >= 0 && customIndex < std::ssize(customDataList) ? &customDataList[customIndex] : nullptr;
}

int CarPaintingData::Selectable(int index) {
  const CarPaintingUnitData* scheme = UnitList(index);
  return scheme && !scheme->IsNull() ? index : 0;
}

// Cars are painted from the "Current" record, which holds every item tried on. A run that was closed or killed on a
// painting page never reached the cart, so what it tried on beyond the selected scheme and did not pay for comes off
// here, as the cart would have taken it off.
void CarPaintingData::TakeOffWhatAStoppedRunTriedOn() {
  const std::string key = BlueprintKey(ConfigId(), kCurrentSlot);
  if (!ObjectStore::Has(key)) return;
  BlueprintRuntimeData current = RuntimeDatabase::GetBlueprintRuntimeData(ConfigId(), kCurrentSlot);
  // Comparing the text before and after avoids storing a record that did not change.
  const std::string before = current.ToJson();
  for (BlueprintRuntimeRowData& row : current.itemBlueprintRowDatas)
    if (const auto* saved = runtimeData.GetRowData(row.id)) RevertUnpaid(row, *saved);
  const auto& saved = runtimeData.decalStoreData->rowDatas;
  // A layer goes only if it is both unpaid and not among the selected scheme's layers, so one that
  // was saved with the scheme stays.
  std::erase_if(current.decalStoreData->rowDatas, [&](const DecalStoreRowData& layer) {
    return std::ranges::find(saved, layer) == saved.end() && IsUnpaid(DecalCommandUtil::FromStoreData(layer)->decal);
  });
  if (current.ToJson() != before) RuntimeDatabase::SetBlueprintRuntimeData(key, current);
}

void CarPaintingData::CopyToWorkingCopy(int index) {
  CarPaintingUnitData* scheme = UnitList(index);
  // An index without a blueprint leaves the previous working copy in place. The slot is set after
  // cloning, since the clone brings the scheme's own slot with it.
  if (scheme && !scheme->IsNull()) runtimeData = scheme->runtimeData()->Clone();
  SetRuntimeSaveSortID(kCurrentSlot);
}

}  // namespace carbox
