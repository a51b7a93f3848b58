#pragma once

#include <memory>
#include <ranges>
#include <utility>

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

/// A list or record that a runtime record and the assembly record made from it share (BlueprintCombineData::Init), so
/// that an edit of either shows in both until one of them is given a new one. A copy of its holder copies it.
template <class T>
class SharedPart {
 public:
  SharedPart() : value(std::make_shared<T>()) {}
  explicit SharedPart(T initial) : value(std::make_shared<T>(std::move(initial))) {}
  SharedPart(const SharedPart& other) : value(std::make_shared<T>(*other.value)) {}
  SharedPart(SharedPart&& other) noexcept : value(std::exchange(other.value, std::make_shared<T>())) {}
  /// Gives the holder one of its own, which the other no longer sees.
  SharedPart& operator=(const SharedPart& other) { return *this = T(*other.value); }
  SharedPart& operator=(SharedPart&& other) noexcept {
    std::swap(value, other.value);
    return *this;
  }
  SharedPart& operator=(T replacement) {
    value = std::make_shared<T>(std::move(replacement));
    return *this;
  }

  /// From now on the two hold the same one.
  void ShareWith(const SharedPart& other) { value = other.value; }

  operator T&() { return *value; }
  operator const T&() const { return *value; }
  T& operator*() { return *value; }
  const T& operator*() const { return *value; }
  T* operator->() { return value.get(); }
  const T* operator->() const { return value.get(); }
  // A list is also used as one.
  auto begin() requires std::ranges::range<T> { return value->begin(); }
  auto end() requires std::ranges::range<T> { return value->end(); }
  auto begin() const requires std::ranges::range<T> { return std::as_const(*value).begin(); }
  auto end() const requires std::ranges::range<T> { return std::as_const(*value).end(); }
  size_t size() const requires std::ranges::range<T> { return value->size(); }
  auto& operator[](size_t index) requires std::ranges::range<T> { return (*value)[index]; }
  const auto& operator[](size_t index) const requires std::ranges::range<T> { return (*value)[index]; }
  bool operator==(const SharedPart& other) const { return *value == *other.value; }

 private:
  std::shared_ptr<T> value;  ///< never none
};

/// What the stored and the sent form of a blueprint have in common: parts, paint, tyres and decals.
struct IBlueprintRuntimeData {
  SharedPart<std::vector<BlueprintRuntimeRowData>> itemBlueprintRowDatas;  ///< in the order of the factory's rows
  SharedPart<std::vector<TireDisplayData>> tireDisplayDatas;               ///< one for each axle
  SharedPart<DecalStoreData> decalStoreData;

  void Fields(auto& field) {
    field("itemBlueprintRowDatas", *itemBlueprintRowDatas);
    field("tireDisplayDatas", *tireDisplayDatas);
    field("decalStoreData", *decalStoreData);
  }

  BlueprintRuntimeRowData* GetRowData(std::string_view key) { return FindRow(*itemBlueprintRowDatas, key); }
  const BlueprintRuntimeRowData* GetRowData(std::string_view key) const { return FindRow(*itemBlueprintRowDatas, key); }
  const DecalStoreData& GetDecalStoreData() const { return *decalStoreData; }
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

  /// Takes the very rows, tyres and decals of `blueprintRuntimeData`, so that an edit of one record shows in the other.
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
