/*
 * Puts one running tween on a widget per effect and keeps it in `tweener`. The effects build a
 * tween from their settings and hand it to Run, which pauses the one before and applies the shared
 * ease, delay and loops. Calls chained behind Run work on the stored tween, so they can replace
 * what Run has just set. Several effects note a resting value in Awake and write it back on
 * enabling, so that repeated showing does not shift it.
 */
#include "foundation/effects/tween_effects.h"

#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/ui/tweens.h"

namespace carbox {

Tween& TweenEffect::Run(Tween next, float delay, LoopType type) {
  tweener.Pause();
  tweener = std::move(next);
  return tweener.SetEase(ease).Delay(delay).Loops(loopTimes, type);
}

// The closure holds a Ref rather than the component, so a completion that comes after the object
// has gone does nothing.
Action TweenEffect::HideWhen(bool hide) {
  return [object = Ref(&Object()), hide] {
    if (hide && object) object->SetActive(false);
  };
}

void TweenCanvasGroupFade::Start() {
  if (!canvasGroup) canvasGroup = Object().Get<ui::CanvasGroup>();
  if (canvasGroup) Run(tween::Fade(*canvasGroup, alpha, times), delayTime).OnComplete(HideWhen(endHide));
}

void TweenColor::Awake() {
  if (!text) text = Object().Get<ui::Text>();
  if (text) startColor = text->color;
}

void TweenColor::OnEnable() {
  if (!text) return;
  // Starts from the colour seen in Awake; a colour given to the text since then is discarded.
  text->color = startColor;
  Run(tween::Tint(*text, color, times), delayTime).OnComplete(HideWhen(endHide));
}

void TweenColor::OnDisable() {
  tweener.Pause();
  if (text) text->color = startColor;
}

void TweenFade::Awake() {
  if (!image) image = Object().Get<ui::Image>();
}

void TweenFade::OnEnable() {
  if (!image) return;
  if (startAlpha >= 0) image->color.a = startAlpha;
  Run(tween::Fade(*image, alpha, times), delayTime).OnComplete(HideWhen(endHide));
}

void TweenFadeShake::Start() {
  if (!image) image = Object().Get<ui::Image>();
  ShakeLater();
}

// Start, ShakeLater and Shake form a cycle: wait `delayTime`, run the fades, and wait again on
// completion. It needs a finite `loopTimes` to come round, and it ends if there is no image.
void TweenFadeShake::ShakeLater() {
  Invoke(delayTime, [this] { Shake(); });
}

void TweenFadeShake::Shake() {
  if (!image) return;
  Run(tween::Fade(*image, alpha, times), 0).OnComplete([self = Ref(this)] {
    if (self) self->ShakeLater();
  });
}

void TweenMove::Start() {
  Run(tween::LocalMove(Object(), Object().LocalPosition() + move, times), delayTime, loopType);
}

void TweenUIMove::Awake() {
  if (!rectSelf) rectSelf = Object().Get<ui::RectTransform>();
  if (rectSelf) startPos = rectSelf->AnchoredPosition();
}

void TweenUIMove::OnEnable() {
  if (!rectSelf) return;
  rectSelf->SetAnchoredPosition(startPos);
  // The target is reckoned from `startPos`, not from the present position, so being enabled again
  // does not add `move` twice.
  Run(tween::Slide(*rectSelf, startPos + move, times), delayTime, loopType);
}

void TweenMovePoint::OnEnable() {
  if (!moveObject) moveObject = Object();
  if (!point) return;
  // The ease set last replaces the one from Run, so `ease` has no effect here. With `isLocal` the
  // point's local position is used as the moved object's own, which meets the point only if their
  // parents share a transform.
  Run(isLocal ? tween::LocalMove(*moveObject, point->LocalPosition(), times)
              : tween::Move(*moveObject, point->Position(), times),
      delayTime)
      .SetEase(Ease::InOutSine);
}

void TweenScaleUnit::Awake() { scaleStart = Object().LocalScale(); }

void TweenScaleUnit::OnEnable() {
  Object().SetLocalScale(scaleStart);
  Run(tween::Scale(Object(), scaleTarget, times), delayTime).Unscaled();
}

void TweenRotateBack::ToStart() {
  constexpr float kSettleSeconds = 0.05f;
  Object().SetLocalRotation(kIdentity);
  // Takes the short way round: a target of 350 degrees becomes -10, a slight rock backwards
  // instead of almost a full turn.
  const Vec3 turn(DeltaAngle(0, rotateTarget.x), DeltaAngle(0, rotateTarget.y), DeltaAngle(0, rotateTarget.z));
  Run(tween::Value(*this, kZero, turn, times, [this](Vec3 angles) { Object().SetLocalEulerAngles(angles); }), 0);
  // The margin lets the last pass finish before Back takes over: 4 passes of 0.5 s give 2.05 s.
  // Without a positive count Back is not scheduled.
  if (loopTimes > 0) Invoke(times * static_cast<float>(loopTimes) + kSettleSeconds, [this] { Back(); });
}

void TweenRotateBack::Back() {
  // Bypasses Run, so neither the delay nor the loop count applies; the delay is spent afterwards,
  // before ToStart.
  tweener = tween::Rotate(Object(), kIdentity, times / 2).SetEase(ease).OnComplete([self = Ref(this)] {
    if (self) self->Invoke(self->delayTime, [self] { self->ToStart(); });
  });
}

void TweenRotateBack::OnDisable() {
  tweener.Pause();
  CancelInvoke();  // or each enabling would add another cycle beside the old one
}

// With these values a shake is 5 passes of 0.1 s, half a second, followed by 2 s of rest.
TweenRotateBetweenShake::TweenRotateBetweenShake() {
  times = 0.1f;
  loopTimes = 5;
  delayTime = 2;
}

void TweenRotateBetweenShake::Update() {
  nextCD -= Time::RealDelta();
  if (nextCD <= 0) DoShake();
}

void TweenRotateBetweenShake::DoShake() {
  // Holds the countdown off while the shake runs; the completion sets the real rest.
  nextCD = std::numeric_limits<float>::max();
  const auto turn = [this](float degrees) { Object().SetLocalEulerAngles({0, 0, degrees}); };
  turn(-angle);
  Run(tween::Value(*this, -angle, angle, times, turn), 0).Unscaled().OnComplete([this, turn] {
    // An odd number of passes ends at +`angle`, so the widget has to be set upright.
    turn(0);
    nextCD = delayTime;
  });
}

void TweenRotateShake::OnEnable() {
  // Enabling during a shake must not record a tilted angle as the resting one.
  if (!tweener.IsPlaying()) restAngles = Object().LocalEulerAngles();
  // 10 swings a second for 0.5 s make 5. At least 2 are needed for one point between the two
  // resting ends.
  const int swings = std::max(static_cast<int>(static_cast<float>(vibrato) * times), 2);
  std::vector<Vec3> offsets(swings + 1);
  for (int i = 1; i < swings; ++i) {
    // With 5 swings the strength falls from 1 at the first point to 0.4 at the fourth.
    const float fade = fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(swings) : 1;
    for (const int axis : {0, 1, 2}) {
      // Halved, 90 degrees strays by at most 45 either way, so the cosine keeps its alternating
      // sign.
      const float stray = Random::Global().Range(-randomness, randomness) * kDegToRad / 2;
      offsets[i][axis] = strength[axis] * fade * std::cos(static_cast<float>(i) * kPi + stray);
    }
  }
  const auto place = [this, offsets, swings](float at) {
    // At the very end `at` equals `swings`; the clamp keeps `index + 1` on the last point.
    const int index = std::min(static_cast<int>(at), swings - 1);
    Object().SetLocalEulerAngles(restAngles + Lerp(offsets[index], offsets[index + 1], at - static_cast<float>(index)));
  };
  Run(tween::Value(*this, 0.f, static_cast<float>(swings), times, place), delayTime).SetEase(Ease::Linear).Loops(1);
}

}  // namespace carbox
