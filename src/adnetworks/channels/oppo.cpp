/*
 * Runs Oppo's adverts and its game centre through Java objects and proxies of the SDK's listener
 * interfaces. OppoADSDKManager reads the identifiers, initialises the SDK and creates the adverts
 * once that has succeeded. The three full-screen kinds share one cycle: Hold stores the advert and
 * starts a first load, the ready callback sets isReady, and closing loads again. Banner and splash
 * keep their own objects outside this cycle. Handles are empty before creation, so the load and
 * show methods check them.
 */
#include "adnetworks/channels/oppo.h"

#include "adnetworks/channels/android_ad_tool.h"
#include "adnetworks/common/secrets.h"
#include "adnetworks/standins/stand_in_sdks.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/adverts/kv_ad_manager.h"
#include "services/root/kv_utils.h"

namespace carbox {
namespace {

using Callbacks = std::vector<bridge::Callback>;
using Handle = bridge::Object;

constexpr float kFirstLoadDelay = 1;  ///< s
constexpr const char* kGameCentre = "com.nearme.game.sdk.GameCenterSDK";

Handle New(const std::string& name, const bridge::Args& args = {}) {
  return OppoSdk().New("com.heytap.msp.mobad.api." + name, args);
}

/// A callback that logs `logPrefix`, its own name and `details`.
bridge::Callback Row(const std::string& logPrefix, const char* name, bridge::Reaction reaction = {},
                     int argumentCount = 0, const char* details = "") {
  // With the prefix oppo_Banner_ and the name onAdClick the log reads oppo_Banner_onAdClick;
  // details adds placeholders for the arguments.
  return {name, argumentCount, logPrefix + name + details, std::move(reaction)};
}

/// Only a failure that comes with a code gets the reaction.
Callbacks Failures(const std::string& logPrefix, bridge::Reaction withCode = {}) {
  // Two rows with one name, told apart by argument count: one argument is a bare message, two are
  // code and message.
  return {Row(logPrefix, "onAdFailed", {}, 1, " msg:{0}"),
          Row(logPrefix, "onAdFailed", std::move(withCode), 2, " Code:{0} msg:{1}")};
}

Handle Listener(const std::string& interfaceName, Callbacks common, const Callbacks& own) {
  common.insert(common.end(), own.begin(), own.end());
  return bridge::Proxy("com.heytap.msp.mobad.api.listener." + interfaceName, std::move(common));
}

Handle GameCentre() { return OppoSdk().CallStatic(kGameCentre, "getInstance").AsObject(); }

Handle OppoApiCallback() {
  return bridge::Proxy("com.nearme.game.sdk.callback.ApiCallback",
                       {{"onSuccess", 1, "$$$$$Success"}, {"onFailure", 2, "$$$$$onFailure"}});
}

}  // namespace

// ---- Full-screen adverts

void OppoFullScreenAD::Hold(Handle created) {
  // Stored before loading, since LoadAD works on this handle and does nothing while it is empty.
  advert = std::move(created);
  LoadAD(kFirstLoadDelay);
}

void OppoFullScreenAD::LoadAD() {
  if (advert) advert.Call("loadAd");
}

Routine OppoFullScreenAD::LoadADAction(float delayTime) {
  // Real seconds, whereas DelayDoFunc waits in game time.
  co_await RealSeconds(delayTime);
  LoadAD();
}

void OppoFullScreenAD::ShowAD() {
  // With nothing ready a load is requested too, and showAd is called in either case if the advert
  // exists.
  if (!isReady) LoadAD();
  if (advert) advert.Call("showAd");
}

Callbacks OppoFullScreenAD::LoadCallbacks(const std::string& logPrefix, const char* ready) {
  // A failure with a code loads again after kAdRetryDelay, 5 seconds. WhileAlive drops the
  // reaction once this object is gone.
  Callbacks rows = Failures(logPrefix, WhileAlive(*this, [](OppoFullScreenAD& self) { self.LoadAD(kAdRetryDelay); }));
  rows.push_back(Row(logPrefix, ready, WhileAlive(*this, [](OppoFullScreenAD& self) { self.isReady = true; })));
  return rows;
}

Action OppoFullScreenAD::Reload() {
  // A shown advert is used up, so isReady falls until the ready callback raises it again.
  return WhileAlive(*this, [](OppoFullScreenAD& self) {
    self.LoadAD();
    self.isReady = false;
  });
}

void OppoInterstitialAD::Init(const std::string& posID) {
  const std::string log = "oppo_Interstitial_";
  const Handle created = New("ad.InterstitialAd", {KVUtils::GetActivity(), posID});
  // This kind takes its listener after construction, so it is set before Hold starts the first
  // load; the other two take it in the constructor.
  created.Call("setAdListener",
               {Listener("IInterstitialAdListener", LoadCallbacks(log, "onAdReady"),
                         {Row(log, "onAdShow"), Row(log, "onAdClick"), Row(log, "onAdClose", Reload())})});
  Hold(created);
}

void OppoInterstitialVideoAD::Init(const std::string& posID) {
  const std::string log = "oppo_InterstitialVideo_";
  const Handle listener = Listener(
      "IInterstitialVideoAdListener", LoadCallbacks(log, "onAdReady"),
      {Row(log, "onAdShow"), Row(log, "onAdClick"), Row(log, "onVideoPlayComplete"), Row(log, "onAdClose", Reload())});
  Hold(New("ad.InterstitialVideoAd", {KVUtils::GetActivity(), posID, listener}));
}

void OppoRewardVideoAD::Init(const std::string& posID) {
  const std::string log = "oppo_rewardAD_";
  // The setter given to onReward and the lambda below outlive this local, so their copies have to
  // share one state.
  const RewardLatch isComplete;
  // Closing the video itself counts as unfinished, whatever the latch says.
  const auto closedEarly = [reload = Reload()] {
    reload();
    KVADManager::RewardUnFinishClose();
  };
  // The reward is reported on leaving the landing page, and only if onReward came before;
  // otherwise this just loads the next video.
  const auto landingPageClosed = [isComplete, reload = Reload()] {
    if (isComplete.Take()) KVADManager::RewardComplete();
    reload();
  };
  const Handle listener =
      Listener("IRewardVideoAdListener", LoadCallbacks(log, "onAdSuccess"),
               {Row(log, "onReward", isComplete.Setter(), 1),
                Row(log, "onVideoPlayClose", closedEarly, 1, " currentPosition:{0}"),
                Row(log, "onLandingPageClose", landingPageClosed), Row(log, "onAdClick", {}, 1, " currentPosition:{0}"),
                Row(log, "onVideoPlayStart"), Row(log, "onVideoPlayComplete"),
                Row(log, "onVideoPlayError", {}, 1, " msg:{0}"), Row(log, "onLandingPageOpen")});
  Hold(New("ad.RewardVideoAd", {KVUtils::GetActivity(), posID, listener}));
}

// ---- Banner and splash

void OppoBannerAD::InitBannerAd(const std::string& posID) {
  const std::string log = "oppo_Banner_";
  bannerAD = New("ad.BannerAd", {KVUtils::GetActivity(), posID});
  // Failures get no reaction here: the next attempt is the loadAd of the next ShowBanner.
  bannerAD.Call("setAdListener", {Listener("IBannerAdListener", Failures(log),
                                           {Row(log, "onAdShow"), Row(log, "onAdReady"), Row(log, "onAdClick"),
                                            Row(log, "onAdClose", ReportBannerClose)})});
  AndroidADTool::AddBannerView(bannerAD.Call("getAdView").AsObject());
  // Keeps the newly added view hidden until ShowBanner. The tool's jobs run in order, so the hide
  // follows the add.
  AndroidADTool::HideBanner();
}

void OppoBannerAD::ShowBanner() {
  if (!bannerAD) return;
  bannerAD.Call("loadAd");
  AndroidADTool::ShowBanner();
}

void OppoBannerAD::HideBanner() { AndroidADTool::HideBanner(); }

void OppoSplashAd::SplashAd(const std::string& posID, const std::string& landPosID) {
  const std::string log = "oppo_Splash_";
  const Handle listener = Listener("ISplashAdListener", Failures(log),
                                   {Row(log, "onAdShow"), Row(log, "onAdShow", {}, 1, ":{0}"), Row(log, "onAdClick"),
                                    Row(log, "onAdDismissed", WhileAlive(*this, &OppoSplashAd::DestroyAD))});
  // The orientation picks both the class and the identifier, and the two have to match.
  const bool landscape = KVUtils::IsLandScreen();
  const bridge::Value parameters = New("params.SplashAdParams$Builder").Call("build");
  splashAD = New(landscape ? "ad.LandSplashAd" : "ad.SplashAd",
                 {KVUtils::GetActivity(), landscape ? landPosID : posID, listener, parameters});
}

void OppoSplashAd::DestroyAD() {
  if (splashAD) splashAD.Call("destroyAd");
}

// ---- Managers

void OppoADSDKManager::Awake() {
  // Read in Awake, because Start already sends appID to the SDK.
  ReadIdentifiers({{"AppID", appID},
                   {"SplashID", spashID},
                   {"SplashLandID", spashLandID},
                   {"BannerID", bannerID},
                   {"InterstitialVideoID", interstitialVideoID},
                   {"InterstitialID", interstitialID},
                   {"RewardVideoID", rewardVideoID}});
  LatestInstance::Awake();
}

void OppoADSDKManager::Start() {
  const Handle sdk = OppoSdk().CallStatic("com.heytap.msp.mobad.api.MobAdManager", "getInstance").AsObject();
  // setDebug hands back the builder, so build can follow in the same chain.
  const bridge::Value initParams = New("InitParams$Builder").Call("setDebug", {false}).AsObject().Call("build");
  const Handle listener =
      Listener("IInitListener", {},
               {{"onSuccess", 0, "#############InitSuccess", WhileAlive(*this, &OppoADSDKManager::CreateAdverts)},
                {"onFailed", 1, "#############InitFailed{0}"}});
  sdk.Call("init", {KVUtils::GetActivity(), appID, initParams, listener});
}

// Reached from the SDK's onSuccess; onFailed is just logged and creates no adverts.
void OppoADSDKManager::CreateAdverts() {
  videoAD->Init(interstitialVideoID);
  interstitialAD->Init(interstitialID);
  rewardAD->Init(rewardVideoID);
  bannerAd->InitBannerAd(bannerID);
}

void OppoADSDKManager::ShowInterstitialADOneByOne() {
  // Alternates from call to call: video, picture, video if videoIsNext starts true. The flag flips
  // whether or not an advert appeared.
  videoIsNext ? ShowVideoAD() : ShowInterstitialAD();
  videoIsNext = !videoIsNext;
}

void OppoUnityManager::Awake() {
  LatestInstance::Awake();
  KeepAcrossScenes(Object());
  ReadIdentifiers({{"AppSecret", appSecret}});
}

void OppoUnityManager::Start() {
  Log::Info("Oppo game centre: secret {}", Masked(appSecret));
  OppoSdk().CallStatic(kGameCentre, "init", {appSecret, KVUtils::GetActivity()});
}

void OppoUnityManager::DoLogin() { GameCentre().Call("doLogin", {KVUtils::GetActivity(), OppoApiCallback()}); }
void OppoUnityManager::GetVerifiedInfo() { GameCentre().Call("doGetVerifiedInfo", {OppoApiCallback()}); }
void OppoUnityManager::JumpLeisureSubject() { GameCentre().Call("jumpLeisureSubject"); }

void OppoUnityManager::DoExit() {
  // The game quits when the SDK calls exitGame, not when DoExit returns.
  const Handle callback =
      bridge::Proxy("com.nearme.game.sdk.callback.GameExitCallback", {{"exitGame", 0, "", World::Quit}});
  GameCentre().Call("onExit", {KVUtils::GetActivity(), callback});
}

}  // namespace carbox
