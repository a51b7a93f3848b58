/*
 * Seats crash-test dummies in a car and moves each between a held pose and loose physics. On
 * waking, the creator collects the seats, puts dummies on as many as the test asks for and sets
 * which colliders ignore each other; it then gives itself to the car's damage component and passes
 * hits and fixes on to its list. Each dummy fades its weights in routines, and its Update copies
 * them to the puppet's muscles. A dummy's cage has to be assigned before its Start, which already
 * loosens and fixes it once.
 */
#include "modes/testmodes/ragdoll_creater.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/puppet.h"
#include "foundation/utility/layer_enum.h"
#include "modes/levels/game_controller.h"
#include "modes/levels/level_data_manager.h"
#include "modes/testmodes/car_test_config.h"
#include "vehicle/damage/vehicle_physic_damage.h"
#include "vehicle/drivers/car_driver_system.h"
#include "vehicle/drivers/driver_controller.h"
#include "vehicle/player/player_controller.h"

namespace carbox {
namespace {

constexpr float kLimpMapping = 0.3f;  ///< outside a crash test a hit dummy keeps most of its pose
constexpr float kPinFade = 0.5f;      ///< a second
constexpr float kMuscleFade = 0.1f;   ///< a second
constexpr float kLimpMuscle = 0.3f;
constexpr float kSettleSeconds = 0.5f;

int LayerNamed(std::string_view name) { return name == "Ragdoll" ? LayerEnum::Ragdoll : LayerEnum::Default; }

bool InCrashOfTypeCrash() {
  const LevelData* level = LevelDataManager::currentLevelData.get();
  return level && level->levelType == LevelType::CrashTest && level->testType == TestModeType::Crash;
}

}  // namespace

// The puppet has to be found before the collision pairs are set, since IsLimb reads its muscles.
// The defaults are the weights as they stand here, and Fix goes back to them. Colliders stay off
// until SettleIn has fixed the dummy.
void RagdollController::Awake() {
  for (Rigidbody* body : Object().GetAllInChildren<Rigidbody>(Inactive::Include)) rigidbodies.emplace_back(body);
  for (Collider* collider : Object().GetAllInChildren<Collider>(Inactive::Include)) colliders.emplace_back(collider);
  puppet = Object().GetInChildren<Puppet>();
  defaultMappingWeight = mappingWeight;
  defaultPinWeight = pinWeight;
  defaultMuscleWeight = muscleWeight;
  SetLayer("Ragdoll");
  // The limbs pass through each other; only the seat's shell, which is no limb, holds them.
  for (size_t i = 0; i < colliders.size(); ++i)
    for (size_t j = i + 1; j < colliders.size(); ++j)
      if (IsLimb(*colliders[i]) && IsLimb(*colliders[j])) Physics::IgnoreCollision(*colliders[i], *colliders[j]);
  SetCollider(false);
}

// Half a second of looseness with the colliders off: the puppet's pin weight, if it starts at 1,
// drops to about 0.75 before Fix stops the fade and sets it to 1. Only then do the colliders come
// on.
Routine RagdollController::SettleIn() {
  Break();
  co_await Seconds(kSettleSeconds);
  Fix();
  SetCollider(true);
}

// GoLimp lowers the fields that are copied here; BreakLoose lowers the puppet's own pin weight
// instead, which this loop leaves alone.
void RagdollController::Update() {
  if (Puppet* body = puppet.Get()) {
    for (size_t i = 0; i < body->muscles.size(); ++i) {
      if (std::ranges::find(fixIDs, static_cast<int>(i)) != fixIDs.end()) continue;
      Muscle& muscle = body->muscles[i];
      muscle.mappingWeight = mappingWeight;
      muscle.pinWeight = pinWeight;
      muscle.muscleWeight = muscleWeight;
      muscle.muscleDamper = muscleDamper;
    }
  }
  if (!Input::DebugKeyHeld(Key::LeftCtrl)) return;
  if (Input::DebugKeyPressed(Key::Z)) Break();
  if (Input::DebugKeyPressed(Key::X)) Fix();
  if (Input::DebugKeyPressed(Key::C)) Hit();
}

// Further calls do nothing until Fix clears the flag, so one fade runs at a time. Its id is kept
// for Fix to stop it.
void RagdollController::Break() {
  if (std::exchange(isBreak, true) || !puppet) return;
  puppet->SetMode(Puppet::Mode::Active);
  SetHeldByCage(true);
  puppet->mappingWeight = 1;
  puppet->muscleWeight = 0.3f;
  breakRoutine = StartRoutine(BreakLoose());
}

// At 0.5 a second a pin weight of 1 is gone in 2 s. The puppet is tested again after each wait, as
// it may be gone by then, and an overshoot below 0 is brought back to 0.
Routine RagdollController::BreakLoose() {
  while (puppet && puppet->pinWeight > 0) {
    puppet->pinWeight -= kPinFade * Time::Delta();
    co_await EndOfFrame();
  }
  if (puppet) puppet->pinWeight = std::max(puppet->pinWeight, 0.f);
  // It stays on the dummies' layer, the only one that its car's cage holds: its car's shell never meets it, so on any
  // other it would drop through the car onto the road.
}

// The fade is stopped first, or it would go on lowering the pin weight that is set to 1 here.
// Clearing isBreak lets the dummy break loose or go limp again.
void RagdollController::Fix() {
  StopRoutine(std::exchange(breakRoutine, 0));
  mappingWeight = defaultMappingWeight;
  pinWeight = defaultPinWeight;
  muscleWeight = defaultMuscleWeight;
  if (puppet) {
    puppet->mappingWeight = 1;
    puppet->pinWeight = 1;
    puppet->muscleDamper = 1;
    puppet->SetMode(Puppet::Mode::Disabled);
  }
  SetHeldByCage(false);
  SetLayer("Ragdoll");
  isBreak = false;
}

void RagdollController::Hit() { StartRoutine(GoLimp()); }

// Each impact runs one of these; side by side they lower the same weights, and so faster.
Routine RagdollController::GoLimp() {
  // A dummy that has broken loose is left as it is. Otherwise the pins go from 1 to 0 in about 2
  // s, then the muscles from 1 to 0.3 in about 7 s. The puppet is used only before the first wait;
  // after that just this component's own weights change.
  if (isBreak || !puppet) co_return;
  puppet->mappingWeight = InCrashOfTypeCrash() ? 1 : kLimpMapping;
  puppet->SetMode(Puppet::Mode::Active);
  SetHeldByCage(true);
  while (pinWeight > 0) {
    pinWeight -= kPinFade * Time::Delta();
    co_await EndOfFrame();
  }
  pinWeight = std::max(pinWeight, 0.f);
  while (muscleWeight > kLimpMuscle) {
    muscleWeight -= kMuscleFade * Time::Delta();
    co_await EndOfFrame();
  }
  co_await NextFrame();
}

// Called every frame during a wild spin, so the chances add up: at 60 frames a second, 1 - 0.99^60
// gives about 45% within a second.
void RagdollController::RandomBreak() {
  if (Random::Global().Range(0.f, 100.f) <= 1) Break();
}

void RagdollController::SetLayer(std::string_view layer) { Object().SetLayerRecursively(LayerNamed(layer)); }

// Goes by the rigid body: a collider counts when the body it is attached to is that of a muscle.
// Without a puppet nothing is a limb.
bool RagdollController::IsLimb(const Collider& collider) const {
  return puppet && std::ranges::any_of(puppet->muscles, [&](const Muscle& muscle) {
           return muscle.body && muscle.body.Get() == collider.AttachedBody();
         });
}

// Acts only on a change, and the flag starts false, so the limbs must already ignore the cage when
// it is assigned, as the creator sees to.
void RagdollController::SetHeldByCage(bool held) {
  if (std::exchange(heldByCage, held) == held) return;
  for (const Ref<Collider>& limb : colliders)
    if (limb && IsLimb(*limb))
      for (const Ref<Collider>& bar : cage)
        if (bar) Physics::IgnoreCollision(*limb, *bar, !held);
}

void RagdollController::SetCollider(bool isEnable) {
  for (const Ref<Collider>& collider : colliders)
    if (collider) collider->SetEnabled(isEnable);
}

void RagdollPointUnit::CreateRagdoll() {
  RemoveRagdoll();
  const Prefab dummy = Resources::FindPrefab(kRagdollPath);
  if (!dummy) return;
  GameObject& seated = Instantiate(dummy, &Object());
  seated.SetLocalPosition(kZero);
  seated.SetLocalRotation(kIdentity);
  ragdoll = seated;
}

void RagdollPointUnit::RemoveRagdoll() {
  if (ragdoll) DestroyNow(*ragdoll);
  ragdoll = nullptr;
}

void RagdollCreater::Awake() {
  if (!LevelDataManager::CurrentLevelIs(LevelType::CrashTest) || !GameController::Exists()) {
    Object().SetActive(false);
    return;
  }
  pointList.clear();
  for (RagdollPointUnit* point : Object().GetAllInChildren<RagdollPointUnit>()) pointList.emplace_back(point);
  CreateRagdoll();
  playerController = Object().GetInParent<PlayerController>();
  VehiclePhysicDamage* damage = playerController ? playerController->vehicleDamage.Get() : nullptr;
  if (!damage) damage = Object().GetInParent<VehiclePhysicDamage>();
  if (damage) damage->ragdollCreater = this;
}

void RagdollCreater::CreateRagdoll() {
  ragdollList.clear();
  // The car's own shell must not throw out a dummy that has broken loose inside it; only the cage in its cabin holds
  // it.
  std::vector<Collider*> carColliders = Object().Root().GetAllInChildren<Collider>(Inactive::Include);
  std::vector<Collider*> cage;
  std::ranges::copy_if(carColliders, std::back_inserter(cage),
                       [](const Collider* each) { return each->Object().Layer() == LayerEnum::DummyCage; });
  std::erase_if(carColliders, [](const Collider* each) { return each->Object().Layer() == LayerEnum::DummyCage; });
  // The count goes by seat, not by dummy made: with 4 seats and a count of 2 the first two are
  // tried, and one that fails is not made up for by the third.
  for (size_t i = 0; i < pointList.size() && static_cast<int>(i) < CarTestConfig::ragdollCount; ++i) {
    RagdollPointUnit* point = pointList[i].Get();
    if (!point) continue;
    point->CreateRagdoll();
    auto* dummy = point->ragdoll ? point->ragdoll->GetInChildren<RagdollController>(Inactive::Include) : nullptr;
    if (!dummy) continue;
    // Relies on the dummy's Awake having filled its colliders. Each new dummy is paired with those
    // already in the list, so three dummies cover the pairs 1-2, 1-3 and 2-3 once each.
    for (const Ref<Collider>& limb : dummy->colliders) {
      if (!limb) continue;
      for (Collider* shell : carColliders) Physics::IgnoreCollision(*limb, *shell);
      for (Collider* bar : cage) Physics::IgnoreCollision(*limb, *bar);  // until it goes loose
      for (const Ref<RagdollController>& other : ragdollList)
        for (const Ref<Collider>& neighbour : other->colliders)
          if (neighbour) Physics::IgnoreCollision(*limb, *neighbour);
    }
    dummy->cage.assign(cage.begin(), cage.end());
    ragdollList.emplace_back(dummy);
  }
}

void RagdollCreater::TestCreateRagdoll() {
  for (const Ref<RagdollPointUnit>& point : pointList)
    if (point) point->CreateRagdoll();
}

void RagdollCreater::TestRemoveRagdoll() {
  for (const Ref<RagdollPointUnit>& point : pointList)
    if (point) point->RemoveRagdoll();
  ragdollList.clear();
}

void RagdollCreater::HitRagdoll(float force) {
  if (!LevelDataManager::currentLevelData || force < kHitForce) return;
  for (const Ref<RagdollController>& dummy : ragdollList)
    if (dummy) dummy->Hit();
}

void RagdollCreater::FixRagdoll() {
  for (const Ref<RagdollController>& dummy : ragdollList)
    if (dummy) dummy->Fix();
}

void RagdollCreater::BreakRagdoll() {
  for (const Ref<RagdollController>& dummy : ragdollList)
    if (dummy) dummy->RandomBreak();
}

// 5 rad/s is about 48 turns a minute. Without a player controller the rigid body is looked for
// among the parents.
void RagdollCreater::Update() {
  const Rigidbody* car = playerController ? playerController->rigid.Get() : Object().GetInParent<Rigidbody>();
  if (car && Length(car->AngularVelocity()) > kWildSpin) BreakRagdoll();
}

}  // namespace carbox

