/*
 * Forwards initialization, readiness and showing to the video SDK by method name, and turns the
 * SDK's result into one of two closing events.
 */
#include "adnetworks/networks/ad_unity_implemention.h"

#include "adnetworks/standins/stand_in_sdks.h"
#include "engine/bridge/proxy.h"
#include "engine/core/log.h"

namespace carbox {
namespace {

constexpr const char* kNetwork = "Advertisement";

}  // namespace

void AdUnityImplemention::Init(const std::string& appID) {
  VideoNetworkSdk().CallStatic(kNetwork, "Initialize", {appID});
  Log::Info("AdUnityImplemention init:\nappID = {}", appID);
}

void AdUnityImplemention::SetShowInterstitial(bool value) {
  showInterstitial = value;
  if (!value) return;
  Log::Info("_showInterstitial");
  // When no video is ready, neither closing event follows, though showInterstitial is already
  // true.
  if (!IsInterstitialLoaded()) return;
  // The result arrives after this call, so the Ref is tested first in case the object has gone.
  // "Finished" raises onInterstitialClosed; any other text raises onInterstitialNotFinishClosed.
  const auto report = [self = Ref<AdUnityImplemention>(this)](const bridge::Args& args) {
    if (self) args[0].ToString() == "Finished" ? self->onInterstitialClosed() : self->onInterstitialNotFinishClosed();
  };
  VideoNetworkSdk().CallStatic(kNetwork, "Show", {bridge::Proxy("ShowOptions", {{"OnResult", 1, "{0}", report}})});
}

bool AdUnityImplemention::IsInterstitialLoaded() { return VideoNetworkSdk().CallStatic(kNetwork, "IsReady").AsBool(); }

}  // namespace carbox
