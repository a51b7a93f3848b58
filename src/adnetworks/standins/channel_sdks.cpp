/*
 * Registers local versions of the channel vendors' Java classes, so that login, exit and advert
 * calls get answers without a phone. Each installer fills one class registry: plain calls get a
 * fixed answer or report to a listener, while an advert kind goes to Install as a form, a class
 * name, its entries and its cues. An entry's flags say whether the call creates, loads, shows or
 * withdraws the advert, and a cue ties a signal such as Loaded to the vendor's callback. The
 * accessors at the end pair each registry's name with its installer. Classes and methods are named
 * by strings, so a misspelling does not stop the build.
 */
#include "adnetworks/standins/stand_in_sdks.h"
#include "engine/adverts/scripted_sdk.h"
#include "engine/bridge/android.h"
#include "engine/bridge/runtime.h"
#include "services/root/kv_utils.h"

namespace carbox {
namespace {

using namespace adverts;
using bridge::Args;
using bridge::ClassRegistry;
using bridge::kConstructor;
using bridge::Object;
using bridge::Value;
using Cues = std::vector<Cue>;
using enum Signal;

// For calls that both make the advert and request it, such as a glue class's load method. Kinds
// with a separate load step use kCreate alone and leave kLoad to that entry.
constexpr unsigned kFetch = kCreate | kLoad;

// Takes the first list by value, so a shared list such as `plain` stays as it was. Order is kept:
// three cues plus two give five, with the caller's three in front.
Cues operator+(Cues first, const Cues& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

void InstallOppo(ClassRegistry& classes) {
  // Defines the builder class of a product: for "InitParams" that is "InitParams$Builder" in the
  // same package. Each construction returns a new object under the builder's own class name, and
  // its `build` answers an object named after the product.
  const auto builder = [&](const std::string& product) {
    classes.Define(product + "$Builder").Define(kConstructor, 0, [product](const Object& type, const Args&) {
      return Object(type.ClassName()).Setter("setDebug").Answer("build", Object(product));
    });
  };
  builder("com.heytap.msp.mobad.api.InitParams");
  builder("com.heytap.msp.mobad.api.params.SplashAdParams");
  classes.Define("com.heytap.msp.mobad.api.MobAdManager")
      .Answer("getInstance", Object("MobAdManager").Define("init", 4, Reports("onSuccess")));
  // Login, identity check and exit are given their success callbacks only, so a caller's failure
  // branches are not reached through this object.
  classes.Define("com.nearme.game.sdk.GameCenterSDK")
      .Answer("init", {})
      .Answer("getInstance", Object("GameCenterSDK")
                                 .Define("doLogin", 2, Reports("onSuccess", {"local"}))
                                 .Define("doGetVerifiedInfo", 1, Reports("onSuccess", {"local"}))
                                 .Define("onExit", 2, Reports("exitGame"))
                                 .Answer("jumpLeisureSubject", {}));

  // Adds the package prefix and the two cues that all Oppo kinds have in common. They are
  // appended, so a rewarded video ends up with two Shown cues, onVideoPlayStart and then onAdShow.
  const auto install = [&](Form form, const std::string& name, unsigned onConstruction, const Cues& cues) {
    const std::string className = "com.heytap.msp.mobad.api.ad." + name;
    Install(classes, "Oppo",
            {form,
             className,
             {{className, kConstructor, onConstruction},
              {kOwn, "setAdListener"},
              {kOwn, "getAdView"},
              {kOwn, "loadAd", kLoad},
              {kOwn, "showAd", kShow},
              {kOwn, "destroyAd", kWithdraw}},
             cues + Cues{{Failed, "onAdFailed", {kNoFillCode, kNoFill}}, {Shown, "onAdShow"}}});
  };
  const Cues plain{{Loaded, "onAdReady"}, {Completed, "onVideoPlayComplete"}, {Closed, "onAdClose"}};
  install(Form::Banner, "BannerAd", kCreate, plain);
  install(Form::Interstitial, "InterstitialAd", kCreate, plain);
  install(Form::FullScreen, "InterstitialVideoAd", kCreate, plain);
  // The two ways of closing have different callbacks: an early close calls onVideoPlayClose with
  // 0, a close at the end calls onLandingPageClose. A listener has to handle both to learn that
  // the video is over.
  install(Form::Rewarded, "RewardVideoAd", kCreate,
          {{Loaded, "onAdSuccess"},
           {Shown, "onVideoPlayStart"},
           {Completed, "onVideoPlayComplete"},
           {Rewarded, "onReward", {Value()}},
           {ClosedEarly, "onVideoPlayClose", {0}},
           {ClosedAtEnd, "onLandingPageClose"}});
  // Constructing a splash is enough to fetch and show it, so it has no Loaded cue that would
  // prompt a showAd call.
  for (const char* name : {"SplashAd", "LandSplashAd"})
    install(Form::Splash, name, kFetch | kShowWhenReady, {{Closed, "onAdDismissed"}});
}

void InstallAdUnion(ClassRegistry& classes) {
  classes.Define("com.mob4399.adunion.AdUnionSDK").Define("init", 4, Reports("onSucceed"));

  // One entry list serves all five forms, so the construction flag tells them apart: a banner or
  // splash is only created and still needs its load call, while the other three request their
  // advert on construction.
  const auto install = [&](Form form, const std::string& name, unsigned onConstruction, const Cues& cues) {
    const std::string className = "com.mob4399.adunion." + name;
    Install(classes, "4399",
            {form,
             className,
             {{className, kConstructor, onConstruction},
              {kOwn, "loadAd", kLoad},
              {kOwn, "loadSplashAd", kLoad | kShowWhenReady},
              {kOwn, "show", kShow},
              {kOwn, "isReady", kAnswerReady}},
             cues});
  };
  // Shared by the full-screen and rewarded kinds. Completed is left out because onVideoAdComplete
  // takes a false argument for the first and no argument for the second.
  const Cues video{{Loaded, "onVideoAdLoaded"},
                   {Failed, "onVideoAdFailed", {kNoFill}},
                   {Shown, "onVideoAdShow"},
                   {Closed, "onVideoAdClosed"}};
  // Of this vendor's kinds, only the banner passes its handle along with the Loaded callback.
  install(Form::Banner, "AdUnionBanner", kCreate,
          {{Loaded, "onBannerLoaded", {}, Cue::kHandle},
           {Failed, "onBannerFailed", {kNoFill}},
           {Closed, "onBannerClosed"}});
  install(Form::Interstitial, "AdUnionInterstitial", kFetch,
          {{Loaded, "onInterstitialLoaded"},
           {Failed, "onInterstitialLoadFailed", {kNoFill}},
           {Closed, "onInterstitialClosed"}});
  install(Form::FullScreen, "AdUnionFullScreenVideo", kFetch, video + Cues{{Completed, "onVideoAdComplete", {false}}});
  install(Form::Rewarded, "AdUnionRewardVideo", kFetch, video + Cues{{Completed, "onVideoAdComplete"}});
  install(Form::Splash, "AdUnionSplash", kCreate,
          {{Failed, "onSplashLoadFailed", {kNoFill}}, {Closed, "onSplashDismissed"}});
}

void InstallVivo(ClassRegistry& classes) {
  // These methods go onto the app's activity object and not into `classes`, because the app's own
  // activity carries them. ExitGame reports the confirmation without asking the player.
  KVUtils::GetActivity()
      .Answer("loginVivoAccount", {})
      .Answer("fillRealName", {})
      .Answer("jumpLunTan", {})
      .Define("ExitGame", 1, Reports("onExitConfirm"));

  // Serves every Vivo kind but the splash. onAdReady is listed both without arguments and with the
  // handle, which covers both shapes of that callback.
  const Cues cues{{Loaded, "onAdReady"},
                  {Loaded, "onAdReady", {}, Cue::kHandle},
                  {Failed, "onAdFailed", {kNoFill}},
                  {Shown, "onAdShow"},
                  {Shown, "onVideoStart"},
                  {Completed, "onVideoCompletion"},
                  {Closed, "onAdClose"}};
  // The glue class's load method constructs and loads in one step, hence kFetch. The advert has no
  // entries of its own, so showing goes through the glue class as well.
  const auto install = [&](Form form, const char* glue, const char* load, const char* show) {
    Install(classes, "Vivo", {form, "VivoAd", {{glue, load, kFetch}, {glue, show, kShow}}, cues});
  };
  // The banner bypasses the helper because its handle is an Android view, and because its one
  // entry is the load call.
  Install(classes, "Vivo", {Form::Banner, "android.view.View", {{"BannerClass", "LoadBannerAd", kFetch}}, cues});
  // This kind and the next share a glue class; only the method names, Video against Image, keep
  // them apart.
  install(Form::FullScreen, "InterstitialVideoClass", "LoadVideoAd", "ShowVideoAd");
  install(Form::Interstitial, "InterstitialVideoClass", "LoadImageAd", "ShowImageAd");
  install(Form::Rewarded, "RewardVideoClass", "LoadRewardVideo", "ShowRewardVideo");
  // Either activity starts the same splash kind. Its callbacks have names of their own, such as
  // onNoAD and onADPresent, so the common list does not fit.
  Install(classes, "Vivo",
          {Form::Splash,
           "VivoAd",
           {{"SplashActivity", "ShowSplash", kFetch | kShowWhenReady},
            {"LandSplashActivity", "ShowSplash", kFetch | kShowWhenReady}},
           {{Failed, "onNoAD", {kNoFill}}, {Shown, "onADPresent"}, {Closed, "onADDismissed"}}});
}

void InstallXiaomi(ClassRegistry& classes) {
  // ExitGame goes straight to the activity's `finish`, whereas the Vivo method of that name
  // reports to a listener and leaves the rest to it.
  KVUtils::GetActivity().Answer("Agree", {}).Define("ExitGame", 0, [](const Object& self, const Args&) {
    return self.Call("finish");
  });

  // Appends the failure cue that all Xiaomi kinds share; it passes the code first and the text
  // second.
  const auto install = [&](Form form, std::vector<Entry> entries, const Cues& cues) {
    Install(classes, "Xiaomi",
            {form, "XiaomiAd", std::move(entries), cues + Cues{{Failed, "onAdLoadFailed", {kNoFillCode, kNoFill}}}});
  };
  const Cues interstitial{
      {Loaded, "onAdLoadSuccess"}, {Shown, "onAdShow"}, {Completed, "onVideoEnd"}, {Closed, "onAdClosed"}};
  // Mind the names: ReqAd fetches the banner and LoadAd shows it, whereas LoadAd of
  // InterstitialClass below is the fetch.
  install(Form::Banner,
          {{"BannerClass", "ReqAd", kFetch},
           {"BannerClass", "LoadAd", kShow},
           {"BannerClass", "HideBannerView", kWithdraw}},
          {{Loaded, "onBannerAdLoadSuccess"}, {Shown, "onAdShow"}, {Closed, "onAdDismiss"}});
  install(Form::FullScreen, {{"InterstitialClass", "LoadAd", kFetch}, {"InterstitialClass", "ShowAd", kShow}},
          interstitial);
  install(Form::Interstitial, {{"InterstitialClass", "LoadPicAd", kFetch}, {"InterstitialClass", "ShowPicAd", kShow}},
          interstitial);
  install(Form::Rewarded, {{"RewardClass", "LoadReward", kFetch}, {"RewardClass", "ShowReward", kShow}},
          {{Loaded, "onAdLoadSuccess"},
           {Shown, "onAdPresent"},
           {Completed, "onVideoComplete"},
           {Rewarded, "onReward"},
           {Closed, "onAdDismissed"}});
}

void InstallHuawei(ClassRegistry& classes) {
  KVUtils::GetActivity().Answer("Login", {});

  const auto install = [&](Form form, std::vector<Entry> entries, const Cues& cues) {
    Install(classes, "Huawei", {form, "HuaweiAd", std::move(entries), cues});
  };
  // Huawei's failure callbacks take the code alone, without the text that Xiaomi's also carry.
  const Cues plain{
      {Loaded, "onAdLoaded"}, {Failed, "onAdFailed", {kNoFillCode}}, {Shown, "onAdOpened"}, {Closed, "onAdClosed"}};
  install(Form::Banner,
          {{"BannerClass", "LoadBanner", kFetch},
           {"BannerClass", "ShowBanner", kShow},
           {"BannerClass", "HideBanner", kWithdraw}},
          plain);
  install(Form::FullScreen,
          {{"InterstitialClass", "LoadInter_video", kFetch}, {"InterstitialClass", "ShowInter_video", kShow}}, plain);
  install(Form::Interstitial,
          {{"InterstitialClass", "LoadInter_pic", kFetch}, {"InterstitialClass", "ShowInter_pic", kShow}}, plain);
  // The rewarded listener has its own callback names, so it cannot use `plain`. onRewarded
  // receives an empty Value, so a listener can count on the call but not on details of the reward.
  install(Form::Rewarded, {{"RewardClass", "LoadReward", kFetch}, {"RewardClass", "ShowReward", kShow}},
          {{Loaded, "onRewardedLoaded"},
           {Failed, "onRewardAdFailedToLoad", {kNoFillCode}},
           {Shown, "onRewardAdOpened"},
           {Rewarded, "onRewarded", {Value()}},
           {Closed, "onRewardAdClosed"}});
}

void InstallJiuYou(ClassRegistry& classes) {
  // All JiuYou kinds use this one list, so each of them delivers its handle through onReadyAd.
  const Cues cues{{Loaded, "onReadyAd", {}, Cue::kHandle},
                  {Failed, "onErrorAd", {kNoFillCode, kNoFill}},
                  {Shown, "onShowAd"},
                  {Completed, "onCompletedAd"},
                  {Closed, "onCloseAd"}};
  const auto install = [&](Form form, std::vector<Entry> entries) {
    Install(classes, "JiuYou", {form, "NGAdController", std::move(entries), cues});
  };
  // The banner is the only JiuYou kind with an entry that withdraws it.
  install(Form::Banner,
          {{"Banner", "LoadBanner", kFetch}, {"Banner", "ShowBanner", kShow}, {"Banner", "HideBanner", kWithdraw}});
  install(Form::FullScreen, {{"Insert", "LoadVideo", kFetch}, {"Insert", "ShowVideo", kShow}});
  install(Form::Rewarded, {{"Reward", "LoadAd", kFetch}, {"Reward", "ShowAd", kShow}});
  install(Form::Splash, {{"Splash", "Show", kFetch | kShowWhenReady}});
}

void InstallAppClasses(ClassRegistry& classes) {
  classes.Define(kWechatEntryActivity).Answer("shareText", {});

  // Every instance of the tool works on the one banner view.
  const auto view = std::make_shared<Object>();
  // Makes a method that ignores its arguments and sets the visibility chosen here. The view is
  // looked up at call time, so the method also works for a banner added later; before the first
  // one it does nothing and returns an empty Value.
  const auto setVisibility = [view](int visibility) -> Object::Method {
    return [=](const Object&, const Args&) { return *view ? view->Call("setVisibility", {visibility}) : Value(); };
  };
  const Object tool(kBannerViewTool);
  tool.Define("ShowBannerView", 0, setVisibility(bridge::kViewVisible))
      .Define("HideBannerView", 0, setVisibility(bridge::kViewGone));
  tool.Define("AddBannerView", 1,
              [view, hide = setVisibility(bridge::kViewGone)](const Object& self, const Args& args) {
                // The old banner must be hidden before the new one takes its place. In the other
                // order the new view would be hidden and the old one would stay visible with
                // nothing left to reach it. On the first call there is nothing to hide.
                hide(self, {});
                // Writes through the shared pointer, so the show and hide methods act on the new
                // view from here on.
                return *view = args[0].AsObject();
              });
  classes.Define(kBannerViewTool).Answer(kConstructor, tool);
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): std::function owns what it allocates here

}  // namespace

// The string names the registry in the runtime. For the six vendors it equals the one their
// installer passes to Install; "App" has no adverts and so no such counterpart.
ClassRegistry& OppoSdk() { return Shared<bridge::Runtime>().Classes("Oppo", InstallOppo); }
ClassRegistry& AdUnionSdk() { return Shared<bridge::Runtime>().Classes("4399", InstallAdUnion); }
ClassRegistry& VivoSdk() { return Shared<bridge::Runtime>().Classes("Vivo", InstallVivo); }
ClassRegistry& XiaomiSdk() { return Shared<bridge::Runtime>().Classes("Xiaomi", InstallXiaomi); }
ClassRegistry& HuaweiSdk() { return Shared<bridge::Runtime>().Classes("Huawei", InstallHuawei); }
ClassRegistry& JiuYouSdk() { return Shared<bridge::Runtime>().Classes("JiuYou", InstallJiuYou); }
ClassRegistry& AppClasses() { return Shared<bridge::Runtime>().Classes("App", InstallAppClasses); }

}  // namespace carbox
