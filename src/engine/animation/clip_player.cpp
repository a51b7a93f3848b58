/*
 * Turns named parts of a model by keyframed angles, with one clip at a time or two during a blend.
 * Play and CrossFade only set the clip indices, cycle counts and fade clock; LateUpdate moves
 * these on and has Apply sample the curves and write local rotations. Clips are held by index,
 * which stays valid because the list only grows at its end.
 */
#include "engine/animation/clip_player.h"

#include <cmath>

#include "engine/core/time.h"

namespace carbox {

Vec3 PartClip::Sample(const Curve& curve, float normalizedTime) const {
  const auto& keys = curve.keys;
  if (keys.empty()) return kZero;
  float t = loop ? normalizedTime - std::floor(normalizedTime) : Clamp01(normalizedTime);
  if (t <= keys.front().time) {
    if (!loop || keys.front().time <= 0) return keys.front().angles;
    // Between the last key and the first one, across the loop.
    const Key& last = keys.back();
    // The gap runs from the last key over the loop to the first. With keys at 0.2 and 0.9 it is
    // 0.3, so t = 0.1 lies (0.1 + 1 - 0.9) / 0.3, or two thirds, of the way to the first key.
    const float span = keys.front().time + 1 - last.time;
    return Lerp(last.angles, keys.front().angles, span > 0 ? (t + 1 - last.time) / span : 0);
  }
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t > keys[i].time) continue;
    const float span = keys[i].time - keys[i - 1].time;
    return Lerp(keys[i - 1].angles, keys[i].angles, span > 0 ? (t - keys[i - 1].time) / span : 1);
  }
  if (!loop) return keys.back().angles;
  const Key& last = keys.back();
  const float span = keys.front().time + 1 - last.time;
  return Lerp(last.angles, keys.front().angles, span > 0 ? (t - last.time) / span : 0);
}

void ClipPlayer::AddClip(PartClipPtr clip) {
  if (clip) clips.push_back(std::move(clip));
}

int ClipPlayer::Find(std::string_view state) const {
  for (size_t i = 0; i < clips.size(); ++i)
    if (clips[i]->name == state) return static_cast<int>(i);
  return -1;
}

std::string_view ClipPlayer::CurrentState() const { return current >= 0 ? clips[current]->name : std::string_view(); }

void ClipPlayer::Play(std::string_view state, float normalizedTime) {
  const int clip = Find(state);
  if (clip < 0 || (clip == current && normalizedTime < 0)) return;
  current = clip;
  previous = -1;
  time = std::max(normalizedTime, 0.f);
  fade = fadeLength = 0;
}

void ClipPlayer::CrossFade(std::string_view state, float transition, int, float normalizedTime) {
  const int clip = Find(state);
  if (clip < 0) return;
  // Before anything has played this is -1, and LateUpdate then applies the new clip at full weight
  // at once.
  previous = current;
  previousTime = time;
  current = clip;
  time = normalizedTime;
  // The fade is a share of the new clip's length: 0.1 of a 2 s clip takes 0.2 s.
  fadeLength = fade = std::max(0.f, transition) * clips[clip]->length;
}

GameObject* ClipPlayer::Part(const std::string& name) {
  for (auto& [known, object] : parts)
    if (known == name) return object.Get();
  parts.emplace_back(name, Object().FindDescendant(name));
  return parts.back().second.Get();
}

void ClipPlayer::Apply(int clip, float at, float weight) {
  const PartClip& motion = *clips[clip];
  for (const auto& curve : motion.curves) {
    GameObject* part = Part(curve.part);
    if (!part) continue;
    const Quat pose = Euler(motion.Sample(curve, at));
    part->SetLocalRotation(weight >= 1 ? pose : Slerp(part->LocalRotation(), pose, weight));
  }
}

void ClipPlayer::LateUpdate() {
  if (current < 0) return;
  const float step = Time::Delta() * speed;
  const PartClip& clip = *clips[current];
  if (clip.length > 0) time += step / clip.length;
  if (previous >= 0 && fade > 0) {
    const PartClip& from = *clips[previous];
    if (from.length > 0) previousTime += step / from.length;
    // The fade runs on unsigned frame time without `speed`, so it also ends when clips play
    // backwards.
    fade -= std::abs(Time::Delta());
    // The old clip must come first: it sets the full pose from which the new one is slerped. With
    // 0.05 s left of 0.2 s, the new clip weighs 0.75.
    Apply(previous, previousTime, 1);
    Apply(current, time, fadeLength > 0 ? Clamp01(1 - fade / fadeLength) : 1);
    if (fade <= 0) previous = -1;
    return;
  }
  Apply(current, time, 1);
}

}  // namespace carbox
