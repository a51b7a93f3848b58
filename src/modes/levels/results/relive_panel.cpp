/*
 * Keeps a failed run paused until the player answers, then either ends it through CancleButton or
 * continues it through Relive. Show fills in the offer and starts its fade, and Update counts it
 * down in real time; keys, a finished video and the timeout all lead to one of those two exits.
 * Both exits hide the panel and set the time scale back to 1, since Update sets the paused scale
 * again each time it runs.
 */
#include "modes/levels/results/relive_panel.h"

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/tweens.h"
#include "foundation/wallet/player_data_manager.h"
#include "modes/levels/game_controller.h"
#include "modes/levels/level_data_manager.h"
#include "modes/levels/results/over_panel.h"
#include "services/analytics/kv_analyst.h"
#include "services/video/game_video_button.h"

namespace carbox {

// Indexed by the kind of the latest failure, so the same call reaches another counter once
// failType changes.
int& RelivePanel::ReliveTimes() { return reliveTypeTimes[static_cast<size_t>(GameController::failType)]; }

void RelivePanel::OnEnable() { videoButton->videoSuccess.Subscribe(*this, &RelivePanel::VideoSuccess); }

void RelivePanel::OnDisable() {
  if (videoButton) videoButton->videoSuccess.Unsubscribe(*this);
}

void RelivePanel::Show() {
  constexpr float kWarningSeconds = 2, kFadeSeconds = 0.3f;
  const bool driftIsOver =
      LevelDataManager::CurrentLevelIs(LevelType::Drift) && GameController::failType == GameFailType::Time;
  // The result comes up in this same call, before the panel is filled in or activated, so no offer
  // flashes up.
  if (driftIsOver || ReliveTimes() > 0) return CancleButton();

  coinText->SetText(std::to_string(needCoinCount));
  titleText->SetText(FailText(GameController::failType));
  remainTime = waitTime;
  timeBar->fillAmount = 1;
  canvasGroup->alpha = 0;
  canvasGroup->blocksRaycasts = false;
  Object().SetActive(true);
  alphaTweener.Kill();
  // Runs on unscaled time because the game's time is paused just below. The box stays invisible
  // for 2 s and is opaque after 2.3 s.
  alphaTweener = tween::Fade(*canvasGroup, 1, kFadeSeconds).Delay(kWarningSeconds).SetEase(Ease::InSine).Unscaled();
  GameController::SetTimeScale(Time::kPausedScale);
}

void RelivePanel::Update() {
  GameController::SetTimeScale(Time::kPausedScale);  // nothing else may set the game running behind the offer
  // Clicks pass through the panel during the warning delay and are caught as soon as the fade
  // begins.
  canvasGroup->blocksRaycasts = canvasGroup->alpha > 0;
  // The countdown starts once the fade is half done, and stands still while the video button is
  // waiting. With waitTime 10, a remainTime of 4 fills the bar to 0.4.
  if (canvasGroup->alpha < 0.5f || videoButton->VideoWait()) return;
  remainTime -= Time::RealDelta();
  timeBar->fillAmount = remainTime / waitTime;
  if (remainTime <= 0) CancleButton();
}

void RelivePanel::LateUpdate() {
  if (pane && canvasGroup->alpha > 0) KeepCircledCarBeside(*pane);
}

void RelivePanel::CancleButton() {
  GameController::SetTimeScale(1);
  if (GameController* run = GameController::Instance()) {
    run->isFinish = false;
    run->GameOver(false);
  }
  Hide();
}

// When the payment is refused the offer simply stays, with its countdown running on.
void RelivePanel::CoinButton() {
  if (PlayerDataManager::CheckAndPayKey(needCoinCount)) Relive();
}

void RelivePanel::VideoSuccess() {
  Relive();
  KVAnalyst::EventAddTime("VideoRelive");
}

void RelivePanel::Relive() {
  // Counted before the run goes on, so a second failure of this kind goes straight to the result,
  // while another kind still gets its offer.
  ++ReliveTimes();
  Hide();
  GameController::SetTimeScale(1);
  if (GameController* run = GameController::Instance()) run->CarRelive();
}

}  // namespace carbox
