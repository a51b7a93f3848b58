/*
 * Registers the publishing layer's templates by name and sets up the SDK root that refers to them.
 * RegisterServices has to run before AddSdkRoot, which looks up "KestroveSDK" and the channel
 * templates by those names. The root holds the real-name manager as a child and the SDKs as
 * template fields. Account texts and switches come from the settings, under keys that SettingRules
 * lists.
 */
#include "content/services/services.h"

#include "adnetworks/compliance/auth_mgr.h"
#include "adnetworks/compliance/hykb_anti_manager.h"
#include "adnetworks/gdt/gdt_adverts.h"
#include "adnetworks/gdt/gdt_manager.h"
#include "adnetworks/gdt/gdt_unity_manager.h"
#include "adnetworks/house/kv_screen_ad.h"
#include "adnetworks/networks/kestrove_ads.h"
#include "adnetworks/pangle/adbu_manager_unity.h"
#include "adnetworks/wechat/wechat_manager.h"
#include "content/services/channel_templates.h"
#include "content/services/publisher_screens.h"
#include "engine/core/settings.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/ad_triggers.h"
#include "services/adverts/kv_ad_manager.h"
#include "services/analytics/analysis_manager.h"
#include "services/analytics/kv_analyst.h"
#include "services/analytics/tank_event.h"
#include "services/prompts/popup_manager.h"
#include "services/record/interface_manager.h"
#include "services/root/ios_system_manager.h"
#include "services/root/sdk_manager.h"

namespace carbox::content {
namespace {

// Passed to Resources::Register as a builder: it receives the template's root object and hangs one
// child on it for each group of managers.
void BuildKestroveSdk(GameObject& root) {
  root.AddChild("InterfaceManager").Add<InterfaceManager>().defaultConfigAndroid = Settings::Text("publisher.record");
  root.AddChild("iOSSystemManager").Add<iOSSystemManager>().appiTunesID = iOSSystemManager::GetAppID();
  root.AddChild("PopupManager").Add<PopupManager>();
  root.AddChild("WechatManager").Add<WechatManager>();

  GameObject& analytics = root.AddChild("Analytics");
  analytics.Add<KVAnalyst>();
  analytics.Add<AnalysisManager>();
  analytics.Add<TankEvent>();

  GameObject& adverts = root.AddChild("AdManager");
  adverts.Add<AdManager>();
  adverts.Add<KVADManager>();
  adverts.Add<ApplicationFocusSpash>();
  adverts.Add<ADBUManagerUnity>();
  adverts.Add<KestroveAdsManager>();

  GameObject& gdt = root.AddChild("GDTManager");
  auto& gdtManager = gdt.Add<GDTUnityManager>();
  // The two advert formats are components of the same object, and the manager gets them through
  // its fields.
  gdtManager.gdtRewardVideo = gdt.Add<GDTRewardVideo>();
  gdtManager.gdtIntersititial = gdt.Add<GDTIntersititial>();
  gdt.Add<GDTManager>();

  GameObject& house = root.AddChild("KVScreenAD");
  // The right side of an assignment is evaluated first, so the canvas exists before KVScreenAD is
  // added. It hangs under this child, while the consent canvas below goes straight on the root.
  house.Add<KVScreenAD>().canvas = AddHouseAdvertCanvas(house);
  AddSdkCanvas(root);
}

void BuildHykbManager(GameObject& root) {
  // The manager sits on the template's root itself, with no child in between.
  auto& manager = root.Add<HykbAntiManager>();
  manager.GameID = Settings::Text("antiAddiction.gameId");
  manager.defaultPassword = Settings::Text("antiAddiction.defaultPassword");
  manager.contact = Settings::Text("antiAddiction.contact");
}

/// Off unless the settings say otherwise: online and without a service to ask, it would let nobody in.
AuthMgr& AddAuthMgr(GameObject& parent) {
  GameObject& object = parent.AddChild("AuthMgr");
  // The switch is set before the component is added, so with the default of false AuthMgr joins an
  // object that is already inactive.
  object.SetActive(Settings::Get("realName.enabled", false));
  auto& manager = object.Add<AuthMgr>();
  manager.GameKey = Settings::Text("realName.gameKey");
  manager.isOnline = Settings::Get("realName.isOnline", true);
  return manager;
}

}  // namespace

void RegisterServices() {
  // The name is the only link to the lookup in AddSdkRoot; change both together.
  Resources::Register("KestroveSDK", BuildKestroveSdk);
  Resources::Register("HYKBManager", BuildHykbManager);
  RegisterPublisherScreens();
  RegisterChannelTemplates();
  RegisterSdkDemoScenes();
}

void AddSdkRoot(SceneBuilder& scene) {
  // Makes repeated calls harmless: once an SDKManager exists, nothing is added, so more than one
  // scene can ask for the root.
  if (SDKManager::Instance()) return;
  GameObject& root = scene.Add("SDKManager");
  auto& manager = root.Add<SDKManager>();
  manager.authMgr = AddAuthMgr(root);
  // These fields take templates, found by name. The builder's children are not added to this root
  // here.
  manager.KestroveSDK = Resources::FindPrefab("KestroveSDK");
  manager.OppoSDK = Resources::FindPrefab("OppoSDK");
  manager.VivoSDK = Resources::FindPrefab("VivoSDK");
  manager.XiaomiSDK = Resources::FindPrefab("XiaomiSDK");
  manager.HuaweiSDK = Resources::FindPrefab("HuaweiSDK");
  manager._4399_SDK = Resources::FindPrefab("_4399_SDK");
  manager.JiuYou = Resources::FindPrefab("JiuYou");
}

}  // namespace carbox::content
