/*
 * Builds two development scenes for trying the SDKs by hand, one for the publishing layer and one
 * for the store channels, each with a button that loads the other. Both go through AddDemoPage,
 * which makes sure that the SDK root and the pop-up canvas exist before the page's sections are
 * built. Test buttons are kept as plain data and turned into grids. In the channel scene,
 * ChannelDemo starts a store's SDK when its tab is chosen and counts the rewards that come back
 * through KVADManager.
 */
#include "adnetworks/channels/huawei_sdk_mgr.h"
#include "adnetworks/channels/jiu_you_mgr.h"
#include "adnetworks/channels/jump_buttons.h"
#include "adnetworks/channels/oppo.h"
#include "adnetworks/channels/sdk_4399_mgr.h"
#include "adnetworks/channels/vivo_sdk_mgr.h"
#include "adnetworks/channels/xiaomi_sdk_mgr.h"
#include "adnetworks/house/kv_screen_ad.h"
#include "content/screens/screens.h"
#include "content/services/channel_templates.h"
#include "content/services/service_widgets.h"
#include "content/services/services.h"
#include "engine/ui/ui.h"
#include "foundation/canvas/public_canvas.h"
#include "foundation/popups/pop_up_panel.h"
#include "services/adverts/ad_load_pop_up.h"
#include "services/adverts/kv_ad_manager.h"
#include "services/analytics/kv_online_config.h"
#include "services/demo/test_panels.h"
#include "services/root/kv_channel_manager.h"
#include "services/root/sdk_manager.h"

namespace carbox::content {
namespace {

using namespace ui;

// One entry of a grid: the object's name, the caption on it and what a press does. The two strings
// are not copied, so they must be literals or live as long as the entry.
struct TestButton {
  const char* name;
  const char* text;
  Action action;
};

Node ButtonGrid(const std::vector<TestButton>& buttons) {
  Nodes cells;
  for (const auto& [name, text, action] : buttons) cells.push_back(SecondaryButton(name, text, action));
  return Grid({330, theme::kControlHeight}, 5, cells).Align(Anchor::TopLeft);
}

Node Section(std::string title, Node content) {
  return Panel({Heading(std::move(title)), std::move(content)}).Pad(28).Align(Anchor::TopLeft);
}

// Both scenes share this start. The SDK root and the pop-up canvas come first because the
// sections' buttons use them.
void AddDemoPage(SceneBuilder& scene, std::string title, const char* otherScene, Nodes sections) {
  AddSdkRoot(scene);
  // The canvas survives a change of scene, so going from one demo to the other finds it already
  // there; without the test each visit would add another.
  if (!PublicCanvas::Exists()) AddPublicCanvas(scene);
  GameObject& canvas = scene.Add("DemoCanvas");
  AddCanvas(canvas);
  // The lambda keeps only the pointer to the scene's name. That works because both callers pass
  // string literals, which last as long as the program.
  const Node toOther = SecondaryButton(
      "OtherDemoButton", otherScene, [otherScene] { Scenes::Load(otherScene); }, "next");
  const Node header = Row({Title(std::move(title)), Spacer(), toOther});
  Box({Column({header}).Add(std::move(sections)).Fill(theme::kMargin)}).Background(Color::Hex(0x111725)).Build(canvas);
}

// ---- The publishing layer

// The tester is told what came of the two buttons whose effect is otherwise invisible.
Routine RequestData() {
  // The routine is suspended here until the request is done, so the count below is of the
  // parameters held after it and not before.
  co_await KVOnlineConfig::requestData();
  const size_t count = KVOnlineConfig::GetConfigParams().size();
  PopUpPanel::Show(count ? fmt::format("在线参数：{} 项", count)
                         : "没有在线参数（publisher.parametersHost 未设置或无法连接）");
}

// ShowAD returns no result that is used here, so success is read from the screen: the advert
// counts as shown only if the instance exists, has a canvas and that canvas's object is active.
// AddHouseAdvertCanvas creates that object switched off, so an active one means that an advert has
// opened it.
void ShowHouseAD() {
  KVScreenAD::ShowAD();
  const auto* houseAdverts = KVScreenAD::Instance();
  if (!houseAdverts || !houseAdverts->canvas || !houseAdverts->canvas->Object().ActiveSelf()) {
    PopUpPanel::Show("现在没有可展示的自营广告：在线参数里要有广告图片，且离上次展示已经够久。");
  }
}

// Static functions are put in the table directly. StartAuth belongs to an object, so it goes
// through OnInstance, which looks the object up when the button is pressed. The download runs as a
// routine of the demo component, because a plain handler can't wait for it.
Node FacadeButtons(KVSDKDemo& demo) {
  return Column(
             {
                 Label().Bind(demo.channelText),
                 Section("渠道", ButtonGrid({
                                     {"Login", "登录", KVChannelManager::Login},
                                     {"Certification", "认证", KVChannelManager::Certification},
                                     {"Privacy", "隐私协议", KVChannelManager::Privacy},
                                     {"Jump", "跳转社区",
                                      [] {
                                        KVChannelManager::Jump();  // this channel has no community page
                                        PopUpPanel::Show("这个渠道没有社区页面。");
                                      }},
                                     {"StartAuth", "实名认证", [] { OnInstance(&SDKManager::StartAuth); }},
                                 })),
                 Section("广告", ButtonGrid({
                                     {"ShowBanner", "显示横幅", KVADManager::ShowBanner},
                                     {"HideBanner", "隐藏横幅", KVADManager::HideBanner},
                                     {"ShowSpashAD", "开屏", KVADManager::ShowSpashAD},
                                     {"ShowInterstitialAD", "插屏", KVADManager::ShowInterstitialAD},
                                     {"ShowRewardAD", "激励视频", KVADManager::ShowRewardAD},
                                     {"AdLoadPopUp", "预告后插屏", AdLoadPopUp::Show},
                                     {"RequestData", "下载在线参数", [&demo] { demo.StartRoutine(RequestData()); }},
                                     {"ShowHouseAD", "自营广告", ShowHouseAD},
                                     {"ExitApp", "退出面板", [] { Instantiate(Resources::FindPrefab("ExitPanel")); }},
                                 })),
             })
      .Align(Anchor::TopLeft);
}

/// Widgets that ask about review mode decide at their start, so these wait for the publisher record.
class ShowAfterRecord : public Component {
 public:
  // The row that starts hidden. It must be a child and not this component's own object: a hidden
  // object would not start, and the gate would never open it.
  Ref<GameObject> widgets;

