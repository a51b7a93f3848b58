/*
 * Runs what components do over time: starts, ticks, routines and delayed calls. A routine runs at
 * once up to its first wait, where `Wait::await_suspend` records what to resume and when;
 * ResumeDue and ResumeAll then pick the routines whose wait is over. Callbacks may change the
 * lists that are being walked, so entries are first marked dead, by a null pointer, a `stopped`
 * flag or a null owner, and erased in a separate sweep.
 */
#include "engine/core/scheduler.h"

#include "engine/core/time.h"

namespace carbox {
namespace {

/// Frame times are floats, so sixty of them fall a hair short of a second.
constexpr double kTimeSlack = 1e-6;

}  // namespace

// The end time of zero has already passed, and ResumeDue skips waits begun in the current frame,
// so this one ends in a later frame.
Wait NextFrame() { return Wait(Wait::Kind::RealTime); }
Wait Seconds(float seconds) { return Wait(Wait::Kind::GameTime, Time::Now() + seconds); }
Wait RealSeconds(float seconds) { return Wait(Wait::Kind::RealTime, Time::RealNow() + seconds); }
Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
Wait NextPhysicsStep() { return Wait(Wait::Kind::PhysicsStep); }
Wait Until(std::function<bool()> condition) { return Wait(Wait::Kind::Condition, 0, std::move(condition)); }

void Wait::await_suspend(Routine::Handle routine) {
  detail::RunningRoutine& running = *routine.promise().running;
  // This is the innermost routine. Routines that await each other share one `running`, and an
  // inner one that finishes hands control to its caller.
  running.resumeAt = routine;
  running.waitingSince = Time::Frame();
  running.wait = *this;
}

void Scheduler::Enlist(Component& component) {
  // No ticks before Start: RunStarts sets `started` and enlists the component again, which then
  // gets past this test.
  if (!component.started) {
    unstarted.push_back(component);
    return;
  }
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    if (!component.ticks[tick] || component.tickSlots[tick] != Component::kNotListed) continue;
    component.tickSlots[tick] = static_cast<int>(ticking[tick].size());
    ticking[tick].push_back(&component);
  }
}

void Scheduler::Delist(Component& component) {
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    const int slot = std::exchange(component.tickSlots[tick], Component::kNotListed);
    if (slot == Component::kNotListed) continue;
    // Blanked rather than erased, because the slots of other components are indexes into this
    // list.
    ticking[tick][slot] = nullptr;
    hasHoles[tick] = true;
  }
}

// Renumbers after erasing: a list of A, null, B becomes A, B, and B's slot goes from 2 to 1.
void Scheduler::CloseHoles(Component::Tick tick) {
  if (!std::exchange(hasHoles[tick], false)) return;
  std::erase(ticking[tick], nullptr);
  int slot = 0;
  for (Component* component : ticking[tick]) component->tickSlots[tick] = slot++;
}

void Scheduler::RunStarts() {
  while (!unstarted.empty()) {
    // The batch is taken out first, as Start may enlist more components; the outer loop starts
    // those as well.
    for (const Ref<Component>& component : std::exchange(unstarted, {})) {
      if (!component || !component->running || component->started) continue;
      // Must come before Enlist, which would otherwise queue the component again instead of
      // listing its ticks.
      component->started = true;
      Enlist(*component);
      component->Start();
    }
  }
}

void Scheduler::RunUpdates() { RunTicks<Component::kUpdate, &Component::Update>(); }
void Scheduler::RunLateUpdates() { RunTicks<Component::kLateUpdate, &Component::LateUpdate>(); }

RoutineId Scheduler::Start(Component& owner, Routine routine) {
  // Read before the move below, which leaves `routine` without its handle.
  const Routine::Handle handle = routine.handle;
  detail::RunningRoutine& running = *routines.emplace_back(std::unique_ptr<detail::RunningRoutine>(
      new detail::RunningRoutine{++lastRoutineId, owner, std::move(routine), handle}));
  handle.promise().running = &running;
  ++owner.routineCount;
  Resume(running);
  return running.id;
}

