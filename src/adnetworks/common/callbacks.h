#pragma once

#include "engine/bridge/proxy.h"
#include "engine/core/event.h"
#include "services/analytics/kv_analyst.h"

// Building blocks of the listener tables. An SDK may call back long after the manager that asked is gone.
namespace carbox {

/// Calls `work` on `owner`, unless it is gone by then. `work` is a method, or a function of the owner.
template <class T, std::invocable<T&> Work>
Action WhileAlive(T& owner, Work work) {
  return [owner = Ref<T>(owner), work] {
    if (owner) std::invoke(work, *owner);
  };
}

/// The same for work that also takes the callback's first argument, an object.
template <class T, std::invocable<T&, const bridge::Object&> Work>
bridge::Reaction WhileAlive(T& owner, Work work) {
  return [owner = Ref<T>(owner), work](const bridge::Args& args) {
    if (owner) std::invoke(work, *owner, args[0].AsObject());
  };
}

/// Counts an analytics event.
inline Action Counted(const char* eventID) {
  return [eventID] { KVAnalyst::EventAddTime(eventID); };
}

/// Remembers an SDK's reward signal until the video closes, so that each close reports the video that was just shown.
/// Copies share one flag, which lets it outlive the manager.
class RewardLatch {
 public:
  void Set(bool value = true) const { *earned = value; }
  Action Setter() const {
    return [latch = *this] { latch.Set(); };
  }
  /// Whether the reward was earned since the last call.
  bool Take() const { return std::exchange(*earned, false); }

 private:
  std::shared_ptr<bool> earned = std::make_shared<bool>(false);
};

}  // namespace carbox