  void Start() override {
    Invoke(1, [this] { widgets->SetActive(true); });
  }
};

void BuildSdkDemo(SceneBuilder& scene) {
  const Node widgets = Widget<ShowAfterRecord>("Widgets", [](ShowAfterRecord& gate) {
    return Section("组件",
                   Row({FreeKeyVideoButton(), PublisherButtons()}).Align(Anchor::Left).Hidden().Bind(gate.widgets));
  });
  // The third argument is a scene name and has to match the one registered for the other demo at
  // the end.
  AddDemoPage(scene, "发行服务", "ChannelDemo", {Widget<KVSDKDemo>("KVSDKDemo", FacadeButtons), widgets});
}

// ---- The other stores

struct Channel {
  const char* title;
  // Must equal the name that RegisterChannelTemplates uses for this store, as Choose finds the
  // template by it. It is also the heading of the store's page.
  const char* templateName;
  // Holds the manager's Instance function. Its result converts to true once there is a manager, so
  // the SDK is not started twice.
  std::function<bool()> isRunning;
  std::vector<TestButton> buttons;
};

// Keeps the method and looks for the object at each press. The list of channels is made before any
// SDK has been started, so there is no instance to bind to yet.
template <class Manager>
Action On(void (Manager::*operation)()) {
  return [operation] { OnInstance(operation); };
}

// The order here is the order of the tabs, and the position of a channel is the index that Choose
// receives. Only the entry for OPPO spans two managers, one for adverts and one for login and
// exit, and its running test asks the advert manager alone.
std::vector<Channel> Channels() {
  using Oppo = OppoADSDKManager;
  using Centre = OppoUnityManager;
  using AdUnion = SDK_4399_Mgr;
  using Huawei = HuaweiSdkMgr;
  return {
      {"OPPO",
       "OppoSDK",
       Oppo::Instance,
       {{"ShowBanner", "显示横幅", On(&Oppo::ShowBanner)},
        {"HideBanner", "隐藏横幅", On(&Oppo::HideBanner)},
        {"ShowSpashAD", "开屏", On(&Oppo::ShowSpashAD)},
        {"ShowInterstitialAD", "图片插屏", On(&Oppo::ShowInterstitialAD)},
        {"ShowVideoAD", "视频插屏", On(&Oppo::ShowVideoAD)},
        {"ShowInterstitialADOneByOne", "轮流插屏", On(&Oppo::ShowInterstitialADOneByOne)},
        {"ShowRewardAD", "激励视频", On(&Oppo::ShowRewardAD)},
        {"DoLogin", "登录", On(&Centre::DoLogin)},
        {"GetVerifiedInfo", "实名信息", On(&Centre::GetVerifiedInfo)},
        {"JumpLeisureSubject", "休闲专区", On(&Centre::JumpLeisureSubject)},
        {"DoExit", "退出游戏", On(&Centre::DoExit)}}},
      {"4399",
       "_4399_SDK",
       AdUnion::Instance,
       {{"ShowBanner", "显示横幅", On(&AdUnion::ShowBanner)},
        {"HideBanner", "隐藏横幅", On(&AdUnion::HideBanner)},
        {"ShowSplash", "开屏", On(&AdUnion::ShowSplash)},
        {"ShowInterstitial", "图片插屏", On(&AdUnion::ShowInterstitial)},
        {"ShowFullScreenVideo", "视频插屏", On(&AdUnion::ShowFullScreenVideo)},
        {"ShowRewardVideo", "激励视频", On(&AdUnion::ShowRewardVideo)}}},
      {"vivo",
       "VivoSDK",
       VivoSdkMgr::Instance,
       {{"BannerBtn", "显示横幅", VivoUI::BannerBtn},
        {"CloseBannerBtn", "隐藏横幅", VivoUI::CloseBannerBtn},
        {"SplashBtn", "开屏", VivoUI::SplashBtn},
        {"I_ImageBtn", "图片插屏", VivoUI::I_ImageBtn},
        {"I_VideoBtn", "视频插屏", VivoUI::I_VideoBtn},
        {"RewardBtn", "激励视频", VivoUI::RewardBtn},
        {"LoginBtn", "登录", VivoUI::LoginBtn},
        {"ConfBtn", "实名认证", VivoUI::ConfBtn},
        {"Jump", "论坛", VivoUI::Jump},
        {"ExitGame", "退出游戏", On(&VivoSdkMgr::ExitGame)}}},
      {"小米",
       "XiaomiSDK",
       XiaomiSDKMgr::Instance,
       {{"OpenBanner", "显示横幅", UIMgr::OpenBanner},
        {"CloseBanner", "隐藏横幅", UIMgr::CloseBanner},
        {"Splash", "图片插屏", UIMgr::Splash},
        {"Interstitial", "视频插屏", UIMgr::Interstitial},
        {"RewardVideo", "激励视频", UIMgr::RewardVideo},
        {"AgreeBtn", "同意隐私协议", UIMgr::AgreeBtn}}},
      {"华为",
       "HuaweiSDK",
       Huawei::Instance,
       {{"ShowBanner", "显示横幅", On(&Huawei::ShowBanner)},
        {"HideBanner", "隐藏横幅", On(&Huawei::HideBanner)},
        {"Inter_Pic", "图片插屏", On(&Huawei::Inter_Pic)},
        {"Inter_Video", "视频插屏", On(&Huawei::Inter_Video)},
        {"Reward", "激励视频", On(&Huawei::Reward)},
        {"Login", "登录", On(&Huawei::Login)},
        {"Exit", "退出游戏", On(&Huawei::Exit)}}},
      {"九游",
       "JiuYou",
       JiuYouMgr::Instance,
       {{"ShowBanner", "显示横幅", On(&JiuYouMgr::ShowBanner)},
        {"HideBanner", "隐藏横幅", On(&JiuYouMgr::HideBanner)},
        {"ShowSplash", "开屏", On(&JiuYouMgr::ShowSplash)},
        {"ShowInstitial_Video", "视频插屏", On(&JiuYouMgr::ShowInstitial_Video)},
        {"ShowReward", "激励视频", On(&JiuYouMgr::ShowReward)}}},
  };
}

/// Starts a channel's SDK when its tab is first chosen, and shows what the channels report to the game.
class ChannelDemo : public Component {
 public:
  // Built together with the component, so the list is ready when the scene's description reads it
  // to make the tabs.
  const std::vector<Channel> channels = Channels();
  // Filled by the description in the order of channels, so pages[i] belongs to channels[i].
  std::vector<Ref<GameObject>> pages;
  Ref<Text> tally;

