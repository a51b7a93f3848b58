#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace carbox {

struct detail::RunningRoutine {
  RoutineId id;
  Ref<Component> owner;
  std::optional<Routine> routine;  ///< none once it has ended
  Routine::Handle resumeAt;        ///< the innermost routine that waits
  Wait wait{Wait::Kind::GameTime};
  uint64_t waitingSince = 0;  ///< frame
  bool executing = false;
  bool stopped = false;
};

/// Calls components back: starts, updates, routines and delayed calls. Internal to the core.
class Scheduler {
 public:
  static constexpr RoutineId kEveryRoutine = 0;

  void Enlist(Component& component);
  void Delist(Component& component);
  void RunStarts();
  void RunFixedUpdates() { RunTicks<Component::kFixedUpdate, &Component::FixedUpdate>(); }
  void RunUpdates();
  void RunLateUpdates();

  RoutineId Start(Component& owner, Routine routine);
  void Stop(Component& owner, RoutineId id);
  /// Resumes the routines whose time has come or whose condition holds.
  void ResumeDue();
  void ResumeAll(Wait::Kind waitingFor);

  /// A `period` of 0 calls once. An empty name, where calls are looked up, stands for all.
  void Delay(Component& owner, std::string_view name, float delay, float period, Action action);
  void CancelDelayed(const Component& owner, std::string_view name);
  bool HasDelayed(const Component& owner, std::string_view name) const;
  void RunDelayed();

 private:
  struct DelayedCall {
    Ref<const Component> owner;  ///< none once it is done or cancelled
    std::string name;
    double due;
    float period;
    Action action;

    bool Matches(const Component& component, std::string_view wanted) const {
      return owner == &component && (wanted.empty() || name == wanted);
    }
  };

  template <Component::Tick tick, void (Component::*callback)()>
  void RunTicks() {
    // Delisting leaves a hole and enlisting appends, so callbacks may do either. Holes are closed before the walk.
    CloseHoles(tick);
    const std::vector<Component*>& list = ticking[tick];
    for (size_t i = 0, count = list.size(); i < count; ++i)
      if (list[i]) (list[i]->*callback)();
  }
  void CloseHoles(Component::Tick tick);
  void ResumeWhere(const std::function<bool(detail::RunningRoutine&)>& ready);
  void Resume(detail::RunningRoutine& running);
  static void End(detail::RunningRoutine& running);

  std::vector<Ref<Component>> unstarted;
  std::array<std::vector<Component*>, Component::kTickCount> ticking;
  std::array<bool, Component::kTickCount> hasHoles{};
  std::vector<std::unique_ptr<detail::RunningRoutine>> routines;
  RoutineId lastRoutineId = 0;
  std::vector<DelayedCall> delayed;
};

}  // namespace carbox
