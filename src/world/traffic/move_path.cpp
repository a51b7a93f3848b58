/*
 * Keeps track of a place on a lane and of the next point to make for. InitStartPosition sets the
 * lane and the first target, Advance steps the target on once the owner has arrived, and both go
 * through Aim, which reads the points from the path. When Advance returns false the lane has ended
 * and the owner must act: FindNewPath and JoinLaneAhead take a car to another path, while
 * FirstPathCreateNew queues a replacement.
 */
#include "world/traffic/move_path.h"

#include "world/traffic/car_ai_controller.h"
#include "world/traffic/path_helpers.h"

namespace carbox {

void MovePath::InitStartPosition(int lane, int i, bool loops, bool isForward) {
  w = lane;
  iid = i;
  loop = loops;
  forward = isForward;
  // Zeroed here because Aim leaves nextFinishPos alone when no point follows the target.
  nextFinishPos = kZero;
  if (!walkPath || walkPath->points.empty()) return;
  // Set only once, so it still names the first path after later changes.
  if (!firstWorkPath) {
    firstWorkPath = walkPath;
    firstW = lane;
  }
  // targetPointsTotal is the last index, not a count: with 5 points it is 4, and a start at index
  // 2 gives target 3 forwards or 1 backwards.
  targetPointsTotal = walkPath->getPointsTotal(0) - 1;
  targetPoint = std::clamp(forward ? i + 1 : i - 1, 0, targetPointsTotal);
  Aim();
}

void MovePath::Aim() {
  finishPos = walkPath->getNextPoint(w, targetPoint);
  if (const auto after = PointAfterTarget()) nextFinishPos = *after;
}

std::optional<Vec3> MovePath::PointAfterTarget() const {
  if (!walkPath) return std::nullopt;
  // A looping lane does not wrap round here: at its last point there is none after the target.
  if (forward && targetPoint < targetPointsTotal) return walkPath->getNextPoint(w, targetPoint + 1);
  if (!forward && targetPoint > 0) return walkPath->getNextPoint(w, targetPoint - 1);
  return std::nullopt;
}

void MovePath::SetLookPosition() {
  GameObject& object = Object();
  Vec3 look = finishPos - object.Position();
  look.y = 0;
  if (SqrLength(look) > 1e-6f) object.SetRotation(LookRotation(look));
}

bool MovePath::Advance() {
  if (!walkPath || walkPath->points.empty()) return false;
  if (forward) {
    if (targetPoint < targetPointsTotal) {
      ++targetPoint;
    } else if (loop) {
      targetPoint = 0;
    } else {
      return false;
    }
  } else {
    if (targetPoint > 0) {
      --targetPoint;
    } else if (loop) {
      targetPoint = targetPointsTotal;
    } else {
      return false;
    }
  }
  Aim();
  return true;
}

bool MovePath::FindNewPath() {
  constexpr float kReach = 100;  // m
  const GameObject& car = Object();
  SpawnPoint* best = nullptr;
  float nearest = kReach;
  for (const auto& each : SpawnPoint::All()) {
    SpawnPoint* point = each.Get();
    if (!point || !point->isCar || !point->_walkPath || point->_walkPath == walkPath) continue;
    if (!point->IsActiveAndEnabled()) continue;
    // Compares the two headings, which keeps out entries to lanes running against the car.
    if (Angle(point->Object().Forward(), car.Forward()) > 90) continue;
    const float distance = Distance(point->Object().Position(), car.Position());
    if (distance < nearest) {
      nearest = distance;
      best = point;
    }
  }
  if (!best) return false;
  best->InitOtherPathCar(*this);
  sp = best;
  return true;
}

bool MovePath::JoinLaneAhead(float reach) {
  // Degrees from the car's heading to the lane's, to the right: it turns right or goes straight on, never across the
  // oncoming lanes, where it could stand face to face with another car.
  constexpr float kLeastTurn = -20, kMostTurn = 100;
  const GameObject& car = Object();
  const Vec3 at = car.Position(), heading = Flat(car.Forward());
  WalkPath* best = nullptr;
  int bestLane = 0, bestStart = 0;  // the lane point at the start of the segment, in the lane's direction
  Vec3 bestAim, bestEnd;
  float nearest = reach;
  for (const auto& starter : CarWalkPathHelper::All()) {
    WalkPath* path = starter ? starter->walkPath.Get() : nullptr;
    if (!path || path == walkPath.Get() || path->points.empty()) continue;
    const int count = path->pointLength[0];
    for (int lane = 0; lane < std::ssize(path->points); ++lane) {
      const bool along = path->_forward[lane];
      const auto& points = path->points[lane];
      for (int i = 0; i + 1 < count; ++i) {
        const Vec3 from = along ? points[i] : points[i + 1], to = along ? points[i + 1] : points[i];
        const Vec3 way = Flat(to - from);
        if (SqrLength(way) < 1e-4f) continue;
        if (const float turn = SignedAngle(heading, way, kUp); turn < kLeastTurn || turn > kMostTurn) continue;
        // The point of the segment nearest to the car, clamped to its ends: level with 5 m of a 20
        // m segment the factor is 0.25.
        const Vec3 onLane = from + way * Clamp01(Dot(Flat(at - from), way) / SqrLength(way));
        const float distance = Length(Flat(onLane - at));
        if (distance >= nearest || Dot(Flat(onLane - at), heading) <= 0) continue;
        nearest = distance;
        best = path;
        bestLane = lane;
        bestStart = along ? i : i + 1;
        // It first makes for a point a little way down the lane, so that it drives onto the lane and then along it.
        constexpr float kLeadIn = 10;  // m
        bestAim = onLane + Normalized(way) * std::min(kLeadIn, Length(Flat(to - onLane)));
        bestEnd = to;
      }
    }
  }
  if (!best) return false;
  walkPath = best;
  const bool along = best->_forward[bestLane];
  // InitStartPosition steps one point on, so it gets the index before the segment's start: for the
  // segment from 3 to 4 it is given 2 and targets 3, and the next Advance makes for 4. finishPos
  // is replaced afterwards, since Aim has just set it to point 3, which may lie behind the car.
  InitStartPosition(bestLane, along ? bestStart - 1 : bestStart + 1, best->loopPath, along);
  finishPos = {bestAim.x, bestEnd.y, bestAim.z};
  nextFinishPos = bestEnd;
  Object().SetParent(&best->Holder());
  return true;
}

void MovePath::FirstPathCreateNew() {
  if (haveCreateNew || !walkPath || !walkPath->SpawnPoints) return;
  auto& points = *walkPath->SpawnPoints;
  if (w < 0 || w >= std::ssize(points) || !points[w]) return;
  points[w]->AddToSpawnQuery({});
  // Set only once something is queued, so a call that found no spawn point can be repeated.
  haveCreateNew = true;
}

int MovePath::GetWayID(bool isLeft) const {
  // Lanes of one direction are two apart: from lane 3, left gives 1 and right gives 5, which
  // becomes -1 on a path of 4 lanes.
  const int lane = isLeft ? w - 2 : w + 2;
  return walkPath && lane >= 0 && lane < walkPath->numberOfWays ? lane : -1;
}

}  // namespace carbox
