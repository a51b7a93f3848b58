/*
 * Finds catalogue assets by id or by category and decides which Database the program reads. The id
 * getters share one lookup and differ in the table they search; the category getters share
 * InCategory. Catalogue() tries the painting manager's database, then the resource, then a shared
 * object.
 */
#include "vehicle/catalogue/database.h"

#include "engine/core/world.h"
#include "painting/schemes/painting_manager.h"

namespace carbox {
namespace {

// Categories are compared by address, so a different category object with the same name matches
// nothing, and null picks the entries that have no category. The result keeps the table's order
// and shares the assets instead of copying them.
template <class T>
Assets<T> InCategory(const Assets<T>& list, const BaseScriptableData* category) {
  Assets<T> found;
  for (const auto& entry : list)
    if (entry->category.get() == category) found.push_back(entry);
  return found;
}

}  // namespace

std::shared_ptr<ItemCategory> Database::GetItemCategory(std::string_view id) const {
  return GetBaseScriptableDataById(id, itemCategories);
}

std::shared_ptr<ItemEntity> Database::GetItemEntity(std::string_view id) const {
  return GetBaseScriptableDataById(id, itemEntities);
}

std::shared_ptr<BlueprintConfigData> Database::GetBlueprintConfigData(std::string_view id) const {
  return GetBaseScriptableDataById(id, itemBlueprintConfigDatas);
}

std::shared_ptr<BlueprintCategory> Database::GetBlueprintCategory(std::string_view id) const {
  return GetBaseScriptableDataById(id, blueprintCategories);
}

std::shared_ptr<VehiclePaitingData> Database::GetVehiclePaitingData(std::string_view id) const {
  return GetBaseScriptableDataById(id, vehiclePaitingDatas);
}

std::shared_ptr<WrapData> Database::GetWrapData(std::string_view id) const {
  return GetBaseScriptableDataById(id, wrapDatas);
}

std::shared_ptr<DecalData> Database::GetDecalData(std::string_view id) const {
  return GetBaseScriptableDataById(id, decalDatas);
}

// Stickers and decals have the same type but separate tables, so a sticker's id has to be looked
// up here and not through GetDecalData.
std::shared_ptr<DecalData> Database::GetStickerData(std::string_view id) const {
  return GetBaseScriptableDataById(id, stickerDatas);
}

std::shared_ptr<MaterialData> Database::GetMaterialData(std::string_view id) const {
  return GetBaseScriptableDataById(id, materialDatas);
}

Assets<WrapData> Database::GetWrapList(const WrapCategory* category) const { return InCategory(wrapDatas, category); }

Assets<DecalData> Database::GetDecalList(const DecalCategoryData* category) const {
  return InCategory(decalDatas, category);
}

// Takes the same category type as GetDecalList, so one category can yield entries from both
// tables.
Assets<DecalData> Database::GetStickerList(const DecalCategoryData* category) const {
  return InCategory(stickerDatas, category);
}

Assets<ItemEntity> Database::GetItemList(const ItemCategory* category) const {
  return InCategory(itemEntities, category);
}

const Database& Catalogue() {
  // A manager whose database isn't set is treated like no manager, and the search goes on to the
  // resource.
  if (const auto* manager = PaintingManager::Instance(); manager && manager->database) return *manager->database;
  const auto provided = Resources::Load<Database>(Database::kResourcePath);
  return provided ? *provided : Shared<Database>();
}

}  // namespace carbox
