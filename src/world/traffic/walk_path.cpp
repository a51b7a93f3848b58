/*
 * Turns the control points of a street or walkway into parallel lanes and puts traffic on them.
 * `DrawCurved` bakes the lanes, and the rest reads `points`, `_forward` and `pointLength`, so it
 * has to run first. Filling goes lane by lane: `FillLane` measures a lane into the shared
 * `_distances`, from which places along it are found, checked against crossings and handed to a
 * callback or to `Place`. Open paths also get a spawn point at the start of each lane, which lets
 * queued traffic in one by one.
 */
#include "world/traffic/walk_path.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object_pool.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "world/proximity/player_point.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/move_path.h"
#include "world/traffic/path_helpers.h"
#include "world/traffic/semaphore.h"
#include "world/traffic/traffic_managers.h"
#include "world/traffic/traffic_tags.h"

namespace carbox {

namespace lanes {

// Lanes are numbered outwards from the middle, odd ones on one side and even ones on the other, so
// five lanes lie across the road as 3, 1, 0, 2, 4. The hug modes therefore give each side one
// direction, while the weave modes alternate: `WeaveLeft` sends 3, 0 and 4 forward, and 1 and 2
// back.
std::vector<bool> Directions(EnumDir direction, int count) {
  std::vector<bool> forward(std::max(count, 1));
  for (int i = 0; i < std::ssize(forward); ++i) {
    switch (direction) {
      case EnumDir::Forward: forward[i] = true; break;
      case EnumDir::Backward: forward[i] = false; break;
      case EnumDir::HugLeft: forward[i] = i % 2 == 0; break;
      case EnumDir::HugRight: forward[i] = i % 2 == 1; break;
      case EnumDir::WeaveLeft: forward[i] = i % 4 == 0 || i % 4 == 3; break;
      case EnumDir::WeaveRight: forward[i] = i % 4 == 1 || i % 4 == 2; break;
    }
  }
  return forward;
}

std::vector<std::vector<Vec3>> Bake(const std::vector<Vec3>& control, int count, float spacing, float middle,
                                    bool loop) {
  count = std::max(count, 1);
  spacing = std::max(spacing, 0.6f);
  const int n = static_cast<int>(control.size());
  if (n < 2) return {};
  // Each lane has one extra point at either end, so control point k sits at index k + 1 and the
  // real points run from 1 to n.
  std::vector<std::vector<Vec3>> lanes(count, std::vector<Vec3>(n + 2));
  for (int k = 0; k < n; ++k) {
    // The sideways direction is square to the line between both neighbours, which halves the turn
    // at a bend. An open end has one neighbour and uses itself as the other, while a loop wraps
    // round.
    const Vec3 previous = k > 0 ? control[k - 1] : loop ? control[n - 1] : control[0];
    const Vec3 next = k < n - 1 ? control[k + 1] : loop ? control[0] : control[n - 1];
    const Vec3 back = previous - next;
    const Vec3 side = Normalized(Vec3(back.z, 0, -back.x));  // a quarter turn to the right, about +Y
    // With an even count no lane runs on the control line. For four lanes, spacing 4 and middle 1,
    // lane 0 lies at 2 + 1 = 3, lane 1 at 2 - 4 - 1 = -3, lane 2 at 7 and lane 3 at -7, so
    // `middle` widens the gap between the two halves on both sides.
    const Vec3 first = count % 2 == 1 ? control[k] : control[k] + side * (spacing / 2);
    for (int w = 0; w < count; ++w) {
      const float steps = std::floor((w + 1) / 2.f) * (w % 2 == 0 ? 1.f : -1.f);
      lanes[w][k + 1] = first + side * (spacing * steps + (steps < 0 ? -middle : middle));
    }
  }
  // The ends are doubled in place: index 0 equals 1, and n + 1 equals n. Code that needs a
  // direction at an end has to look one point further.
  for (auto& lane : lanes) {
    lane[0] = lane[1];
    lane[n + 1] = lane[n];
  }
  // Every lane point takes the height of lane 0's.
  for (int k = 0; k < n + 2; ++k)
    for (auto& lane : lanes) lane[k].y = lanes[0][k].y;
  return lanes;
}

// `GetPathType` passes the number of points in all lanes together. A baked lane has at least four,
// so on a baked highway the lane alone decides: 0 and 1 are fast, 2 and 3 middle, the rest slow.
CarPathType ClassOf(bool highway, int lane, int gridPoints) {
  if (!highway) return CarPathType::City;
  if (gridPoints < 2) return CarPathType::HighWaySlow;
  if (lane <= 1 || gridPoints == 2) return CarPathType::HighWayFast;
  if (lane <= 3) return CarPathType::HighWayMiddle;
  return CarPathType::HighWaySlow;
}

// A lane 520 long with density 0.2, minimal length 5 and share 0.2 gives 520 × 0.2 / 5 × 0.2 =
// 4.16, so 4 places.
int FillCount(float length, float density, float minimal, float share) {
  if (minimal <= 0) return 0;
  return std::max(0, static_cast<int>(std::floor(length * density / minimal * share)));
}

// The templates are dealt in turn from a shuffled order, so their numbers differ by one at most: 3
// templates over 7 places come out 3, 2 and 2 times. The first shuffle decides who gets the extra
// one, the second hides the repeating order.
std::vector<int> DealEvenly(int templates, int count, Random& random) {
  std::vector<int> order(std::max(templates, 0)), dealt;
  for (int i = 0; i < templates; ++i) order[i] = i;
  const auto shuffle = [&](std::vector<int>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[random.Range(0, i + 1)]);
  };
  shuffle(order);
  for (int i = 0; i < count && templates > 0; ++i) dealt.push_back(order[i % templates]);
  shuffle(dealt);
  return dealt;
}

}  // namespace lanes

