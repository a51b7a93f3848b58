/*
 * Builds each path once, then adds and removes its traffic as the player's car comes and goes.
 * Start launches Bake, and Update does nothing until Bake has set baked. From then on Update
 * compares the distance to the path's parent with two limits and runs Create or Remove. The flag
 * isCreate links the two sides: the create routines raise it before their first wait, and the
 * removal methods clear it.
 */
#include "world/traffic/path_helpers.h"

#include "engine/core/object_pool.h"
#include "engine/core/time.h"
#include "world/proximity/player_point.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/passersby.h"
#include "world/traffic/traffic_managers.h"
#include "world/traffic/walk_path.h"

namespace carbox {
namespace {

const GameObject& ParentOf(const Component& component) {
  const GameObject* parent = component.Object().Parent();
  return parent ? *parent : component.Object();
}

}  // namespace

// A path that starts this soon after its starter is part of the scene's opening.
constexpr double kOpeningSeconds = 1;

template <class Self>
void PathStarter<Self>::Start() {
  startedAt = Time::Now();
  this->StartRoutine(Bake());
}

template <class Self>
Routine PathStarter<Self>::Bake() {
  if (WalkPath* path = Path()) path->PathStartInit();
  co_await NextFrame();
  baked = true;
}

template <class Self>
void PathStarter<Self>::Update() {
  if (!baked || !Path()) return;
  const GameObject& parent = ParentOf(*this);
  // The gap between the two distances stops a path from flipping on and off at the border. With
  // 500 and 600 m, a path at 550 m stays as it is, populated or empty.
  if (isCreate) {
    if (PlayerPoint::Instance() && !PlayerPoint::IsIn(parent, removeDistance)) Remove();
  } else if (!PlayerPoint::Instance() || PlayerPoint::IsIn(parent, createDistance)) {
    this->StartRoutine(Create());
  }
}

template <class Self>
bool PathStarter<Self>::InOpening() const {
  // A path started at 10 s still counts as opening at 11 s, but not at 11.5 s. Without a player
  // point every fill counts as opening.
  return !PlayerPoint::Instance() || Time::Now() - startedAt <= kOpeningSeconds;
}

// The template's members are defined in this source file, so each starter type is instantiated
// here for other files to link against.
template class PathStarter<CarWalkPathHelper>;
template class PathStarter<PeoplePathHelper>;

WalkPath* CarWalkPathHelper::Path() {
  if (!walkPath) walkPath = Object().Get<CarWalkPath>();
  return walkPath.Get();
}

Routine CarWalkPathHelper::CreateCar() {
  isCreate = true;
  co_await EndOfFrame();
  if (!Path()) co_return;
  walkPath->DrawCurved(false);
  if (const TrafficCarManager* settings = TrafficCarManager::Instance())
    walkPath->Density = settings->GetDensity(walkPath->isHighWay);
  co_await NextFrame();
  co_await EndOfFrame();
  // Several frames may have passed since the routine began, so a removal in between cancels the
  // fill here.
  if (!isCreate || !walkPath) co_return;
  if (InOpening()) {
    if (TrafficCarManager* settings = TrafficCarManager::Instance(); settings && PlayerPoint::Instance()) {
      settings->FillAtOpening(*this);
    } else {
      walkPath->SpawnPeople();
    }
  } else {
    walkPath->SpawnPeopleWhere([](Vec3 spot) { return !PlayerPoint::MaySee(spot); });
  }
  if (checkDirection) walkPath->AddForwardCollider();
}

void CarWalkPathHelper::DestoryCar() {
  if (!isCreate) return;
  if (walkPath)
    for (CarAIController* car : walkPath->Object().GetAllInChildren<CarAIController>()) car->Despawn();
  if (walkPath && walkPath->forwardColliderParent) Destroy(*walkPath->forwardColliderParent);
  isCreate = false;
}

WalkPath* PeoplePathHelper::Path() {
  if (!walkPath) walkPath = Object().Get<WalkPath>();
  return walkPath.Get();
}

Routine PeoplePathHelper::CreatePeople() {
  isCreate = true;
  co_await EndOfFrame();
  if (!walkPath) co_return;
  walkPath->DrawCurved(false);
  // Only a PeopleWalkPath gets the distance filter, which refuses a spot 80 m from the car when
  // hiddenWithin is 100. Other kinds of walk path are filled whole, even after the opening.
  auto* people = dynamic_cast<PeopleWalkPath*>(walkPath.Get());
  if (people && !InOpening()) {
    people->SpawnPeopleWhere([this](Vec3 spot) { return !PlayerPoint::IsIn(spot, hiddenWithin); });
  } else {
    walkPath->SpawnPeople();
  }
}

void PeoplePathHelper::DestoryPeople() {
  if (!isCreate) return;
  if (walkPath)
    for (Passersby* person : walkPath->Object().GetAllInChildren<Passersby>()) person->Despawn();
  isCreate = false;
}

bool TrafficLineChecker::IsSameForward(Vec3 forward) const { return Angle(forward, Object().Forward()) < 90; }

// Projects the point onto this object's forward axis: local (2, 1, 7) becomes (0, 0, 7) before it
// goes back to world space.
Vec3 TrafficLineChecker::ForwardCenterPoint(Vec3 point) const {
  Vec3 local = Object().InverseTransformPoint(point);
  local.x = local.y = 0;
  return Object().TransformPoint(local);
}

}  // namespace carbox
