/*
 * Changes values over time. A Tween handle and the shared list of Tweens both hold the same State,
 * so settings chained after creation reach the animation before its first step. In the Animate
 * phase the list advances the playing states, then drops those that are over. The factories mostly
 * differ in their `begin` function, which reads the start value and returns the function that
 * writes each step.
 */
#include "engine/animation/tween.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace carbox {

struct Tween::State {
  enum class Status { Playing, Paused, Complete, Killed };

  Ref<const Tracked> target;
  float seconds = 0;
  std::function<Apply()> begin;
  Apply apply;
  Action onComplete;
  Ease ease = Ease::OutQuad;
  float delay = 0;
  int passes = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  double elapsed = 0;
  Status status = Status::Playing;

  bool Playing() const { return status == Status::Playing && target; }

  float Progress(double pass, float t) const {
    // Odd passes of a yoyo ease 1 - t, and so retrace the same curve backwards.
    if (loopType == LoopType::Yoyo && std::fmod(pass, 2) == 1) return Eased(ease, 1 - t);
    // Incremental passes add up: a linear tween halfway through its third pass gives 2.5.
    return Eased(ease, t) + (loopType == LoopType::Incremental ? static_cast<float>(pass) : 0);
  }

  void Advance() {
    constexpr double kRounding = 1e-5;  // 18 frames of 1/60 s must complete 0.3 s
    elapsed += unscaled ? Time::RealDelta() : Time::Delta();
    if (elapsed < delay) return;
    // The exchange empties `begin`, so the start value is read once, on the first step past the
    // delay.
    if (begin) apply = std::exchange(begin, {})();

    const double time = elapsed - delay;
    // A length of 0 completes on this step even with endless passes, which also keeps the
    // divisions by `seconds` below from being reached.
    const bool done = seconds <= 0 || (passes != kForever && time + kRounding >= double{seconds} * passes);
    // A finished tween is set to the exact end of its last pass, however late the frame. A yoyo of
    // two passes ends on pass 1 with t = 1, which gives progress 0, back at the start.
    const double pass = done ? std::max(passes - 1, 0) : std::floor(time / seconds);
    if (apply) apply(Progress(pass, done ? 1 : static_cast<float>(time / seconds - pass)));
    // Checked again because `apply` may have paused or killed this tween, or ended its target; it
    // must not complete then.
    if (!done || !Playing()) return;
    // Set before the action runs, so that the action already sees the tween as complete.
    status = Status::Complete;
    if (const Action action = std::exchange(onComplete, {})) action();
  }
};

namespace {

using Status = Tween::State::Status;

struct Tweens : Tracked {
  Tweens() { World::On(Phase::Animate).Subscribe(*this, &Tweens::Advance); }

  void Advance() {
    // By index: callbacks add tweens, which wait for the next frame.
    for (size_t i = 0, count = all.size(); i < count; ++i)
      if (Tween::State& state = *all[i]; state.Playing()) state.Advance();
    std::erase_if(all, [](const auto& state) {
      // A paused tween stays while its target lives and a handle exists. When the list holds the
      // only reference, nobody is left to resume it.
      const bool resumable = state->status == Status::Paused && state->target && state.use_count() > 1;
      return !state->Playing() && !resumable;
    });
  }

  // Shared pointers keep a State in place when a callback adds a tween and the vector grows during
  // Advance.
  std::vector<std::shared_ptr<Tween::State>> all;
};

Tween Turn(GameObject& object, Quat (GameObject::*get)() const, void (GameObject::*set)(Quat), Quat end,
           float seconds) {
  return Tween(object, seconds, [=, &object]() -> Tween::Apply {
    // The last step writes `end` itself, so no rounding of the slerp remains.
    return [=, &object, start = (object.*get)()](float t) { (object.*set)(t == 1 ? end : glm::slerp(start, end, t)); };
  });
}

Tween Shift(GameObject& object, Vec3 (GameObject::*get)() const, void (GameObject::*set)(Vec3), Vec3 end,
            float seconds) {
  return tween::To(object, std::bind_front(get, &object), std::bind_front(set, &object), end, seconds);
}

}  // namespace

Tween::Tween(const Tracked& target, float seconds, std::function<Apply()> begin)
    : state(std::make_shared<State>(State{&target, seconds, std::move(begin)})) {
  // This reference keeps the tween running after its handle is dropped.
  Shared<Tweens>().all.push_back(state);
}

Tween& Tween::SetEase(Ease ease) {
  if (state) state->ease = ease;
  return *this;
}

Tween& Tween::Delay(float seconds) {
  if (state) state->delay = seconds;
  return *this;
}

Tween& Tween::Loops(int passes, LoopType type) {
  if (state) {
    // Any negative count means endless, and 0 counts as one pass.
    state->passes = passes < 0 ? kForever : std::max(passes, 1);
    state->loopType = type;
  }
  return *this;
}

Tween& Tween::Unscaled(bool unscaled) {
  if (state) state->unscaled = unscaled;
  return *this;
}

Tween& Tween::OnComplete(Action action) {
  if (state) state->onComplete = std::move(action);
  return *this;
}

void Tween::Pause() {
  if (IsPlaying()) state->status = Status::Paused;
}

void Tween::Resume() {
  if (state && state->status == Status::Paused) state->status = Status::Playing;
}

void Tween::Kill() {
  if (state && !IsComplete()) state->status = Status::Killed;
}

bool Tween::IsPlaying() const { return state && state->Playing(); }
bool Tween::IsComplete() const { return state && state->status == Status::Complete; }

namespace tween {

Tween Move(GameObject& object, Vec3 position, float seconds) {
  return Shift(object, &GameObject::Position, &GameObject::SetPosition, position, seconds);
}

Tween LocalMove(GameObject& object, Vec3 position, float seconds) {
  return Shift(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, position, seconds);
}

Tween Scale(GameObject& object, Vec3 scale, float seconds) {
  return Shift(object, &GameObject::LocalScale, &GameObject::SetLocalScale, scale, seconds);
}

Tween Rotate(GameObject& object, Quat rotation, float seconds) {
  return Turn(object, &GameObject::Rotation, &GameObject::SetRotation, rotation, seconds);
}

Tween LocalRotate(GameObject& object, Quat rotation, float seconds) {
  return Turn(object, &GameObject::LocalRotation, &GameObject::SetLocalRotation, rotation, seconds);
}

// Scales the angle instead of blending towards an end rotation, so 720 degrees really makes two
// turns. Each step starts from the stored rotation, so errors do not add up.
Tween Spin(GameObject& object, Vec3 axis, float degrees, float seconds) {
  return Tween(object, seconds, [=, &object]() -> Tween::Apply {
    return
        [=, &object, start = object.Rotation()](float t) { object.SetRotation(AngleAxis(degrees * t, axis) * start); };
  });
}

Tween After(const Tracked& target, float seconds, Action action) {
  return Tween(target, seconds, {}).OnComplete(std::move(action));
}

// Only marks the states and leaves their removal to the next sweep, so the list keeps its size if
// a callback calls this while it is being walked.
void KillAll(const Tracked& target) {
  for (const auto& state : Shared<Tweens>().all)
    if (state->target.Id() == target.Id() && state->status != Status::Complete) state->status = Status::Killed;
}

}  // namespace tween
}  // namespace carbox