// ---- WalkPath

void WalkPath::PathStartInit() {
  // Spawn points are set from the baked lanes, so baking comes first. A loop has no end at which
  // traffic could enter.
  DrawCurved(false);
  if (!loopPath) CreateSpawnPoints();
}

void WalkPath::DrawCurved(bool) {
  numberOfWays = std::max(numberOfWays, 1);
  lineSpacing = std::max(lineSpacing, 0.6f);
  _forward = lanes::Directions(direction, numberOfWays);
  std::vector<Vec3> control;
  // The scene objects win over the stored `pathPoint` list whenever there are any, and entries
  // whose object is gone are skipped.
  if (!pathPointTransform.empty()) {
    for (const auto& point : pathPointTransform)
      if (point) control.push_back(point->Position());
  } else {
    control = pathPoint;
  }
  // Too few control points leave the lanes that were baked before in place.
  if (control.size() < 2) return;
  points = lanes::Bake(control, numberOfWays, lineSpacing, middleSpacing, loopPath);
  pointLength = {static_cast<int>(control.size()) + 2, static_cast<int>(control.size()) + 2};
}

CarPathType WalkPath::GetPathType(int wID) const {
  const int grid = points.empty() ? 0 : static_cast<int>(points.size() * points[0].size());
  return lanes::ClassOf(isHighWay, wID, grid);
}

// `pointArray` has to be the lane that `FillLane` measured last, since `_distances` belongs to
// that one. With distances 0, 10 and 30, a distance of 16 stops at i = 2 and gives t = (16 - 10) /
// 20 = 0.3 between the second and third points. Distances beyond the end wrap round to the start.
Vec3 WalkPath::GetRoutePosition(const std::vector<Vec3>& pointArray, float distance, int pointCount, bool) const {
  if (pointArray.empty() || _distances.empty()) return kZero;
  const float total = _distances.back();
  if (total <= 0) return pointArray[0];
  distance = Repeat(distance, total);
  if (distance >= total) distance = 0;
  const int count = std::min<int>(pointCount, static_cast<int>(_distances.size()));
  int i = 0;
  while (i < count - 1 && _distances[i] < distance) ++i;
  if (i == 0) return pointArray[0];
  const float span = _distances[i] - _distances[i - 1];
  const float t = span > 0 ? (distance - _distances[i - 1]) / span : 0;
  return LerpUnclamped(pointArray[(i - 1 + count) % count], pointArray[i], t);
}

