#pragma once

#include "vehicle/blueprint/display_data.h"
#include "vehicle/catalogue/catalogue_assets.h"

namespace carbox {

/// The id of a blueprint's body row, and so of the body category.
inline constexpr const char* kBodyRowId = "Body";
inline constexpr int kBodySlot = 100;
/// Wheel n has its hub in slot 5n, its tyre in 5n + 1 and its caliper in 5n + 2.
inline constexpr int kSlotsPerWheel = 5;
inline constexpr int kCaliperSlotOffset = 2;

/// The ids of an axle's hub, tyre and caliper rows.
std::array<std::string, 3> WheelRowIds(int axe);

/// Whether a wheel is one item, or a hub, a tyre and a caliper.
enum class WheelStyle { All, Assembly };

struct BlueprintCategoryRowData {
  int slotName = 0;
  std::shared_ptr<ItemCategory> itemCategory;
};

/// A layout: which kinds of part a car has, and in which slots.
struct BlueprintCategory : BaseScriptableData {
  WheelStyle wheelStyle = WheelStyle::All;
  int wheelPerAxe = 2;
  Assets<ItemCategory> axeWheelCategorys;  ///< one for each axle, whatever the style
  Assets<ItemCategory> axeWheelHubCategorys, axeTireCategorys, axeCaliperCategorys;
  std::shared_ptr<ItemCategory> bodyCategory;
  std::vector<BlueprintCategoryRowData> blueprintCategoryDetailDatas;  ///< the parts besides body and wheels

  int AxesNum() const { return static_cast<int>(axeWheelCategorys.size()); }
};

struct BlueprintConfigRowData : BaseData {
  int slotName = 0;
  std::shared_ptr<ItemCategory> itemCategory;
  std::shared_ptr<ItemEntity> itemEntity;
  MaterialDisplayData materialDisplayData;
};

/// A car as it leaves the factory.
struct BlueprintConfigData : BaseScriptableData {
  std::shared_ptr<BlueprintCategory> itemBlueprintCategory;
  std::vector<BlueprintConfigRowData> itemBlueprintRowDatas;
  std::vector<TireDisplayData> tireDisplayDatas;  ///< one for each axle

  const BlueprintConfigRowData* GetRowData(std::string_view key) const { return FindRow(itemBlueprintRowDatas, key); }
  const BlueprintConfigRowData* GetRowData(const ItemCategory& category) const;
  /// Replaces the rows by those of the layout, without items.
  void OnCategoryChanged();
};

struct BlueprintModifiedRowData : BaseData {
  std::shared_ptr<ItemCategory> itemCategory;
  Assets<ItemEntity> modifiableItems;
};

/// Which items fit a car, by category.
struct BlueprintModifiedRangeData : BaseScriptableData {
  std::shared_ptr<BlueprintCategory> category;
  std::vector<BlueprintModifiedRowData> blueprintModifiedRowDatas;

  const BlueprintModifiedRowData* GetBlueprintModifiedRowData(std::string_view id) const {
    return FindRow(blueprintModifiedRowDatas, id);
  }
  /// Replaces the rows by those of the layout, without items.
  void OnCategoryChanged();
};

/// What can be built and painted of one car model.
struct VehiclePaitingData : BaseScriptableData {
  std::shared_ptr<BlueprintConfigData> blueprintConfigData;
  std::shared_ptr<BlueprintModifiedRangeData> modifiedRangeData;
};

}  // namespace carbox
