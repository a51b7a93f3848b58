#pragma once

#include "content/garage/catalogue.h"
#include "support/garage_yard.h"
#include "support/world_test.h"
#include "vehicle/assembly/item_combine_factory.h"
#include "vehicle/assembly/painting_car_creater.h"
#include "vehicle/catalogue/database.h"

namespace carbox {

/// A flat yard with the game's catalogue, car managers and drive camera, and no car yet.
class GarageTest : public WorldTest {
 protected:
  GarageTest() {
    LoadGarageYard();
    Step(2);
  }

  static CarData& Starter() { return *content::CatalogueCars().front(); }
  static const BlueprintConfigData& StarterConfig() { return *Starter().vehicleData->blueprintConfigData; }
  static BlueprintRuntimeData FactoryBlueprint(std::string_view slot = "Current") {
    return BlueprintRuntimeData().Init(StarterConfig(), slot);
  }
  /// A priced part of that category.
  static const ItemEntity& DearPart(std::string_view category, const CarData& car = Starter()) {
    const auto& items = car.vehicleData->modifiedRangeData->GetBlueprintModifiedRowData(category)->modifiableItems;
    return **std::find_if(items.begin(), items.end(), [](const auto& item) { return item->price > 0; });
  }
  static void Store(const BlueprintRuntimeData& blueprint) {
    RuntimeDatabase::SetBlueprintRuntimeData(blueprint.id, blueprint);
  }
  /// It is released 0.2 s later.
  static BaseCar& BuildPlayerCar(Vec3 position = kZero) {
    return *PaintingCarCreater::Instance()->CreateCar(false, position, kIdentity)->Get<BaseCar>();
  }
  /// The name of the template that is mounted in a slot.
  static std::string Mounted(const BaseCar& car, int slot) {
    const GameObject* part = car.GetSlot(slot)->Object().Child(0);
    return part ? part->Name() : "";
  }
  static std::string TemplateName(const ItemEntity& item) { return item.assetLink.Asset<Prefab>()->Name(); }
};

}  // namespace carbox