// Uses the same search as `GetRoutePosition`, so both agree on the segment: the result is the
// index in the lane of the first point at or beyond `distance`, or 0 at the very start.
int WalkPath::GetRoutePoint(float distance, int, int pointCount, bool, bool) const {
  if (_distances.empty()) return 0;
  const float total = _distances.back();
  if (total > 0) distance = Repeat(distance, total);
  if (distance >= total) distance = 0;
  const int count = std::min<int>(pointCount, static_cast<int>(_distances.size()));
  int i = 0;
  while (i < count - 1 && _distances[i] < distance) ++i;
  return i;
}

GameObject& WalkPath::Holder() {
  if (!par) par = Object().AddChild("walkingObjects");
  return *par;
}

// Leaves out the doubled ends and closes a loop by repeating its first point. It also overwrites
// `_distances` with the running length at each point, so a lane has to be finished before the next
// one is fetched.
std::vector<Vec3> WalkPath::FillLane(int w) {
  std::vector<Vec3> lane;
  if (w >= std::ssize(points)) return lane;
  for (int i = 1; i <= pointLength[0] - 2; ++i) lane.push_back(points[w][i]);
  if (loopPath && !lane.empty()) lane.push_back(points[w][1]);
  _distances.assign(lane.size(), 0);
  for (size_t i = 1; i < lane.size(); ++i) _distances[i] = _distances[i - 1] + carbox::Distance(lane[i - 1], lane[i]);
  return lane;
}

std::optional<Vec3> WalkPath::FillSpot(Vec3 onLane) const {
  constexpr float kAbove = 10000;
  // The ray runs through everything from far above to far below the lane, so a crossing or
  // signalled junction is found at whatever height it lies. Nothing may start on one.
  for (const RaycastHit& hit : Physics::RaycastAll(onLane + kUp * kAbove, -kUp, 2 * kAbove, {.layers = kAllLayers})) {
    GameObject& object = hit.Object();
    if (object.Get<SemaphoreSimulator>() || object.Get<SemaphorePeople>()) return std::nullopt;
  }
  // Starting only `highToSpawn` above the lane keeps the ray below higher roofs and bridges, and
  // triggers do not count as ground. Where it meets nothing, the lane's own height is used.
  const auto ground = Physics::Raycast(onLane + kUp * highToSpawn, -kUp, kInfinity, {.triggers = false});
  return ground ? ground->point : onLane;
}

void WalkPath::MakeSpawnPoints(bool forCars) {
  // A list that already has entries is left alone, so a second call adds no duplicates.
  if (!SpawnPoints || !SpawnPoints->empty() || points.empty()) return;
  const int last = pointLength[0] - 1;
  for (int w = 0; w < std::ssize(points); ++w) {
    const bool forward = _forward[w];
    const Vec3 at = forward ? points[w][0] : points[w][last];
    // The point next to the end is its double and would give no direction, so the one after it is
    // used.
    const Vec3 toward = forward ? points[w][2] : points[w][std::max(last - 2, 0)];
    SpawnPoints->push_back(forCars ? SpawnPoint::CarCreate(*this, w, forward, at, toward)
                                   : SpawnPoint::PeopleCreate(*this, w, forward, at, toward));
  }
}

