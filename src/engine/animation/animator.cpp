/*
 * Turns the bones of a figure by keyed clips, chosen by a state machine that integer parameters
 * steer. Update() scales the frame time and hands it to Advance(), which moves the clocks, takes
 * at most one transition and then poses. Pose() samples the current clip, blends in the previous
 * state's clip while a fade lasts, and applies the result to the rest rotations. SetBones()
 * therefore has to be called while the figure stands in its rest pose.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace carbox {

Quat AnimationClip::Sample(const Track& track, float time) const {
  const auto& keys = track.keys;
  if (keys.empty()) return kIdentity;
  if (loop && length > 0) {
    time = std::fmod(time, length);
    // The remainder keeps the sign of the time: with a length of 2, -0.5 becomes 1.5, which a
    // negative speed needs.
    if (time < 0) time += length;
  }
  if (time <= keys.front().time) return Euler(keys.front().angles);
  for (size_t i = 1; i < keys.size(); ++i) {
    // The first key not before `time` ends the segment, which is right only if the keys are sorted
    // by time.
    if (time > keys[i].time) continue;
    const float span = keys[i].time - keys[i - 1].time;
    const float t = span > 0 ? (time - keys[i - 1].time) / span : 1;
    return Slerp(Euler(keys[i - 1].angles), Euler(keys[i].angles), t);
  }
  // Past the last key a loop closes back onto its first.
  if (!loop || length <= keys.back().time) return Euler(keys.back().angles);
  // With a length of 2 and the last key at 1.5, a time of 1.75 lies halfway back to the first key.
  const float t = (time - keys.back().time) / (length - keys.back().time);
  return Slerp(Euler(keys.back().angles), Euler(keys.front().angles), t);
}

int AnimatorController::StateIndex(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

void Animator::SetBones(const std::array<Ref<GameObject>, static_cast<size_t>(HumanBone::Count)>& value) {
  bones = value;
  for (size_t i = 0; i < bones.size(); ++i) rest[i] = bones[i] ? bones[i]->LocalRotation() : kIdentity;
}

void Animator::SetRuntimeAnimatorController(AnimatorControllerPtr value) {
  controller = std::move(value);
  // Both are cleared before Enter(), which copies the current state into the previous one; an
  // index into the old controller would otherwise be faded from.
  previous = {};
  current = {};
  fadeLength = 0;
  // A default state out of range moves to the nearest valid one. Without states the index stays
  // -1, at which Advance() and Pose() return early.
  if (controller && !controller->states.empty())
    Enter(std::clamp(controller->defaultState, 0, static_cast<int>(controller->states.size()) - 1), 0);
  Pose();
}

int Animator::GetInteger(std::string_view name) const {
  const auto found = parameters.find(name);
  // A parameter that was never set reads as 0, and so as false.
  return found == parameters.end() ? 0 : found->second;
}

void Animator::SetInteger(std::string_view name, int value) {
  const auto found = parameters.find(name);
  if (found == parameters.end()) {
    // Only a new name is copied into a string; the map's comparator finds known ones by the view
    // alone.
    parameters.emplace(std::string(name), value);
  } else {
    found->second = value;
  }
}

std::string Animator::CurrentStateName() const {
  if (!controller || current.state < 0) return {};
  return controller->states[current.state].name;
}

void Animator::Update() { Advance(Time::Delta() * speed); }

void Animator::Enter(int state, float fade) {
  // If a fade is still running, its older state is dropped at once and only the state now being
  // left is blended.
  previous = current;
  current = {state, 0};
  // The first state entered has nothing to fade from and shows in full straight away.
  fadeLength = previous.state >= 0 ? fade : 0;
  fadeTime = 0;
}

void Animator::Advance(float seconds) {
  if (!controller || current.state < 0) return;
  current.time += seconds;
  // The state being left goes on moving during the fade instead of freezing.
  previous.time += seconds;
  fadeTime += seconds;

  using Mode = AnimatorController::Condition::Mode;
  const auto holds = [this](const AnimatorController::Condition& condition) {
    const int value = GetInteger(condition.parameter);
    switch (condition.mode) {
      case Mode::If: return value != 0;
      case Mode::IfNot: return value == 0;
      case Mode::Equals: return value == condition.value;
      case Mode::NotEqual: return value != condition.value;
      case Mode::Greater: return value > condition.value;
      case Mode::Less: return value < condition.value;
    }
    return false;
  };
  for (const auto& transition : controller->transitions) {
    // Skipping the current state keeps a transition from any state from restarting it each frame
    // while its conditions hold.
    if (transition.to == current.state || transition.to < 0 ||
        transition.to >= static_cast<int>(controller->states.size()))
      continue;
    if (transition.from != AnimatorController::kAnyState && transition.from != current.state) continue;
    // A transition without conditions holds at once.
    if (!std::all_of(transition.conditions.begin(), transition.conditions.end(), holds)) continue;
    Enter(transition.to, transition.duration);
    // One transition per call: a chain of states takes one call for each link.
    break;
  }
  Pose();
}

void Animator::Pose() {
  if (!controller || current.state < 0) return;
  const AnimationClip& clip = controller->states[current.state].clip;
  const AnimationClip* fading =
      previous.state >= 0 && fadeTime < fadeLength ? &controller->states[previous.state].clip : nullptr;
  // 0.1 s into a fade of 0.25 s the new state has a share of 0.4. A fade of length 0 never gets
  // here, because `fading` is then null.
  const float share = fading ? fadeTime / fadeLength : 1;

  std::array<Quat, static_cast<size_t>(HumanBone::Count)> turns;
  // A bone without a track in the clip keeps the identity turn, and so goes to its rest pose.
  turns.fill(kIdentity);
  std::array<Quat, static_cast<size_t>(HumanBone::Count)> fadingTurns = turns;
  for (const auto& track : clip.tracks) turns[static_cast<size_t>(track.bone)] = clip.Sample(track, current.time);
  if (fading)
    for (const auto& track : fading->tracks)
      fadingTurns[static_cast<size_t>(track.bone)] = fading->Sample(track, previous.time);

  // Every bone is written, so that what a solver did last frame never adds up.
  for (size_t i = 0; i < bones.size(); ++i) {
    GameObject* bone = bones[i].Get();
    if (!bone) continue;
    const Quat turn = fading ? Slerp(fadingTurns[i], turns[i], share) : turns[i];
    bone->SetLocalRotation(rest[i] * turn);
  }
}

}  // namespace carbox