namespace carbox {
namespace {

/// Hides the figure that sits on a seat, whatever its object's place under the seat.
void HideFigure(const Component* seat, const Component* figure) {
  // Climbs from the figure to the object directly under the seat, so the whole branch is hidden
  // and not just the figure's own object.
  if (!seat || !figure) return;
  GameObject* shown = &figure->Object();
  while (shown->Parent() && shown->Parent() != &seat->Object()) shown = shown->Parent();
  if (shown->ActiveSelf()) shown->SetActive(false);
}

}  // namespace

// Runs each frame, so a figure that is seated or shown later is hidden as well. The first dummy
// stands for the driver and the second for the co-driver: with one in the list, only the driver's
// figure goes.
void RagdollCreater::LateUpdate() {
  if (ragdollList.empty()) return;
  if (!driverSystem) driverSystem = Object().Root().GetInChildren<CarDriverSystem>(Inactive::Include);
  const auto* system = static_cast<const CarDriverSystem*>(driverSystem.Get());
  if (!system) return;
  if (const CarDriverController* seat = system->driverController.Get()) HideFigure(seat, seat->driver.Get());
  if (const CarCopilotController* seat = system->copilotController.Get(); seat && ragdollList.size() > 1)
    HideFigure(seat, seat->driver.Get());
}

}  // namespace carbox
