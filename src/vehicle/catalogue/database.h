#pragma once

#include "painting/records/decal_records.h"
#include "vehicle/blueprint/blueprint_config.h"

namespace carbox {

/// The catalogue: everything that a car can be built and painted from. Tables are in display order.
struct Database {
  /// Where the content provides the game's catalogue among the resources.
  static constexpr const char* kResourcePath = "Datas/Database";

  bool debugSpawnPaintingCar = false;
  std::string debugCombineData;  ///< a blueprint as JSON, for PaintingManager::SpawnDebugCar
  Vec3 debugPos, debugRot;

  Assets<ItemCategory> itemCategories;
  Assets<ItemEntity> itemEntities;
  Assets<BlueprintConfigData> itemBlueprintConfigDatas;
  Assets<BlueprintCategory> blueprintCategories;
  Assets<BlueprintModifiedRangeData> blueprintModifiedRangeDatas;
  Assets<VehiclePaitingData> vehiclePaitingDatas;
  Assets<WrapCategory> wrapCategories;
  Assets<WrapData> wrapDatas;
  Assets<DecalCategoryData> decalCategorys;
  Assets<DecalData> decalDatas;
  Assets<DecalCategoryData> stickerCategorys;
  Assets<DecalData> stickerDatas;
  std::vector<Color> colors;  ///< the body-colour palette
  Assets<MaterialData> materialDatas;

  /// The first entry with exactly that id, or none.
  template <class T>
  static std::shared_ptr<T> GetBaseScriptableDataById(std::string_view id, const Assets<T>& list) {
    for (const auto& entry : list)
      if (entry->ID() == id) return entry;
    return nullptr;
  }

  std::shared_ptr<ItemCategory> GetItemCategory(std::string_view id) const;
  std::shared_ptr<ItemEntity> GetItemEntity(std::string_view id) const;
  std::shared_ptr<BlueprintConfigData> GetBlueprintConfigData(std::string_view id) const;
  std::shared_ptr<BlueprintCategory> GetBlueprintCategory(std::string_view id) const;
  std::shared_ptr<VehiclePaitingData> GetVehiclePaitingData(std::string_view id) const;
  std::shared_ptr<WrapData> GetWrapData(std::string_view id) const;
  std::shared_ptr<DecalData> GetDecalData(std::string_view id) const;
  std::shared_ptr<DecalData> GetStickerData(std::string_view id) const;
  std::shared_ptr<MaterialData> GetMaterialData(std::string_view id) const;

  Assets<WrapData> GetWrapList(const WrapCategory* category) const;
  Assets<DecalData> GetDecalList(const DecalCategoryData* category) const;
  Assets<DecalData> GetStickerList(const DecalCategoryData* category) const;
  Assets<ItemEntity> GetItemList(const ItemCategory* category) const;
};

/// The painting manager's catalogue or, in a scene without one, the one among the resources.
const Database& Catalogue();

/// How an editor's pickers reach the catalogue. The game has no editor, and answers none.
struct EditorDatabaseProvider {
  static const Database* GetPaintingDatabase() { return nullptr; }
};

}  // namespace carbox
