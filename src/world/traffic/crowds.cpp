/*
 * Fills a flat surface with standing people who face a target, each other or a random way. The
 * surface has to exist first, because random spots are drawn from its measured size and centre.
 * PopulateButton then removes the old people and calls SpawnPeople, which draws spots, tests them
 * against spawnPoints and hands the accepted ones to Place. Recorded spots make later people keep
 * their distance. RandomSpot reports failure with the zero vector, and whoever gets it is left
 * out, so a small surface holds fewer people than asked for.
 */
#include "world/traffic/crowds.h"

#include "world/traffic/walk_path.h"

#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"

namespace carbox {
namespace {

constexpr int kSpotTries = 10, kGroupTries = 100;

void Face(GameObject& person, Vec3 point) {
  Vec3 look = point - person.Position();
  look.y = 0;
  // A point straight above or below gives no heading once y is dropped, so the person keeps its
  // rotation.
  if (SqrLength(look) > 1e-6f) person.SetRotation(LookRotation(look));
}

}  // namespace

// Each draw scales the largest number of groups that fits, and the cast truncates. With 10 people
// and draws of 0.5 and 0.9, 3 threes fit and 1 is made; 3 pairs fit in the remaining 7 and 2 are
// made, which leaves 3 singles. The parts add up to `count` again.
CrowdGroups GroupsFor(int count, float drawThrees, float drawPairs) {
  const int mostThrees = count / 3;
  const int threes = mostThrees > 0 ? static_cast<int>(drawThrees * mostThrees) : 0;
  const int rest = count - 3 * threes;
  const int mostPairs = rest / 2;
  const int pairs = mostPairs > 0 ? static_cast<int>(drawPairs * mostPairs) : 0;
  return {threes, pairs, rest - 2 * pairs};
}

// ---- PeopleController

void PeopleController::Tick() {
  // Runs from Start and again when the timer has run out. Without animation names it still sets
  // the timer, so names added later are picked up at the next change.
  timer = 0;
  if (!animNames.empty()) SetAnimClip(Random::Global().Pick(animNames));
  timer = Random::Global().Range(3.f, 5.f);
}

void PeopleController::SetAnimClip(const std::string& animName) {
  if (auto* player = Object().GetInChildren<ClipPlayer>(Inactive::Include))
    player->CrossFade(animName, 0.1f, 0, Random::Global().Value());
}

void PeopleController::SetTarget(Vec3 target) { Face(Object(), target); }

void PeopleController::Update() {
  if (timer < 0) {
    Tick();
    return;
  }
  timer -= Time::Delta();
}

// ---- Placers

void StandingPeopleBase::SpawnSurface(const Prefab& prefab, bool circle) {
  if (surface) DestroyNow(*surface);
  GameObject& made = prefab ? Instantiate(prefab, Object().Position(), kIdentity) : GameObject::Create("surface");
  if (!prefab) made.SetPosition(Object().Position());
  isCircle = circle;
  // Turned by 90 degrees about x the surface lies flat, with its local y along the world's z, and
  // it is lifted by 0.01 off the placer's own height.
  made.SetEulerAngles(made.EulerAngles() - Vec3(90, 0, 0));
  made.SetPosition(made.Position() + kUp * 0.01f);
  made.SetParent(&Object());
  made.SetName("surface");
  made.SetLocalScale(circle ? Vec3(circleDiametr, circleDiametr, 1) : Vec3(planeSize.x, planeSize.y, 1));
  surface = made;
}

void StandingPeopleBase::SpawnRectangleSurface() { SpawnSurface(planePrefab, false); }
void StandingPeopleBase::SpawnCircleSurface() { SpawnSurface(circlePrefab, true); }

Vec2 StandingPeopleBase::GetRealPlaneSize() const {
  if (!surface) return {0, 0};
  if (auto* renderer = surface->Get<MeshRenderer>()) {
    const Vec3 size = renderer->WorldBounds().Size();
    return {size.x, size.z};
  }
  // Without a renderer the scale stands in for the size, its y read as the extent along z because
  // the surface lies flat.
  const Vec3 scale = surface->LocalScale();
  return {scale.x, scale.y};
}

Vec3 StandingPeopleBase::SurfaceCentre() const { return surface ? surface->Position() : Object().Position(); }

void StandingPeopleBase::RemoveButton() {
  if (par) DestroyNow(*par);
  par = {};
}

void StandingPeopleBase::PopulateButton() {
  // The old people go first, `par` must exist before Place parents anyone to it, and old
  // spawnPoints would block spots that are free again.
  RemoveButton();
  par = Object().AddChild("people");
  spawnPoints.clear();
  SpawnPeople(peopleCount);
}

GameObject& StandingPeopleBase::Place(const Prefab& prefab, Vec3 spot, std::vector<std::string> animNames) {
  GameObject& person = Instantiate(prefab, spot, kIdentity, par.Get());
  // The ray starts 0.1 above the spot, so that ground level with the surface is still hit. With
  // nothing below, the person stays at the surface's height.
  if (const auto ground = Physics::Raycast(spot + kUp * 0.1f, -kUp, kInfinity, {.triggers = false}))
    person.SetPosition({spot.x, ground->point.y, spot.z});
  person.Add<PeopleController>().animNames = std::move(animNames);
  if (auto* body = person.Get<Rigidbody>()) body->SetConstraints(body->Constraints() | Freeze::Rotation);
  return person;
}

Vec3 StandingPeopleBase::RandomSpot(bool circle, const std::function<bool(Vec3)>& isFree) const {
  Random& random = Random::Global();
  const Vec2 size = GetRealPlaneSize();
  const Vec3 centre = SurfaceCentre();
  for (int tries = 0; tries < kSpotTries; ++tries) {
    Vec3 spot;
    if (circle) {
      // The radius is drawn evenly, not the area, so spots crowd towards the centre.
      const float r = size.x / 2 * random.Value(), angle = 2 * kPi * random.Value();
      spot = {centre.x + r * std::cos(angle), centre.y, centre.z + r * std::sin(angle)};
    } else {
      // Keeps 0.3 from the edges: on a side of 5 the offset from the centre runs from -2.2 to 2.2.
      // A side under 0.6 has no range left, and its draws all give the same coordinate.
      spot = {centre.x - size.x / 2 + 0.3f + random.Range(0.f, std::max(0.f, size.x - 0.6f)), centre.y,
              centre.z - size.y / 2 + 0.3f + random.Range(0.f, std::max(0.f, size.y - 0.6f))};
    }
    if (isFree(spot)) return spot;
  }
  return kZero;
}

// ---- Audience

bool StandingPeopleConcert::IsRandomPositionFree(Vec3 pos) const {
  // The blocked box is not centred on the person: with someone at x 0 and the same z, a spot at x
  // 0.9 is refused and one at x -0.7 is free.
  for (const Vec3& p : spawnPoints)
    if (p.x - 0.6f < pos.x && pos.x < p.x + 1.0f && p.z - 0.5f < pos.z && pos.z < p.z + 0.6f) return false;
  return true;
}

Vec3 StandingPeopleConcert::RandomRectanglePosition() {
  return RandomSpot(false, [&](Vec3 spot) { return IsRandomPositionFree(spot); });
}

Vec3 StandingPeopleConcert::RandomCirclePosition() {
  return RandomSpot(true, [&](Vec3 spot) { return IsRandomPositionFree(spot); });
}

void StandingPeopleConcert::SpawnPeople(int _peopleCount) {
  if (peoplePrefabs.empty()) return;
  const std::vector<int> dealt =
      lanes::DealEvenly(static_cast<int>(peoplePrefabs.size()), _peopleCount, Random::Global());
  for (int k = 0; k < _peopleCount; ++k) {
    const Vec3 spot = isCircle ? RandomCirclePosition() : RandomRectanglePosition();
    if (spot == kZero) continue;
    GameObject& person = Place(peoplePrefabs[dealt[k]], spot, {"idle1", "idle2", "cheer", "claphands"});
    spawnPoints.push_back(spot);
    if (target) person.Get<PeopleController>()->SetTarget(target->Position());
  }
}

// ---- Street groups

bool StandingPeopleStreet::IsRandomPositionFree(Vec3 pos, Vec3 helpPoint1, Vec3 helpPoint2) const {
  // Being 0.5 away along either x or z is enough. Help points are group members chosen but not yet
  // in spawnPoints; they need 0.6, and the zero vector means there is none.
  for (const Vec3& p : spawnPoints)
    if (std::abs(p.x - pos.x) < 0.5f && std::abs(p.z - pos.z) < 0.5f) return false;
  for (const Vec3& help : {helpPoint1, helpPoint2})
    if (help != kZero && std::abs(help.x - pos.x) < 0.6f && std::abs(help.z - pos.z) < 0.6f) return false;
  return true;
}

Vec3 StandingPeopleStreet::RandomRectanglePosition(Vec3 helpPoint1, Vec3 helpPoint2) {
  return RandomSpot(false, [&](Vec3 spot) { return IsRandomPositionFree(spot, helpPoint1, helpPoint2); });
}

Vec3 StandingPeopleStreet::RandomCirclePosition(Vec3 helpPoint1, Vec3 helpPoint2) {
  // Keeps people 0.3 from the rim: with a diameter of 10, only spots within 4.7 of the centre
  // pass. A refusal uses up one of RandomSpot's tries.
  const float inner = GetRealPlaneSize().x / 2 - 0.3f;
  const Vec3 centre = SurfaceCentre();
  return RandomSpot(true, [&](Vec3 spot) {
    return Distance(Flat(spot), Flat(centre)) < inner && IsRandomPositionFree(spot, helpPoint1, helpPoint2);
  });
}

Vec3 StandingPeopleStreet::RandomPosition(Vec3 helpPoint1, Vec3 helpPoint2) {
  return isCircle ? RandomCirclePosition(helpPoint1, helpPoint2) : RandomRectanglePosition(helpPoint1, helpPoint2);
}

std::optional<Vec3> StandingPeopleStreet::Member(Vec3 centre, Vec3 helpPoint1, Vec3 helpPoint2) {
  Random& random = Random::Global();
  for (int draw = 0; draw < kSpotTries; ++draw) {
    // Drawn from a square of side 1 round the centre without a test of the surface's edge, so a
    // member may stand a little beyond it.
    const Vec3 spot = centre + Vec3(random.Range(-0.5f, 0.5f), 0, random.Range(-0.5f, 0.5f));
    if (IsRandomPositionFree(spot, helpPoint1, helpPoint2)) return spot;
  }
  return std::nullopt;
}

void StandingPeopleStreet::SpawnPeople(int _peopleCount) {
  if (peoplePrefabs.empty()) return;
  Random& random = Random::Global();
  const CrowdGroups groups = GroupsFor(_peopleCount, random.Value(), random.Value());
  const std::vector<int> dealt = lanes::DealEvenly(static_cast<int>(peoplePrefabs.size()), peopleCount, random);
  size_t next = 0;
  for (int i = 0; i < groups.singles; ++i) {
    const Vec3 spot = RandomPosition(kZero, kZero);
    if (spot == kZero) continue;
    const Prefab& prefab = peoplePrefabs[dealt.empty() ? 0 : dealt[next++ % dealt.size()]];
    GameObject& person = Place(prefab, spot, {"idle1", "idle2"});
    spawnPoints.push_back(spot);
    person.SetEulerAngles({0, static_cast<float>(random.Range(1, 359)), 0});
  }
  // Places a whole group or nobody: spots reach spawnPoints only once all members have one. A
  // badly placed first member can leave no room for the others, so each attempt starts again from
  // the first.
  const auto group = [&](int size) {
    const Vec3 centre = RandomPosition(kZero, kZero);
    if (centre == kZero) return;
    for (int attempt = 0; attempt < kGroupTries; ++attempt) {
      const auto a = Member(centre, kZero, kZero);
      if (!a) continue;
      const auto b = Member(centre, *a, kZero);
      if (!b) continue;
      std::optional<Vec3> c;
      if (size == 3 && !(c = Member(centre, *a, *b))) continue;
      std::vector<Vec3> members{*a, *b};
      if (c) members.push_back(*c);
      for (const Vec3& spot : members) spawnPoints.push_back(spot);
      for (size_t m = 0; m < members.size(); ++m) {
        GameObject& person = Place(random.Pick(peoplePrefabs), members[m], {"talk1", "talk2", "listen"});
        // Two people face each other, three face their common centre.
        person.Get<PeopleController>()->SetTarget(size == 2 ? members[1 - m] : centre);
      }
      return;
    }
  };
  for (int i = 0; i < groups.pairs; ++i) group(2);
  for (int i = 0; i < groups.threes; ++i) group(3);
}

// ---- CrowdPlacementManager

namespace {

/// A crowd of kind `Placer` standing at `pos`, laid out with the manager's prefabs.
template <class Placer>
Placer& PlaceCrowd(const char* name, Vec3 pos, const Prefab& plane, const Prefab& circle) {
  // Position and prefabs are set before SpawnRectangleSurface, which reads them. Nobody is placed
  // yet: that takes peoplePrefabs, peopleCount and a call of PopulateButton.
  GameObject& object = GameObject::Create(name);
  object.SetPosition(pos);
  auto& placer = object.Add<Placer>();
  placer.planePrefab = plane;
  placer.circlePrefab = circle;
  placer.SpawnRectangleSurface();
  return placer;
}

}  // namespace

StandingPeopleConcert& CrowdPlacementManager::Concert(Vec3 pos) {
  isConcert = false;
  return PlaceCrowd<StandingPeopleConcert>("Audience", pos, planePrefab, circlePrefab);
}

StandingPeopleStreet& CrowdPlacementManager::Street(Vec3 pos) {
  isStreet = false;
  return PlaceCrowd<StandingPeopleStreet>("Talking people", pos, planePrefab, circlePrefab);
}

}  // namespace carbox
