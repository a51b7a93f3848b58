/*
 * Types and blinks a text in a routine that schedules its own restart, and toggles components on a
 * timer.
 */
#include "foundation/effects/blinking_effects.h"

#include "engine/core/time.h"
#include "engine/ui/tweens.h"

namespace carbox {

void TweenTextShow::Awake() {
  text = Object().Get<ui::Text>();
  if (text) showString = text->GetText();
}

void TweenTextShow::ToDoAction() {
  // The waiting restart and the running cycle both have to go first, or two cycles would drive the
  // same text.
  CancelInvoke();
  StopRoutine(actionIE);
  if (text && Object().ActiveInHierarchy()) actionIE = StartRoutine(Cycle());
}

Routine TweenTextShow::Cycle() {
  constexpr float kRestartDelay = 0.1f;
  // An odd number of switches, or a cycle stopped while blinking, can leave the text off.
  text->SetEnabled(true);
  text->SetText("");
  tweener.Pause();
  co_await RealSeconds(hideDelayTime);

  const float typingTime = perWordTime * static_cast<float>(CountShownCharacters(showString));
  tweener = tween::Type(*text, showString, typingTime).Unscaled();
  co_await RealSeconds(typingTime);
  co_await RealSeconds(showDelayTime);

  for (int i = 0; i < showShakeTime; ++i) {
    text->SetEnabled(!text->Enabled());
    co_await RealSeconds(shakeDelay);
  }
  Invoke(kRestartDelay, [this] { ToDoAction(); });
}

void EnableShakeAction::Reset() {
  cdTime = 0;
  for (const Ref<Component>& behaviour : behaviours)
    if (behaviour) behaviour->SetEnabled(true);
}

void EnableShakeAction::Update() {
  cdTime += Time::Delta();
  if (cdTime < shakeTime) return;
  cdTime = 0;
  for (const Ref<Component>& behaviour : behaviours)
    if (behaviour) behaviour->SetEnabled(!behaviour->Enabled());
}

}  // namespace carbox
