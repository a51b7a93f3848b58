/*
 * Stages incidents on a highway and moves traffic out of their way. On Start a controller hides
 * its sites, turns to suit the player's car and shows one site with a random staging. The trigger
 * zones work on the cars themselves, asking them to change lanes and marking those inside. A
 * separate component decides by limits and a roll whether an incident is due; its count and
 * cooldown are shared by all instances.
 */
#include "world/traffic/highway_emergency.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "services/analytics/kv_analyst.h"
#include "vehicle/player/player_controller.h"
#include "world/proximity/player_point.h"
#include "world/traffic/traffic_tags.h"

namespace carbox {
namespace {

CarAIController* DriverOf(Collider& other) {
  GameObject* tagged = traffic::Tagged(other.Object());
  return traffic::HasTag(tagged, traffic::kCarTag) ? tagged->GetInParent<CarAIController>() : nullptr;
}

float SignedYaw(Vec3 from, Vec3 to) { return SignedAngle(Flat(from), Flat(to), kUp); }

}  // namespace

// The angle is measured on the ground plane, so slopes do not count: headings 150 degrees apart
// turn it round, 90 or exactly 120 do not.
bool TurnsAround(Vec3 controllerForward, Vec3 carForward) {
  return std::abs(SignedYaw(carForward, controllerForward)) > 120;
}

void EmergencyWayUnit::CreateEffect(const std::vector<Prefab>& showList) {
  if (showList.empty()) return;
  Object().SetActive(true);
  GameObject& parent = showParent ? *showParent : Object();
  GameObject& staging = Instantiate(Random::Global().Pick(showList), &parent);
  staging.SetLocalPosition(kZero);
  staging.SetLocalRotation(kIdentity);
  staging.SetLocalScale(kOne);
}

void HighWayEmergencyController::HideAll() {
  for (auto* list : {&oneWayList, &twoWayList})
    for (const auto& site : *list)
      if (site) site->Object().SetActive(false);
}

void HighWayEmergencyController::CheckAngle() {
  const PlayerController* car = PlayerController::Instance();
  if (!needCheckAngle || !car) return;
  if (TurnsAround(Object().Forward(), car->Object().Forward())) Object().Rotate({0, 180, 0});
}

void HighWayEmergencyController::CreateRandom() {
  Random& random = Random::Global();
  const bool twoWay = random.Range(0, 2) == 1;
  auto& sites = twoWay ? twoWayList : oneWayList;
  if (sites.empty()) return;
  currentEmergency = random.Pick(sites);
  if (currentEmergency) currentEmergency->CreateEffect(twoWay ? twoWayShowPrefabList : oneWayShowPrefabList);
}

void HighWayEmergencyController::Start() {
  // Hiding comes first, because CreateRandom shows the chosen site again.
  HideAll();
  CheckAngle();
  CreateRandom();
}

void HighWayEmergency135Controller::Awake() {
  for (const auto& controller : {leftEmergency, rightEmergency})
    if (controller) controller->Object().SetActive(false);
}

void HighWayEmergency135Controller::Init() {
  const PlayerController* car = PlayerController::Instance();
  // Without a player's car the right one is shown.
  const bool left = car && TurnsAround(Object().Forward(), car->Object().Forward());
  if (const auto& shown = left ? leftEmergency : rightEmergency) shown->Object().SetActive(true);
}

void EmergencyCollider::Update() { clearCarTime -= Time::Delta(); }

void EmergencyCollider::OnTriggerStay(Collider& other) {
  CarAIController* car = DriverOf(other);
  if (!car || !car->npcCarBehaviour) return;
  NPCCarBehaviour& behaviour = *car->npcCarBehaviour;
  // This repeats while the car is inside, so a lane change already under way is not asked for
  // again.
  if (!car->isLaneChange) {
    if (changeSide == NpcLaneChangeSide::All) {
      behaviour.LaneChangeTwoWay(true);
    } else {
      car->LaneChange(changeSide == NpcLaneChangeSide::Left);
    }
  }
  behaviour.emergencyCollider = this;
  // clearCarTime runs down from the start, so with its default of 1 only cars met in about the
  // first second are removed.
  if (clearCarTime > 0) car->Despawn();
}

void EmergencyCollider::OnTriggerExit(Collider& other) {
  CarAIController* car = DriverOf(other);
  // Where zones overlap the car may already be marked by another one, and that mark has to stay.
  if (car && car->npcCarBehaviour && car->npcCarBehaviour->emergencyCollider.Get() == this)
    car->npcCarBehaviour->emergencyCollider = {};
}

void EmergencyFinishCollider::OnTriggerEnter(Collider& other) {
  CarAIController* car = DriverOf(other);
  // About half of the cars are asked to change lanes.
  if (car && car->npcCarBehaviour && Random::Global().Range(0, 100) < 50) car->npcCarBehaviour->LaneChangeTwoWay(true);
}

void HighWayEmergencyCreater::Start() {
  if (KVAnalyst::GetIntValue("CloseEmergencyCreate", 0) == 1) return;
  if (showTimes >= showTimeMax || cdTimes > 0 || PlayerPoint::IsIn(Object(), 200)) return;
  // A parameter of 0 or 1 keeps the chance already set; 20 makes it 20 percent, so a draw of 12
  // passes and 35 does not.
  if (const int per = KVAnalyst::GetIntValue("EmergencyReflashPer", 0); per > 1) reflashRom = static_cast<float>(per);
  if (Random::Global().Range(0.f, 100.f) > reflashRom) return;
  // Counted only after the roll succeeds, so a failed roll uses up neither the limit nor the
  // cooldown.
  ++showTimes;
  cdTimes = needCDTime;
  haveCreate = true;
  Create();
}

}  // namespace carbox