std::optional<WalkPath::FillPlace> WalkPath::PlaceOnLane(int w, const std::vector<Vec3>& lane, float along,
                                                         Vec2 offset, int i, int count,
                                                         const std::function<bool(Vec3)>& allowed) const {
  const int size = static_cast<int>(lane.size());
  const Vec3 onLane = GetRoutePosition(lane, along, size, loopPath) + Vec3(offset.x, 0, offset.y);
  if (allowed && !allowed(onLane)) return std::nullopt;
  const auto spot = FillSpot(onLane);
  if (!spot) return std::nullopt;
  const bool forward = _forward[w];
  // The start index is the point behind the mover, counted in `points`, where the lane's entry i
  // is i + 1. If the search gives 2, the place lies between points 2 and 3: a forward mover starts
  // from 2, a backward one from 3.
  const int index = GetRoutePoint(along, w, size, forward, loopPath);
  // Fill index i lies between lane points i and i + 1.
  return FillPlace{*spot, w, std::clamp(forward ? index : index + 1, 0, pointLength[0] - 1), i, count, forward, offset};
}

void WalkPath::ForEachFillPlace(float share, Vec2 offsetRange, const std::function<void(const FillPlace&)>& place,
                                const std::function<bool(Vec3)>& allowed) {
  if (points.empty()) DrawCurved(false);
  Holder();
  Random& random = Random::Global();
  for (int w = 0; w < std::ssize(points); ++w) {
    const std::vector<Vec3> lane = FillLane(w);
    // All lanes are baked with the same number of points, so one that is too short means they all
    // are.
    if (lane.size() < 2) return;
    const float length = _distances.back();
    const int count = lanes::FillCount(length, Density, _minimalObjectLength, share);
    if (count < 1) continue;
    const float spacing = length / count;
    for (int i = 1; i <= count; ++i) {
      // Each place moves by up to a third of the spacing, so neighbours keep at least a third
      // between them along the lane. On a lane of 120 with 4 places they lie around 30, 60, 90 and
      // 120, each up to 10 off. Lane w begins w steps further on, and what passes the end wraps
      // round.
      const float along = spacing * (w + i) + random.Range(-spacing / 3, spacing / 3);
      const Vec2 offset{random.Range(-offsetRange.x, offsetRange.x), random.Range(-offsetRange.y, offsetRange.y)};
      if (const auto at = PlaceOnLane(w, lane, along, offset, i - 1, count, allowed)) place(*at);
    }
  }
}

void WalkPath::ForEachDealtPlace(const std::vector<Prefab>& templates, Vec2 offsetRange,
                                 const std::function<void(const Prefab&, const FillPlace&)>& place,
                                 const std::function<bool(Vec3)>& allowed) {
  // Each lane deals its templates afresh; a lane's first places may fall on a crossing and be skipped.
  std::vector<int> dealt;
  int dealtLane = -1;
  ForEachFillPlace(1, offsetRange, [&](const FillPlace& at) {
    if (at.w != dealtLane) {
      dealt = lanes::DealEvenly(static_cast<int>(templates.size()), at.count, Random::Global());
      dealtLane = at.w;
    }
    place(templates[dealt[at.i]], at);
  }, allowed);
}

// ---- Authoring

bool WalkPath::PointWithSphereCollision(Vec3 colisionSpherePosition, Vec3 pointPosition) const {
  return carbox::Distance(colisionSpherePosition, pointPosition) < eraseRadius;
}

// The nearest point is held within the segment. For a line from x = 0 to 10 and a point at x = 14,
// z = 3, t is clamped to 1 and the distance is measured from the end: 5. `length` holds the
// squared length, as the division needs.
float WalkPath::Distance(Vec3 lineStartPosition, Vec3 lineEndPosition, Vec3 pointPosition) {
  const Vec3 d = lineEndPosition - lineStartPosition;
  const float length = SqrLength(d);
  if (length == 0) return carbox::Distance(pointPosition, lineStartPosition);
  const float t = Clamp01(Dot(pointPosition - lineStartPosition, d) / length);
  return carbox::Distance(pointPosition, lineStartPosition + d * t);
}

