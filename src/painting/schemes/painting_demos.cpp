/*
 * Puts a car on show as soon as the scene starts. One component builds the catalogue's first
 * vehicle and builds it again on each recreate event while enabled; the other hands the car
 * creator's debug data over once. The event is registered on the component's own object, so it
 * must sit on the object that raises it.
 */
#include "painting/schemes/painting_demos.h"

#include "foundation/events/event_handler.h"
#include "painting/decals/decal_manager.h"
#include "painting/schemes/car_painting_data.h"
#include "painting/schemes/painting_manager.h"
#include "vehicle/assembly/item_combine_factory.h"
#include "vehicle/assembly/painting_car_creater.h"
#include "vehicle/catalogue/database.h"

namespace carbox {

void PaintingDemo::OnEnable() {
  EventHandler::RegisterEvent(Object(), kRecreateCarEvent, *this, &PaintingDemo::RecreateCar);
}

void PaintingDemo::OnDisable() {
  EventHandler::UnregisterEvent(Object(), kRecreateCarEvent, *this, &PaintingDemo::RecreateCar);
}

void PaintingDemo::RecreateCar() {
  // The old car goes first, so an empty catalogue or a failed build leaves none on show.
  if (currentCar) DestroyNow(currentCar->Object());
  const auto& vehicles = Catalogue().vehiclePaitingDatas;
  if (vehicles.empty()) return;
  const auto blueprint = RuntimeDatabase::GetBlueprintRuntimeData(vehicles.front()->blueprintConfigData->ID(),
                                                                  CarPaintingData::kDefaultSlot);
  GameObject* car =
      ItemCombineFactory::Instance()->Create(BlueprintCombineData().Init(blueprint), false, kZero, kIdentity, false);
  if (!car) return;
  currentCar = car->Get<BaseCar>();
  // After a rebuild, the manager and the decals must be pointed at the new car, as the previous
  // one is destroyed.
  if (auto* manager = PaintingManager::Instance()) manager->currentCar = currentCar;
  if (auto* decals = DecalManager::Instance()) decals->SetTarget(*car);
}

void PaintingCarDemo::Start() {
  if (auto* creater = PaintingCarCreater::Instance(); creater && creater->debugCarData)
    creater->CreateCar(*creater->debugCarData, false, kZero, kIdentity);
}

}  // namespace carbox