void Scheduler::Stop(Component& owner, RoutineId id) {
  // By index: a routine's locals may start another as they are destroyed.
  for (size_t i = 0; i < routines.size(); ++i)
    if (routines[i]->owner == &owner && (id == kEveryRoutine || routines[i]->id == id)) End(*routines[i]);
}

void Scheduler::End(detail::RunningRoutine& running) {
  // End can run twice for a routine that stops itself, from Stop and then from Resume; the
  // exchange keeps the owner's count from dropping twice.
  if (!std::exchange(running.stopped, true)) --running.owner->routineCount;
  // A routine that stops itself goes on to its next wait, and is freed there.
  if (!running.executing) running.routine.reset();
}

void Scheduler::Resume(detail::RunningRoutine& running) {
  running.executing = true;
  running.resumeAt.resume();
  running.executing = false;
  if (running.stopped || running.routine->handle.done()) End(running);
}

void Scheduler::ResumeWhere(const std::function<bool(detail::RunningRoutine&)>& ready) {
  // The count is fixed up front, so routines started during the pass are not looked at until the
  // next one.
  for (size_t i = 0, count = routines.size(); i < count; ++i) {
    detail::RunningRoutine& running = *routines[i];
    // `stopped` is tested again because the condition called by `ready` may itself stop the
    // routine.
    if (!running.stopped && ready(running) && !running.stopped) Resume(running);
  }
  std::erase_if(routines, [](const auto& running) { return running->stopped; });
}

void Scheduler::ResumeDue() {
  ResumeWhere([](detail::RunningRoutine& running) {
    if (running.waitingSince == Time::Frame()) return false;
    switch (const Wait& wait = running.wait; wait.kind) {
      case Wait::Kind::GameTime: return Time::Now() + kTimeSlack >= wait.until;
      case Wait::Kind::RealTime: return Time::RealNow() + kTimeSlack >= wait.until;
      case Wait::Kind::Condition: return wait.condition();
      default: return false;
    }
  });
}

// Has no frame test, unlike ResumeDue, so a routine that waits for physics steps can resume
// several times in one frame.
void Scheduler::ResumeAll(Wait::Kind waitingFor) {
  ResumeWhere([=](detail::RunningRoutine& running) { return running.wait.kind == waitingFor; });
}

void Scheduler::Delay(Component& owner, std::string_view name, float delay, float period, Action action) {
  delayed.push_back({&owner, std::string(name), Time::Now() + delay, period, std::move(action)});
}

void Scheduler::CancelDelayed(const Component& owner, std::string_view name) {
  for (DelayedCall& call : delayed)
    if (call.Matches(owner, name)) call.owner = nullptr;
}

bool Scheduler::HasDelayed(const Component& owner, std::string_view name) const {
  return std::any_of(delayed.begin(), delayed.end(),
                     [&](const DelayedCall& call) { return call.Matches(owner, name); });
}

void Scheduler::RunDelayed() {
  for (size_t i = 0, count = delayed.size(); i < count; ++i) {
    DelayedCall& call = delayed[i];
    if (!call.owner || call.due > Time::Now() + kTimeSlack) continue;
    // Rescheduled before the action runs, so the action can cancel its own repeats. Missed repeats
    // are not made up one by one: with a period of 0.5, a call due at 1.0 but run at 3.0 is next
    // due at max(1.5, 3.0) = 3.0, and so runs once in the next pass.
    if (call.period > 0)
      call.due = std::max(call.due + call.period, Time::Now());
    else
      call.owner = nullptr;
    const Action action = call.action;  // it may add calls, which moves the list
    action();
  }
  std::erase_if(delayed, [](const DelayedCall& call) { return !call.owner; });
}

}  // namespace carbox
