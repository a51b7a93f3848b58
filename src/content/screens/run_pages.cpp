/*
 * Describes the pages that pause a run, offer a revival or show its result, and the key legend.
 * Each page is a hidden dialog whose component receives its texts, images and buttons through
 * Bind, while button presses go back to that component's methods. Nothing here decides when a page
 * opens or what its numbers are; that is left to the bound components. The result page nests the
 * figures as a widget of their own, so that its panel holds a reference to their pane.
 */
#include "content/interface/settings_rows.h"
#include "content/screens/screens.h"
#include "content/services/service_widgets.h"
#include "engine/ui/ui.h"
#include "foundation/panels/pause_panel.h"
#include "modes/levels/results/over_info_pane.h"
#include "modes/levels/results/over_panel.h"
#include "modes/levels/results/relive_panel.h"
#include "modes/rewards/wallet_labels.h"
#include "services/adverts/ad_triggers.h"
#include "services/video/game_video_button.h"

// The pages that interrupt or end a run.
namespace carbox::content {
namespace {

using namespace ui;

// Captions only, as pairs of action and key. The legend does not read the real bindings, so a
// change to the controls has to be repeated here.
constexpr std::pair<const char*, const char*> kKeys[] = {
    {"油门 / 刹车", "W  S"}, {"转向", "A  D"}, {"手刹", "空格"},     {"喷射加速", "Shift"},
    {"切换视角", "C"},       {"喇叭", "B"},    {"回到路面", "退格"}, {"暂停", "Tab"},
};

// The value is bound by reference to a field of the pane, which must therefore outlive the call. A
// width of 1 with Grow makes neighbouring figures share their row equally, however long their
// numbers are.
Node Figure(std::string caption, Ref<Text>& value, Color color) {
  return Tile({Caption(std::move(caption)), Title().Italic().Tint(color).Bind(value)}).Gap(0).Width(1).Grow();
}

Node RewardRow(Nodes children) {
  return Row(std::move(children)).Pad({28, 0}).Gap(14).Height(84).Background(theme::kWell, theme::kRadius);
}

// Lays out title and level, the two scores, the cup reward, the level reward and the video offer.
// Texts without a fixed caption are left empty here for the pane to fill in.
Node ResultFigures() {
  return Widget<OverInfoPane>("OverInfoPane", [](OverInfoPane& pane) {
    // The sprites and the titles below are parallel lists, so entry 0 is lost, 1 is won and 2 is
    // ended in both. A new outcome needs an entry at the same place in each.
    pane.titleSprites = {"art/results/lost.svg", "art/results/won.svg", "art/results/ended.svg"};
    pane.titles = {"挑战失败", "挑战成功", "本局结束"};
    // Indexed separately from the titles: 0 for a cup target that was missed, 1 for one that was
    // met.
    pane.resultSprites = {"art/results/missed.svg", "art/results/met.svg"};
    const Node words = Column({Display().FontSize(84).Bind(pane.titleText), Caption().Bind(pane.levelText)})
                           .Gap(0)
                           .Align(Anchor::Left);
    // Kept apart from the button because the money icon and the amount go inside it, after its own
    // caption. The amount is bound, so the pane can change it without rebuilding the button.
    const Node offer =
        Node().Add({Icon("money", 42), Label().Bold().Tint(theme::kOnAccent).Bind(pane.videoButtonText)});
    // The lambda given to Then copies the offer node, since that local is gone if the button is
    // built after this description returns.
    return Column({
                      Row({Picture().Size(220).Bind(pane.titleImage), words}).Height(190),
                      Row({Figure("本次成绩", pane.currentValueText, theme::kText),
                           Figure("最佳成绩", pane.bestValueText, theme::kGold)})
                          .Bind(pane.valuesRow),
                      RewardRow({Picture().Size(42).Bind(pane.cupResultMark), Label().Grow().Bind(pane.cupText),
                                 Icon("key", 46), Heading().Tint(theme::kGold).Bind(pane.cupRewardText)}),
                      RewardRow({Icon("flag", 42).Tint(theme::kMuted), Label("通关奖励").Grow(), Icon("money", 46),
                                 Heading().Tint(theme::kGold).Bind(pane.rewardMoneyText)}),
                      RewardedVideoButton("看视频，奖励变为")
                          .Then([offer](GameObject& button) { offer.Into(button); })
                          .Stretch()
                          .Bind(pane.videoButton),
                  })
        .Gap(16);
  });
}

}  // namespace

// The heading is put in first and one row is added per entry of kKeys, so a new entry appears
// without any change here.
Node KeyLegend() {
  Nodes rows{Heading("键盘操作")};
  for (const auto& [action, key] : kKeys)
    rows.push_back(Row({Label(action).Tint(theme::kMuted).Grow(), Chip({}, key).Height(52).Radius(12)}));
  return Panel(rows).Gap(12);
}

// The dialog gets no close handler, so leaving goes through the three buttons or the pause key.
// The KVADBannerShow component sits on the page itself and so shares its hidden and shown states.
Node PausePage() {
  return Widget<PausePanel>("PausePanel", [](PausePanel& panel) {
    // The handler is left empty in the constructor and given to OnClickOrKey instead, which ties
    // the click and the Pause control to the same method. The key that a player pauses with can
    // then also resume.
    const Node resume = PrimaryButton("CloseButton", "继续游戏", {}, "play")
                            .OnClickOrKey({panel, &PausePanel::CloseButton}, Control::Pause);
    // Only the replay button is bound, which lets the panel alter it; the menu and resume buttons
    // stay as described.
    const Node buttons = Row({
        SecondaryButton("MenuButton", "返回主页", {panel, &PausePanel::MenuButton}, "home").Grow(),
        SecondaryButton("ReplayButton", "重新开始", {panel, &PausePanel::ReplayButton}, "energy")
            .Grow()
            .Bind(panel.replayButton),
        resume.Grow(),
    });
    return Dialog("游戏暂停", {}, {PauseSettingRows(), buttons})
        .Part("Pane", Node().Width(1040))
        .With<KVADBannerShow>()
        .Hidden();
  });
}

// Offers two ways to go on, paying with keys or watching a video, and one to give up. The key
// balance is added at the corner so that the price can be compared with it, without a plus, so no
// top-up can be opened from here. The page starts both hidden and at opacity 0, so showing it
// takes two steps: activating the object and raising the opacity of the bound canvas group.
Node ReviveOffer() {
  return Widget<RelivePanel>("RelivePanel", [](RelivePanel& panel) {
    // The heart is a child of the ring, so it stays centred in it while the panel changes the
    // bound timeBar.
    const Node clock = ProgressRing(200, 14).Bind(panel.timeBar).Add({Icon("heart", 96).Tint(theme::kBad)});
    // The price is added beside the button's own caption and bound, so the amount comes from the
    // panel and is not repeated in the text.
    const Node pay = SecondaryButton("CoinButton", "立即复活", {panel, &RelivePanel::CoinButton})
                         .Add({Icon("key", 42), Label().Bold().Tint(theme::kGold).Bind(panel.coinText)});
    return Dialog({}, {},
                  {Display().FontSize(72).Bind(panel.titleText), Row({clock}), Caption("复活后可以从这里继续"),
                   Row({pay.Grow(), RewardedVideoButton("免费复活").Grow().Bind(panel.videoButton)}),
                   SecondaryButton("CancleButton", "放弃", {panel, &RelivePanel::CancleButton})
                       .Height(68)
                       .Tint(theme::kWell)})
        // To one side, so that the camera's circle around the car stays in view.
        .Tint(theme::kScrim.WithAlpha(0.3f))
        .Part("Pane", Node().Gap(24).At(Anchor::Right, {-theme::kMargin, 0}).Bind(panel.pane))
        .Add({BalancePill(GameDataType::Key, /*topUp=*/false).At(Anchor::TopRight, Vec2(-theme::kMargin))})
        .Opacity(0)
        .Bind(panel.canvasGroup)
        .Hidden();
  });
}

// The figures have a component of their own, bound to overInfoPane, through which the panel
// reaches them. Replay and next are bound too, so the panel can adapt them to the result, while
// the way back to the menu is left fixed.
Node ResultPage() {
  return Widget<OverPanel>("OverPanel", [](OverPanel& panel) {
    const Node buttons = Row({
        SecondaryButton("MenuButton", "主页", {panel, &OverPanel::MenuButton}, "home").Grow(),
        SecondaryButton("ReplayButton", "再来一次", {panel, &OverPanel::ReplayButton}, "energy")
            .Grow()
            .Bind(panel.replayButton),
        PrimaryButton("NextButton", "下一关", {panel, &OverPanel::NextButton}, "play").Grow().Bind(panel.nextButton),
    });
    // To one side, so that the camera's circle around the car stays in view.
    return Dialog({}, {}, {ResultFigures().Bind(panel.overInfoPane), buttons.Gap(16)})
        .Tint(theme::kScrim.WithAlpha(0.3f))
        .Part("Pane", Node().Pad(40).Gap(24).Width(860).At(Anchor::Right, {-theme::kMargin, 0}).Bind(panel.pane))
        .Hidden();
  });
}

}  // namespace carbox::content
