#pragma once

#include <optional>
#include <vector>

#include "engine/core/resources.h"
#include "foundation/templates/singleton.h"
#include "world/traffic/walk_path.h"

namespace carbox {

class CarWalkPathHelper;
class ObjectPool;

/// The traffic settings of a scene and its vehicle templates.
class TrafficCarManager : public SingletonBehaviour<TrafficCarManager> {
 public:
  float Density = 0.2f, HighWayDensity = 0.2f;
  float moveSpeed = 80, highWayMoveSpeed = 120;  ///< km/h
  float speadDecrease = 2, speadIncrease = 2;
  float distanceToCar = 10, distanceToSemaphore = 10;
  bool _ignorePeople = false;
  float nextPointThreshold = 3;
  float maxAngleToMoveBreak = 8;
  LayerMask targetMask = 0;
  int maxCars = 0;  ///< queued spawns wait while this many cars drive; 0 for no limit
  /// m from the player's car within which cars that fall short of `maxCars` are made up, out of its sight
  float topUpReach = 400;
  /// m from the player's car beyond which a car goes back to the pool, one each half second, so that the cars that
  /// `maxCars` allows gather around the player
  float recycleDistance = 700;
  /// Where the player's car starts, which the streets that open with the scene fill nearest to; while unset, the
  /// player's car as it is then.
  std::optional<Vec3> startPlace;
  std::vector<Prefab> CarList, BusList, TruckList;

  float GetDensity(bool isHighWay) const { return isHighWay ? HighWayDensity : Density; }
  /// Whether `maxCars` are out; counted once a frame, and kept up to date as cars come out.
  bool IsFull();
  void NoteSpawned() { ++activeCars; }
  /// A template for a lane of that class; draws from `random`, which tests may seed.
  const Prefab& GetRandomCar(CarPathType carPathType);
  /// Fills a street that opens with the scene, at the next update: the streets nearest to the player's car first, so
  /// that the cars that `maxCars` allows are out where the player is, not across the city.
  void FillAtOpening(CarWalkPathHelper& starter);

  void Awake() override;
  /// While a player drives under a limit of `maxCars`: every half second, one car too far away leaves, and one car
  /// that falls short comes out on a started street.
  void Update() override;

 private:
  void FillOpeningStreets();

  std::vector<Ref<CarWalkPathHelper>> openingFills;
  uint64_t countedFrame = ~uint64_t{0};
  int activeCars = 0;
  float topUpCD = 0;  ///< s
};

/// The pedestrian settings of a scene and its people.
class TrafficPeopleManager : public SingletonBehaviour<TrafficPeopleManager> {
 public:
  float density = 0.2f, minimalObjectLength = 1;
  AnimationState animationState = AnimationState::walk;
  float randXPos = 0.1f, randZPos = 0.1f;
  bool ignorePeople = false;
  bool overrideDefaultAnimationMultiplier = true;
  float customWalkAnimationMultiplier = 1.1f, customRunAnimationMultiplier = 0.5f;
  float walkSpeed = 1.2f, runSpeed = 3;  ///< m/s
  float viewAngle = 55, viewRadius = 3, distToPeople = 4;
  LayerMask targetMask = 0, obstacleMask = 0;
  int maxPeople = 0;  ///< no more are placed while this many walk; 0 for no limit
  std::vector<Prefab> peoplePrefabs;

  void Awake() override;
};

/// The glow templates of the traffic lights.
class TrafficResourcesManager : public SingletonBehaviour<TrafficResourcesManager> {
 public:
  Prefab greenLightLensFlare, yellowLightLensFlare, redLightLensFlare;
};

/// The pools "Car" and "People" through which traffic is reused.
class GamePoolManager : public SingletonBehaviour<GamePoolManager> {
 public:
  /// None without the manager.
  static ObjectPool* CarPool();
  static ObjectPool* PeoplePool();
  /// Hands `object` back to `pool` if it is out from there. One that is not the pool's, or any without a pool, is
  /// destroyed; one that is back already is left. True when it went back now.
  static bool GiveBack(ObjectPool* pool, GameObject& object);

 private:
  ObjectPool& PoolNamed(Ref<ObjectPool>& pool, const char* name);
  Ref<ObjectPool> _carPool, _peoplePool;
};

/// The lane-class rule of template choice, for tests: which list a draw picks.
enum class VehicleList { Car, Bus, Truck };
VehicleList ListFor(CarPathType carPathType, int draw10, int draw13);

}  // namespace carbox
