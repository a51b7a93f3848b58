/*
 * Builds the publishing layer's buttons, notices and overlays as nodes for other screens to place.
 * Widget hands a service component to a lambda, which returns the look and ties its clicks, labels
 * or pictures to that component; the component does the work and the nodes only show it.
 * AdvertOverlays also binds its nodes to fields of the canvas it is given, while the QR-code
 * button builds a second canvas for its pane.
 */
#include "content/services/service_widgets.h"

#include "engine/core/time.h"
#include "engine/ui/ui.h"
#include "foundation/canvas/public_canvas.h"
#include "services/adverts/ad_load_pop_up.h"
#include "services/privacy/privacy_widgets.h"
#include "services/prompts/publisher_buttons.h"
#include "services/record/hiders.h"
#include "services/record/placeholder_banners.h"
#include "services/video/free_video_button.h"
#include "services/video/game_video_button.h"
#include "services/video/video_round_popup.h"

namespace carbox::content {
namespace {

using namespace ui;

constexpr Color kVideoFill = Color::Hex(0x3DCB78);
constexpr int kQrCodeSortOrder = 500;

/// Turns its object, in a pause too.
class Spin : public Component {
 public:
  // At 300 degrees a second a full turn takes 1.2 seconds, whatever the frame rate.
  void Update() override { Object().Rotate({0, 0, -300 * Time::RealDelta()}); }
};

Node Spinner(float size) { return Icon("spinner", size).Tint(theme::kAccent).With<Spin>(); }

// Both video buttons take their look from here and differ in name, text and handler, so a change
// shows on both.
Node VideoLook(std::string name, std::string text, Handler<> onClick) {
  return PrimaryButton(std::move(name), std::move(text), std::move(onClick), "video")
      .Tint(kVideoFill)
      .Shadow(kVideoFill.WithAlpha(0.25f), 16);
}

/// The pane is a canvas of its own, so that it covers the screen wherever the button is.
Node QrCodeButton() {
  return Widget<QRCodePopUp>("QRCodeButton", [](QRCodePopUp& popUp) {
    popUp.showPane = GameObject::Build("QRCodePane", nullptr, [&popUp](GameObject& canvas) {
      // Switched off before it is filled, so the pane starts hidden and waits for the button's
      // ToShow.
      canvas.SetActive(false);
      AddCanvas(canvas, kQrCodeSortOrder);
      Dialog("玩家交流群", {popUp, &QRCodePopUp::ToHide},
             {Picture().Size(480).Bind(popUp.qrCode), Caption("用手机扫码加入")})
          .Build(canvas);
    });
    // OnlineKeyHide goes on the button alone; the pane is a separate object and does not carry it.
    return SecondaryButton("QRCodeButton", "交流群", {popUp, &QRCodePopUp::ToShow}, "people").With<OnlineKeyHide>();
  });
}

}  // namespace

Node RewardedVideoButton(const std::string& text, const std::string& name) {
  // Captured by value: text and name refer to the caller's strings, often temporaries, and the
  // copies keep the lambda independent of them.
  return Widget<GameVideoButton>(name, [=](GameVideoButton& button) {
    return VideoLook(name, text, {button, &GameVideoButton::VideoButton});
  });
}

Node FreeKeyVideoButton() {
  return Widget<FreeVideoButton>("FreeVideoButton", [](FreeVideoButton& button) {
    // The label starts without text; it is bound to countText, through which the component can
    // fill it in.
    return VideoLook("FreeVideoButton", "免费钥匙", {button, &FreeVideoButton::VideoButton})
        .Add({Label().Bold().Tint(theme::kOnAccent).Bind(button.countText)});
  });
}

Node PublisherButtons() {
  return Row(
      {Widget<FeedBackButton>(
           "FeedBackButton",
           [](FeedBackButton& button) {
             return SecondaryButton("FeedBackButton", "联系客服", {button, &FeedBackButton::TouchButton}, "chat");
           }),
       Widget<RateButton>("RateButton",
                          [](RateButton& button) {
                            return SecondaryButton("RateButton", "去评分", {button, &RateButton::ToRate}, "star");
                          }),
       QrCodeButton()});
}

Node GameWarning() {
  return Column({Caption().FontSize(24).With<KVGameWarningText>()})
      .Pad({32, 10})
      .Background(theme::kPanel, theme::kRadius);
}

Node ReviewModeBanner() {
  return Widget<FakeBanner>("FakeBanner", [](FakeBanner& banner) {
    // The picture below names no image of its own: it is bound to the component, which has these
    // two to choose from.
    banner.spriteList = {"adverts/banner_day.svg", "adverts/banner_dusk.svg"};
    return Picture().Size(512, 80).At(Anchor::Bottom).Bind(banner.image).OnClick({banner, &FakeBanner::TouchBanner});
  });
}

Nodes AdvertOverlays(PublicCanvas& canvas) {
  const Node busy =
      Widget<RoundPopup>("RoundPopup", [](RoundPopup&) { return Box({Spinner(120)}).Background(theme::kScrim); });
  const Node video = Widget<VideoRoundPopup>("VideoRoundPopup", [](VideoRoundPopup& overlay) {
    // The click handler sits on the whole scrim, so a tap anywhere on it counts, not just one on
    // the chip. Feedback is off because the button is as large as the overlay.
    return Box({Chip("play", "点击屏幕继续").At(Anchor::Bottom, {0, 120})})
        .Background(theme::kScrim)
        .OnClick({overlay, &VideoRoundPopup::TouchScreen})
        .With<Button>([](Button& button) { button.feedback = Feedback::None; });
  });
  const Node notice = Widget<AdLoadPopUp>("AdLoadPopUp", [](AdLoadPopUp&) {
    // PassThrough leaves taps to whatever lies under the notice, so play can go on while an advert
    // loads.
    return Row({Spinner(36), Caption("广告加载中").Tint(theme::kText)})
        .Gap(12)
        .Pad({22, 12})
        .Background(theme::kGlass, Shape::kRound)
        .At(Anchor::Top, {0, -190})
        .PassThrough();
  });
  // All three start hidden, and the canvas reaches them through the fields bound here.
  return {notice.Hidden().Bind(canvas.adLoadPopUp), busy.Hidden().Bind(canvas.roundPopup),
          video.Hidden().Bind(canvas.videoRoundPopup)};
}

}  // namespace carbox::content