void WalkPath::AddPoint() {
  // Both indices at -1 mean that no place on the path is picked. Otherwise the new point goes
  // behind `firstPointIndex`, or to the front when only that one is -1.
  if (firstPointIndex == -1 && secondPointIndex == -1) return;
  const int at = std::clamp(firstPointIndex + 1, 0, static_cast<int>(pathPointTransform.size()));
  GameObject* parent =
      firstPointIndex >= 0 && firstPointIndex < std::ssize(pathPointTransform) && pathPointTransform[firstPointIndex]
          ? pathPointTransform[firstPointIndex]->Parent()
          : &Object();
  GameObject& point = pointPrefab ? Instantiate(pointPrefab, mousePosition, kIdentity, parent)
                                  : parent->AddChild("p+", parent->InverseTransformPoint(mousePosition));
  point.SetName("p+");
  pathPointTransform.insert(pathPointTransform.begin() + at, point);
  // `pathPoint` is kept in step with the objects, but it may be shorter, hence the limit.
  pathPoint.insert(pathPoint.begin() + std::min<int>(at, static_cast<int>(pathPoint.size())), mousePosition);
}

void WalkPath::DeletePoint() {
  if (deletePointIndex < 0 || deletePointIndex >= std::ssize(pathPointTransform)) return;
  if (auto& point = pathPointTransform[deletePointIndex]) DestroyNow(*point);
  pathPointTransform.erase(pathPointTransform.begin() + deletePointIndex);
  if (deletePointIndex < std::ssize(pathPoint)) pathPoint.erase(pathPoint.begin() + deletePointIndex);
}

// Drops each point onto the surface below it, from `fixPointRayHeight` above. A point with nothing
// beneath it stays where it is, and the lanes are baked again from the new heights.
void WalkPath::FixPoints() {
  for (size_t i = 0; i < pathPointTransform.size(); ++i) {
    GameObject* point = pathPointTransform[i].Get();
    if (!point) continue;
    const auto hit = Physics::Raycast(point->Position() + kUp * fixPointRayHeight, -kUp, 1000,
                                      {.layers = fix_PointLayout, .triggers = false});
    if (!hit) continue;
    point->SetPosition(hit->point);
    if (i < pathPoint.size()) pathPoint[i] = hit->point;
  }
  DrawCurved(false);
}

// ---- CarWalkPath

void CarWalkPath::Start() {
  // This switches collisions off between the two whole layers, so it reaches cars and people of
  // other paths as well.
  if (_ignorePeople) Physics::IgnoreLayerCollision(traffic::kCarLayer, traffic::kPeopleLayer);
}

void CarWalkPath::OnDestroying() {
  // The cars hang below this object, under `Holder`, and would be destroyed with it.
  for (CarAIController* car : Object().GetAllInChildren<CarAIController>()) car->Despawn();
}

void CarWalkPath::CarInitialize(CarAIController& car) {
  // The scene's settings replace the path's own with every car, so a change reaches the next one
  // that spawns; without a manager the path's values stand. Speeds turn from km/h into m/s, 80
  // becoming about 22.2.
  if (TrafficCarManager* settings = TrafficCarManager::Instance()) {
    moveSpeed = (isHighWay ? settings->highWayMoveSpeed : settings->moveSpeed) / 3.6f;
    speadIncrease = settings->speadIncrease;
    speadDecrease = settings->speadDecrease;
    distanceToCar = settings->distanceToCar;
    distanceToSemaphore = settings->distanceToSemaphore;
    maxAngleToMoveBreak = settings->maxAngleToMoveBreak;
  }
  car.Init();
  car.speedIncrease = speadIncrease;
  car.speedDecrease = speadDecrease;
  car.distanceToCar = distanceToCar;
  car.distanceToSemaphore = distanceToSemaphore;
  car.maxAngleToMoveBreak = maxAngleToMoveBreak;
}

void CarWalkPath::CreateSpawnPoints() { MakeSpawnPoints(true); }

