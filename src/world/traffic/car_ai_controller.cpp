/*
 * Drives traffic cars along their paths and hands them back to a pool when they are stuck,
 * overturned or out of road. Rays sent out every 0.2 s sort the nearest obstacle into the hinder
 * manager, and both the speed control and the lane changes read that shared state. Each fixed step
 * then settles the kind of physics, advances the path, picks a speed and moves the body. A near
 * car is a dynamic body whose velocity is merely capped here, while a far one is kinematic and
 * moved directly. Zones act on a car by leaving a reference in its behaviour, which must be
 * cleared before the car is used again.
 */
#include "world/traffic/car_ai_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/driving/wheel_collider.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "world/proximity/player_point.h"
#include "world/traffic/car_dressing.h"
#include "world/traffic/car_move.h"
#include "world/traffic/highway_emergency.h"
#include "world/traffic/move_path.h"
#include "world/traffic/semaphore.h"
#include "world/traffic/traffic_managers.h"
#include "world/traffic/traffic_tags.h"

namespace carbox {
namespace {

constexpr float kProbePeriod = 0.2f;  // s between looks ahead
constexpr float kLookAhead = 300;     // m within which a traffic light counts as near
constexpr float kWheelsNear = 70;     // m from the player within which the wheels turn
// Less than `kWheelsNear`, so the wheels are already on when an approaching car becomes dynamic.
constexpr float kPhysicalNear = 50;   // m within which a car is a full physical body
constexpr float kFarGiveUp = 45;      // s that a car far from the player stands before it leaves
constexpr float kCrossingReach = 8;   // m across a crossing, from its middle, in which arriving cars stop

// Treats a direction and its reverse as the same line: 170 becomes -10 and -120 becomes 60.
float Fold(float angle) {
  if (angle > 90) angle -= 180;
  if (angle < -90) angle += 180;
  return angle;
}

}  // namespace

// The sine part comes from the cross product and the cosine part from the dot product. With a unit
// `axis` at right angles to both vectors their lengths cancel out, so `from` and `to` need not be
// normalised.
float AngleSigned(Vec3 from, Vec3 to, Vec3 axis) {
  return std::atan2(Dot(axis, Cross(from, to)), Dot(from, to)) * kRadToDeg;
}

namespace driving_rules {

// Falls in a straight line from full speed at 0 to nothing at `maxAngle`: 20 m/s with an angle of
// 45 and a `maxAngle` of 90 gives 10. Beyond `maxAngle` the result is negative, and `Drive` lifts
// it to `minSpeed`.
float TargetSpeed(float maxSpeed, float angle, float maxAngle) {
  return maxSpeed * (maxAngle - std::abs(Fold(angle))) / maxAngle;
}

float Brake(float speed, float hitDistance, const NPCCarBehaviour& behaviour, float step) {
  // The floor keeps the division below finite. Inside the safety distance the gap counts as 1 mm,
  // which drives the braking of a moving car towards `breakMax`.
  const float gap = std::max(0.001f, hitDistance - behaviour.CurrentSafetyDistance());
  if (speed > 0) {
    speed -= Clamp(behaviour.breakCoefficient * speed / gap, behaviour.breakMin, behaviour.breakMax) * step;
    if (speed < 0.15f) speed = 0;
  }
  // With room left the car keeps creeping at `minSpeed`, even from a standstill, so that it closes
  // up instead of stopping far behind the obstacle.
  if (gap > behaviour.safetyDistanceAdd) speed = std::max(speed, behaviour.minSpeed);
  return speed;
}

}  // namespace driving_rules

// ---- NPCHinderManager

void NPCHinderManager::Init(GameObject* hit, Vec3 point, float distance, bool& tempStop) {
  hitTransform = hit;
  hitPoint = point;
  hitDistance = distance;
  // Speed and type are reset before anything is recognised, so a hit without a known tag counts as
  // no hindrance. `nearSempahore` is left alone, because `Probe` refreshes it less often.
  hinderSpeed = 0;
  hinderType = HinderType::None;
  if (!hit) return;
  lastHitTransform = hit;
  GameObject* tagged = traffic::Tagged(*hit);
  if (!tagged) return;
  const std::string& tag = tagged->Tag();
  if (tag == traffic::kCarTag) {
    hinderType = HinderType::Car;
    // Without a controller the speed stays 0 and the other car is treated as standing.
    if (const auto* other = tagged->Get<CarAIController>()) hinderSpeed = other->curMoveSpeed;
  } else if (tag == traffic::kCrossingTag) {
    if (const auto* crossing = tagged->Get<SemaphorePeople>()) {
      const float across = tagged->InverseTransformPoint(point).x;
      // Only one half of the crossing holds cars up: a hit at 3 m asks the light, while one at -3
      // m, past the middle, is ignored.
      if (across >= 0 && across < kCrossingReach) {
        ReasonsStoppingCars::SemaphoreNeedStop(*crossing, tempStop);
        if (tempStop) hinderType = HinderType::PeopleSemaphore;
      }
    }
  } else if (tag == traffic::kPlayerTag) {
    if (PlayerPoint::Instance()) {
      hinderType = HinderType::Player;
      if (const auto* body = tagged->Get<Rigidbody>()) hinderSpeed = Length(body->Velocity());
    }
  } else if (tag == traffic::kPeopleTag) {
    hinderType = HinderType::People;
  }
}

// ---- NPCCarBehaviour

void NPCCarBehaviour::Awake() { safetyDistanceAdd = Random::Global().Range(0.5f, 3.f); }

// The ranges are in km/h and the result is in m/s, so 108 would come out as 30. Vehicles other
// than cars draw from one slower range whatever the lane.
float NPCCarBehaviour::DrawHighWaySpeed(CarPathType carPathType) const {
  Random& random = Random::Global();
  if (carType != NPCCarType::Car) return random.Range(75.f, 90.f) / 3.6f;
  switch (carPathType) {
    case CarPathType::HighWayMiddle: return random.Range(100.f, 110.f) / 3.6f;
    case CarPathType::HighWayFast: return random.Range(110.f, 120.f) / 3.6f;
    default: return random.Range(90.f, 100.f) / 3.6f;
  }
}

void NPCCarBehaviour::Init(CarPathType carPathType) {
  if (const auto* info = Object().Get<NPCCarInfo>()) carType = info->npcCarType;
  highWaySpeed = DrawHighWaySpeed(carPathType);
  // In town a vehicle drives 30 km/h below its highway speed and at most 70: a draw of 95 gives
  // 65, a draw of 105 gives 70.
  citySpeed = std::min(highWaySpeed - 8.333334f, 19.444445f);
  ReflashSpeed(carPathType);
}

void NPCCarBehaviour::ReflashSpeed(CarPathType carPathType) {
  auto* car = Object().Get<CarAIController>();
  if (car && carPathType != CarPathType::Unknow) {
    if (carPathType == CarPathType::City) {
      car->currentMaxSpeed = citySpeed;
    } else {
      // A car draws anew for the lane it is on, while other vehicles keep the speed drawn in
      // `Init`.
      car->currentMaxSpeed = carType == NPCCarType::Car ? DrawHighWaySpeed(carPathType) : highWaySpeed;
    }
  }
  currentCarPathType = carPathType;
  // Cancelling first leaves one pending check, however often the path type is refreshed.
  CancelInvoke("HighWayLaneChangeCheck");
  Invoke(
      Random::Global().Range(10.f, 15.f), [this] { HighWayLaneChangeCheck(); }, "HighWayLaneChangeCheck");
}

void NPCCarBehaviour::HighWayLaneChangeCheck() {
  auto* car = Object().Get<CarAIController>();
  // The check runs 10 to 15 s after it was set, so the car may have been switched off or have left
  // the fast lane by then.
  if (!car || !car->IsActiveAndEnabled() || currentCarPathType != CarPathType::HighWayFast) return;
  if (car->isLaneChange || hinderManager.nearSempahore) return;
  // `false` asks for a change to the right, out of the fast lane.
  if (carType != NPCCarType::Car) car->LaneChange(false);
  if (Random::Global().Value() <= changeLanePer) car->LaneChange(false);
}

bool NPCCarBehaviour::HinderNeedStop() const {
  switch (hinderManager.hinderType) {
    case HinderType::None: return false;
    case HinderType::PeopleSemaphore:
    case HinderType::People:
    case HinderType::Emergency: return true;
    case HinderType::Player:
    case HinderType::Car: {
      const auto* car = Car();
      if (!car) return false;
      // A car closing in on the one ahead brakes at any distance the rays reach. At the same speed
      // or slower, it brakes only when the hit is nearer than twice the safety distance.
      if (car->curMoveSpeed > hinderManager.hinderSpeed) return true;
      const Vec3 probe = car->fwdVector ? car->fwdVector->Position() : car->Object().Position();
      return Distance(probe, hinderManager.hitPoint) < 2 * safetyDistance;
    }
  }
  return false;
}

// Cars pull up closer to a red light than to other obstacles: a safety distance of 5 m becomes 4.
float NPCCarBehaviour::CurrentSafetyDistance() const {
  return hinderManager.hinderType == HinderType::PeopleSemaphore ? safetyDistance * 0.8f : safetyDistance;
}

NpcLaneChangeSide NPCCarBehaviour::ChangeSide() const {
  return emergencyCollider ? emergencyCollider->changeSide : NpcLaneChangeSide::All;
}

void NPCCarBehaviour::LaneChangeTwoWay(bool leftFirst) {
  auto* car = Object().Get<CarAIController>();
  if (!car) return;
  // An incident zone may say which side is clear.
  if (const NpcLaneChangeSide side = ChangeSide(); side != NpcLaneChangeSide::All) {
    car->LaneChange(side == NpcLaneChangeSide::Left);
    return;
  }
  car->LaneChange(leftFirst);
  // `isLaneChange` shows whether the first attempt took hold; the other side is tried only if it
  // did not.
  if (!car->isLaneChange) car->LaneChange(!leftFirst);
}

// The controller is looked up on first use and then kept. While none is found, each call looks
// again.
CarAIController* NPCCarBehaviour::Car() const {
  if (!controller) controller = Object().Get<CarAIController>();
  return controller.Get();
}

void NPCCarBehaviour::Update() {
  auto* car = Car();
  if (!car || car->isLaneChange || hinderManager.nearSempahore) return;
  changeLaneCD -= Time::Delta();
  if (hinderManager.IsMoveHinder()) {
    if (changeLaneCD > 0) return;
    // The wait starts over even when the wish below fails, so the dice are thrown once per
    // `changeLaneWaitTime` and not on every frame.
    changeLaneCD = changeLaneWaitTime;
    // Behind anything at 10 km/h or less the wish is certain. Otherwise the chance grows with the
    // speed lost: wanting 20 m/s behind a car at 15 is 18 km/h, which adds 0.18 to
    // `changeLanePer`.
    const bool wish =
        hinderManager.hinderSpeed * 3.6f <= 10 ||
        Random::Global().Value() <= changeLanePer + (car->moveSpeed - hinderManager.hinderSpeed) * 3.6f / 100;
    if (wish) LaneChangeTwoWay(true);
  } else if (hinderManager.hinderType == HinderType::Emergency) {
    // An emergency ignores the wait and tries on every frame until a change begins.
    LaneChangeTwoWay(true);
  }
}

// ---- CarAIController

void CarAIController::Awake() {
  ListedBehaviour::Awake();
  GameObject& car = Object();
  rigbody = car.Get<Rigidbody>();
  movePath = car.Get<MovePath>();
  carMove = car.Get<CarMove>();
  carWheels = car.Get<CarWheels>();
  car.SetTag(std::string(traffic::kCarTag));
  // `Probe`, `Drive` and `UpdateBrakeState` use the behaviour without a null check, so it has to
  // exist from here on.
  npcCarBehaviour = car.GetOrAdd<NPCCarBehaviour>();
  for (BoxCollider* box : car.GetAllInChildren<BoxCollider>(Inactive::Include)) boxColliders.emplace_back(box);
  if (movePath) movePath->carAIController = this;
}

void CarAIController::Start() {
  GameObject& car = Object();
  const auto wheels = car.GetAllInChildren<WheelCollider>(Inactive::Include);
  isABike = wheels.size() < 3;
  isACar = !isABike;
  npcLicensePlate = car.GetInChildren<NPCLicensePlate>(Inactive::Include);
  // With several solid boxes the last one counts. The probes below are placed by it.
  for (const auto& box : boxColliders)
    if (box && !box->IsTrigger()) bc = box;
  const Vec3 size = bc ? bc->Size() : Vec3(1.8f, 1.4f, 4.2f);
  const Vec3 centre = bc ? bc->Center() : kZero;
  // The probes sit 0.1 m ahead of the box. With the default size that is 2.2 m in front of the
  // car's origin, with the outer two 0.9 m to either side.
  const float front = centre.z + 0.5f * size.z + 0.1f;
  fwdVector = car.AddChild("FwdVector", {0, 1, front});
  LVector = car.AddChild("LVector", {centre.x - 0.5f * size.x, 1, front});
  RVector = car.AddChild("RVector", {centre.x + 0.5f * size.x, 1, front});
  hasTrailer = false;
  hornManager = car.GetInChildren<CarAIHornManager>(Inactive::Include);
  if (!hornManager) hornManager = car.AddChild("CarHorn").Add<CarAIHornManager>();
  if (PlayerPoint::IsIn(car, 15)) Despawn();
}

void CarAIController::Init() {
  if (npcCarBehaviour && movePath && movePath->walkPath)
    npcCarBehaviour->Init(movePath->walkPath->GetPathType(movePath->w));
}

// Compares the limit with the target speed, not with the current one, so a bend or a slow zone
// ahead of any braking already makes it true. A kinematic body makes it false.
bool CarAIController::isBreak() const { return currentMaxSpeed > moveSpeed && !(rigbody && rigbody->IsKinematic()); }

void CarAIController::Despawn() {
  // A pooled car comes back as new: nothing of its last life may hold it up or slow it down.
  stopTime = upTurnTimer = farStopTime = knockedTime = 0;
  curMoveSpeed = moveSpeed = 0;
  tempStop = mustStop = insideSemaphore = false;
  isAIBreak = false;
  breakShowCD = 0;
  // Negative means that there is no earlier speed to compare with, so `UpdateBrakeState` sees no
  // slowing on the first step of the next life.
  lastMoveSpeed = -1;
  if (npcCarBehaviour) {
    // A zone clears its reference only when the car leaves its trigger. Kept through the pool, it
    // would go on limiting the car elsewhere.
    npcCarBehaviour->controllerArea = {};
    npcCarBehaviour->emergencyCollider = {};
    npcCarBehaviour->hinderManager = {};
  }
  if (rigbody && !rigbody->IsKinematic()) {
    rigbody->SetVelocity(kZero);
    rigbody->SetAngularVelocity(kZero);
  }
  if (GamePoolManager::GiveBack(GamePoolManager::CarPool(), Object()) && movePath) movePath->haveCreateNew = false;
}

void CarAIController::Update() {
  checkCD += Time::Delta();
  if (checkCD > kProbePeriod) {
    checkCD = 0;
    Probe();
  }
  // The wheels are enabled only near the player; `Drive` moves the far, kinematic cars itself.
  if (isACar && carMove && carWheels && carWheels->Enabled()) carMove->Move(curMoveSpeed, 0, 0, 0);
}

void CarAIController::Probe() {
  // Cleared on each probe and set again only by a light that demands a stop, so it also tells
  // `CheckStuck` that the car is waiting for a reason.
  tempStop = false;
  const TrafficCarManager* settings = TrafficCarManager::Instance();
  const LayerMask mask = settings ? settings->targetMask : traffic::kCarRayMask;
  NPCCarBehaviour& behaviour = *npcCarBehaviour;
  std::optional<RaycastHit> nearest;
  Vec3 nearestFrom;
  // One ray from the middle and one from each front corner, so that an obstacle overlapping just
  // one side is noticed too. The closest hit decides, and the car's own body is excluded.
  for (const auto& probe : {fwdVector, LVector, RVector}) {
    if (!probe) continue;
    const Vec3 from = probe->Position();
    const auto hit =
        Physics::Raycast(from, probe->Forward(), behaviour.rayDistance, {.layers = mask, .except = rigbody.Get()});
    if (hit && (!nearest || hit->distance < nearest->distance)) {
      nearest = hit;
      nearestFrom = from;
    }
  }
  if (nearest) {
    behaviour.hinderManager.Init(&nearest->Object(), nearest->point, nearest->distance, tempStop);
  } else {
    behaviour.hinderManager.Init(nullptr, kZero, std::numeric_limits<float>::max(), tempStop);
  }
  // The long look for a traffic light ahead only holds off lane changes: once a second is soon enough.
  constexpr int kLookAheadEvery = 5;
  // True on probes 1, 6, 11 and so on. In between, the last answer stays in force.
  if (++probeCount % kLookAheadEvery != 1 || !fwdVector) return;
  behaviour.hinderManager.nearSempahore =
      Physics::Raycast(fwdVector->Position(), fwdVector->Forward(), kLookAhead,
                       {.layers = LayerBit(traffic::kJunctionLayer), .except = rigbody.Get()})
          .has_value();
}

void CarAIController::FixedUpdate() {
  if (!movePath || !movePath->walkPath) return;
  // Comes first because `Drive` and the checks after it branch on whether the body is kinematic.
  // `GetPath` then has to precede `Drive`, which uses its target and its angle.
  PhysicsLevelOfDetail();
  GetPath();
  if (!IsActiveAndEnabled() || !movePath->walkPath) return;  // it may have left at the end of its path
  Drive();
  CheckOverturn();
  CheckStuck();
  UpdateIndicator();
  UpdateBrakeState();
}

void CarAIController::PhysicsLevelOfDetail() {
  const PlayerPoint* anchor = PlayerPoint::Instance();
  if (!anchor || !rigbody) return;
  const float distance = Distance(Object().Position(), anchor->Object().Position());
  const bool near = distance < kWheelsNear;
  if (carWheels && near != carWheels->Enabled()) {
    for (const auto& wheel : carWheels->WheelColliders)
      if (wheel) wheel->Object().SetActive(near);
    carWheels->SetEnabled(near);
  }
  const bool kinematic = distance >= kPhysicalNear;
  if (kinematic == rigbody->IsKinematic()) return;
  if (!kinematic) {
    const auto& all = All();
    // Kinematic cars within 3 m are removed before this one becomes solid, since overlapping
    // bodies would be thrown apart. Going backwards keeps the remaining indices valid if a car
    // leaves the list on the way.
    for (int i = static_cast<int>(all.size()) - 1; i >= 0; --i) {
      CarAIController* other = all[i].Get();
      if (!other || other == this || !other->IsActiveAndEnabled() || !other->rigbody) continue;
      if (other->rigbody->IsKinematic() && Distance(other->Object().Position(), Object().Position()) < 3)
        other->Despawn();
    }
    rigbody->SetKinematic(false);
    // Hands the scripted speed over to the physics body, which would otherwise start from rest.
    rigbody->SetVelocity(Normalized(Flat(movePath->finishPos - Object().Position())) * curMoveSpeed);
  } else {
    rigbody->SetKinematic(true);
  }
  if (npcLicensePlate) npcLicensePlate->Object().SetActive(!kinematic);
}

void CarAIController::GetPath() {
  MovePath& cursor = *movePath;
  // A point counts as reached within 0.18 s of travel: 1.8 m at 10 m/s, and 5 m at 30 m/s because
  // of the upper bound. A fast car would otherwise overshoot its points.
  cursor._walkPointThreshold = Clamp(curMoveSpeed * 0.18f, 0.3f, 5);
  const Vec3 position = Object().Position();
  const float distance = Length(Flat(cursor.finishPos - position));
  if (cursor.nextFinishPos == kZero || cursor.nextFinishPos == cursor.finishPos || cursor.OnLastSegment()) {
    angleBetweenPoint = 0;
  } else {
    // Measured to the point after the target, so the car slows down before it reaches the bend.
    // Without such a point the angle is 0 and costs no speed.
    angleBetweenPoint = SignedAngle(Flat(cursor.nextFinishPos - position), Flat(Object().Forward()), kUp);
  }
  if (distance > cursor._walkPointThreshold) return;
  if (!cursor.Advance()) EndOfPath();
}

void CarAIController::EndOfPath() {
  MovePath& cursor = *movePath;
  const bool mayGoOn = !PlayerPoint::Instance() || PlayerPoint::IsIn(Object(), 300);
  // Where the player could see it vanish, a car that finds no lane entry takes the road across instead.
  constexpr float kJoinReach = 30;  // m
  // The order of the terms matters: joining a lane across the road is tried only after
  // `FindNewPath` has failed and only where the player may see the car.
  const bool goesOn = mayGoOn && (cursor.FindNewPath() ||
                                  (PlayerPoint::MaySee(Object().Position()) && cursor.JoinLaneAhead(kJoinReach)));
  if (!goesOn) {
    Despawn();
    cursor.FirstPathCreateNew();
    return;
  }
  cursor.FirstPathCreateNew();
  // The new path may be of another type, which calls for another speed limit.
  if (cursor.walkPath && npcCarBehaviour) npcCarBehaviour->ReflashSpeed(cursor.walkPath->GetPathType(cursor.w));
}

void CarAIController::Drive() {
  const float step = Time::Delta();
  NPCCarBehaviour& behaviour = *npcCarBehaviour;
  moveSpeed = driving_rules::TargetSpeed(currentMaxSpeed, angleBetweenPoint, behaviour.maxAngle);
  // The limits build on each other: an incident replaces the speed for the bend, `minSpeed` is the
  // floor, and a zone's limit in km/h comes last, so it can go below that floor.
  if (behaviour.emergencyCollider) moveSpeed = behaviour.minSpeed;
  moveSpeed = std::max(moveSpeed, behaviour.minSpeed);
  if (const auto* area = behaviour.controllerArea.Get()) moveSpeed = std::min(moveSpeed, area->moveSpeed / 3.6f);

  if (behaviour.HinderNeedStop()) {
    curMoveSpeed = driving_rules::Brake(curMoveSpeed, behaviour.hinderManager.hitDistance, behaviour, step);
  } else if (curMoveSpeed < moveSpeed) {
    curMoveSpeed = std::min(moveSpeed, curMoveSpeed + speedIncrease * step);
  } else {
    // Without a hindrance the surplus fades gradually: 10 m/s too fast loses 0.2 m/s in a step of
    // 0.02 s.
    curMoveSpeed -= (curMoveSpeed - moveSpeed) * step;
  }

  GameObject& car = Object();
  const Vec3 toTarget = movePath->finishPos - car.Position();
  if (isACar && carWheels && carWheels->Enabled()) {
    const float steer = Clamp(AngleSigned(car.Forward(), toTarget, car.Up()), -50, 50);
    for (const auto& wheel : carWheels->WheelColliders)
      if (wheel && wheel->Object().LocalPosition().z > 0) wheel->steerAngle = steer;
  }
  if (!rigbody) return;
  if (!rigbody->IsKinematic()) {
    // After a knock by the player the velocity is left to the physics until the time runs out. The
    // cap below would otherwise swallow the push.
    if (knockedTime > 0) {
      knockedTime -= step;
      return;
    }
    const Vec3 velocity = rigbody->Velocity();
    // This only holds the body back. The drive itself comes from `carMove` in `Update`.
    if (Length(velocity) > curMoveSpeed) rigbody->SetVelocity(ClampLength(velocity, curMoveSpeed));
    return;
  }
  const Vec3 velocity = Normalized(toTarget) * curMoveSpeed;
  rigbody->MovePosition(car.Position() + velocity * step);
  Vec3 forward = car.Forward();
  const Vec3 difference = toTarget - forward;
  // Turns a little towards the target on each step instead of snapping round. Close to the target
  // the heading is kept, as the direction to it would swing wildly there.
  if (Length(difference) > 1) forward = Normalized(forward + Normalized(difference) * (2 * step));
  forward = Flat(forward);
  // A heading that is nearly vertical has no flat part left to look along.
  if (SqrLength(forward) > 1e-6f) rigbody->MoveRotation(LookRotation(forward));
}

void CarAIController::CheckOverturn() {
  // With the wheels off or the body kinematic, missing ground contact says nothing about lying on
  // the roof, so the count starts over.
  if (!carWheels || !carWheels->Enabled() || !rigbody || rigbody->IsKinematic()) {
    upTurnTimer = 0;
    return;
  }
  const bool grounded = std::ranges::any_of(
      carWheels->WheelColliders, [](const Ref<WheelCollider>& wheel) { return wheel && wheel->IsGrounded(); });
  upTurnTimer = grounded ? 0 : upTurnTimer + Time::Delta();
  if (upTurnTimer > 3) Despawn();
}

void CarAIController::CheckStuck() {
  if (!rigbody) return;
  // A kinematic body is moved by position, so its speed is taken from the controller.
  const float speed = rigbody->IsKinematic() ? curMoveSpeed : Length(rigbody->Velocity());
  const bool standing = speed < 1 && !tempStop;
  if (!rigbody->IsKinematic()) {
    stopTime = standing ? stopTime + Time::Delta() : 0;
    if (stopTime > 2 && !PlayerPoint::IsIn(Object(), 100)) Despawn();
    return;
  }
  // Far from the player a car is never knocked free: one that stands much longer than any red light has given up.
  farStopTime = standing ? farStopTime + Time::Delta() : 0;
  if (farStopTime > kFarGiveUp && !PlayerPoint::IsIn(Object(), 100)) Despawn();
}

void CarAIController::UpdateIndicator() {
  if (isLaneChange) {
    nextDirection = laneChangeLeft ? NextDirection::Left : NextDirection::Right;
    return;
  }
  const auto after = movePath->PointAfterTarget();
  if (!after) {
    nextDirection = NextDirection::Middle;
    return;
  }
  // Angles within 2 degrees count as straight on, which keeps the indicator from flickering on
  // slight bends.
  const float angle = Fold(SignedAngle(Flat(*after - Object().Position()), Flat(Object().Forward()), kUp));
  nextDirection = angle > 2 ? NextDirection::Left : angle < -2 ? NextDirection::Right : NextDirection::Middle;
}

void CarAIController::UpdateBrakeState() {
  const float step = Time::Delta();
  breakShowCD -= step;
  // Once on, the brake state holds until the countdown has run out, so it does not flicker.
  if (isAIBreak && breakShowCD > 0) return;
  const bool needStop = npcCarBehaviour->HinderNeedStop();
  // The first test means slowing by more than 3 m/s each second, or 0.06 m/s in a step of 0.02 s.
  // The second covers waiting behind something that stands.
  isAIBreak = (lastMoveSpeed >= 0 && lastMoveSpeed - curMoveSpeed > 3 * step) ||
              (needStop && npcCarBehaviour->hinderManager.hinderSpeed < 1);
  lastMoveSpeed = curMoveSpeed;
  if (isBreak()) breakShowCD = 1;
}

void CarAIController::OnCollisionEnter(const Collision& collision) {
  if (!traffic::HasTag(traffic::Tagged(collision.Other()), traffic::kPlayerTag)) return;
  constexpr float kKnockSeconds = 3;
  knockedTime = kKnockSeconds;
  if (hornManager) hornManager->Play();
  if (lightingController) lightingController->SetEmergency();
}

// ---- Zones and horn

void NPCCarControllerArea::OnTriggerStay(Collider& other) {
  GameObject* tagged = traffic::Tagged(other.Object());
  if (!traffic::HasTag(tagged, traffic::kCarTag)) return;
  // Set again for as long as the car is inside, so where zones overlap the last one to report
  // applies.
  if (auto* behaviour = tagged->Get<NPCCarBehaviour>()) behaviour->controllerArea = this;
}

void NPCCarControllerArea::OnTriggerExit(Collider& other) {
  GameObject* tagged = traffic::Tagged(other.Object());
  if (!traffic::HasTag(tagged, traffic::kCarTag)) return;
  // Clears only its own reference: a car that leaves one zone while inside another keeps the
  // other's limit.
  if (auto* behaviour = tagged->Get<NPCCarBehaviour>(); behaviour && behaviour->controllerArea.Get() == this)
    behaviour->controllerArea = {};
}

void CarAIHornManager::Play() {
  auto* source = Object().Get<AudioSource>();
  // The source and its clip are made on the first call and reused afterwards.
  if (!source) {
    source = &Object().Add<AudioSource>();
    source->spatial = true;
    // Two detuned notes, as a car horn sounds.
    source->clip = AudioClip::Synthesize(0.45f, [](float t) {
      // Fades in over 25 ms and out over 50 ms, so the tone does not click at its ends.
      const float envelope = std::min(1.f, t * 40) * std::min(1.f, (0.45f - t) * 20);
      const auto square = [&](float hz) { return std::sin(2 * kPi * hz * t) > 0 ? 1.f : -1.f; };
      return 0.22f * envelope * (square(415) + square(494)) / 2;
    });
  }
  if (source->IsPlaying()) return;
  // The horn is heard in 40% of the calls. A silent one plays as well, so it too blocks further
  // throws until the clip has ended.
  source->volume = Random::Global().Chance(0.4f) ? 1.f : 0.f;
  source->Play();
}

}  // namespace carbox
