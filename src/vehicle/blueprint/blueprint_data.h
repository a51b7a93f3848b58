#pragma once

#include "painting/records/decal_records.h"
#include "vehicle/blueprint/blueprint_config.h"

namespace carbox {

/// Which item sits in one slot of a player's car, and how it is painted.
struct BlueprintRuntimeRowData : BaseData {
  int slotName = 0;
  std::string itemCategoryId;
  std::string itemEntityId;
  MaterialDisplayData materialDisplayData;

  void Fields(auto& field) {
    field("id", id);
    field("slotName", slotName);
    field("itemCategoryId", itemCategoryId);
    field("itemEntityId", itemEntityId);
    field("materialDisplayData", materialDisplayData);
  }

  /// The catalogue's entries, or none.
  std::shared_ptr<carbox::ItemCategory> ItemCategory() const;
  std::shared_ptr<carbox::ItemEntity> ItemEntity() const;
};

/// What the stored and the sent form of a blueprint have in common: parts, paint, tyres and decals.
struct IBlueprintRuntimeData {
  std::vector<BlueprintRuntimeRowData> itemBlueprintRowDatas;  ///< in the order of the factory's rows
  std::vector<TireDisplayData> tireDisplayDatas;               ///< one for each axle
  DecalStoreData decalStoreData;

  void Fields(auto& field) {
    field("itemBlueprintRowDatas", itemBlueprintRowDatas);
    field("tireDisplayDatas", tireDisplayDatas);
    field("decalStoreData", decalStoreData);
  }

  BlueprintRuntimeRowData* GetRowData(std::string_view key) { return FindRow(itemBlueprintRowDatas, key); }
  const BlueprintRuntimeRowData* GetRowData(std::string_view key) const { return FindRow(itemBlueprintRowDatas, key); }
  const DecalStoreData& GetDecalStoreData() const { return decalStoreData; }
};

/// The player's blueprint of one car in one save slot; its `id` is its key in the store.
struct BlueprintRuntimeData : BaseData, IBlueprintRuntimeData {
  std::string configId;
  std::string saveSlotId;
  std::string blueprintCategoryId;

  void Fields(auto& field) {
    field("id", id);
    field("configId", configId);
    field("saveSlotId", saveSlotId);
    field("blueprintCategoryId", blueprintCategoryId);
    IBlueprintRuntimeData::Fields(field);
  }

  /// Becomes the factory car.
  BlueprintRuntimeData& Init(const BlueprintConfigData& itemBlueprintConfigData, std::string_view slot);
  /// A copy made by way of the store, and so exactly what a restart would read.
  BlueprintRuntimeData Clone() const;
  std::shared_ptr<carbox::BlueprintCategory> BlueprintCategory() const;
  std::string ToJson() const;
};

/// A blueprint as the assembly takes it, and as it travels with a networked car.
struct BlueprintCombineData : IBlueprintRuntimeData {
  std::string blueprintConfigId;
  std::string saveSlotId;
  std::string itemBlueprintCategoryId;

  void Fields(auto& field) {
    field("blueprintConfigId", blueprintConfigId);
    field("saveSlotId", saveSlotId);
    field("itemBlueprintCategoryId", itemBlueprintCategoryId);
    IBlueprintRuntimeData::Fields(field);
  }

  BlueprintCombineData& Init(const BlueprintRuntimeData& blueprintRuntimeData);
  std::shared_ptr<BlueprintCategory> ItemBlueprintCategory() const;
  std::string ToJson() const;
  /// None, and the reason in the log, when `text` is no blueprint.
  static std::optional<BlueprintCombineData> FromJson(std::string_view text);
};

/// The store key of a car's blueprint in one slot.
std::string BlueprintKey(std::string_view configId, std::string_view saveSlotId);

/// The stored blueprints.
class RuntimeDatabase {
 public:
  /// The factory car when nothing is stored in that slot; a blueprint without rows when the catalogue has no such car.
  static BlueprintRuntimeData GetBlueprintRuntimeData(std::string_view configId, std::string_view saveSlotId);
  static void SetBlueprintRuntimeData(std::string_view id, const BlueprintRuntimeData& data);
};

}  // namespace carbox