// Callers have to make sure that a `TrafficCarManager` exists. Null means that the limit is
// reached or that there is no template to use.
CarAIController* CarWalkPath::Place(Vec3 position, int w, int startIndex, bool forward) {
  TrafficCarManager* settings = TrafficCarManager::Instance();
  if (settings->IsFull()) return nullptr;
  const Prefab& prefab = settings->GetRandomCar(GetPathType(w));
  if (!prefab) return nullptr;
  ObjectPool* pool = GamePoolManager::CarPool();
  GameObject& car = pool ? pool->Spawn(prefab, position, kIdentity) : Instantiate(prefab, position, kIdentity);
  // Told at once, so that a fill placing many cars in one frame stops at the limit.
  settings->NoteSpawned();
  car.SetParent(&Holder());
  MovePath* cursor = car.Get<MovePath>();
  CarAIController* driver = car.Get<CarAIController>();
  // A car back from the pool still has the driver and cursor from its first use. They are added
  // together, so the driver stands for both.
  if (!driver) {
    cursor = &car.Add<MovePath>();
    driver = &car.Add<CarAIController>();
  }
  cursor->walkPath = this;
  cursor->_walkPointThreshold = nextPointThreshold;
  cursor->InitStartPosition(w, startIndex, loopPath, forward);
  cursor->SetLookPosition();
  CarInitialize(*driver);
  return driver;
}

void CarWalkPath::SpawnOnePeople(int w, bool forward) {
  if (!TrafficCarManager::Exists() || w >= std::ssize(points)) return;
  const int last = pointLength[0] - 1;
  // With 5 control points `last` is 6 and the real points are 1 to 5, so a backward car starts at
  // 5.
  const Vec3 at = forward ? points[w][1] : points[w][last - 1];
  Place(at, w, forward ? 1 : last - 1, forward);
}

void CarWalkPath::SpawnPeopleWhere(const std::function<bool(Vec3)>& allowed) {
  if (!TrafficCarManager::Exists()) return;
  // Cars take a fifth of the full count and no sideways offset, which keeps them on the lane's
  // line. Once the limit is reached, the remaining places stay empty.
  ForEachFillPlace(
      0.2f, Vec2(0), [&](const FillPlace& place) { Place(place.spot, place.w, place.startIndex, place.forward); },
      allowed);
}

bool CarWalkPath::SpawnOneWhere(const std::function<bool(Vec3)>& allowed, int tries) {
  if (!TrafficCarManager::Exists()) return false;
  if (points.empty()) DrawCurved(false);
  if (points.empty()) return false;
  Random& random = Random::Global();
  for (int attempt = 0; attempt < tries; ++attempt) {
    const int w = random.Range(0, static_cast<int>(points.size()));
    const std::vector<Vec3> lane = FillLane(w);
    if (lane.size() < 2) return false;
    const auto at = PlaceOnLane(w, lane, random.Range(0.f, _distances.back()), Vec2(0), 0, 1, allowed);
    // Only an unsuitable place is worth another try. When `Place` refuses, the attempt ends there.
    if (at) return Place(at->spot, at->w, at->startIndex, at->forward) != nullptr;
  }
  return false;
}

void CarWalkPath::AddForwardCollider() {
  if (forwardColliderParent) return;
  GameObject& holder = Object().AddChild("交通线检测");
  forwardColliderParent = holder;
  for (int w = 0; w < std::ssize(points); ++w) {
    for (int i = 1; i + 1 < pointLength[0]; ++i) {
      Vec3 from = points[w][i], to = points[w][i + 1];
      // The trigger faces the way its lane is driven, while `pIndex` stays the lower of the two
      // point indices in both directions.
      if (!_forward[w]) std::swap(from, to);
      const float length = carbox::Distance(from, to);
      // The last segment leads to the doubled end and has no length, so it gets no trigger.
      if (length < 0.01f) continue;
      GameObject& trigger = holder.AddChild(fmt::format("Way{}_Point{}", w, i));
      trigger.SetPose((from + to) / 2.f, LookRotation(to - from));
      trigger.SetTag(std::string(traffic::kLaneTriggerTag));
      trigger.SetLayer(LayerEnum::IgnoreRaycast);
      // The box is raised by half its height, so that it stands on the lane.
      trigger.Add<BoxCollider>(Vec3(0.3f, 5, length), Vec3(0, 2.5f, 0)).SetTrigger();
      auto& checker = trigger.Add<TrafficLineChecker>();
      checker.carWalkPath = this;
      checker.wIndex = w;
      checker.pIndex = i;
    }
  }
}

