/*
 * Works out which car is selected, which are owned and which deserve a "new" marker. The selection
 * is an id in the preferences, while the current car is a shared pointer kept outside the
 * catalogue, so it can be read where no CarConfig exists. SetSelectCarID updates both, the id
 * first. Lookups walk carList, whose order also supplies the default car and the numbers.
 */
#include "vehicle/catalogue/car_config.h"

#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "foundation/wallet/player_data_manager.h"
#include "vehicle/catalogue/car_refit_data.h"

namespace carbox {
namespace {

struct CurrentCar {
  std::shared_ptr<CarData> data;
};

bool IsNewAndAffordable(const CarData& car) {
  if (car.HaveBuy()) return false;
  // A money price decides alone: a car with money 500 and gold 10 is compared with the player's
  // money only. A car with neither price at 1 or more gets no marker.
  if (car.money >= 1) return PlayerDataManager::Money() >= car.money;
  return car.gold >= 1 && PlayerDataManager::Key() >= car.gold;
}

bool AnyNew(const Assets<CarData>& cars, auto matches) {
  return std::any_of(cars.begin(), cars.end(), [&](auto& car) { return matches(*car) && IsNewAndAffordable(*car); });
}

}  // namespace

void CarConfig::Awake() {
  SingletonBehaviour::Awake();
  // The number is the index in carList, so reordering the list afterwards would leave it stale.
  for (int i = 0; i < std::ssize(carList); ++i) carList[i]->numberID = i;
}

void CarConfig::Start() {
  for (const auto& car : carList) car->ReadMaterialColor();
}

const std::shared_ptr<CarData>& CarConfig::CarData() { return Shared<CurrentCar>().data; }

void CarConfig::SetCarData(std::shared_ptr<carbox::CarData> car) { Shared<CurrentCar>().data = std::move(car); }

void CarConfig::SetCurrentCarData() {
  if (const auto* config = Instance()) SetCarData(config->CurrentCarData());
}

std::shared_ptr<CarData> CarConfig::CurrentCarData() const { return GetCarDataFromID(DataManager::SelectCarID()); }

std::shared_ptr<CarData> CarConfig::GetCarDataFromID(std::string_view truckID) const {
  for (const auto& car : carList)
    if (car->id == truckID) return car;
  // None comes back only from an empty catalogue, which is why callers still test the result.
  return carList.empty() ? nullptr : carList.front();
}

int CarConfig::CurrentTruckNumberID() const {
  const auto car = CurrentCarData();
  // An empty catalogue gives 0, the same number as the first car.
  return car ? car->numberID : 0;
}

int CarConfig::CarGetHaveTypeNum() const {
  return static_cast<int>(std::count_if(carList.begin(), carList.end(), [](auto& car) { return car->HaveBuy(); }));
}

int CarConfig::CarItemGetHaveTypeNum() const {
  const auto* refit = CarEningConfig::Instance();
  if (!refit) return 0;
  const auto& parts = refit->carEningList;
  return static_cast<int>(std::count_if(parts.begin(), parts.end(), [](auto& part) { return part->HaveBuy(); }));
}

bool CarConfig::GetCarNewRadPoint() const {
  return AnyNew(carList, [](auto&) { return true; });
}

bool CarConfig::GetCarIdNewRadPoint(std::string_view carId) const {
  return AnyNew(carList, [&](auto& car) { return car.id == carId; });
}

bool CarConfig::GetCarTypeNewRadPoint(CarType type) const {
  return AnyNew(carList, [&](auto& car) { return car.type == type; });
}

void DataManager::Start() {
  // Every scene that builds cars brings one along, and only the first has to stay.
  if (Instance() == this)
    KeepAcrossScenes(Object());
  else
    Destroy(Object());
}

std::string DataManager::SelectCarID() {
  const auto* config = CarConfig::Instance();
  // Until a choice is stored, the first car counts as selected; reading it this way stores
  // nothing.
  return Prefs::GetString("SelectCarID", config && !config->carList.empty() ? config->carList.front()->id : "");
}

void DataManager::SetSelectCarID(std::string_view value) {
  // SetCurrentCarData reads the id back from the preferences, so storing it second would make the
  // previous car current again.
  Prefs::SetString("SelectCarID", value);
  CarConfig::SetCurrentCarData();
}

int DataManager::SelectCarIdx() { return Prefs::GetInt("SelectCarIdx"); }

// Independent of the stored id: changing the index neither selects a car nor makes one current.
void DataManager::SetSelectCarIdx(int value) { Prefs::SetInt("SelectCarIdx", value); }

}  // namespace carbox
