/*
 * Turns the state of a component and its object into callbacks, and hands routines and delayed
 * calls to the shared Scheduler. Reconcile compares whether the component should run with whether
 * it does, and acts on the difference. Destruction must go in order: BeginDying disables,
 * FinishDying tells, then the handles expire and the object gives the component up.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/hierarchy.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace carbox {

void Component::SetEnabled(bool value) {
  enabled = value;
  // Without an object yet, the flag just waits for the first Reconcile after Adopt.
  if (object) Reconcile();
}

RoutineId Component::StartRoutine(Routine routine) {
  if (object->ActiveInHierarchy() && life != Life::Dying) return Shared<Scheduler>().Start(*this, std::move(routine));
  Log::Warning("A routine was not started, because \"{}\" is inactive.", object->Name());
  return 0;
}

void Component::StopRoutine(RoutineId routine) {
  if (routine != 0 && routineCount > 0) Shared<Scheduler>().Stop(*this, routine);
}

void Component::StopAllRoutines() {
  if (routineCount > 0) Shared<Scheduler>().Stop(*this, Scheduler::kEveryRoutine);
}

void Component::Invoke(float delay, Action action, std::string_view name) {
  Shared<Scheduler>().Delay(*this, name, delay, 0, std::move(action));
}

void Component::InvokeRepeating(float delay, float period, Action action, std::string_view name) {
  Shared<Scheduler>().Delay(*this, name, delay, period, std::move(action));
}

void Component::CancelInvoke(std::string_view name) { Shared<Scheduler>().CancelDelayed(*this, name); }

bool Component::IsInvoking(std::string_view name) const { return Shared<Scheduler>().HasDelayed(*this, name); }

void Component::Reconcile() {
  if (!object->ActiveInHierarchy()) {
    StopAllRoutines();
  } else if (life == Life::Asleep) {
    // While Waking, a nested Reconcile, say from SetEnabled inside Awake, sends neither Awake nor
    // OnEnable; this outer call settles the outcome afterwards.
    life = Life::Waking;
    hasAwoken = true;
    Awake();
    // If Awake led to the component's destruction, life is Dying by now and must stay so.
    if (life == Life::Waking) life = Life::Awake;
  }

  const bool shouldRun = life == Life::Awake && enabled && object->ActiveInHierarchy();
  if (shouldRun == running) return;
  // Set before the callback, so that SetEnabled(false) inside OnEnable is seen as a change and
  // brings OnDisable.
  running = shouldRun;
  if (running) {
    Shared<Scheduler>().Enlist(*this);
    OnEnable();
  } else {
    Shared<Scheduler>().Delist(*this);
    OnDisable();
  }
}

void Component::BeginDying() {
  // Dying makes Reconcile disable a running component, and keeps one that is still asleep from
  // waking.
  life = Life::Dying;
  StopAllRoutines();
  Reconcile();
}

void Component::FinishDying() {
  if (std::exchange(hasAwoken, false)) OnDestroy();
}

void Destroy(Component& component) { Shared<Hierarchy>().Doom(component); }

void DestroyNow(Component& component) {
  if (component.life == Component::Life::Dying) return;
  component.BeginDying();
  component.FinishDying();
  component.Expire();
  Shared<Hierarchy>().Bury(component.object->Release(component));
}

}  // namespace carbox
