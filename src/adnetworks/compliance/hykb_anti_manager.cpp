/*
 * Drives the channel's Java SDK through the bridge. Start calls InitSDK, which packs the public
 * fields into a parameter object and passes it on with the activity and a listener, so those
 * fields must be filled in before Start. The SDK's answers arrive in OnFcm, which either asks for
 * the user or leaves the game.
 */
#include "adnetworks/compliance/hykb_anti_manager.h"

#include "adnetworks/common/secrets.h"
#include "adnetworks/standins/stand_in_sdks.h"
#include "engine/bridge/proxy.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "services/root/kv_utils.h"

namespace carbox {
namespace {

constexpr const char* kSdk = "com.m3839.union.fcm.UnionFcmSDK";
constexpr const char* kLaunchActivity = "com.m3839.fcm.sdk.LaunchActivity";
enum Code { kSignedIn = 100, kMustLeave = 2005 };

void FinishActivities() {
  KVUtils::GetActivity().Call("finish");
  HykbSdk().CallStatic(kLaunchActivity, "exit");
}

// The first argument is the code and the second its message, which is only logged. Codes other
// than the two named ones have no effect here.
void OnFcm(const bridge::Args& args) {
  if (args[0].AsInt() == kSignedIn) HykbSdk().CallStatic(kSdk, "getUser");
  if (args[0].AsInt() != kMustLeave) return;
  // Read before FinishActivities calls "exit" on the same class, so the test below is about the
  // activity as it was when the code arrived.
  const bridge::Object launchActivity = HykbSdk().Class(kLaunchActivity).Field("launchActivity").AsObject();
  FinishActivities();
  Log::Info(launchActivity ? "launchobject 不为空" : "launchobject 为空");
  if (launchActivity) World::Quit();
}

bridge::Object UnionFcmListenerProxy() {
  return bridge::Proxy("com.m3839.union.fcm.UnionFcmListener", {{"onFcm", 2, "code = {0},msg = {1}", OnFcm}});
}

}  // namespace

GameObject& HykbAntiManager::CreateSDK(GameObject& parent) {
  return Instantiate(Resources::FindPrefab("HYKBManager"), &parent);
}

int HykbAntiManager::ScreenOrientation() { return KVUtils::IsLandScreen() ? 0 : 1; }

void HykbAntiManager::InitSDK() {
  Log::Info("Anti-addiction SDK: game {} password {}", GameID, Masked(defaultPassword));
  bridge::Object builder = HykbSdk().New("com.m3839.union.fcm.UnionFcmParam$Builder");
  // Each setter's result replaces `builder`, so "build" runs on whatever the last setter returned.
  builder = builder.Call("setGameId", {GameID}).AsObject();
  builder = builder.Call("setDefaultPassword", {defaultPassword}).AsObject();
  builder = builder.Call("setContact", {contact}).AsObject();
  builder = builder.Call("setOrientation", {ScreenOrientation()}).AsObject();
  HykbSdk().CallStatic(kSdk, "initSDK", {KVUtils::GetActivity(), builder.Call("build"), UnionFcmListenerProxy()});
  HykbSdk().CallStatic(kSdk, "setDebug", {true});
}

void HykbAntiManager::Update() {
  // Android's back key arrives as Escape.
  if (!Input::KeyPressed(Key::Escape)) return;
  FinishActivities();
  World::Quit();
}

void HykbAntiManager::OnDestroy() {
  HykbSdk().CallStatic(kSdk, "releaseSDK");
  Log::Info("destroy : 游戏对象被销毁了");
}

}  // namespace carbox