// ---- SpawnPoint

SpawnPoint& SpawnPoint::Create(WalkPath& path, int w, bool forward, Vec3 at, Vec3 toward, Vec3 box,
                               float forwardShift) {
  GameObject& object = path.Object().AddChild(fmt::format("SpawnPoint (Path {})", w + 1));
  // Only the heading counts, so a spawn point stays upright on a slope.
  Vec3 look = toward - at;
  look.y = 0;
  const Quat rotation = SqrLength(look) > 0 ? LookRotation(look) : kIdentity;
  object.SetPose(at + kUp * (box.y / 2) + rotation * kForward * forwardShift, rotation);
  object.Add<BoxCollider>(box).SetTrigger();
  return object.AddWith<SpawnPoint>([&](SpawnPoint& point) {
    point._walkPath = path;
    point._isForward = forward;
    point._pathIndex = w;
  });
}

SpawnPoint& SpawnPoint::CarCreate(WalkPath& path, int w, bool forward, Vec3 at, Vec3 toward) {
  // The box is slightly narrower than the lane spacing, which keeps it out of the lanes beside it.
  // It is centred on the lane's end, so it reaches 15 to either side along the road.
  SpawnPoint& point = Create(path, w, forward, at, toward, {path.lineSpacing - 0.05f, 3, 30}, 0);
  point.isCar = true;
  return point;
}

SpawnPoint& SpawnPoint::PeopleCreate(WalkPath& path, int w, bool forward, Vec3 at, Vec3 toward) {
  // The half step forward makes the box begin at the lane's end and reach 1 into the path.
  return Create(path, w, forward, at, toward, {path.lineSpacing - 0.05f, 3, 1}, 0.5f);
}

void SpawnPoint::Start() { Object().SetLayer(LayerEnum::IgnoreRaycast); }

void SpawnPoint::FixedUpdate() {
  // The wait also runs down while the place is blocked or in sight, so traffic may come out as
  // soon as it clears.
  createCD -= Time::Delta();
  if (!IsSpawnPointFree() || _movePathQueue.empty() || createCD > 0 || !_walkPath) return;
  if (PlayerPoint::MaySee(Object().Position())) return;
  if (isCar) {
    TrafficCarManager* settings = TrafficCarManager::Instance();
    // Checked before the queue is shortened, so a full street keeps its waiting entries.
    if (settings && settings->IsFull()) return;
  }
  // The entry only counts as a request: it is dropped, and the path spawns anew at this end.
  _movePathQueue.pop_front();
  _walkPath->SpawnOnePeople(_pathIndex, _isForward);
  createCD = Random::Global().Range(1.f, 5.f);
}

// Takes over a mover that is already driving. It starts from the doubled end point, which has the
// same position as the first real one, and moves below this path's holder, so that it is despawned
// along with this path's cars.
void SpawnPoint::InitOtherPathCar(MovePath& movePath) {
  WalkPath* path = _walkPath.Get();
  if (!path || path->points.empty()) return;
  movePath.walkPath = path;
  movePath.InitStartPosition(_pathIndex, _isForward ? 0 : path->pointLength[0] - 1, movePath.loop, _isForward);
  movePath.Object().SetParent(&path->Holder());
}

}  // namespace carbox
