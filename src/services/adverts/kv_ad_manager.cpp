/*
 * Passes the game's advert requests to the current AdManager and raises events for the reports
 * that come back. Banner, splash and cool-down state is static, so it is shared by all instances,
 * and Update must run for the time cool-down to fall.
 */
#include "services/adverts/kv_ad_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "services/adverts/ad_manager.h"

namespace carbox {
namespace {

constexpr int kMostBannerCloses = 4;

}  // namespace

void KVADManager::ShowBanner() {
  if (bannerCloseTimes > kMostBannerCloses || bannerIsShow) return;
  if (auto* mediation = AdManager::Instance()) mediation->SetShowBanner(true);
  bannerIsShow = true;
  Log::Info("***************ShowBanner");
}

void KVADManager::HideBanner() {
  if (auto* mediation = AdManager::Instance()) mediation->SetShowBanner(false);
  bannerIsShow = false;
  Log::Info("***************HideBanner");
}

void KVADManager::ShowSpashAD() {
  if (auto* mediation = AdManager::Instance()) mediation->ShowSplashInterstitial();
}

void KVADManager::ShowSpashADOneTime() {
  // The flag is cleared before the request goes out, so a first call that shows nothing still uses
  // up the one chance.
  if (std::exchange(firstShowSpashAD, false)) ShowSpashAD();
}

void KVADManager::ShowInterstitialAD() {
  // With InterstitialMaxShowCD at 2, the two requests after an interstitial leave 1 and 0 and are
  // skipped; the third reaches -1 and goes on to the time check.
  if (--InterstitialShowCD >= 0) return Log::Info("$$$$$$$$$$$$插屏展示次数CD未到，剩余：{}", InterstitialShowCD + 1);
  if (InterstitialCD > 0) return Log::Info("$$$$$$$$$$$$插屏时间CD未到，剩余：{}", static_cast<int>(InterstitialCD));
  AdManager::ShowUnsafeInterstitial();
  InterstitialShowCD = InterstitialMaxShowCD;
  InterstitialCD = InterstitialMaxCD;
}

void KVADManager::ShowInterstitialImageAD() { AdManager::ShowUnsafeInterstitial(); }

bool KVADManager::IsRewardReady() { return AdManager::IsRewardReady(); }

void KVADManager::ShowRewardAD() {
  if (auto* mediation = AdManager::Instance()) mediation->SetShowEncouragedInterstitial(true);
}

void KVADManager::RewardComplete() {
  Log::Info("$$$$$$$$$$$$RewardComplete");
  onRewardComplete();
}

void KVADManager::RewardUnFinishClose() {
  Log::Info("$$$$$$$$$$$$RewardUnFinishClose");
  onRewardUnFinish();
}

void KVADManager::Update() { InterstitialCD -= Time::Delta(); }

}  // namespace carbox
