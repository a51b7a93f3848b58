/*
 * Runs the opening of a scene as coroutines, which wait frame by frame or for a set time while the
 * rest of the game goes on. One pane fades the black cover, then waits for any movie camera, steps
 * through the light sprites and releases the car and the clock at the last one. The other waits
 * for the car to be put down and to stand still, then pauses until it is closed. Both freeze the
 * player for the wait, and both use a flag that makes LateUpdate put the paused time scale back
 * every frame while it is set.
 */
#include "modes/levels/hud/start_time_pane.h"

#include "engine/core/time.h"
#include "engine/driving/drive_camera.h"
#include "engine/driving/driving_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/tweens.h"
#include "foundation/panels/game_panel.h"
#include "foundation/panels/pause_panel.h"
#include "modes/levels/game_controller.h"
#include "modes/levels/hud/game_effect_pane.h"
#include "vehicle/camera/movie_camera.h"
#include "vehicle/player/player_controller.h"
#include "world/environment/game_sound_manager.h"

namespace carbox {
namespace {

constexpr float kBeat = 0.5f;  ///< s; each slide, and the rests around them

void SetHudAlpha(float alpha) {
  if (GamePanel* hud = GamePanel::Current()) hud->SetAlpha(alpha);
}

void EnableDriveCamera(bool enabled) {
  if (DriveCamera* rig = ActiveVehicle::PlayerCamera(); rig && rig->thisCam) rig->thisCam->SetEnabled(enabled);
}

}  // namespace

void StartTimePane::Awake() {
  blackCover->Object().SetActive(true);
  blackCover->alpha = 1;
}

void StartTimePane::Start() {
  StarShow(false);
  StartRoutine(LiftCover());
}

Routine StartTimePane::LiftCover() {
  constexpr float kRate = 5;  // a second
  constexpr float kUnseen = 1 / 255.f;
  // Each frame takes off a share of what is left, about 8% at 60 frames a second, so alpha nears
  // zero without landing on it. The loop therefore ends at one step of an 8-bit channel and the
  // rest is cut off below.
  while (blackCover->alpha > kUnseen) {
    co_await EndOfFrame();
    blackCover->alpha = Lerp(blackCover->alpha, 0, Time::Delta() * kRate);
  }
  blackCover->alpha = 0;
}

void StartTimePane::HideBlack() { tween::Fade(*blackCover, 0, kBeat).Delay(1).Unscaled(); }
void StartTimePane::StartSound() { GameSoundManager::PlayOneShot("倒计时"); }

void StartTimePane::StarShow(bool stopTime) {
  const GameController* run = GameController::Instance();
  // A level without a clock leaves here, before the HUD or the lights are touched.
  if (!run || !run->levelData || !run->levelData->UseTime()) return;
  isStopTime = stopTime;
  if (isStopTime) GameController::SetTimeScale(Time::kPausedScale);
  Object().SetActive(true);
  // A second call, as on a revive, must end the first countdown, or two routines would move the
  // same lights.
  StopRoutine(countdown);
  countdown = StartRoutine(CountDown());
}

void StartTimePane::LateUpdate() {
  // The end of a revive's video, and the pause page, both set the game running behind the countdown's back.
  if (isStopTime) GameController::SetTimeScale(Time::kPausedScale);
}

Routine StartTimePane::CountDown() {
  co_await WaitForFlyThrough();
  // The pane's own height serves as its hidden offset: it is parked there, slides to 0, and goes
  // back at the end.
  const float hiddenY = lightPane->Height();
  lightPane->SetAnchoredPosition({0, hiddenY});
  lightImage->sprite = lightSprites.front();
  co_await EndOfFrame();
  if (isStopTime) {
    // Game time is held at the paused scale on this path, so the rest has to be counted in real
    // time.
    co_await RealSeconds(kBeat);
  } else {
    co_await Seconds(kBeat);
    if (auto* player = PlayerController::Instance()) player->SetFreezeXZPos();
  }

  co_await SlideLights(0, Ease::InSine);
  co_await RealSeconds(0.2f);
  StartSound();
  // The first sprite is already showing. With four sprites, the second and third stay for a second
  // each, and the fourth goes straight on to GreenLight without a wait.
  for (size_t i = 1; i < lightSprites.size(); ++i) {
    lightImage->sprite = lightSprites[i];
    if (i + 1 < lightSprites.size()) co_await RealSeconds(1);
  }
  GreenLight();

  co_await RealSeconds(kBeat);
  co_await SlideLights(hiddenY, Ease::OutSine);
  blackCover->alpha = 0;  // a pause may have held it up
  Object().SetActive(false);
}

// Hides the HUD and keeps the drive camera off for as long as the movie camera plays. With no
// movie the loop is skipped, and the HUD is back at full alpha before a frame has passed.
Routine StartTimePane::WaitForFlyThrough() {
  SetHudAlpha(0);
  while (MovieCameraController::isPlaying()) {
    EnableDriveCamera(false);
    co_await EndOfFrame();
  }
  EnableDriveCamera(true);
  SetHudAlpha(1);
}

Routine StartTimePane::SlideLights(float y, Ease ease) {
  const Tween slide = tween::Slide(*lightPane, {0, y}, kBeat).SetEase(ease).Unscaled();
  while (slide.IsPlaying()) co_await EndOfFrame();
}

void StartTimePane::GreenLight() {
  // Has to be cleared before time is restored, or the next LateUpdate would pause the game again.
  isStopTime = false;
  if (auto* run = GameController::Instance()) run->gameStart = true;
  if (auto* player = PlayerController::Instance()) player->UnlockFreeze();
  // The countdown runs on real time and can finish behind an open pause page, whose pause is then
  // left in place.
  if (!PausePanel::IsOpen()) GameController::SetTimeScale(1);
}

void StartWaitPane::Show() {
  Object().SetActive(true);
  holding = false;
  if (auto* effects = GameEffectPane::Instance(); effects && effects->startTimePane)
    effects->startTimePane->HideBlack();
  StartRoutine(SettleThenHold());
}

// A new car is put down a moment after it is built, in game time, so pausing at once would leave it where it was
// assembled, its wheels not yet on.
Routine StartWaitPane::SettleThenHold() {
  // Waits in real time until the body stops being kinematic, which marks the car as put down, but
  // no longer than longestSettle.
  for (float waited = 0; waited < longestSettle; waited += Time::RealDelta()) {
    const PlayerController* player = PlayerController::Instance();
    if (player && player->rigid && !player->rigid->IsKinematic()) break;
    co_await EndOfFrame();
  }
  if (auto* player = PlayerController::Instance()) player->SetFreezeXZPos();
  constexpr float kStill = 0.05f;  ///< m/s
  // One frame at or above kStill, or one without a body, sets the count back to zero, so the car
  // must be still for stillFor without a break. At 0.02 s a frame, 0.3 s takes about fifteen slow
  // frames in a row.
  for (float settling = 0, still = 0; settling < longestSettle && still < stillFor; settling += Time::Delta()) {
    co_await EndOfFrame();
    const PlayerController* player = PlayerController::Instance();
    const Rigidbody* body = player ? player->rigid.Get() : nullptr;
    still = body && Length(body->Velocity()) < kStill ? still + Time::Delta() : 0;
  }
  holding = true;
  GameController::SetTimeScale(Time::kPausedScale);
}

void StartWaitPane::LateUpdate() {
  if (holding) GameController::SetTimeScale(Time::kPausedScale);
}

void StartWaitPane::Close() {
  Object().SetActive(false);
  holding = false;
  if (auto* player = PlayerController::Instance()) player->UnlockFreeze();
  GameController::SetTimeScale(1);
}

}  // namespace carbox
