/*
 * Decides which vehicle template a lane gets, how many cars are out at once, and which pools cars
 * and people are reused through. `Update` first fills the streets queued for the opening; then,
 * every half second and only under a limit, it sends one far car away and tries to bring one out
 * near the player but out of sight. `IsFull` holds the top-up back, and its cached count has to be
 * corrected whenever a car comes out or leaves within a frame.
 */
#include "world/traffic/traffic_managers.h"

#include <algorithm>

#include "engine/core/object_pool.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "world/proximity/player_point.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/path_helpers.h"
#include "world/traffic/traffic_tags.h"

namespace carbox {

// City draws run from 0 to 9: seven in ten give a car, one a truck and two a bus. Slow lanes draw
// from 0 to 12, so 7 to 12, six in thirteen, give a truck.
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
  // A scene without buses or trucks falls back to cars. Without cars too, the caller gets the
  // empty template, which is static because a reference to it is returned.
  if (list->empty()) list = &CarList;
  static const Prefab none;
  return list->empty() ? none : random.Pick(*list);
}

bool TrafficCarManager::IsFull() {
  if (maxCars <= 0) return false;
  // The first call in a frame counts the cars; later calls reuse that count, which `NoteSpawned`
  // raises in between.
  if (countedFrame != Time::Frame()) {
    countedFrame = Time::Frame();
    activeCars = CountActive(CarAIController::All());
  }
  return activeCars >= maxCars;
}

void TrafficCarManager::Awake() {
  SingletonBehaviour::Awake();
  // Going backwards, an erase shifts only entries that were already looked at.
  for (int i = static_cast<int>(CarList.size()) - 1; i >= 0; --i)
    if (!CarList[i]) CarList.erase(CarList.begin() + i);
}

void TrafficCarManager::FillAtOpening(CarWalkPathHelper& starter) { openingFills.emplace_back(starter); }

void TrafficCarManager::FillOpeningStreets() {
  const PlayerPoint* anchor = PlayerPoint::Instance();
  const Vec3 player = startPlace ? *startPlace : anchor ? anchor->Object().Position() : kZero;
  const auto reach = [&](const CarWalkPath& path) {
    // Squared distances are enough for sorting. A path without points stays at infinity and comes
    // last.
    float nearest = kInfinity;
    for (const auto& lane : path.points)
      for (const Vec3& point : lane) nearest = std::min(nearest, SqrLength(point - player));
    return nearest;
  };
  std::vector<std::pair<float, CarWalkPathHelper*>> streets;
  // The queue is emptied before anything spawns, so a street is filled once, and one queued
  // meanwhile waits for the next update.
  for (const Ref<CarWalkPathHelper>& starter : std::exchange(openingFills, {}))
    if (starter && starter->isCreate && starter->walkPath) streets.emplace_back(reach(*starter->walkPath), starter.Get());
  std::ranges::stable_sort(streets, {}, &std::pair<float, CarWalkPathHelper*>::first);
  for (const auto& [distance, starter] : streets) starter->walkPath->SpawnPeople();
}

void TrafficCarManager::Update() {
  if (!openingFills.empty()) FillOpeningStreets();
  constexpr float kTopUpPeriod = 0.5f;  // s
  constexpr int kPaths = 6, kDraws = 4;  // tries each time: paths, and places on each
  topUpCD -= Time::Delta();
  const PlayerPoint* anchor = PlayerPoint::Instance();
  if (topUpCD > 0 || maxCars <= 0 || !anchor) return;
  topUpCD = kTopUpPeriod;
  const Vec3 player = anchor->Object().Position();
  for (const auto& car : CarAIController::All()) {
    if (car && car->IsActiveAndEnabled() && Distance(car->Object().Position(), player) > recycleDistance) {
      car->Despawn();
      countedFrame = ~uint64_t{0};  // count again, without it
      break;
    }
  }
  if (IsFull()) return;
  std::vector<CarWalkPath*> started;
  for (const auto& helper : CarWalkPathHelper::All())
    if (helper && helper->isCreate && helper->walkPath && helper->IsActiveAndEnabled())
      started.push_back(helper->walkPath.Get());
  if (started.empty()) return;
  // `topUpReach` has to stay below `recycleDistance`, as 400 and 700 do, or a new car could be
  // sent back in the next round.
  const auto allowed = [&](Vec3 spot) { return Distance(spot, player) < topUpReach && !PlayerPoint::MaySee(spot); };
  Random& random = Random::Global();
  // At most 6 × 4 = 24 places are tried; if none will do, the next round is half a second away.
  for (int attempt = 0; attempt < kPaths; ++attempt)
    if (random.Pick(started)->SpawnOneWhere(allowed, kDraws)) return;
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

bool GamePoolManager::GiveBack(ObjectPool* pool, GameObject& object) {
  if (pool && pool->Despawn(object)) return true;
  // The parent tells the cases apart: an object below the pool is already waiting there and must
  // survive.
  if (!pool || object.Parent() != &pool->Object()) Destroy(object);
  return false;
}

}  // namespace carbox
