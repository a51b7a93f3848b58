/*
 * Initialises the GDT SDK, waits, starts the first loads and then forwards calls to the two advert
 * components. Both references must be set before the first load, since they are used without a
 * test. GDTIntersititial comes back here for its delayed retries.
 */
#include "adnetworks/gdt/gdt_unity_manager.h"

#include "adnetworks/common/secrets.h"
#include "adnetworks/gdt/gdt_adverts.h"
#include "adnetworks/standins/stand_in_sdks.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "services/config/kv_id_manager.h"

namespace carbox {
namespace {

constexpr float kFirstLoadDelay = 3;  ///< s

}  // namespace

Routine GDTUnityManager::StartUp() {
  InitSDK();
  // A fixed wait: no sign of readiness from the SDK is awaited before loading.
  co_await Seconds(kFirstLoadDelay);
  LoadAD();
}

void GDTUnityManager::InitSDK() {
  const std::string actionSet = Settings::Text("adverts.gdtActionSetId");
  const std::string secret = Settings::Text("adverts.gdtActionSecret");
  Log::Info("{}Init action set {} secret {}", kGdtLogTag, actionSet, Masked(secret));
  GdtSdk().CallStatic("GDTSDKManager", "Init", {KVIDManager::UnionAppID()});
  GdtSdk().CallStatic("GDTAction", "Init", {actionSet, secret});
}

void GDTUnityManager::LoadAD() {
  LoadRewardVideoAD();
  LoadFullScreenVideoAd();
}

void GDTUnityManager::LoadRewardVideoAD() { gdtRewardVideo->LoadRewardVideoAd(); }
void GDTUnityManager::ShowRewardVideoAd() { gdtRewardVideo->ShowRewardVideoAd(); }

bool GDTUnityManager::RewardIsLoaded() {
  if (!gdtRewardVideo->IsLoaded()) {
    Log::Info("!!!!!!!!!!!!!!!!!!!!GDTReward_IsNotReady_Reload");
    // Loading clears the flag until OnAdLoaded, so the caller normally gets false now and has to
    // ask again. Every call made before then begins another load.
    LoadRewardVideoAD();
  }
  return gdtRewardVideo->IsLoaded();
}

void GDTUnityManager::LoadFullScreenVideoAd() { gdtIntersititial->LoadFullScreenVideoAd(); }
void GDTUnityManager::ShowFullScreenVideoAd() { gdtIntersititial->ShowFullScreenVideoAd(); }
bool GDTUnityManager::FullScreenIsLoaded() const { return gdtIntersititial->IsLoaded(); }

// Returns at once. When the time is up it loads without checking whether an advert has become
// ready meanwhile.
void GDTUnityManager::LoadFullScreenVideoAdDelay(float delayTime) {
  Invoke(delayTime, [this] { LoadFullScreenVideoAd(); });
}

}  // namespace carbox