  // The index must be a valid position in channels. Index 2, for example, shows the vivo page,
  // hides the other five and instantiates "VivoSDK" if no manager is running. Choosing another tab
  // stops nothing, so SDKs that were started earlier keep running beside the new one.
  void Choose(int index) {
    for (const auto& page : pages) page->SetActive(page == pages[index]);
    if (!channels[index].isRunning()) Instantiate(Resources::FindPrefab(channels[index].templateName));
  }

  // The subscriptions come before the first choice, so that anything the first SDK reports while
  // starting is already counted.
  void Start() override {
    KVADManager::onRewardComplete.Subscribe(*this, [this] { ++rewards; });
    KVADManager::onRewardUnFinish.Subscribe(*this, [this] { ++forfeits; });
    Choose(0);
  }
  // The text is renewed every frame because the number of closed banners is read from KVADManager
  // and not announced to this component.
  void Update() override {
    tally->SetText(fmt::format("奖励 {}　放弃 {}　关闭横幅 {}", rewards, forfeits, KVADManager::BannerCloseTimes()));
  }

 private:
  int rewards = 0, forfeits = 0;
};

// Supplies the two store buttons as prefabs and shows nothing itself, hence the empty node. The
// holder can make copies of whichever one it needs.
Node JumpButtonHolder() {
  return Widget<SDKJumpButtonManager>("SDKJumpButtonManager", [](SDKJumpButtonManager& holder) {
    holder.Oppo = Widget<OppoMoreButton>("OppoMoreButton", [](OppoMoreButton& button) {
                    return SecondaryButton("OppoMoreButton", "更多精彩", {button, &OppoMoreButton::MoreButton});
                  }).AsPrefab();
    holder.Vivo = Widget<VivoJumpButton>("VivoJumpButton", [](VivoJumpButton& button) {
                    return SecondaryButton("VivoJumpButton", "游戏论坛", {button, &VivoJumpButton::JumpButton});
                  }).AsPrefab();
    return Node();
  });
}

void BuildChannelDemo(SceneBuilder& scene) {
  AddDemoPage(scene, "渠道适配", "KVSDKDemo",
              {JumpButtonHolder(), Widget<ChannelDemo>("ChannelDemo", [](ChannelDemo& demo) {
                 std::vector<std::string> titles;
                 Nodes pages;
                 for (const Channel& channel : demo.channels) {
                   titles.push_back(channel.title);
                   // One pass fills the titles, the nodes and, through Bind, demo.pages, which
                   // keeps all three in the order that Choose relies on.
                   pages.push_back(Section(channel.templateName, ButtonGrid(channel.buttons)).Bind(demo.pages));
                 }
                 // All pages are added visible; the component's Start then chooses index 0 and
                 // leaves only the first one on.
                 return Column({Tabs(titles, {demo, &ChannelDemo::Choose}), Label().Bind(demo.tally)}).Add(pages);
               })});
}

}  // namespace

// These names are also the targets of the buttons that lead from one demo to the other.
void RegisterSdkDemoScenes() {
  Scenes::RegisterDev("KVSDKDemo", BuildSdkDemo);
  Scenes::RegisterDev("ChannelDemo", BuildChannelDemo);
}

}  // namespace carbox::content
