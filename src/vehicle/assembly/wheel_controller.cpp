/*
 * Ties the axle choice to the thickness slider: choosing an axle shows the car's value on the
 * slider, and a slider change goes to the car, to the page's record and on into the store.
 */
#include "vehicle/assembly/wheel_controller.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "painting/schemes/painting_manager.h"
#include "vehicle/assembly/base_car.h"

namespace carbox {
namespace {

BaseCar* CarOnShow() { return PaintingManager::Instance() ? PaintingManager::Instance()->currentCar.Get() : nullptr; }

}  // namespace

void WheelController::OnEnable() {
  if (const BaseCar* car = CarOnShow()) blueprintRuntimeData = car->BlueprintRuntimeData();
  OnAxeChanged(currentAxe);
}

void WheelController::OnAxeChanged(int index) {
  currentAxe = index;
  if (const BaseCar* car = CarOnShow()) sizeSlider->SetValue(car->GetTireThickness(currentAxe));
}

void WheelController::OnSizeChanged(float v) {
  BaseCar* car = CarOnShow();
  auto& tires = blueprintRuntimeData.tireDisplayDatas;
  // A record without axles has size 0, so even axle 0 returns here, before anything is indexed or
  // stored.
  if (!car || currentAxe < 0 || currentAxe >= std::ssize(tires)) return;
  car->SetTireThickness(currentAxe, std::trunc(v));
  tires[currentAxe].thickness = v;
  RuntimeDatabase::SetBlueprintRuntimeData(blueprintRuntimeData.id, blueprintRuntimeData);
}

}  // namespace carbox
