/*
 * One car model stands on show and is replaced when another id is asked for; the id changes at
 * once, while the model follows over several frames.
 */
#include "vehicle/showroom/car_show_create.h"

#include "foundation/canvas/menu_canvas.h"
#include "vehicle/assembly/painting_car_creater.h"
#include "vehicle/catalogue/car_config.h"
#include "vehicle/shop/car_shop_panel.h"
#include "vehicle/tuning/modification_controller.h"

namespace carbox {

void CarShowCreate::Start() {
  CarConfig::SetCurrentCarData();
  CreateCar(DataManager::SelectCarID());
}

std::shared_ptr<CarData> CarShowCreate::CurrentCarData() const {
  const auto* config = CarConfig::Instance();
  return config ? config->GetCarDataFromID(currentID) : nullptr;
}

ModificationController* CarShowCreate::curCarDataConfig() const {
  return currentShowCar ? currentShowCar->Get<ModificationController>() : nullptr;
}

void CarShowCreate::CreateCar(const std::string& carID) {
  // Asking for the current id does nothing. That includes an id set by onSetCurId, which builds no
  // model itself.
  if (std::exchange(currentID, carID) == carID) return;
  // An unfinished build is stopped, so that quick picks do not leave two routines each placing a
  // car.
  StopRoutine(building);
  building = StartRoutine(Build());
}

void CarShowCreate::onSetCurId() { currentID = DataManager::SelectCarID(); }

Routine CarShowCreate::Build() {
  if (currentShowCar) Destroy(*currentShowCar);
  co_await EndOfFrame();
  auto* creater = PaintingCarCreater::Instance();
  // Read after the wait, by the id that is current then.
  const auto carData = CurrentCarData();
  currentShowCar = creater && carData ? creater->CreateCar(*carData, false, kZero, kIdentity) : nullptr;
  if (!currentShowCar) co_return;
  currentShowCar->SetParent(&Object());
  currentShowCar->SetLocalPosition(showPoint->LocalPosition());
  currentShowCar->SetLocalRotation(showPoint->LocalRotation());

  co_await NextFrame();
  // This comes last because the shop reads the tuning from currentShowCar.
  if (const auto* menu = MenuCanvas::Instance(); menu && menu->carShopPanel) menu->carShopPanel->onRefreshData();
}

}  // namespace carbox
