/*
 * Runs the lights of a junction and tells cars, riders and pedestrians what they mean.
 * SemaphoreSimulator steps through green, flicker, yellow and all-red with timers, and sets both
 * the lamps and the carCan and peopleCan flags of the crossings. The flicker is timed by the lamp
 * itself, which calls back through YellowStarted when it ends. Trigger volumes count pedestrians
 * and mark who is inside, and ReasonsStoppingCars turns those flags and a distance into a goal
 * speed and a stop flag.
 */
#include "world/traffic/semaphore.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/passersby.h"
#include "world/traffic/riders.h"
#include "world/traffic/traffic_managers.h"
#include "world/traffic/traffic_tags.h"

namespace carbox {
namespace {

constexpr float kFlickerSeconds = 4;

template <class T>
T* InParents(Collider& other) {
  return other.Object().GetInParent<T>();
}

}  // namespace

// ---- TLGraphicsControl

void TLGraphicsControl::Start() {
  if (!SS) SS = Object().GetInParent<SemaphoreSimulator>();
  CreateFlares();
}

// Can be called again without harm: a lamp that already has its flare is skipped. Each new flare
// starts in the state its lamp has now, so it doesn't matter whether the lamps were switched
// before or after.
void TLGraphicsControl::CreateFlares() {
  const TrafficResourcesManager* resources = TrafficResourcesManager::Instance();
  if (!resources) return;
  // The controller may have set the lamps already, at its own start.
  const bool greenLit = greenOn && (!flickerGreen || flickerGreenCurrent);
  // The entries hold references, so assigning each.flare below fills the member itself.
  const struct {
    const Ref<MeshRenderer>& lamp;
    const Prefab& flareTemplate;
    Ref<GameObject>& flare;
    bool lit;
  } lamps[] = {{mshG, resources->greenLightLensFlare, greenFlare, greenLit},
               {mshY, resources->yellowLightLensFlare, yellowFlare, yellowOn},
               {mshR, resources->redLightLensFlare, redFlare, redOn}};
  for (const auto& each : lamps) {
    if (each.flare || !each.lamp || !each.flareTemplate) continue;
    each.flare = Instantiate(each.flareTemplate, &each.lamp->Object());
    each.flare->SetActive(each.lit);
  }
}

void TLGraphicsControl::Show(const Ref<MeshRenderer>& lamp, const std::shared_ptr<Material>& material,
                             const Ref<GameObject>& flare, bool lit) {
  if (lamp && material) lamp->SetMaterial(material);
  if (flare) flare->SetActive(lit);
}

void TLGraphicsControl::SetGreen(bool on) {
  greenOn = on;
  arrowOn = on && hasArrow;
  Show(mshG, on ? greenG : green, greenFlare, on);
  // Turning green off also ends a running flicker, so Update can't light the lamp again.
  if (!on) flickerGreen = false;
  // The comparison with this keeps a lamp that names itself as its second side from calling itself
  // without end.
  if (twoSided && secondSide && secondSide.Get() != this) secondSide->SetGreen(on);
}

void TLGraphicsControl::SetYellow(bool on) {
  yellowOn = on;
  Show(mshY, on ? yellowG : yellow, yellowFlare, on);
  if (twoSided && secondSide && secondSide.Get() != this) secondSide->SetYellow(on);
}

void TLGraphicsControl::SetRed(bool on) {
  redOn = on;
  Show(mshR, on ? redG : red, redFlare, on);
  if (twoSided && secondSide && secondSide.Get() != this) secondSide->SetRed(on);
}

// Only starts the countdown, with the lamp taken as lit; Update does the blinking, for the second
// side as well. At a flickerRate of 0.5, 4 seconds give about eight changes.
void TLGraphicsControl::FlickerGreen(float seconds) {
  flickerGreen = true;
  flickerTime = seconds;
  flickerCurrent = 0;
  flickerGreenCurrent = true;
}

void TLGraphicsControl::Update() {
  if (!flickerGreen) return;
  const float step = Time::Delta();
  flickerTime -= step;
  flickerCurrent += step;
  if (flickerCurrent >= flickerRate) {
    flickerCurrent = 0;
    flickerGreenCurrent = !flickerGreenCurrent;
    Show(mshG, flickerGreenCurrent ? greenG : green, greenFlare, flickerGreenCurrent);
    if (twoSided && secondSide && secondSide.Get() != this)
      secondSide->Show(secondSide->mshG, flickerGreenCurrent ? secondSide->greenG : secondSide->green,
                       secondSide->greenFlare, flickerGreenCurrent);
  }
  if (flickerTime > 0) return;
  flickerGreen = false;
  SetGreen(false);
  // A light without a yellow lamp goes straight from green to red.
  if (mshY) {
    SetYellow(true);
  } else {
    SetRed(true);
  }
  // The simulator hears of the end of the flicker from here, so a light without SS blinks out
  // without moving the cycle on.
  if (SS) SS->YellowStarted();
}

// ---- SemaphorePeople

void SemaphorePeople::OnTriggerEnter(Collider& other) {
  GameObject* tagged = traffic::Tagged(other.Object());
  if (traffic::HasTag(tagged, traffic::kPeopleTag)) ++howManyInMe;
  if (traffic::HasTag(tagged, traffic::kCarTag))
    if (auto* car = tagged->Get<CarAIController>()) car->insideSemaphore = true;
}

// Repeated while someone is inside, so a pedestrian already on the crossing learns at once that
// peopleCan has changed.
void SemaphorePeople::OnTriggerStay(Collider& other) {
  GameObject* tagged = traffic::Tagged(other.Object());
  if (traffic::HasTag(tagged, traffic::kRiderTag))
    if (auto* rider = other.Object().GetInParent<BcycleGyroController>()) rider->insideSemaphore = true;
  if (!traffic::HasTag(tagged, traffic::kPeopleTag)) return;
  if (auto* person = tagged->Get<Passersby>()) {
    person->insideSemaphore = true;
    person->redSemaphore = !peopleCan;
  }
}

void SemaphorePeople::OnTriggerExit(Collider& other) {
  GameObject* tagged = traffic::Tagged(other.Object());
  if (traffic::HasTag(tagged, traffic::kPeopleTag)) {
    // The count feeds SemaphoreInView, where 1 or more means occupied, so it must not drop below
    // zero and hide the next person who enters.
    howManyInMe = std::max(0, howManyInMe - 1);
    if (auto* person = tagged->Get<Passersby>()) {
      // The flags are cleared after a delay, by which time the person may be gone; the Ref is
      // therefore checked again inside the callback.
      Ref<Passersby> leaving = person;
      Invoke(1, [leaving] {
        if (Passersby* each = leaving.Get()) each->insideSemaphore = each->redSemaphore = false;
      });
    }
  }
  if (traffic::HasTag(tagged, traffic::kCarTag))
    if (auto* car = tagged->Get<CarAIController>()) car->insideSemaphore = false;
  if (traffic::HasTag(tagged, traffic::kRiderTag))
    if (auto* rider = other.Object().GetInParent<BcycleGyroController>()) rider->insideSemaphore = false;
}

// ---- SemaphoreSimulator

void SemaphoreSimulator::Start() {
  SetPeopleLamps(false);
  // A junction may have lights for one direction only, so the cycle begins with the group that has
  // some.
  if (Lights(ActiveIsForward()).empty()) blockForward = !blockForward;
  SetFlow();
}

void SemaphoreSimulator::SetPeopleLamps(bool green) {
  for (auto* group : {&FWDpeopleLight, &LRpeopleLight})
    for (const auto& lamp : *group)
      if (lamp) {
        lamp->SetGreen(green);
        lamp->SetRed(!green);
      }
}

// Gives the active group green and the other red. Crossings follow the opposite way for people:
// closed on the active group's road, where cars run, and open on the other.
void SemaphoreSimulator::SetFlow() {
  const bool forward = ActiveIsForward();
  for (const auto& lamp : Lights(forward))
    if (lamp) {
      lamp->SetRed(false);
      lamp->SetYellow(false);
      lamp->SetGreen(true);
    }
  for (const auto& lamp : Lights(!forward))
    if (lamp) {
      lamp->SetGreen(false);
      lamp->SetYellow(false);
      lamp->SetRed(true);
    }
  for (const auto& zebra : Zebras(forward))
    if (zebra) zebra->carCan = true, zebra->peopleCan = false;
  for (const auto& zebra : Zebras(!forward))
    if (zebra) zebra->carCan = false, zebra->peopleCan = true;
  // Lets the next end of green start a flicker again.
  flickering = false;
}

void SemaphoreSimulator::Update() {
  const float step = Time::Delta();
  const bool forward = ActiveIsForward();
  if (greenTimer > 0) {
    greenTimer -= step;
    if (greenTimer <= 0 && !flickering) {
      flickering = true;
      for (const auto& lamp : Lights(forward))
        if (lamp) lamp->FlickerGreen(kFlickerSeconds);
      // People lose the right to start crossing as soon as the cars' green begins to flicker,
      // which leaves those already on the road the flicker time to get off.
      for (const auto& zebra : Zebras(!forward))
        if (zebra) zebra->peopleCan = false, zebra->flicker = true;
    }
  }
  if (yellowOn) {
    yellowTimer -= step;
    // While yellow runs, nothing below may advance, so the all-red and pedestrian timers wait for
    // it.
    if (yellowTimer > 0) return;
    yellowOn = false;
    yellowTimer = yellowTime;
    // Yellow is used twice in a cycle. With timeBreak set it is the short one that ends the
    // all-red, and the next group starts; otherwise it is the one after green, and the active
    // group turns red.
    if (timeBreak) {
      // The all-red is over: the other group goes.
      timeBreak = false;
      stage = 0;
      SetFlow();
      greenTimer = greenTime;
      return;
    }
    for (const auto& lamp : Lights(forward))
      if (lamp) lamp->SetYellow(false), lamp->SetRed(true);
    // The group that loses green closes its crossings to cars.
    for (const auto& zebra : Zebras(forward))
      if (zebra) zebra->carCan = false, zebra->flicker = false;
    for (const auto& zebra : Zebras(!forward))
      if (zebra) zebra->flicker = false;
    // At stage 0 the all-red follows directly. At other stages both car groups stay red while all
    // pedestrian lamps are green and all crossings are open for peopleTime.
    if (stage == 0) {
      timeBreak = true;
    } else {
      SetPeopleLamps(true);
      for (auto* group : {&FWDpeopleZebra, &LRpeopleZebra})
        for (const auto& zebra : *group)
          if (zebra) zebra->peopleCan = true;
      peopleTimer = peopleTime;
      timePeople = true;
    }
  }
  if (timeBreak && !yellowOn) {
    redTimer -= step;
    if (redTimer > 0) return;
    // The group changes only if the other one has lights; with a single group the same one gets
    // green again.
    if (!Lights(!forward).empty()) blockForward = !blockForward;
    yellowOn = true;
    // A brief yellow of 0.1 s leads from the all-red to SetFlow. With a redTime of 2, the next
    // green comes about 2.1 s after the all-red begins.
    yellowTimer = 0.1f;
    redTimer = redTime;
    // Asks for the active group again, because blockForward may just have changed and forward
    // still holds the old answer.
    for (const auto& zebra : Zebras(ActiveIsForward()))
      if (zebra) zebra->carCan = false;
  }
  if (timePeople) {
    peopleTimer -= step;
    if (peopleTimer > 0) return;
    timePeople = false;
    // The pedestrian lamps now blink, and the crossings close to people at the start of the
    // blinking, not at its end.
    for (auto* group : {&FWDpeopleLight, &LRpeopleLight})
      for (const auto& lamp : *group)
        if (lamp) lamp->FlickerGreen(kFlickerSeconds);
    for (auto* group : {&FWDpeopleZebra, &LRpeopleZebra})
      for (const auto& zebra : *group)
        if (zebra) zebra->peopleCan = false;
  }
}

// Marks vehicles anywhere in the junction, so that SemaphoreInView lets them clear it on red.
// Since this repeats, the mark returns if leaving a single crossing cleared it while the vehicle
// is still inside.
void SemaphoreSimulator::OnTriggerStay(Collider& other) {
  GameObject* tagged = traffic::Tagged(other.Object());
  if (traffic::HasTag(tagged, traffic::kCarTag))
    if (auto* car = tagged->Get<CarAIController>()) car->insideSemaphore = true;
  if (traffic::HasTag(tagged, traffic::kRiderTag))
    if (auto* rider = other.Object().GetInParent<BcycleGyroController>()) rider->insideSemaphore = true;
}

void SemaphoreSimulator::OnTriggerExit(Collider& other) {
  GameObject* tagged = traffic::Tagged(other.Object());
  if (traffic::HasTag(tagged, traffic::kCarTag))
    if (auto* car = tagged->Get<CarAIController>()) car->insideSemaphore = false;
  if (traffic::HasTag(tagged, traffic::kRiderTag))
    if (auto* rider = other.Object().GetInParent<BcycleGyroController>()) rider->insideSemaphore = false;
}

// ---- ReasonsStoppingCars

void ReasonsStoppingCars::CarInView(const GameObject* go, float distance, float startSpeed, float riderSpeed,
                                    bool riderKinematic, float& moveSpeed, bool& tempStop, float distanceToCar) {
  if (!go) return;
  const auto* car = go->Get<CarAIController>();
  if (!car) return;
  // From distanceToCar on, the rider keeps going, at half speed if the car ahead is stopping. With
  // a limit of 15 and a startSpeed of 8, a stopping car at 16 m gives 4 m/s.
  if (distance >= distanceToCar) {
    tempStop = false;
    moveSpeed = car->tempStop ? 0.5f * startSpeed : startSpeed;
    return;
  }
  // Closer in, a slower car means braking until the rider is no faster than it: at 6 m/s behind a
  // car doing 4, the rider brakes to 4 and is then released, unless that car is itself stopping. A
  // kinematic rider always stops here.
  if (riderKinematic || car->curMoveSpeed < riderSpeed) {
    tempStop = true;
  } else if (!car->tempStop) {
    tempStop = false;
  }
}

void ReasonsStoppingCars::BcycleGyroInView(float otherSpeed, bool otherTempStop, float ownSpeed, float distance,
                                           float startSpeed, float& moveSpeed, bool& tempStop) {
  if (distance >= 9) {
    tempStop = false;
    moveSpeed = otherTempStop ? 0.5f * startSpeed : startSpeed;
    return;
  }
  // Same rule as for cars, with 9 m as the limit. If the other rider is no slower but is stopping,
  // tempStop keeps its former value.
  if (otherSpeed < ownSpeed) {
    tempStop = true;
  } else if (!otherTempStop) {
    tempStop = false;
  }
}

void ReasonsStoppingCars::SemaphoreInView(const SemaphorePeople& semaphore, float distance, float startSpeed,
                                          bool insideSemaphore, float& moveSpeed, bool& tempStop, float distanceToSem) {
  const bool occupied = semaphore.howManyInMe >= 1;
  // Halving the speed leaves tempStop alone, so a vehicle that already stands isn't set off by it;
  // only go releases it.
  const auto half = [&] { moveSpeed = 0.5f * startSpeed; };
  const auto go = [&] { moveSpeed = startSpeed, tempStop = false; };
  // Far from the crossing the answer is at most to slow down. With a startSpeed of 8 and a limit
  // of 10, a closed crossing gives 4 m/s at 12 m and a stop at 9 m.
  if (distance >= distanceToSem) {
    if (semaphore.carCan) {
      if (occupied) return half();
      if (!semaphore.flicker || insideSemaphore) return go();
      return half();
    }
    return insideSemaphore ? go() : half();
  }
  if (semaphore.carCan) {
    if (occupied) {
      tempStop = true;
      return;
    }
    return go();
  }
  // On a closed crossing only someone already inside the junction may go on, and only if nobody is
  // walking there.
  if (!insideSemaphore || occupied) {
    tempStop = true;
    return;
  }
  go();
}

// At 10 m or more only the speed is halved, and a stop ordered earlier stays in force until
// another rule lifts it.
void ReasonsStoppingCars::PlayerInView(float distance, float startSpeed, float& moveSpeed, bool& tempStop) {
  if (distance < 10) {
    tempStop = true;
  } else {
    moveSpeed = 0.5f * startSpeed;
  }
}

}  // namespace carbox
