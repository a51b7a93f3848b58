/*
 * Raises the recreate event, builds the debug car and records paid items. The car request only
 * raises an event on the manager's object, so a listener there has to do the building. Paid items
 * are preference flags named by the item key plus "IsUnlock", where anything but 0 means unlocked.
 */
#include "painting/schemes/painting_manager.h"

#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "foundation/events/event_handler.h"
#include "vehicle/assembly/base_car.h"
#include "vehicle/assembly/item_combine_factory.h"
#include "vehicle/catalogue/database.h"

namespace carbox {

void PaintingManager::RequestRecreateCar() { EventHandler::ExecuteEvent(Object(), kRecreateCarEvent); }

void PaintingManager::DebugPrint() const {
  if (currentCar) Log::Info("runtimeData = {}", currentCar->BlueprintRuntimeData().ToJson());
}

void PaintingManager::SpawnDebugCar() {
  const auto data = BlueprintCombineData::FromJson(database->debugCombineData);
  if (!data) return;
  GameObject* car =
      ItemCombineFactory::Instance()->Create(*data, false, database->debugPos, Euler(database->debugRot), true);
  // A failed build clears the car on show, whereas unreadable debug data returns earlier and
  // leaves it.
  currentCar = car ? car->Get<BaseCar>() : nullptr;
}

bool CarPaintingDataManager::GetItemIsUnlock(const std::string& itemKey) {
  return Prefs::GetInt(itemKey + "IsUnlock") != 0;
}

void CarPaintingDataManager::SetItemIsUnlock(const std::string& itemKey, bool value) {
  Prefs::SetBool(itemKey + "IsUnlock", value);
}

}  // namespace carbox
