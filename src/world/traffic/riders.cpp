/*
 * Places riders along a lane and drives each one every frame. Both spawn methods go through Place,
 * which gives the new rider a MovePath cursor and a controller. In Update the controller first
 * steers and moves along the cursor, then eases curMoveSpeed towards its goal, and on every other
 * frame looks ahead. Look only sets tempStop and moveSpeed, so what it sees takes effect through
 * the easing in later frames. A rider whose cursor cannot advance is reported to its lane's spawn
 * point and destroyed.
 */
#include "world/traffic/riders.h"

#include "engine/animation/clip_player.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/car_dressing.h"
#include "world/traffic/move_path.h"
#include "world/traffic/semaphore.h"
#include "world/traffic/traffic_tags.h"

namespace carbox {
namespace {

constexpr float kView = 20;  // m

}  // namespace

// ---- BcycleGyroPath

void BcycleGyroPath::Start() {
  // This applies to the two layers as a whole, so one path with the flag set affects the riders of
  // the other paths too.
  if (_ignorePeople) Physics::IgnoreLayerCollision(traffic::kRiderLayer, traffic::kPeopleLayer);
}

void BcycleGyroPath::InitializeBcycleGyro(BcycleGyroController& controller) const {
  // Spreads the riders' speeds by 15 % either way: a path speed of 8 gives 6.8 to 9.2 m/s.
  controller.moveSpeed = moveSpeed + Random::Global().Range(-0.15f * moveSpeed, 0.15f * moveSpeed);
  controller.increaseSpeed = increaseSpeed;
  controller.decreaseSpeed = decreaseSpeed;
  controller.speedRotation = speedRotation;
  controller._overrideDefaultAnimationMultiplier = _overrideDefaultAnimationMultiplier;
  controller._customAnimationMultiplier = _customAnimationMultiplier;
}

void BcycleGyroPath::CreateSpawnPoints() { MakeSpawnPoints(false); }

void BcycleGyroPath::Place(const Prefab& prefab, Vec3 position, int w, int startIndex, bool forward, Vec2 offset) {
  GameObject& rider = Instantiate(prefab, position, kIdentity);
  // The cursor is added before the controller because the controller's Awake looks it up. The
  // settings must be copied in before the controller's Start, which keeps moveSpeed as the
  // cruising speed.
  auto& cursor = rider.Add<MovePath>();
  auto& controller = rider.Add<BcycleGyroController>();
  InitializeBcycleGyro(controller);
  cursor.randXFinish = offset.x;
  cursor.randZFinish = offset.y;
  rider.SetParent(&Holder());
  cursor.walkPath = this;
  cursor.InitStartPosition(w, startIndex, loopPath, forward);
  cursor.SetLookPosition();
  cursor._walkPointThreshold = nextPointThreshold;
}

void BcycleGyroPath::SpawnOnePeople(int w, bool forward) {
  std::erase_if(walkingPrefabs, [](const Prefab& prefab) { return !prefab; });
  if (walkingPrefabs.empty() || w >= std::ssize(points)) return;
  Random& random = Random::Global();
  // Riders start one point in from the end they come from. With 10 points last is 9, so a forward
  // rider starts at index 1 and a backward one at index 8.
  const int last = pointLength[0] - 1;
  Place(random.Pick(walkingPrefabs), forward ? points[w][1] : points[w][last - 1], w, forward ? 1 : last - 1, forward,
        {random.Range(-randXPos, randXPos), random.Range(-randZPos, randZPos)});
}

void BcycleGyroPath::SpawnPeople() {
  std::erase_if(walkingPrefabs, [](const Prefab& prefab) { return !prefab; });
  if (walkingPrefabs.empty()) return;
  ForEachDealtPlace(walkingPrefabs, {randXPos, randZPos}, [&](const Prefab& prefab, const FillPlace& place) {
    Place(prefab, place.spot, place.w, place.startIndex, place.forward, place.offset);
  });
}

// ---- BcycleGyroController

void BcycleGyroController::Awake() {
  GameObject& rider = Object();
  anim = rider.GetInChildren<ClipPlayer>(Inactive::Include);
  rigBody = rider.Get<Rigidbody>();
  movePath = rider.Get<MovePath>();
  bc = rider.GetInChildren<BoxCollider>(Inactive::Include);
}

void BcycleGyroController::Start() {
  // Look overwrites moveSpeed, so the cruising speed is kept apart for it to return to and to take
  // halves of.
  startSpeed = moveSpeed;
  if (!movePath) movePath = Object().Get<MovePath>();
}

void BcycleGyroController::Follow() {
  MovePath& cursor = *movePath;
  GameObject& rider = Object();
  const float step = Time::Delta();
  const Vec3 position = rider.Position();
  const Vec3 target = cursor.finishPos + Vec3(cursor.randXFinish, 0, cursor.randZFinish);
  // The aim takes the rider's own height, so a target higher or lower than the rider doesn't tilt
  // it.
  Vec3 aim{target.x, position.y, target.z};
  const float distance = Length(Flat(target - position));
  const bool inside = cursor.loop || (cursor.targetPoint > 0 && cursor.targetPoint < cursor.targetPointsTotal);
  // Close to a target that isn't an end of the lane, the rider already turns towards the point
  // after it, which rounds the corner.
  if (distance < 2 && inside)
    if (const auto after = cursor.PointAfterTarget()) aim = {after->x, position.y, after->z};
  const Vec3 toward = aim - position;
  // A direction of almost zero length gives no usable rotation, so the rider keeps the one it has.
  if (SqrLength(toward) > 1e-6f) {
    const Quat blended = Slerp(rider.Rotation(), LookRotation(toward), step * speedRotation);
    // Only y and w come from the blend, so the turn is about the vertical axis while x and z stay
    // as they were. Mixing parts of two quaternions breaks the unit length, hence the normalize
    // below.
    Quat upright = rider.Rotation();
    upright.y = blended.y;
    upright.w = blended.w;
    rider.SetRotation(glm::normalize(upright));
  }
  if (distance > cursor._walkPointThreshold) {
    // When no time has passed, for example in a pause, neither velocity nor position is touched.
    if (step <= 0) return;
    const Vec3 velocity = rigBody ? rigBody->Velocity() : kZero;
    const Vec3 offset = cursor.finishPos - position;
    const Vec3 heading = Normalized(Vec3(offset.x, velocity.y, offset.z));
    // A dynamic body is moved through its velocity, so that physics still handles contacts, and it
    // keeps its vertical speed for gravity. With an offset of (3, 0, 4), no vertical speed and 8
    // m/s, x gets 4.8 and z 6.4. A kinematic or missing body is moved by position instead, scaled
    // by the frame time.
    if (rigBody && !rigBody->IsKinematic()) {
      rigBody->SetVelocity({heading.x * curMoveSpeed, velocity.y, heading.z * curMoveSpeed});
    } else {
      rider.SetPosition(position + Vec3(heading.x, 0, heading.z) * (curMoveSpeed * step));
    }
    return;
  }
  // Past this line the lane is finished. The spawn point is told first, because the cursor belongs
  // to the rider that is destroyed last.
  if (cursor.Advance()) return;
  if (cursor.walkPath && cursor.walkPath->SpawnPoints) {
    auto& points = *cursor.walkPath->SpawnPoints;
    if (cursor.w < std::ssize(points) && points[cursor.w]) points[cursor.w]->AddToSpawnQuery({});
  }
  Destroy(rider);
}

void BcycleGyroController::Look() {
  GameObject& rider = Object();
  // The rider's own body is excepted, or the ray could hit the rider itself.
  const auto hit = Physics::Raycast(fwdVector, rider.Forward(), kView, {.except = rigBody.Get()});
  if (!hit) {
    tempStop = false;
    moveSpeed = startSpeed;
    return;
  }
  const float d = Distance(fwdVector, hit->point);
  GameObject* tagged = traffic::Tagged(hit->Object());
  const std::string tag = tagged ? tagged->Tag() : std::string();
  const bool kinematic = rigBody && rigBody->IsKinematic();
  if (tag == traffic::kCarTag) {
    GameObject* car = tagged;
    // The hit may belong to a vehicle with a trailer; the object from PAR() is then judged in its
    // place, since CarInView needs a CarAIController.
    if (auto* trailer = tagged->GetInChildren<ParentOfTrailer>(); trailer && trailer->PAR()) car = trailer->PAR();
    ReasonsStoppingCars::CarInView(car, d, startSpeed, curMoveSpeed, kinematic, moveSpeed, tempStop, 15);
  } else if (tag == traffic::kRiderTag) {
    if (auto* other = tagged->GetInChildren<BcycleGyroController>())
      ReasonsStoppingCars::BcycleGyroInView(other->curMoveSpeed, other->tempStop, curMoveSpeed, d, startSpeed,
                                            moveSpeed, tempStop);
  } else if (tag == traffic::kCrossingTag) {
    if (auto* crossing = tagged->Get<SemaphorePeople>())
      ReasonsStoppingCars::SemaphoreInView(*crossing, d, startSpeed, insideSemaphore, moveSpeed, tempStop, 10);
  } else if (tag == traffic::kPlayerTag) {
    ReasonsStoppingCars::PlayerInView(d, startSpeed, moveSpeed, tempStop);
  } else {
    // Anything else, or one of those without what its rule needs, is no reason to stop.
    tempStop = false;
    moveSpeed = startSpeed;
  }
}

void BcycleGyroController::Update() {
  if (!movePath || !movePath->walkPath) return;
  Follow();
  // Follow may just have destroyed the rider at the end of its lane, so nothing below may run for
  // it.
  if (!Object().IsAlive() || !IsActiveAndEnabled()) return;
  const float step = Time::Delta();
  if (tempStop) {
    // Each frame removes a share of the speed: with a step of 0.02 s and decreaseSpeed 5, 8 m/s
    // becomes 7.2. Such easing only creeps towards zero, so a remainder below 0.15 is cut to a
    // full stop.
    curMoveSpeed = Lerp(curMoveSpeed, 0.f, step * decreaseSpeed);
    if (curMoveSpeed < 0.15f) curMoveSpeed = 0;
  } else {
    curMoveSpeed = Lerp(curMoveSpeed, moveSpeed, step * increaseSpeed);
  }
  // Follow set the velocity from the speed before this frame's easing, so a braking body is
  // trimmed to the new one.
  if (rigBody && !rigBody->IsKinematic() && Length(rigBody->Velocity()) > curMoveSpeed)
    rigBody->SetVelocity(ClampLength(rigBody->Velocity(), curMoveSpeed));
  // A look ahead is a ray through the physics world: riders take turns, each looking every other frame.
  constexpr uint64_t kLookEvery = 2;
  // Adding the id splits the riders between odd and even frames: id 3 looks on frame 5, id 4 on
  // frame 6. In between, the last verdict stays in force.
  if ((Time::Frame() + Id()) % kLookEvery == 0) Look();
  const GameObject& rider = Object();
  const Vec3 at = rider.Position(), forward = rider.Forward();
  const float depth = bc ? bc->Size().z : 1;
  fwdVector = {at.x + forward.x, at.y + 0.5f, at.z + forward.z * depth};
  // The animation keeps pace with the actual speed: at 8 m/s it plays at 16 with an overriding
  // multiplier of 2, and at 9.6 without the override.
  if (anim)
    anim->speed = _overrideDefaultAnimationMultiplier ? curMoveSpeed * _customAnimationMultiplier : curMoveSpeed * 1.2f;
}

}  // namespace carbox
