/*
 * Describes the screens that the publishing layer puts over the game: consent to the terms,
 * real-name checks, the exit question, store alerts and house adverts. Most are registered as
 * templates, each a canvas of its own that is built when it is instantiated; the consent canvas
 * and the house advert canvas are added at once under a given parent. SortOrder decides which
 * covers which when several are open. Some screens are wired through Bind and handlers, while the
 * real-name form and the notice offer only named objects.
 */
#include "content/services/publisher_screens.h"

#include "adnetworks/channels/huawei_sdk_mgr.h"
#include "adnetworks/compliance/auth_panels.h"
#include "adnetworks/house/kv_screen_ad.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/ui/ui.h"
#include "services/privacy/privacy_pop_up.h"
#include "services/privacy/privacy_widgets.h"
#include "services/prompts/alert_view.h"
#include "services/record/placeholder_banners.h"

namespace carbox::content {
namespace {

using namespace ui;

/// All above the game's own canvases, so that nothing gets past the checks.
enum SortOrder {
  kHouseAdvertOrder = 2000,
  // An alert may cover a house advert, but it stays under the consent, the exit question and the
  // real-name check.
  kAlertOrder = 2050,
  kConsentOrder = 2100,
  kExitOrder = 2200,
  // The highest, and shared by the form and the notice about playing time, so neither can be
  // hidden by another screen of this list.
  kRealNameOrder = 2300
};

Node Paragraph(std::string text) { return Label(std::move(text)).Align(Anchor::TopLeft).Stretch(); }

Node Point(const Sprite& icon, std::string text) {
  return Row({Icon(icon, 48).Tint(theme::kAccent), Label(std::move(text)).Grow()}).Gap(24);
}

// ---- Consent

/// A text under assets/legal/, whose paragraphs begin with a line that is their heading.
Node Document(const std::string& title, std::string_view file) {
  Nodes lines;
  bool heading = true;
  for (const std::string& line : Split(Files::ReadAsset(file), '\n')) {
    if (!line.empty())
      lines.push_back(heading ? Paragraph(line).Bold().Tint(theme::kAccent) : Paragraph(line).FontSize(30));
    // Set after the line is used, so that it describes the next one. The empty line itself leaves
    // no paragraph behind.
    heading = line.empty();
  }
  return Node("Document")
      .Then([=](GameObject& object) {
        // Closing only switches the document off, so it can be opened again without reading the
        // file a second time.
        const auto close = [document = Ref<GameObject>(object)] { document->SetActive(false); };
        Dialog(title, close, {ScrollList(lines).Height(720).Part("Content", Node().Gap(12))})
            .Part("Pane", Node().Width(1400))
            .Into(object);
      })
      .Hidden();
}

/// `built` receives the component, so that the document that it falls back on can be added over the whole pop-up.
Node DocumentButton(const std::string& name, const std::string& title, PrivacyType type, Ref<PrivacyButton>& built) {
  // The out-parameter is captured by reference while the rest is copied, so the widget must be
  // built while the caller's variable still exists.
  return Widget<PrivacyButton>(name, [=, &built](PrivacyButton& button) {
    built = button;
    button.privacyType = type;
    return SecondaryButton(name, "《" + title + "》", {button, &PrivacyButton::TouchButton})
        .Tint(theme::kWell)
        .Part("Text", Node().Tint(theme::kInfo));
  });
}

// Builds the dialog first and the two documents after it. Later children are drawn on top, so a
// document that is opened covers the question it was opened from.
void BuildConsent(GameObject& root) {
  auto& popUp = root.Add<PrivacyPopUp>();
  // Filled in while Into builds the dialog, and used right after it. If the building were put off
  // until later, the two lines after it would find these empty.
  Ref<PrivacyButton> user, privacy;
  Dialog("欢迎来到汽车沙盒", {},
         {
             Paragraph("开始之前，请阅读并同意《用户协议》和《隐私政策》。简单来说："),
             Tile({Point("save", "车库、进度和设置只保存在这台电脑上。"),
                   Point("people", "联机时，昵称、车辆和聊天会发给你连接的服务器。"),
                   Point("video", "广告是本地的占位短片，不联网，也不追踪你。")})
                 .Pad(32)
                 .Gap(22),
             Row({DocumentButton("UserButton", "用户协议", PrivacyType::User, user).Grow(),
                  DocumentButton("PrivacyButton", "隐私政策", PrivacyType::Privacy, privacy).Grow()}),
             Row({SecondaryButton("CancleButton", "不同意并退出", {popUp, &PrivacyPopUp::CancleButton}).Grow(),
                  PrimaryButton("OKButton", "同意", {popUp, &PrivacyPopUp::OKButton}).Grow()}),
         })
      .Part("Pane", Node().Width(1120).Gap(26))
      .Into(root);
  user->localDocument = Document("用户协议", "legal/user_agreement.txt").Build(root);
  privacy->localDocument = Document("隐私政策", "legal/privacy_policy.txt").Build(root);
}

// ---- The rules for minors

/// A template that is a canvas of its own.
template <class T>
void RegisterCanvas(const std::string& path, int sortOrder, std::function<Node(T&)> describe) {
  // The lambda copies its values because it runs at instantiation, long after registration. The
  // component is added before the description runs, so that its fields are there to be bound.
  Resources::Register(path, [=](GameObject& root) {
    AddCanvas(root, sortOrder);
    describe(root.Add<T>()).Build(root);
  });
}

// The panel parameter is unused but gives the function the signature that RegisterCanvas expects.
// No field is bound and no button has a handler here, so the names such as "Auth_SubBtn" are the
// only hold on these objects and must be kept when the layout changes.
Node RealNameForm(TourForceAuthPanel&) {
  const auto field = [](std::string label, const Node& box) {
    return Row({Label(std::move(label)).Align(Anchor::Left).Width(160), box.Grow()});
  };
  const Node form = Column({Paragraph("按照防止未成年人沉迷网络游戏的规定，请先完成实名认证。"),
                            field("姓名", TextBox("Auth_InputName", "请输入真实姓名", 30)),
                            field("身份证号", TextBox("Auth_InputId", "请输入 18 位身份证号", 18)),
                            Caption("这台电脑上只保存出生日期，不保存姓名和号码。"),
                            Row({SecondaryButton("Auth_QuitBtn", "退出游戏").Width(320),
                                 PrimaryButton("Auth_SubBtn", "提交认证").Width(420)})
                                .Gap(32)});
  // A second group in the same dialog, described beside the form and not hidden here, so showing
  // one of the two at a time is left to the panel.
  const Node error = Column({Icon("warning", 110).Tint(theme::kBad), Heading("认证未通过"),
                             Label("请检查姓名和身份证号是否填写正确。").Tint(theme::kMuted),
                             PrimaryButton("Error_ReinputBtn", "重新输入").Width(420)});
  // Nearly opaque: the consent may be waiting underneath, and only one question should show at a time.
  return Dialog("实名认证", {}, {form.Name("AuthGroup").Gap(26), error.Name("ErrorGroup").Gap(26)})
      .Part("Pane", Node().Width(1040))
      .Tint(theme::kScrim.WithAlpha(0.95f));
}

// The text is empty and known only by the name "Content". The backdrop is fully opaque, unlike the
// form's 0.95, so nothing of the game shows behind the notice.
Node Notice(PopPanel&) {
  return Dialog("防沉迷提示", {},
                {Icon("clock", 110).Tint(theme::kAccent), Paragraph("").Name("Content"),
                 PrimaryButton("CloseBtn", "退出游戏").Width(420)})
      .Part("Pane", Node().Width(1040))
      .Tint(theme::kScrim.WithAlpha(1));
}

Node ExitQuestion(HuaWeiExitPanel& panel) {
  return Dialog("退出游戏", {},
                {Label("确定要离开汽车沙盒吗？进度已经保存。"),
                 Row({SecondaryButton("Cancel", "取消", {panel, &HuaWeiExitPanel::Cancel}).Grow(),
                      PrimaryButton("Exit", "退出", {panel, &HuaWeiExitPanel::Exit}).Grow()})});
}

/// The store's question: rate the game, or update it.
Node Alert(AlertView& view) {
  // The row of stars is bound as one object, so the same dialog can serve for rating with them and
  // for updating without them. Both button labels start empty for the same reason.
  Nodes stars;
  for (int star = 0; star < 5; ++star) stars.push_back(Icon("star", 72).Tint(theme::kAccent));
  return Dialog("提示", {},
                {Row(stars).Name("Stars").Gap(14).Bind(view.stars), Label().Bind(view.message),
                 Row({SecondaryButton("AlertDecline", "", {view, &AlertView::Decline}).Bind(view.declineLabel).Grow(),
                      PrimaryButton("AlertAccept", "", {view, &AlertView::Accept}).Bind(view.acceptLabel).Grow()})})
      .Part("Pane", Node().Width(1000))
      .Part("Title", Node().Bind(view.title));
}

// The pictures are set on the component before its image is bound, so both are in place once the
// canvas has been built.
Node SlideShow(DummyBanner& banner) {
  banner.sprites = {"adverts/banner_day.svg", "adverts/banner_dusk.svg"};
  return Picture().Size(640, 100).At(Anchor::Bottom).Bind(banner.image).OnClick({banner, &DummyBanner::OnClick});
}

}  // namespace

void RegisterPublisherScreens() {
  // The type has to be written out, as it can't be deduced from a plain function passed for a
  // std::function. The strings are the names by which the templates are found; the SDK demo, for
  // one, opens "ExitPanel".
  RegisterCanvas<TourForceAuthPanel>("Tour_ForceAuthPanel", kRealNameOrder, RealNameForm);
  RegisterCanvas<PopPanel>("PopuPanel", kRealNameOrder, Notice);
  RegisterCanvas<HuaWeiExitPanel>("ExitPanel", kExitOrder, ExitQuestion);
  RegisterCanvas<AlertView>("AlertView", kAlertOrder, Alert);
  RegisterCanvas<DummyBanner>("DummyBanner", kHouseAdvertOrder, SlideShow);
}

// The consent is hidden under an active canvas, and the KVSDKCanvas component holds the reference
// needed to show it. Its contents are built on the node's own object, which is the root that
// BuildConsent receives.
void AddSdkCanvas(GameObject& parent) {
  GameObject& canvas = parent.AddChild("KVSDKCanvas");
  AddCanvas(canvas, kConsentOrder);
  Node("PrivacyPopUp").Then(BuildConsent).Hidden().Bind(canvas.Add<KVSDKCanvas>().privacyPopUp).Build(canvas);
}

KVScreenADCanvas& AddHouseAdvertCanvas(GameObject& parent) {
  GameObject& object = parent.AddChild("KVScreenADCanvas");
  // Switched off before anything is added, so the advert canvas is never on show while it is half
  // built. Whoever shows an advert has to activate it.
  object.SetActive(false);
  AddCanvas(object, kHouseAdvertOrder);
  auto& canvas = object.Add<KVScreenADCanvas>();
  Box({Picture().Name("TouchAD").Fill({160, 130}).Bind(canvas.adImage).OnClick({canvas, &KVScreenADCanvas::TouchAD}),
       Badge("广告", theme::kMuted).At(Anchor::TopLeft, {theme::kMargin, -theme::kMargin}),
       IconButton("Close", "close", {canvas, &KVScreenADCanvas::Close}).At(Anchor::TopRight, Vec2(-36))})
      .Background(theme::kScrim.WithAlpha(0.9f))
      .Build(object);
  return canvas;
}

}  // namespace carbox::content
