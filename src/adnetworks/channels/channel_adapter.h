#pragma once

#include "adnetworks/common/callbacks.h"
#include "services/latest_instance.h"

// What the six channel adapters share. Each wraps one store's SDK and is driven by buttons; all that it tells the game
// is how a rewarded video ended and that the player closed a banner.
namespace carbox {

/// Seconds from a failed load to the next try.
inline constexpr float kAdRetryDelay = 5;

/// Fills fields from the channel identifiers, by key. A missing one is logged and empty.
void ReadIdentifiers(std::initializer_list<std::pair<const char*, std::string&>> fields);

/// Calls `cb` after `time` seconds of game time.
Routine DelayDoFunc(float time, Action cb);

/// The reaction to a rewarded video's close: asks for the next one, then reports what `latch` says about this one.
Action EndOfRewardedVideo(const RewardLatch& latch, const Action& reload);

/// The reaction to the player's closing a banner.
void ReportBannerClose();

/// The base of a channel's manager `T`.
template <class T>
class ChannelAdapter : public LatestInstance<T> {
 public:
  void DelayDo(float time, Action cb) { this->StartRoutine(DelayDoFunc(time, std::move(cb))); }
  /// Cancels every retry that has not fired yet.
  void StopRetries() { this->StopAllRoutines(); }

 protected:
  using Work = void (T::*)();

  /// Reactions for the listener tables: `work` at once, or after the retry delay. Neither outlives the manager.
  Action Now(Work work) { return WhileAlive(Self(), work); }
  Action Later(Work work) {
    return WhileAlive(Self(), [now = Now(work)](T& self) { self.DelayDo(kAdRetryDelay, now); });
  }

  /// Set by whichever callback this channel takes for the reward.
  RewardLatch isRewardComp;

 private:
  T& Self() { return static_cast<T&>(*this); }
};

}  // namespace carbox
