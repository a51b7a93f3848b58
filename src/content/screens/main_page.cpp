/*
 * Builds the main menu page and the dialog of free gifts. MainPage lays the logo, the menu buttons
 * and the gift button over a shaded strip, and keeps the refit workshop beside them as a second
 * view of the same MainPanel. The buttons call methods of the panel, while bound nodes let it
 * change what they show. GiftLadder is a separate page with a component of its own, made of a row
 * of cards and a video button.
 */
#include "content/painting/refit_screens.h"
#include "painting/refit/car_refit_panel.h"
#include "content/screens/screens.h"
#include "content/services/service_widgets.h"
#include "engine/ui/ui.h"
#include "modes/menus/main_panel.h"
#include "modes/rewards/receive_award.h"
#include "services/video/game_video_button.h"

namespace carbox::content {
namespace {

using namespace ui;

constexpr float kMenuWidth = 500;
constexpr const char* kGiftArt = "art/gift.svg";

Node MenuEntry(std::string name, const Sprite& icon, std::string title, std::string detail, Handler<> onClick) {
  const Node words =
      Column({Heading(std::move(title)), Caption(std::move(detail)).FontSize(24)}).Gap(0).Align(Anchor::Left);
  // The words take all the spare width, which pushes the arrow to the right edge whatever the
  // length of the text.
  return Row({Icon(icon, 58).Tint(theme::kAccent), words.Grow(), Icon("next", 30).Tint(theme::kMuted)})
      .Name(std::move(name))
      .Pad({30, 0})
      .Gap(26)
      .Height(112)
      .Background(theme::kPanel.WithAlpha(0.78f), theme::kRadius)
      .Border(theme::kLine)
      .OnClick(std::move(onClick));
}

Node MenuColumn(MainPanel& panel) {
  const Node start = PrimaryButton("StartButton", "开始游戏", {panel, &MainPanel::StartButton}, "play");
  // With 136 for the start button, four entries of 112 and four gaps of 16, the column is 648
  // high. MainPage sets it 84 above the bottom, so it reaches up to 732; another entry would add
  // 128.
  return Column({
                    start.Height(136).FontSize(60).Italic().Part("Icon", Node().Size(60)).Stretch(),
                    MenuEntry("CarShopButton", "garage", "车库", "挑选和购买车辆", {panel, &MainPanel::CarShopButton})
                        .Add({NoticeDot().Hidden().Bind(panel.shopNew)}),
                    MenuEntry("PaintingButton", "spray", "涂装", "车漆、贴花与外观套件",
                              {panel, &MainPanel::PaintingButton}),
                    MenuEntry("onShowRefiPanel", "wrench", "改装", "引擎、变速箱与悬挂",
                              {panel, &MainPanel::onShowRefiPanel}),
                    MenuEntry("SettingButton", "gear", "设置", "操控、画面与声音", {panel, &MainPanel::SettingButton}),
                })
      .Gap(16)
      .Width(kMenuWidth);
}

Node GiftButton(MainPanel& panel) {
  // Two cards share one name and one handler: this one is for a gift that can be had, the other
  // for when none are left. The second starts hidden, and binding both lets the panel swap them.
  // Inside this card the money icon starts hidden, so the gift box is the picture shown at first.
  const Node next = Card("onShowReceive", {panel, &MainPanel::onShowReceive},
                         {Icon("money", 84).Hidden().Bind(panel.awardImg), Icon(kGiftArt, 84).Bind(panel.awardImg1),
                          Label("免费礼包").FontSize(28).Bold().Tint(theme::kGold).Bind(panel.awardLab), NoticeDot()});
  const Node spent =
      Card("onShowReceive", {panel, &MainPanel::onShowReceive}, {Icon(kGiftArt, 84).Opacity(0.5f), Caption("已领完")});
  return Column({next.Gap(0).Bind(panel.receiveAward), spent.Gap(0).Hidden().Bind(panel.receiveBtn),
                 Caption().Tint(theme::kText).TextShadow().Bind(panel.receiveTime)})
      .Gap(6)
      .Width(172);
}

Node GiftCard() {
  return Widget<ReceiveAwardItem>("ReceiveAwardItem", [](ReceiveAwardItem& card) {
    const Node cover = Node().Fill().Background(theme::kScrim, theme::kRadius);
    // No part is hidden here, so which picture, frame, lock or tick a step shows is up to
    // ReceiveAwardItem. The tick is a child of the cover, so the two come and go together, and as
    // the last layer they lie over the rest of the card.
    return Tile({
                    Icon("money", 130).Bind(card.chaopiaoIcon),
                    Icon(kGiftArt, 130).Bind(card.goodsIcon),
                    Heading().Tint(theme::kGold).Bind(card.moneyTx),
                    SelectionFrame().Bind(card.nextFrame),
                    Icon("lock", 40).Tint(theme::kMuted).At(Anchor::TopRight, {-14, -14}).Bind(card.suoImg),
                    cover.Add({Icon("art/results/met.svg", 96)}).Bind(card.duihaoImg),
                })
        .Size(232, 290);
  });
}

}  // namespace

Node MainPage() {
  return Widget<MainPanel>("MainPanel", [](MainPanel& panel) {
    constexpr float kOverhang = -60;  // the page slides as it comes and goes
    // The negative margin makes the shade 60 longer at the top and at the bottom, so its ends stay
    // out of sight during a slide of up to 60 units. It is darkest at the left, behind the menu,
    // and fades out over 860.
    const Node shade = Node("Shade")
                           .Background(Color::Hex(0x070A11, 0.85f))
                           .Shaded({kWhite, kWhite.WithAlpha(0), /*horizontal=*/true})
                           .Width(860)
                           .Dock(Anchor::Left, {0, kOverhang})
                           .PassThrough();
    const Node content = Box({
        shade,
        Logo(0.96f).At(Anchor::TopLeft, {theme::kMargin + 12, -theme::kMargin}),
        MenuColumn(panel).At(Anchor::BottomLeft, {theme::kMargin + 12, 84}),
        GiftButton(panel).At(Anchor::TopRight, {-theme::kMargin, -theme::kHeaderHeight}),
    });
    // The two views are siblings, so either can be hidden without taking the other along.
    return Box({content.Name("MainView").Bind(panel.mainGo), RefitHub(panel).Bind(panel.repanel)}).With<MenuView>();
  });
}

Node GiftLadder() {
  return Widget<ReceiveAward>("ReceiveAward", [](ReceiveAward& ladder) {
    Nodes steps;
    // An arrow goes before every card but the first: three steps would give card, arrow, card,
    // arrow, card. Only the cards are bound to itemList, so the arrows do not disturb its step
    // order.
    for (int step = 0; step < ReceiveDataManager::kStepCount; ++step) {
      if (step > 0) steps.push_back(Icon("next", 28).Tint(theme::kMuted));
      steps.push_back(GiftCard().Bind(ladder.itemList));
    }
    // The caption speaks of the fifth gift in fixed text, which does not follow kStepCount. Five
    // cards of 232, four arrows of 28 and eight gaps of 8 make a row of 1336, within the pane's
    // 1480.
    return Dialog("免费礼包", {ladder, &ReceiveAward::onClose},
                  {Caption("每看一段视频领取一份，第五份是神秘礼包"), Row(steps).Gap(8),
                   RewardedVideoButton("观看视频领取").Bind(ladder.videoButton),
                   Caption().Height(36).Bind(ladder.timeLab)})
        .Part("Pane", Node().Width(1480).Gap(24).Bind(ladder.listTransform))
        .Hidden();
  });
}

}  // namespace carbox::content
