/*
 * Lays a blueprint from elsewhere over a factory one, so that whatever is refused leaves the
 * factory's value standing. CheckedStoredBlueprint works on JSON and judges each field by its
 * range or by its match with the factory's keys. CheckedBlueprint works on a parsed record: it
 * walks the factory's rows and looks up each wanted row by id, so rows that the factory lacks are
 * dropped.
 */
#include "vehicle/blueprint/blueprint_check.h"

#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "vehicle/catalogue/database.h"

namespace carbox {
namespace {

// The factory's own item fits at once, even if no range lists it. Any other has to be listed under
// the row's category by a vehicle that uses this very config; configs are compared by address, so
// a copy of the catalogue's object would match none.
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

  // Fits runs before adopt writes, while the row still holds the factory's item to compare with.
  adopt(row.itemEntityId, wanted.itemEntityId, Fits(config, row, wanted.itemEntityId));
  adopt(paint.materialId, wantedPaint.materialId, wantedPaint.MaterialData() != nullptr);
  adopt(paint.wrapId, wantedPaint.wrapId, wantedPaint.WrapData() != nullptr);
  // An empty list would leave the part without colours, so the factory's stay.
  if (!wantedPaint.colors.empty()) paint.colors = wantedPaint.colors;
}

/// What the painting tools can give a blueprint, by field.
struct PaintableValues {
  static constexpr float kReach = 20;  ///< m from the car's middle; a decal further out lies on nothing

  // Held by reference, so the factory record has to outlive the check.
  const BlueprintRuntimeData& factory;

  bool operator()(std::string_view field, const std::string& text) const {
    // These keys are compared by their whole name, unlike the numbers below, which go by the end
    // of theirs. All other text passes, item ids included.
    for (const auto& [name, own] : {std::pair{"id", &factory.id},
                                    {"configId", &factory.configId},
                                    {"saveSlotId", &factory.saveSlotId},
                                    {"blueprintCategoryId", &factory.blueprintCategoryId}})
      if (field == name) return text == *own;
    return true;
  }
  bool operator()(std::string_view field, float value) const {
    // Both comparisons have to hold, so a NaN is refused as well.
    if (field.ends_with(".thickness")) return value >= 0 && value <= TireDisplayData::kMaxThickness;
    if (field.ends_with(".decalSize")) return value >= 0 && value <= kReach;
    if (field.ends_with(".degree")) return value >= -360 && value <= 360;
    return true;
  }
  bool operator()(std::string_view, const Color& color) const { return IsPaint(color); }
  bool operator()(std::string_view, const std::vector<Color>& colors) const {
    return std::ranges::all_of(colors, IsPaint);
  }
  bool operator()(std::string_view, const Vec3& point) const {
    // Tested axis by axis, so the limit is a cube and not a ball: (20, 20, 20) passes, (0, 21, 0)
    // does not.
    return glm::all(glm::lessThanEqual(glm::abs(point), Vec3(kReach)));
  }
  bool operator()(std::string_view, const Quat& turn) const {
    // The parts of a unit quaternion lie within -1 to 1; the margin lets a rounded 1.0005 through.
    return glm::all(glm::lessThanEqual(glm::abs(Vec4(turn.x, turn.y, turn.z, turn.w)), Vec4(1.001f)));
  }
  bool operator()(std::string_view, int) const { return true; }  // the factory's slots are the ones used
  bool operator()(std::string_view, bool) const { return true; }

  static bool IsPaint(const Color& color) {
    return std::ranges::all_of(std::array{color.r, color.g, color.b, color.a},
                               [](float c) { return c >= 0 && c <= 1; });
  }
};

}  // namespace

BlueprintRuntimeData CheckedStoredBlueprint(const Json& stored, const BlueprintRuntimeData& factory) {
  // The copy has lists of its own, so reading into it leaves `factory` unchanged for the
  // comparisons.
  BlueprintRuntimeData blueprint = factory;
  ReadFieldByField(stored, blueprint, PaintableValues{factory}, [&](const std::string& field, const Json& value) {
    Log::Warning("The stored blueprint {} has {} {}, which the painting could not have made; it is the factory's.",
                 factory.id, field.empty() ? "a record" : field, value.Dump());
  });
  return blueprint;
}

BlueprintCombineData CheckedBlueprint(const IBlueprintRuntimeData& wanted, const BlueprintConfigData& config,
                                      std::string_view saveSlotId) {
  BlueprintCombineData checked;
  // Init shares the lists of the temporary record, which is gone after this line; `checked` is
  // then their only holder, and the edits below reach no other blueprint.
  checked.Init(BlueprintRuntimeData().Init(config, saveSlotId));
  for (BlueprintRuntimeRowData& row : checked.itemBlueprintRowDatas) {
    if (const auto* wantedRow = wanted.GetRowData(row.id))
      AdoptRow(row, *wantedRow, config);
    else
      Log::Warning("{}: row {} is missing and is the factory's", config.ID(), row.id);
  }
  // The lists may differ in length: with 2 factory axles and 3 wanted ones, axles 0 and 1 are
  // taken over; with 1 wanted, axle 1 keeps the factory's thickness.
  for (size_t axe = 0; axe < std::min(checked.tireDisplayDatas.size(), wanted.tireDisplayDatas.size()); ++axe)
    checked.tireDisplayDatas[axe].thickness =
        Clamp(wanted.tireDisplayDatas[axe].thickness, 0, TireDisplayData::kMaxThickness);
  // Assigning copies the decals, so later edits of the result do not show in `wanted`.
  checked.decalStoreData = wanted.decalStoreData;
  return checked;
}

}  // namespace carbox
