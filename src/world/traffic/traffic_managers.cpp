#include "world/traffic/traffic_managers.h"

#include "engine/core/object_pool.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/traffic_tags.h"

namespace carbox {

VehicleList ListFor(CarPathType carPathType, int draw10, int draw13) {
  switch (carPathType) {
    case CarPathType::City: return draw10 <= 6 ? VehicleList::Car : draw10 == 7 ? VehicleList::Truck : VehicleList::Bus;
    case CarPathType::HighWayFast:
    case CarPathType::HighWayMiddle: return VehicleList::Car;
    case CarPathType::HighWaySlow:
    case CarPathType::Unknow: return draw13 >= 7 ? VehicleList::Truck : VehicleList::Car;
  }
  return VehicleList::Car;
}

const Prefab& TrafficCarManager::GetRandomCar(CarPathType carPathType) {
  Random& random = Random::Global();
  const int draw10 = carPathType == CarPathType::City ? random.Range(0, 10) : 0;
  const int draw13 =
      carPathType != CarPathType::City && carPathType != CarPathType::HighWayFast ? random.Range(0, 13) : 0;
  const std::vector<Prefab>* list = &CarList;
  switch (ListFor(carPathType, draw10, draw13)) {
    case VehicleList::Car: break;
    case VehicleList::Bus: list = &BusList; break;
    case VehicleList::Truck: list = &TruckList; break;
  }
  if (list->empty()) list = &CarList;
  static const Prefab none;
  return list->empty() ? none : random.Pick(*list);
}

bool TrafficCarManager::IsFull() {
  if (maxCars <= 0) return false;
  if (countedFrame != Time::Frame()) {
    countedFrame = Time::Frame();
    activeCars = CountActive(CarAIController::All());
  }
  return activeCars >= maxCars;
}

void TrafficCarManager::Awake() {
  SingletonBehaviour::Awake();
  for (int i = static_cast<int>(CarList.size()) - 1; i >= 0; --i)
    if (!CarList[i]) CarList.erase(CarList.begin() + i);
}

void TrafficPeopleManager::Awake() {
  SingletonBehaviour::Awake();
  for (int i = static_cast<int>(peoplePrefabs.size()) - 1; i >= 0; --i)
    if (!peoplePrefabs[i]) peoplePrefabs.erase(peoplePrefabs.begin() + i);
}

ObjectPool& GamePoolManager::PoolNamed(Ref<ObjectPool>& pool, const char* name) {
  if (!pool) pool = Object().AddChild(name).Add<ObjectPool>();
  return *pool;
}

ObjectPool* GamePoolManager::CarPool() {
  GamePoolManager* manager = Instance();
  return manager ? &manager->PoolNamed(manager->_carPool, "Car") : nullptr;
}

ObjectPool* GamePoolManager::PeoplePool() {
  GamePoolManager* manager = Instance();
  return manager ? &manager->PoolNamed(manager->_peoplePool, "People") : nullptr;
}

}  // namespace carbox
