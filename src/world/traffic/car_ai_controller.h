#pragma once

#include <limits>

#include "engine/physics/contacts.h"
#include "foundation/templates/listed_behaviour.h"
#include "world/traffic/walk_path.h"

namespace carbox {

class Rigidbody;
class BoxCollider;
class CarMove;
class CarWheels;
class MovePath;
class NPCLicensePlate;
class NpcCarLightingController;
class ParentOfTrailer;
class EmergencyCollider;
class NPCCarControllerArea;
class CarAIHornManager;

enum class NPCCarType { Car, Bus, Truck };
enum class HinderType { None, Player, Car, PeopleSemaphore, People, Emergency };
enum class NpcLaneChangeSide { All, Left, Right };

/// Says what kind of vehicle a traffic template is.
class NPCCarInfo : public Component {
 public:
  NPCCarType npcCarType = NPCCarType::Car;
};

/// The nearest thing ahead of a traffic car, as its rays last saw it.
struct NPCHinderManager {
  HinderType hinderType = HinderType::None;
  Ref<GameObject> hitTransform, lastHitTransform;
  Vec3 hitPoint;
  float hinderSpeed = 0;  ///< m/s
  float hitDistance = std::numeric_limits<float>::max();
  bool nearSempahore = false;  ///< a traffic light within 300 m ahead
  Ref<EmergencyCollider> emergencyCollider;

  bool IsMoveHinder() const { return hinderType == HinderType::Player || hinderType == HinderType::Car; }
  /// Classifies a ray's hit, by the tag of `hit` (none for no hit). A crossing ahead that does not let cars pass sets
  /// `tempStop`, the stop flag of the car that asks.
  void Init(GameObject* hit, Vec3 point, float distance, bool& tempStop);
};

class CarAIController;

/// How one traffic car drives: its speeds for each lane class, how hard it brakes and how far it keeps back.
class NPCCarBehaviour : public Component {
 public:
  NPCCarType carType = NPCCarType::Car;
  float breakMax = 50, breakMin = 10;  ///< m/s²
  float breakCoefficient = 3;
  float maxAngle = 30;          ///< degrees of heading error at which the target speed falls to nothing
  float minSpeed = 5.555556f;   ///< m/s
  float rayDistance = 50;       ///< m
  float safetyDistance = 4;     ///< m
  float safetyDistanceAdd = 1;  ///< m within which a blocked car may stop; drawn when it wakes
  float changeLanePer = 0.1f;
  float changeLaneCoefficient = 3;
  float changeLaneWaitTime = 1, changeLaneCD = 0;  ///< s
  float highWaySpeed = 0, citySpeed = 0;           ///< m/s
  CarPathType currentCarPathType = CarPathType::City;
  Ref<EmergencyCollider> emergencyCollider;
  Ref<NPCCarControllerArea> controllerArea;
  NPCHinderManager hinderManager;

  void Init(CarPathType carPathType);
  void ReflashSpeed(CarPathType carPathType);
  bool HinderNeedStop() const;
  float CurrentSafetyDistance() const;
  NpcLaneChangeSide ChangeSide() const;
  void LaneChangeTwoWay(bool leftFirst);

  void Awake() override;
  void Update() override;

 private:
  void HighWayLaneChangeCheck();
  float DrawHighWaySpeed(CarPathType carPathType) const;
  /// The car's controller, looked up again only once it is gone: every frame asks for it.
  CarAIController* Car() const;

  mutable Ref<CarAIController> controller;
};

/// Drives a traffic car along its lane: looks ahead with three rays, brakes for what it sees, steers for its next
/// point, goes physical only near the player's car, and leaves when stuck, overturned or out of road.
class CarAIController : public ListedBehaviour<CarAIController>, public CollisionListener {
 public:
  enum class NextDirection { Middle, Left, Right };

  Ref<Rigidbody> rigbody;
  Ref<BoxCollider> bc;
  Ref<MovePath> movePath;
  Ref<CarMove> carMove;
  Ref<CarWheels> carWheels;
  float currentMaxSpeed = 0;  ///< m/s
  float curMoveSpeed = 0;     ///< m/s, commanded
  float moveSpeed = 0;        ///< m/s, wanted this step
  float speedIncrease = 2;    ///< m/s²
  float speedDecrease = 2, distanceToCar = 10, distanceToSemaphore = 10;
  float maxAngleToMoveBreak = 8;
  float angleBetweenPoint = 0;  ///< degrees
  bool isACar = true, isABike = false;
  bool tempStop = false, mustStop = false, insideSemaphore = false;
  bool hasTrailer = false;
  Ref<ParentOfTrailer> trailer;
  Ref<NpcCarLightingController> lightingController;
  Ref<NPCLicensePlate> npcLicensePlate;
  std::vector<Ref<BoxCollider>> boxColliders;
  Ref<GameObject> fwdVector, LVector, RVector;
  Ref<CarAIHornManager> hornManager;
  float stopTime = 0, upTurnTimer = 0;  ///< s
  NextDirection nextDirection = NextDirection::Middle;
  bool isAIBreak = false;
  float breakShowCD = 0, lastMoveSpeed = -1;
  bool isLaneChange = false, laneChangeLeft = false;
  float checkCD = 0;
  bool showInfo = false;
  Ref<NPCCarBehaviour> npcCarBehaviour;

  void Init();
  void Despawn();
  bool isBreak() const;
  /// Cars keep their lane: a request changes nothing.
  void LaneChange(bool /*isLeft*/) {}

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  /// A knock from the player's car makes it hoot and put its hazard lights on.
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void Probe();
  void EndOfPath();
  void PhysicsLevelOfDetail();
  void GetPath();
  void Drive();
  void CheckOverturn();
  void CheckStuck();
  void UpdateIndicator();
  void UpdateBrakeState();
  float farStopTime = 0;  ///< s that a car far from the player has stood without a red light
  float knockedTime = 0;
  int probeCount = 0;  ///< s left in which a knock from the player moves it as it will
};

/// A stretch of road where traffic keeps to a speed limit.
class NPCCarControllerArea : public Component, public TriggerListener {
 public:
  float moveSpeed = 50;  ///< km/h
  bool canLaneChange = true;

  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// A traffic car's horn.
class CarAIHornManager : public Component {
 public:
  void Play();
};

/// The signed angle in degrees from `from` to `to` about `axis`.
float AngleSigned(Vec3 from, Vec3 to, Vec3 axis);

/// The driver's rules as plain arithmetic.
namespace driving_rules {
/// The target speed for a heading error, before the floors and limits.
float TargetSpeed(float maxSpeed, float angle, float maxAngle);
/// The commanded speed after one step of braking toward an obstacle.
float Brake(float speed, float hitDistance, const NPCCarBehaviour& behaviour, float step);
}  // namespace driving_rules

}  // namespace carbox
