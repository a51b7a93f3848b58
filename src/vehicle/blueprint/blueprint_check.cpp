#include "vehicle/blueprint/blueprint_check.h"

#include "engine/core/log.h"
#include "vehicle/catalogue/database.h"

namespace carbox {
namespace {

bool Fits(const BlueprintConfigData& config, const BlueprintRuntimeRowData& factoryRow, std::string_view itemId) {
  if (itemId == factoryRow.itemEntityId) return true;
  for (const auto& vehicle : Catalogue().vehiclePaitingDatas) {
    if (vehicle->blueprintConfigData.get() != &config || !vehicle->modifiedRangeData) continue;
    if (const auto* range = vehicle->modifiedRangeData->GetBlueprintModifiedRowData(factoryRow.itemCategoryId))
      for (const auto& item : range->modifiableItems)
        if (item && item->ID() == itemId) return true;
  }
  return false;
}

void AdoptRow(BlueprintRuntimeRowData& row, const BlueprintRuntimeRowData& wanted, const BlueprintConfigData& config) {
  const auto adopt = [&](std::string& id, const std::string& wantedId, bool known) {
    if (known)
      id = wantedId;
    else
      Log::Warning("{}: row {} cannot have \"{}\" and keeps \"{}\"", config.ID(), row.id, wantedId, id);
  };
  MaterialDisplayData& paint = row.materialDisplayData;
  const MaterialDisplayData& wantedPaint = wanted.materialDisplayData;

  adopt(row.itemEntityId, wanted.itemEntityId, Fits(config, row, wanted.itemEntityId));
  adopt(paint.materialId, wantedPaint.materialId, wantedPaint.MaterialData() != nullptr);
  adopt(paint.wrapId, wantedPaint.wrapId, wantedPaint.WrapData() != nullptr);
  if (!wantedPaint.colors.empty()) paint.colors = wantedPaint.colors;
}

}  // namespace

BlueprintCombineData CheckedBlueprint(const IBlueprintRuntimeData& wanted, const BlueprintConfigData& config,
                                      std::string_view saveSlotId) {
  BlueprintCombineData checked;
  checked.Init(BlueprintRuntimeData().Init(config, saveSlotId));
  for (BlueprintRuntimeRowData& row : checked.itemBlueprintRowDatas) {
    if (const auto* wantedRow = wanted.GetRowData(row.id))
      AdoptRow(row, *wantedRow, config);
    else
      Log::Warning("{}: row {} is missing and is the factory's", config.ID(), row.id);
  }
  for (size_t axe = 0; axe < std::min(checked.tireDisplayDatas.size(), wanted.tireDisplayDatas.size()); ++axe)
    checked.tireDisplayDatas[axe].thickness =
        Clamp(wanted.tireDisplayDatas[axe].thickness, 0, TireDisplayData::kMaxThickness);
  checked.decalStoreData = wanted.decalStoreData;
  return checked;
}

}  // namespace carbox
