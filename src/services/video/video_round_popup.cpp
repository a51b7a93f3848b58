/*
 * Raises and lowers two overlays found through PublicCanvas: one that stops game time and sound,
 * and a plain one that takes itself down on a timer. The static calls look the overlay up, and the
 * member calls do the work. The first overlay uses its object's active state as the record that a
 * pause is in force.
 */
#include "services/video/video_round_popup.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "foundation/canvas/public_canvas.h"

namespace carbox {
namespace {

constexpr float kSecondsBeforeTapCloses = 3;
constexpr float kLongestBusySeconds = 30;

}  // namespace

void VideoRoundPopup::Show() {
  if (auto* overlay = PublicCanvas::Find(&PublicCanvas::videoRoundPopup)) overlay->ToShow();
}

void VideoRoundPopup::Hide() {
  if (auto* overlay = PublicCanvas::Find(&PublicCanvas::videoRoundPopup)) overlay->ToHide();
}

void VideoRoundPopup::ToShow() {
  // A second show would store the paused scale as lastTimeScale, and ToHide would then leave the
  // game paused.
  if (Object().ActiveSelf()) return;
  showTime = 0;
  lastTimeScale = Time::Scale();
  Time::SetScale(Time::kPausedScale);
  Object().SetActive(true);
  Audio::SetPaused(true);
}

void VideoRoundPopup::ToHide() {
  if (!Object().ActiveSelf()) return;
  // A speed set while the video played (a revive's, or the scene switcher's) stands.
  if (Time::Scale() == Time::kPausedScale) Time::SetScale(lastTimeScale);
  Audio::SetPaused(false);
  Object().SetActive(false);
}

void VideoRoundPopup::TouchScreen() {
  if (showTime > kSecondsBeforeTapCloses) ToHide();
}

// Real time, because the overlay itself has paused the scaled clock.
void VideoRoundPopup::Update() { showTime += Time::RealDelta(); }

void RoundPopup::Show() {
  if (auto* overlay = PublicCanvas::Find(&PublicCanvas::roundPopup)) overlay->ToShow();
}

void RoundPopup::Hide() {
  if (auto* overlay = PublicCanvas::Find(&PublicCanvas::roundPopup)) overlay->ToHide();
}

void RoundPopup::ToShow() {
  Object().SetActive(true);
  Invoke(kLongestBusySeconds, [this] { ToHide(); });
}

void RoundPopup::ToHide() {
  // Drops the pending timeout. Shown at 0 s, hidden at 10 and shown again at 20, the overlay would
  // otherwise close at 30, after only 10 s.
  CancelInvoke();
  Object().SetActive(false);
}

}  // namespace carbox
