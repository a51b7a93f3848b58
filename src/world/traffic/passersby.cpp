/*
 * Puts pedestrians on walk paths and moves them along their lanes. PeopleWalkPath copies the
 * manager's settings to itself, and Place passes them on to each person it takes from the pool or
 * creates. A person then works in three steps that share its fields: Look finds what is ahead,
 * Update turns that into an animation state and a smoothed speed, and FixedUpdate turns and moves
 * the body towards the MovePath target. At the end of a lane that does not loop, the person has a
 * replacement queued where there is a spawn point and is given back to the pool.
 */
#include "world/traffic/passersby.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/core/object_pool.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "world/proximity/player_point.h"
#include "world/traffic/move_path.h"
#include "world/traffic/semaphore.h"
#include "world/traffic/traffic_managers.h"
#include "world/traffic/traffic_tags.h"

namespace carbox {
namespace {

constexpr float kCrossingView = 25;  // m
constexpr float kCarView = 10;       // m

}  // namespace

const char* StateName(AnimationState state) {
  switch (state) {
    case AnimationState::idle1: return "idle1";
    case AnimationState::walk: return "walk";
    case AnimationState::run: return "run";
  }
  return "idle1";
}

// ---- PeopleWalkPath

void PeopleWalkPath::StartInit() {
  // Without a manager the path keeps its own values. People get theirs when they are placed, so a
  // later change in the manager does not reach those already walking.
  const TrafficPeopleManager* settings = TrafficPeopleManager::Instance();
  if (!settings) return;
  Density = settings->density;
  _minimalObjectLength = settings->minimalObjectLength;
  animationState = settings->animationState;
  randXPos = settings->randXPos;
  randZPos = settings->randZPos;
  _ignorePeople = settings->ignorePeople;
  _overrideDefaultAnimationMultiplier = settings->overrideDefaultAnimationMultiplier;
  _customWalkAnimationMultiplier = settings->customWalkAnimationMultiplier;
  _customRunAnimationMultiplier = settings->customRunAnimationMultiplier;
  walkSpeed = settings->walkSpeed;
  runSpeed = settings->runSpeed;
  viewAngle = settings->viewAngle;
  viewRadius = settings->viewRadius;
  distToPeople = settings->distToPeople;
  targetMask = settings->targetMask;
}

void PeopleWalkPath::Start() {
  // This covers the whole people layer, so people of other paths stop colliding with each other
  // too.
  if (_ignorePeople) Physics::IgnoreLayerCollision(traffic::kPeopleLayer, traffic::kPeopleLayer);
}

void PeopleWalkPath::InitializePassersby(Passersby& person) const {
  person.animationState = animationState;
  person.walkSpeed = walkSpeed;
  person.runSpeed = runSpeed;
  person.speedRotation = speedRotation;
  person.viewAngle = viewAngle;
  person.viewRadius = viewRadius;
  person.targetMask = targetMask;
  person.obstacleMask = obstacleMask;
  person.distToPeople = distToPeople;
  person._overrideDefaultAnimationMultiplier = _overrideDefaultAnimationMultiplier;
  person._customWalkAnimationMultiplier = _customWalkAnimationMultiplier;
  person._customRunAnimationMultiplier = _customRunAnimationMultiplier;
}

void PeopleWalkPath::CreateSpawnPoints() { MakeSpawnPoints(false); }

Passersby* PeopleWalkPath::Place(const Prefab& prefab, Vec3 position, int w, int startIndex, bool forward,
                                 Vec2 offset) {
  const TrafficPeopleManager* settings = TrafficPeopleManager::Instance();
  // The limit counts active people on all paths together; 0 or less means no limit.
  if (settings && settings->maxPeople > 0 && CountActive(Passersby::All()) >= settings->maxPeople) return nullptr;
  ObjectPool* pool = GamePoolManager::PeoplePool();
  GameObject& object = pool ? pool->Spawn(prefab, position, kIdentity) : Instantiate(prefab, position, kIdentity);
  Passersby* person = object.Get<Passersby>();
  MovePath* cursor = object.Get<MovePath>();
  if (!person) {
    // MovePath is added first, because Passersby looks it up in Awake.
    cursor = &object.Add<MovePath>();
    person = &object.Add<Passersby>();
  }
  cursor->randXFinish = offset.x;
  cursor->randZFinish = offset.y;
  InitializePassersby(*person);
  object.SetParent(&Holder());
  // InitStartPosition needs walkPath to find the target, and SetLookPosition needs the target.
  cursor->walkPath = this;
  cursor->InitStartPosition(w, startIndex, loopPath, forward);
  cursor->SetLookPosition();
  cursor->_walkPointThreshold = nextPointThreshold;
  return person;
}

void PeopleWalkPath::SpawnOnePeople(int w, bool forward) {
  const TrafficPeopleManager* settings = TrafficPeopleManager::Instance();
  if (!settings || settings->peoplePrefabs.empty() || w >= std::ssize(points)) return;
  walkingPrefabs = settings->peoplePrefabs;
  Random& random = Random::Global();
  const int last = pointLength[0] - 1;
  const Vec2 offset{random.Range(-randXPos, randXPos), random.Range(-randZPos, randZPos)};
  // With 6 points `last` is 5: forwards the person starts at point 1 and heads for 2, backwards it
  // starts at 4 and heads for 3.
  Place(random.Pick(walkingPrefabs), forward ? points[w][1] : points[w][last - 1], w, forward ? 1 : last - 1, forward,
        offset);
}

void PeopleWalkPath::SpawnPeopleWhere(const std::function<bool(Vec3)>& allowed) {
  const TrafficPeopleManager* settings = TrafficPeopleManager::Instance();
  if (!settings || settings->peoplePrefabs.empty()) return;
  walkingPrefabs = settings->peoplePrefabs;
  ForEachDealtPlace(
      walkingPrefabs, {randXPos, randZPos},
      [&](const Prefab& prefab, const FillPlace& place) {
        Place(prefab, place.spot, place.w, place.startIndex, place.forward, place.offset);
      },
      allowed);
}

// ---- Passersby

void Passersby::Awake() {
  ListedBehaviour::Awake();
  GameObject& object = Object();
  object.SetTag(std::string(traffic::kPeopleTag));
  rigBody = object.Get<Rigidbody>();
  animator = object.GetInChildren<ClipPlayer>(Inactive::Include);
  movePath = object.Get<MovePath>();
  coll = object.GetInChildren<Collider>(Inactive::Include);
}

void Passersby::Start() {
  // Update overwrites the speeds while the person follows someone, so its own are kept here to go
  // back to. lastState does the same for the state to take up after a stop.
  startWalkSpeed = walkSpeed;
  startRunSpeed = runSpeed;
  lastState = animationState;
  if (animator) animator->CrossFade(StateName(animationState), 0.1f, 0, Random::Global().Value());
}

void Passersby::AddOffset(Vec3 offset) {
  // The shift lasts until the next point, when Aim sets finishPos afresh.
  if (movePath) movePath->finishPos += offset;
}

Routine Passersby::StartMove() {
  co_await Seconds(1.2f);
  animationState = lastState;
  tempStop = false;
}

void Passersby::Despawn() {
  // The object may be used again, so nothing of this walk's stops and speed may carry over.
  timeToWalk = true;
  insideSemaphore = redSemaphore = tempStop = false;
  curMoveSpeed = 0;
  GamePoolManager::GiveBack(GamePoolManager::PeoplePool(), Object());
}

void Passersby::Look() {
  nearPassersby = {};
  nearSemaphore = nearCar = nearPlayer = {};
  GameObject& self = Object();
  const Vec3 position = self.Position(), forward = self.Forward();
  float bestPeople = kInfinity, bestCrossing = kInfinity, bestCar = kInfinity, bestPlayer = kInfinity;
  for (Collider* collider : Physics::OverlapSphere(position, viewRadius, {.layers = targetMask})) {
    GameObject* tagged = traffic::Tagged(collider->Object());
    if (!tagged || tagged == &self) continue;
    const Vec3 offset = tagged->Position() - position;
    // Only what lies less than 90 degrees to either side of the heading counts.
    if (Dot(offset, forward) <= 0 || SqrLength(offset) < 1e-6f) continue;
    const float distance = Length(offset);
    const std::string& tag = tagged->Tag();
    if (tag == traffic::kPeopleTag) {
      auto* other = tagged->Get<Passersby>();
      // People are children of their path's holder, so the same parent and lane mean someone
      // walking the same line.
      if (!other || !other->movePath || !movePath || tagged->Parent() != self.Parent() ||
          other->movePath->w != movePath->w)
        continue;
      if (distance < bestPeople) bestPeople = distance, nearPassersby = other;
    } else if (tag == traffic::kCrossingTag) {
      if (distance < bestCrossing) bestCrossing = distance, nearSemaphore = tagged;
    } else if (tag == traffic::kCarTag) {
      if (distance < bestCar) bestCar = distance, nearCar = tagged;
    } else if (tag == traffic::kPlayerTag) {
      if (distance < bestPlayer) bestPlayer = distance, nearPlayer = tagged;
    }
  }
  // With nothing ahead the person resumes, unless it is on a red crossing, where Update makes it
  // run.
  if (!nearPassersby && !nearSemaphore && !nearCar && !nearPlayer && !(insideSemaphore && redSemaphore))
    animationState = lastState;
}

void Passersby::Update() {
  const Vec3 position = Object().Position();
  // The person ahead.
  if (Passersby* ahead = nearPassersby.Get()) {
    if (Distance(ahead->Object().Position(), position) < distToPeople) {
      // Behind someone standing the person stops; behind someone moving it takes over their
      // speeds, so as not to walk into them.
      if (ahead->animationState == AnimationState::idle1) {
        timeToWalk = false;
        Stand();
      } else {
        walkSpeed = ahead->walkSpeed;
        runSpeed = ahead->runSpeed;
      }
    }
    // timeToWalk is a latch: false after a stop behind someone, true once the restart is queued,
    // so StartMove is not started anew each frame.
    if (animationState == AnimationState::idle1 && ahead->animationState != AnimationState::idle1 && !timeToWalk) {
      StartRoutine(StartMove());
      timeToWalk = true;
    }
  } else {
    walkSpeed = startWalkSpeed;
    runSpeed = startRunSpeed;
  }
  // A crossing ahead.
  if (GameObject* crossing = nearSemaphore.Get();
      crossing && Distance(crossing->Position(), position) < kCrossingView) {
    if (const auto* zebra = crossing->Get<SemaphorePeople>()) {
      if (!zebra->peopleCan) {
        // Red stops only those who have not yet stepped onto the crossing.
        if (!insideSemaphore) Stand();
      } else {
        animationState = lastState;
      }
    }
  }
  // Cars and the player's car ahead.
  for (GameObject* car : {nearCar.Get(), nearPlayer.Get()}) {
    if (!car) continue;
    if (Distance(car->Position(), position) < kCarView) {
      Stand();
    } else {
      animationState = lastState;
    }
  }
  const float step = Time::Delta();
  switch (animationState) {
    case AnimationState::run:
      moveSpeed = runSpeed;
      if (animator)
        animator->speed =
            _overrideDefaultAnimationMultiplier ? curMoveSpeed * _customRunAnimationMultiplier : curMoveSpeed / 3;
      break;
    case AnimationState::walk:
      moveSpeed = walkSpeed;
      if (animator)
        animator->speed =
            _overrideDefaultAnimationMultiplier ? curMoveSpeed * _customWalkAnimationMultiplier : curMoveSpeed * 1.2f;
      break;
    case AnimationState::idle1:
      moveSpeed = 0;
      // The smoothing below only comes close to zero, so the last of the speed is cut off here.
      if (curMoveSpeed < 0.15f) curMoveSpeed = 0;
      if (animator) animator->speed = 1;
      break;
  }
  // Taken before the next line can change the state. The switch has run by then too, so the
  // running speed takes effect from the next frame.
  tempStop = animationState == AnimationState::idle1;
  if (insideSemaphore && redSemaphore) animationState = AnimationState::run;
  if (animator) {
    // While the person slows down its current clip goes on; standing is shown only below a speed
    // of 0.3.
    if (!tempStop) {
      animator->Play(StateName(animationState));
    } else if (curMoveSpeed < 0.3f) {
      animator->Play("idle1");
      animator->speed = 1;
    }
  }
  // A step of 0.02 s closes 9 percent of the gap: from 0 towards 1 the speed becomes 0.09, then
  // about 0.17.
  curMoveSpeed = Lerp(curMoveSpeed, moveSpeed, 4.5f * step);
  // A look around costs a query of the physics world: people take turns, each looking every third frame.
  constexpr uint64_t kLookEvery = 3;
  // The id shifts the turn: id 7 looks in frames 2, 5 and 8. Between looks the near references
  // stay as they were.
  if ((Time::Frame() + Id()) % kLookEvery == 0) Look();
}

void Passersby::FixedUpdate() {
  MovePath* cursor = movePath.Get();
  if (!cursor || !cursor->walkPath) return;
  GameObject& self = Object();
  const float step = Time::Delta();
  const Vec3 position = self.Position();
  // The offset given at placing keeps people on one lane from walking in single file.
  Vec3 target = cursor->finishPos + Vec3(cursor->randXFinish, 0, cursor->randZFinish);
  target.y = position.y;
  const float distance = Length(Flat(target - position));
  const float lookAhead = animationState == AnimationState::run ? 0.5f : 0.2f;
  // Close to its point the person already turns to the next one and so rounds the corner.
  // `distance` still belongs to the old target and decides on arrival below.
  if (distance < lookAhead)
    if (const auto after = cursor->PointAfterTarget()) target = Vec3(after->x, position.y, after->z);
  Vec3 aim = Flat(target - position);
  if (rigBody) {
    // The body is dynamic only near the player; further off it is kinematic and just follows the
    // path.
    const bool near = PlayerPoint::IsIn(self, 15);
    if (rigBody->IsKinematic() == near) rigBody->SetKinematic(!near);
  }
  Quat rotation = self.Rotation();
  if (SqrLength(aim) > 1e-6f) {
    const Quat wanted = LookRotation(aim);
    const float most = speedRotation * step * kRadToDeg;
    // speedRotation is in radians per second: 2 with a step of 0.02 s allows about 2.3 degrees. A
    // smaller gap is closed at once, which also keeps a zero angle out of the division.
    const float between = Angle(rotation, wanted);
    rotation = between <= most ? wanted : Slerp(rotation, wanted, most / between);
  }
  Vec3 next = position;
  // The person moves where it faces, not straight at the target, so a turn becomes a curve.
  if (distance > cursor->_walkPointThreshold) next += rotation * kForward * (curMoveSpeed * step);
  if (rigBody && rigBody->IsKinematic()) {
    rigBody->MovePosition(next);
    rigBody->MoveRotation(rotation);
  } else {
    self.SetPose(next, rotation);
  }
  if (distance > cursor->_walkPointThreshold) return;
  if (cursor->Advance()) return;
  // The replacement is queued before Despawn, while the cursor still holds this lane.
  if (cursor->walkPath && cursor->walkPath->SpawnPoints) {
    auto& points = *cursor->walkPath->SpawnPoints;
    if (cursor->w < std::ssize(points) && points[cursor->w]) points[cursor->w]->AddToSpawnQuery({});
  }
  Despawn();
}

}  // namespace carbox
