/*
 * Turns a factory config into a player's record, keeps that record in the object store under a key
 * made of car and slot, and derives from it the record for the assembly. Records name catalogue
 * entries by id, so each accessor looks the entry up anew. A stored record comes back through
 * CheckedStoredBlueprint, which needs the factory car as its base, so that one is built first on
 * every read.
 */
#include "vehicle/blueprint/blueprint_data.h"

#include "engine/core/log.h"
#include "engine/store/object_store.h"
#include "vehicle/blueprint/blueprint_check.h"
#include "vehicle/catalogue/database.h"

namespace carbox {

std::shared_ptr<MaterialData> MaterialDisplayData::MaterialData() const {
  return Catalogue().GetMaterialData(materialId);
}

std::shared_ptr<WrapData> MaterialDisplayData::WrapData() const { return Catalogue().GetWrapData(wrapId); }

std::shared_ptr<ItemCategory> BlueprintRuntimeRowData::ItemCategory() const {
  return Catalogue().GetItemCategory(itemCategoryId);
}

std::shared_ptr<ItemEntity> BlueprintRuntimeRowData::ItemEntity() const {
  return Catalogue().GetItemEntity(itemEntityId);
}

BlueprintRuntimeData& BlueprintRuntimeData::Init(const BlueprintConfigData& itemBlueprintConfigData,
                                                 std::string_view slot) {
  // An asset that is not set becomes an empty id, as for a row without an item.
  const auto idOf = [](const auto& asset) { return asset ? asset->ID() : std::string(); };
  configId = itemBlueprintConfigData.ID();
  Log::Info("configId = {}", configId);
  saveSlotId = slot;
  // Needs the two fields set above, since the key is made from them.
  id = BlueprintKey(configId, saveSlotId);
  blueprintCategoryId = idOf(itemBlueprintConfigData.itemBlueprintCategory);

  // Assigning a new list, instead of clearing the old one, leaves an assembly record that still
  // shares the old one untouched.
  itemBlueprintRowDatas = std::vector<BlueprintRuntimeRowData>();
  for (const auto& row : itemBlueprintConfigData.itemBlueprintRowDatas)
    itemBlueprintRowDatas->push_back(
        {{row.id}, row.slotName, idOf(row.itemCategory), idOf(row.itemEntity), row.materialDisplayData});
  tireDisplayDatas = itemBlueprintConfigData.tireDisplayDatas;
  decalStoreData = DecalStoreData();
  return *this;
}

BlueprintRuntimeData BlueprintRuntimeData::Clone() const {
  // One key serves all clones: each call overwrites the last scratch record and then loads its
  // own.
  constexpr std::string_view kScratchKey = "BluePrintClone";
  ObjectStore::Save(kScratchKey, *this);
  return ObjectStore::Load(kScratchKey, *this);
}

std::shared_ptr<BlueprintCategory> BlueprintRuntimeData::BlueprintCategory() const {
  return Catalogue().GetBlueprintCategory(blueprintCategoryId);
}

std::string BlueprintRuntimeData::ToJson() const { return Json::From(*this).Dump(); }

BlueprintCombineData& BlueprintCombineData::Init(const BlueprintRuntimeData& blueprintRuntimeData) {
  // The source is const, yet its lists can be edited through this record from here on. The three
  // ids below are plain copies, so a later change of them does not carry over.
  itemBlueprintRowDatas.ShareWith(blueprintRuntimeData.itemBlueprintRowDatas);
  tireDisplayDatas.ShareWith(blueprintRuntimeData.tireDisplayDatas);
  decalStoreData.ShareWith(blueprintRuntimeData.decalStoreData);
  blueprintConfigId = blueprintRuntimeData.configId;
  saveSlotId = blueprintRuntimeData.saveSlotId;
  itemBlueprintCategoryId = blueprintRuntimeData.blueprintCategoryId;
  return *this;
}

std::shared_ptr<BlueprintCategory> BlueprintCombineData::ItemBlueprintCategory() const {
  return Catalogue().GetBlueprintCategory(itemBlueprintCategoryId);
}

std::string BlueprintCombineData::ToJson() const { return Json::From(*this).Dump(); }

std::optional<BlueprintCombineData> BlueprintCombineData::FromJson(std::string_view text) {
  // Only a DataError becomes none; any other exception goes on to the caller.
  try {
    return Json::Parse(text, "blueprint").As<BlueprintCombineData>();
  } catch (const DataError& error) {
    Log::Error("{}", error.what());
    return std::nullopt;
  }
}

// Car "Car_1" in slot "2" gives "Car_1_2". Records are found again by this text alone, so another
// format would leave the stored ones unread.
std::string BlueprintKey(std::string_view configId, std::string_view saveSlotId) {
  return fmt::format("{}_{}", configId, saveSlotId);
}

BlueprintRuntimeData RuntimeDatabase::GetBlueprintRuntimeData(std::string_view configId, std::string_view saveSlotId) {
  const auto config = Catalogue().GetBlueprintConfigData(configId);
  if (!config) {
    Log::Error("The catalogue has no blueprint \"{}\"", configId);
    return {};
  }
  const BlueprintRuntimeData factory = BlueprintRuntimeData().Init(*config, saveSlotId);
  // Loaded as JSON and not as a record, so that one bad field costs that field and not the whole
  // blueprint.
  const std::optional<Json> stored = ObjectStore::Load<Json>(factory.id);
  return stored ? CheckedStoredBlueprint(*stored, factory) : factory;
}

// Stores under `id` as given, without comparing it to the record's own; GetBlueprintRuntimeData
// finds it again only if it equals BlueprintKey of the car and slot.
void RuntimeDatabase::SetBlueprintRuntimeData(std::string_view id, const BlueprintRuntimeData& data) {
  Log::Info("SetBlueprintRuntimeData id = {}", id);
  Log::Info("SetBlueprintRuntimeData data = {}", data.ToJson());
  ObjectStore::Save(id, data);
}

}  // namespace carbox
