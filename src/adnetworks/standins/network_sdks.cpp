/*
 * Registers local versions of four networks' SDK classes: three that serve adverts and one that
 * checks the player's age and login. Each installer has a small helper or a direct Install call
 * that joins what is special to an advert kind with what its network's kinds share. Control then
 * runs from an entry, which creates, loads or shows the advert, through a signal to the cues,
 * which call the listener under the network's own callback names. The networks differ in where the
 * advert comes from: Pangle hands it out through a loader's callback, GDT through a constructor,
 * and the video network keeps a single one behind static calls.
 */
#include "adnetworks/standins/stand_in_sdks.h"
#include "engine/adverts/scripted_sdk.h"
#include "engine/bridge/android.h"
#include "engine/bridge/runtime.h"

namespace carbox {
namespace {

using namespace adverts;
using bridge::ClassRegistry;
using bridge::kConstructor;
using bridge::Object;
using enum Signal;

void InstallPangle(ClassRegistry& classes) {
  constexpr const char* kLoader = "Pangle.AdNative";
  constexpr const char* kPresenter = "Pangle.AdPresenter";
  constexpr const char* kNatives = "com.bytedance.android.NativeAdManager";
  constexpr const char* kSplashes = "com.bytedance.android.SplashAdManager";
  // Each singleton is its class's methods under another handle, which spares the class a reference to itself.
  const auto singleton = [&](const char* className, const char* getter) {
    std::string instanceClass = std::string(className) + "$Instance";
    // The getter answers the handle of the second class, so the methods of NativeAdManager sit on
    // "com.bytedance.android.NativeAdManager$Instance". The returned name is what the entries
    // below must give as their owner; the plain class name has only the getter.
    classes.Define(className).Answer(getter, classes.Define(instanceClass));
    return instanceClass;
  };
  const std::string natives = singleton(kNatives, "getNativeAdManager");
  const std::string splashes = singleton(kSplashes, "getSplashAdManager");
  // CreateAdNative answers the class on which every load entry below is installed, so a caller
  // needs that handle before it can load anything.
  classes.Define("Pangle")
      .Define("InitializeSDK", 2, Reports("OnInitialized", {true, "local"}))
      .Answer("RequestPermissionIfNecessary", {})
      .Answer("CreateAdNative", classes.Define(kLoader));

  // Completes a Pangle kind from its special parts. The load method creates and loads in one step.
  // `loaded` is a parameter of its own because its callback differs by kind, and so does the way
  // it passes the advert, bare or in a list.
  const auto install = [&](Form form, const char* load, const Cue& loaded, std::vector<Entry> entries,
                           std::vector<Cue> cues) {
    entries.insert(entries.end(), {{kLoader, load, kCreate | kLoad},
                                   {kOwn, "SetInteractionListener"},
                                   {kOwn, "SetDownloadListener"},
                                   {kOwn, "Dispose"}});
    // The kind's own cues stay in front: a rewarded video lists OnVideoComplete, OnRewardVerify
    // and OnVideoSkip, and after them load, error, show and close.
    cues.insert(cues.end(),
                {loaded, {Failed, "OnError", {kNoFillCode, kNoFill}}, {Shown, "OnAdShow"}, {Closed, "OnAdClose"}});
    Install(classes, "Pangle", {form, "Pangle.Ad", entries, cues});
  };
  // The reward is reported as verified every time, so a listener's branch for an unverified reward
  // is not reached through this kind.
  install(Form::Rewarded, "LoadRewardVideoAd", {Loaded, "OnRewardVideoAdLoad", {}, Cue::kHandle},
          {{kOwn, "Show", kShow}},
          {{Completed, "OnVideoComplete"},
           {Rewarded, "OnRewardVerify", {true, 1, "reward"}},
           {ClosedEarly, "OnVideoSkip"}});
  install(Form::FullScreen, "LoadFullScreenVideoAd", {Loaded, "OnFullScreenVideoAdLoad", {}, Cue::kHandle},
          {{kOwn, "Show", kShow}}, {{Completed, "OnVideoComplete"}, {ClosedEarly, "OnSkippedVideo"}});
  // A splash is shown and taken down by the splash manager's instance and not by its own methods,
  // which is why two entries name `splashes` as their owner.
  install(Form::Splash, "LoadSplashAd", {Loaded, "OnSplashAdLoad", {}, Cue::kHandle},
          {{kOwn, "GetInteractionType", kAnswerZero},
           {splashes, "showSplashAd", kShow},
           {splashes, "destorySplashView", kWithdraw}},
          {{ClosedEarly, "OnAdSkip"}, {ClosedAtEnd, "OnAdTimeOver"}});

  // Express adverts arrive in a list, even when there is just one, and the presenter shows them
  // instead of the advert itself.
  const Cue express{Loaded, "OnExpressAdLoad", {}, Cue::kHandleInList};
  install(Form::Banner, "LoadExpressBannerAd", express,
          {{kOwn, "SetSlideIntervalTime"},
           {kPresenter, "ShowExpressBannerAd", kShow},
           {kPresenter, "DestoryExpressAd", kWithdraw}},
          {});
  install(Form::Interstitial, "LoadExpressInterstitialAd", express, {{kPresenter, "ShowExpressInterstitialAd", kShow}},
          {});
  // The feed advert has no form of its own and is presented as a banner.
  install(Form::Banner, "LoadNativeExpressAd", express, {{kPresenter, "ShowExpressFeedAd", kShow}}, {});

  // Native adverts arrive in a list too, but the native manager's instance shows them.
  const Cue native{Loaded, "OnNativeAdLoad", {}, Cue::kHandleInList};
  install(Form::Banner, "LoadNativeBannerAd", native, {{natives, "showNativeBannerAd", kShow}}, {});
  install(Form::Interstitial, "LoadNativeInteractionAd", native, {{natives, "showNativeIntersititialAd", kShow}}, {});
}

void InstallGdt(ClassRegistry& classes) {
  classes.Define("GDTSDKManager").Answer("Init", true);
  classes.Define("GDTAction").Answer("Init", true);

  // Construction only creates a GDT advert, so nothing is requested until LoadAD is called, unlike
  // with Pangle's loader. The constructor is defined under the same name that the advert carries.
  const auto install = [&](Form form, const char* className, std::vector<Entry> entries, std::vector<Cue> cues) {
    entries.insert(entries.end(), {{className, kConstructor, kCreate},
                                   {kOwn, "LoadAD", kLoad},
                                   {kOwn, "ShowAD", kShow},
                                   {kOwn, "SetVideoMuted"},
                                   {kOwn, "GetECPM", kAnswerZero},
                                   {kOwn, "GetECPMLevel", kAnswerZero}});
    // Loaded and Shown have two callbacks each, listed in this order: OnAdLoaded before
    // OnVideoCached, and OnAdShown before OnAdExposured.
    cues.insert(cues.end(), {{Loaded, "OnAdLoaded"},
                             {Loaded, "OnVideoCached"},
                             {Failed, "OnError", {kNoFill}},
                             {Shown, "OnAdShown"},
                             {Shown, "OnAdExposured"},
                             {Completed, "OnVideoCompleted"},
                             {Closed, "OnAdClosed"}});
    Install(classes, "GDT", {form, className, entries, cues});
  };
  install(Form::Rewarded, "RewardVideoAD", {{kOwn, "SetServerSideVerificationOptions"}},
          {{Rewarded, "OnRewarded", {bridge::MakeMap({{"transId", "local"}})}}});
  // The full-screen methods carry the same flags as LoadAD and ShowAD, so either pair drives the
  // same advert.
  install(Form::FullScreen, "UnifiedInterstitialAd",
          {{kOwn, "LoadFullScreenAD", kLoad}, {kOwn, "ShowFullScreenAD", kShow}}, {});
}

// There are no advert objects here: all three entries belong to the class itself, and Initialize
// creates and loads the video. No cue reports a load or a failure, so a caller has to ask IsReady;
// the outcome arrives in OnResult as a word.
void InstallVideoNetwork(ClassRegistry& classes) {
  // This network fetches its next video by itself.
  Install(classes, "VideoNetwork",
          {Form::Rewarded,
           "Advertisement",
           {{"Advertisement", "Initialize", kCreate | kLoad},
            {"Advertisement", "IsReady", kAnswerReady},
            {"Advertisement", "Show", kShow | kLoad}},
           {{ClosedAtEnd, "OnResult", {"Finished"}}, {ClosedEarly, "OnResult", {"Skipped"}}}});
}

void InstallHykb(ClassRegistry& classes) {
  // The code that onFcm delivers after initSDK. No other code is reported, so the check ends as
  // signed in each time.
  constexpr int kSignedIn = 100;
  // Each construction gives a fresh builder. What `build` returns is fixed beforehand and takes
  // nothing from the setters.
  classes.Define("com.m3839.union.fcm.UnionFcmParam$Builder")
      .Define(kConstructor, 0, [](const Object& type, const bridge::Args&) {
        const Object builder(type.ClassName());
        for (const char* setter : {"setGameId", "setDefaultPassword", "setContact", "setOrientation"})
          builder.Setter(setter);
        return builder.Answer("build", Object("com.m3839.union.fcm.UnionFcmParam"));
      });
  classes.Define("com.m3839.union.fcm.UnionFcmSDK")
      .Define("initSDK", 3, Reports("onFcm", {kSignedIn, "local"}))
      .Answer("setDebug", {})
      .Answer("getUser", {})
      .Answer("releaseSDK", {});
  classes.Define("com.m3839.fcm.sdk.LaunchActivity").SetField("launchActivity", {}).Answer("exit", {});
}

}  // namespace

// For Pangle, GDT and the video network the registry's name equals the one their installer passes
// to Install.
ClassRegistry& PangleSdk() { return Shared<bridge::Runtime>().Classes("Pangle", InstallPangle); }
ClassRegistry& GdtSdk() { return Shared<bridge::Runtime>().Classes("GDT", InstallGdt); }
ClassRegistry& VideoNetworkSdk() { return Shared<bridge::Runtime>().Classes("VideoNetwork", InstallVideoNetwork); }
ClassRegistry& HykbSdk() { return Shared<bridge::Runtime>().Classes("HaoYouKuaiBao", InstallHykb); }

}  // namespace carbox
