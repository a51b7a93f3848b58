/*
 * Turns component callbacks into banner and splash requests to KVADManager. Banner components
 * share one class-wide count, while the splash depends on how long the pause lasted by the local
 * clock.
 */
#include "services/adverts/ad_triggers.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "services/adverts/kv_ad_manager.h"

namespace carbox {
namespace {

constexpr float kBannerGrace = 0.1f;       ///< s
constexpr int64_t kAbsenceForSplash = 60;  ///< s

}  // namespace

void KVADBannerShow::OnEnable() {
  ++enabledCount;
  KVADManager::ShowBanner();
}

void KVADBannerShow::OnDisable() {
  --enabledCount;
  // The next panel can raise the count within this delay; the check then finds it above 0 and
  // leaves the banner up.
  Invoke(kBannerGrace, CheckHideBanner);
}

void KVADBannerShow::CheckHideBanner() {
  if (enabledCount == 0) KVADManager::HideBanner();
}

Routine KVADBannerAlwaysHide::HideAtEndOfFrame() {
  co_await EndOfFrame();
  KVADManager::HideBanner();
}

void ApplicationFocusSpash::OnApplicationPause(bool paused) {
  if (paused) {
    lastDateTime = Clock::LocalSeconds();
    return;
  }
  // The absolute value makes a clock set back during the pause count as absence too.
  const int64_t absence = std::abs(Clock::LocalSeconds() - lastDateTime);
  Log::Info("######leaveSecond:{}", absence);
  if (absence > kAbsenceForSplash) KVADManager::ShowSpashAD();
}

}  // namespace carbox
