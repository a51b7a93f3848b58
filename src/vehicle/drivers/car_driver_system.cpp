/*
 * Puts figures in a car's two front seats and animates what their hands reach for. CarDriverSystem
 * reads the chosen prefabs from DriverManager, then has each seat controller replace its figure.
 * The driver's hands follow two helper objects that LateUpdate moves to the steering wheel, the
 * horn or the gear lever according to driverState. The passenger has no such targets: its solver
 * is switched off and an animator state sets its pose. A changed selection shows only after
 * ReflashCreate, since Seat works from the prefabs already read.
 */
#include "vehicle/drivers/car_driver_system.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/drivers/driver_manager.h"

namespace carbox {
namespace {

/// Puts a new figure in `seat`, in place of `seated`.
DriverController* SeatFigure(GameObject& seat, Ref<DriverController>& seated, const Prefab& prefab) {
  if (auto* old = seated.Get()) DestroyNow(old->Object());
  // Cleared before the prefab test, so an empty prefab leaves an empty seat and not a reference to
  // the destroyed figure.
  seated = nullptr;
  if (!prefab) return nullptr;
  GameObject& figure = Instantiate(prefab, &seat);
  figure.SetLocalPosition(kZero);
  figure.SetLocalRotation(kIdentity);
  // The controller may sit on any child of the prefab, active or not. Without one the result is
  // null and callers skip their set-up.
  seated = figure.GetInChildren<DriverController>(Inactive::Include);
  return seated.Get();
}

}  // namespace

void CarDriverController::Awake() {
  driverState = DriverState::Driving;
  leftHandPoint = Object().AddChild("leftHandPoint");
  rightHandPoint = Object().AddChild("rightHandPoint");
}

// The left hand copies its wheel point in every state; only the right hand ever leaves the wheel.
void CarDriverController::LateUpdate() {
  GameObject* left = leftHandPoint.Get();
  GameObject* right = rightHandPoint.Get();
  if (!left || !right) return;
  if (auto* point = steeringWheelLeftPoint.Get()) left->SetPose(point->Position(), point->Rotation());

  GameObject* wheel = steeringWheelRightPoint.Get();
  // In the Driving state the hand is locked to the wheel without smoothing, so it does not lag
  // behind as the wheel turns.
  if (driverState == DriverState::Driving) {
    if (wheel) right->SetPose(wheel->Position(), wheel->Rotation());
    return;
  }
  // BackToDriving falls through to the wheel point, and so eases back to it.
  GameObject* goal = driverState == DriverState::Horning   ? steeringWheelHornPoint.Get()
                     : driverState == DriverState::Gearing ? gearPoint.Get()
                                                           : wheel;
  if (!goal) return;
  // The part of the remaining way covered in this frame: at 0.02 s it is 0.1, so the hand slows as
  // it nears the goal.
  const float share = 5 * Time::Delta();
  right->SetPose(Lerp(right->Position(), goal->Position(), share), Lerp(right->Rotation(), goal->Rotation(), share));
  // Easing never quite arrives, so being within 0.1 and 2 degrees counts as back, and the next
  // frame locks the hand on.
  if (driverState == DriverState::BackToDriving && Distance(right->Position(), goal->Position()) < 0.1f &&
      Angle(right->EulerAngles(), goal->EulerAngles()) < 2)
    driverState = DriverState::Driving;
}

void CarDriverController::CreateDriver(const Prefab& prefab) {
  DriverController* figure = SeatFigure(Object(), driver, prefab);
  if (!figure) return;
  // The IK calls do nothing until the figure's Awake has found its solver.
  figure->SetHandIK(leftHandPoint.Get(), rightHandPoint.Get());
  figure->SetFootIK(leftFootPoint.Get(), rightFootPoint.Get());
  figure->SetIsDriver(true);
}

void CarDriverController::ChangeGear() {
  // Otherwise the earlier routine would end its second during the new reach and pull the hand back
  // too soon.
  if (gearAction) StopRoutine(gearAction);
  gearAction = StartRoutine(Gear());
}

Routine CarDriverController::Gear() {
  driverState = DriverState::Gearing;
  co_await RealSeconds(1);
  driverState = DriverState::BackToDriving;
  // Marks the routine as over, so that the next ChangeGear has nothing to stop.
  gearAction = 0;
}

void CarCopilotController::Update() {
  if (Input::DebugKeyPressed(Key::H)) ChangeState(static_cast<CopilotState>(Random::Global().Range(0, 4)));
}

void CarCopilotController::CreateDriver(const Prefab& prefab) {
  DriverController* figure = SeatFigure(Object(), driver, prefab);
  if (!figure) return;
  figure->SetIsDriver(false);
  if (figure->bodyIK) figure->bodyIK->SetEnabled(false);
  // The targets start at 1, and the figure's Update would go on easing the hand weights up to
  // them.
  figure->SetAllTargetWeight(0);
  // copilotState outlives the figure, so a newcomer takes up what the last one was doing.
  if (figure->animator) figure->animator->SetInteger("State", static_cast<int>(copilotState));
}

void CarCopilotController::ChangeState(CopilotState state) {
  copilotState = state;
  Animator* animator = driver ? driver->animator.Get() : nullptr;
  if (animator && animator->GetInteger("State") != static_cast<int>(state))
    animator->SetInteger("State", static_cast<int>(state));
}

void CarDriverSystem::Awake() {
  driverController = Object().GetInChildren<CarDriverController>(Inactive::Include);
  copilotController = Object().GetInChildren<CarCopilotController>(Inactive::Include);
  instance = this;
}

void CarDriverSystem::Start() {
  ReadSelection();
  Seat();
}

void CarDriverSystem::Update() {
  if (Input::DebugKeyPressed(Key::G)) ChangeDriver();
}

void CarDriverSystem::ReflashCreate() {
  ReadSelection();
  Seat();
}

// The swap lasts: a later ReflashCreate reads new prefabs but keeps the seats exchanged.
void CarDriverSystem::ChangeDriver() {
  driverIsFirst = !driverIsFirst;
  Seat();
}

void CarDriverSystem::ReadSelection() {
  const auto* manager = DriverManager::Instance();
  // Without a manager the prefabs already set on the component stay in use.
  if (!manager) return;
  const DriverData* driver = manager->MainDriverData();
  const DriverData* copilot = manager->CopilotData();
  driverPrefab = driver ? driver->driverPrefab : Prefab();
  copilotPrefab = copilot ? copilot->driverPrefab : Prefab();
}

void CarDriverSystem::Seat() {
  if (auto* seat = driverController.Get()) seat->CreateDriver(driverIsFirst ? driverPrefab : copilotPrefab);
  if (auto* seat = copilotController.Get()) seat->CreateDriver(driverIsFirst ? copilotPrefab : driverPrefab);
  LimitFigures();
}

void CarDriverSystem::LimitFigures() {
  // Returns without touching the figures, so going back to infinity does not lift a range set on
  // them before.
  if (drawFiguresUpTo == kInfinity) return;
  for (DriverController* figure : {driverController ? driverController->driver.Get() : nullptr,
                                   copilotController ? copilotController->driver.Get() : nullptr})
    if (figure) SetVisibleRange(figure->Object(), Object(), 0, drawFiguresUpTo);
}

}  // namespace carbox
