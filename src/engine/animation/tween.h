#pragma once

#include "engine/animation/ease.h"
#include "engine/core/event.h"
#include "engine/math/color.h"
#include "engine/math/rotation.h"

namespace carbox {

class GameObject;

enum class LoopType { Restart, Yoyo, Incremental };

/// A handle to a running animation of one value, or none. The animation runs without it, survives deactivation and ends
/// with its target. Unless told otherwise it plays once, eased out-quad, in scaled time, from the value that it finds
/// when its delay is over.
///
///     grow = tween::Scale(*pane, kOne, 0.5f).SetEase(Ease::OutBack).Unscaled().OnComplete([this] { Ready(); });
class Tween {
 public:
  static constexpr int kForever = -1;
  /// Takes the eased progress: 0 at the start, 1 at the end, and 1 more for each incremental loop.
  using Apply = std::function<void(float)>;

  Tween() = default;
  /// `begin` runs when the delay is over, to read the start value.
  Tween(const Tracked& target, float seconds, std::function<Apply()> begin);

  Tween& SetEase(Ease ease);
  Tween& Delay(float seconds);
  /// Each way of a yoyo counts as one pass.
  Tween& Loops(int passes, LoopType type = LoopType::Restart);
  /// Runs in real time, and so during a pause.
  Tween& Unscaled(bool unscaled = true);
  Tween& OnComplete(Action action);

  // These do nothing on a handle that is none. A paused or killed tween does not complete.
  void Pause();
  void Resume();
  void Kill();

  /// True from creation, delay included, until it is complete, paused or killed.
  bool IsPlaying() const;
  bool IsComplete() const;
  explicit operator bool() const { return state != nullptr; }

  struct State;

 private:
  std::shared_ptr<State> state;
};

/// Tweens of objects and plain values. Those of widgets are in engine/ui/tweens.h.
namespace tween {

/// Animates any number, vector or colour: `get()` gives the start, `set(value)` takes each step.
template <class T>
Tween To(const Tracked& target, auto get, auto set, T end, float seconds) {
  return Tween(target, seconds, [=]() -> Tween::Apply {
    return [=, start = T(get())](float t) {
      if constexpr (std::same_as<T, Color>) {
        set(Lerp(start, end, t));
      } else {
        set(t == 1 ? end : LerpUnclamped(start, end, t));
      }
    };
  });
}
template <class T>
Tween Value(const Tracked& target, T start, T end, float seconds, auto set) {
  return To(
      target, [start] { return start; }, set, end, seconds);
}

Tween Move(GameObject& object, Vec3 position, float seconds);
Tween LocalMove(GameObject& object, Vec3 position, float seconds);
Tween Scale(GameObject& object, Vec3 scale, float seconds);
/// Rotations take the short way round.
Tween Rotate(GameObject& object, Quat rotation, float seconds);
Tween LocalRotate(GameObject& object, Quat rotation, float seconds);
/// Turns about an axis of the world, by any angle.
Tween Spin(GameObject& object, Vec3 axis, float degrees, float seconds);

/// A delayed call that can be paused and killed like a tween. With 0 it runs at the tweens' next update.
Tween After(const Tracked& target, float seconds, Action action);
/// Kills every tween whose target this is.
void KillAll(const Tracked& target);

}  // namespace tween
}  // namespace carbox
