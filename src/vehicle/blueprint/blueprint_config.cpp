/*
 * Builds the rows that a layout calls for: first the wheels, then the body, then the other parts.
 * A config gets wheel rows for each axle, with the slots of that axle's first wheel, while a range
 * needs one row per category and takes its wheel categories from axle 0.
 */
#include "vehicle/blueprint/blueprint_config.h"

#include <fmt/format.h>

namespace carbox {
namespace {

/// The categories of one axle's wheel rows.
Assets<ItemCategory> WheelCategories(const BlueprintCategory& layout, int axe) {
  // One category or three; the order hub, tyre, caliper has to match WheelRowIds, because
  // OnCategoryChanged pairs the two by index.
  if (layout.wheelStyle == WheelStyle::All) return {layout.axeWheelCategorys.at(axe)};
  return {layout.axeWheelHubCategorys.at(axe), layout.axeTireCategorys.at(axe), layout.axeCaliperCategorys.at(axe)};
}

}  // namespace

std::array<std::string, 3> WheelRowIds(int axe) {
  return {fmt::format("WheelHub_{0}", axe), fmt::format("Tire_{0}", axe), fmt::format("Caliper_{0}", axe)};
}

const BlueprintConfigRowData* BlueprintConfigData::GetRowData(const ItemCategory& category) const {
  // Compares addresses, not ids; if two axles share a category, the row that comes first is found.
  for (const auto& row : itemBlueprintRowDatas)
    if (row.itemCategory.get() == &category) return &row;
  return nullptr;
}

void BlueprintConfigData::OnCategoryChanged() {
  if (!itemBlueprintCategory) return;
  const BlueprintCategory& layout = *itemBlueprintCategory;
  const auto addRow = [&](std::string id, int slot, const std::shared_ptr<ItemCategory>& category) {
    itemBlueprintRowDatas.push_back({{std::move(id)}, slot, category, nullptr, {}});
  };

  itemBlueprintRowDatas.clear();
  // This also puts each axle back to the default thickness.
  tireDisplayDatas.assign(layout.AxesNum(), {});
  for (int axe = 0; axe < layout.AxesNum(); ++axe) {
    const int firstWheel = axe * layout.wheelPerAxe;
    const auto categories = WheelCategories(layout, axe);
    if (layout.wheelStyle == WheelStyle::All)
      addRow(fmt::format("Wheel_{0}", axe), firstWheel, categories[0]);
    else
      for (int i = 0; const std::string& id : WheelRowIds(axe)) {
        // With two wheels per axle, axle 1 begins at wheel 2, so its hub, tyre and caliper get
        // slots 10, 11 and 12.
        addRow(id, kSlotsPerWheel * firstWheel + i, categories[i]);
        ++i;
      }
  }
  addRow(layout.bodyCategory->ID(), kBodySlot, layout.bodyCategory);
  for (const auto& detail : layout.blueprintCategoryDetailDatas)
    addRow(detail.itemCategory->ID(), detail.slotName, detail.itemCategory);
}

void BlueprintModifiedRangeData::OnCategoryChanged() {
  if (!category) return;
  Assets<ItemCategory> categories;
  if (category->AxesNum() > 0) categories = WheelCategories(*category, 0);
  categories.push_back(category->bodyCategory);
  for (const auto& detail : category->blueprintCategoryDetailDatas) categories.push_back(detail.itemCategory);

  blueprintModifiedRowDatas.clear();
  // The row takes the category's id as its own, which is the key that Fits looks it up by.
  for (const auto& each : categories) blueprintModifiedRowDatas.push_back({{each->ID()}, each, {}});
}

}  // namespace carbox
