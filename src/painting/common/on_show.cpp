/*
 * Looks up what is on show in whichever manager, catalogue or showroom holds it, and yields null
 * when that holder is absent or has nothing, so callers must test each result.
 */
#include "painting/common/on_show.h"

#include "painting/schemes/painting_manager.h"
#include "vehicle/assembly/base_car.h"
#include "vehicle/catalogue/car_config.h"
#include "vehicle/catalogue/car_data.h"
#include "vehicle/showroom/car_show_create.h"

namespace carbox {

BaseCar* CarOnShow() {
  auto* manager = PaintingManager::Instance();
  return manager ? manager->currentCar.Get() : nullptr;
}

CarPaintingData* SchemesOnShow() {
  const auto& car = CarConfig::CarData();
  return car ? &car->PaintingData() : nullptr;
}

ModificationController* TuningOnShow() {
  const auto* show = CarShowCreate::Instance();
  return show ? show->curCarDataConfig() : nullptr;
}

}  // namespace carbox
