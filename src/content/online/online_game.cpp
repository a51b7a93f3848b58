/*
 * Builds what lies over an online game scene: the chat, the screens of the air-drop contest, and
 * the operator's panel and camera. The chat and the operator's panel go straight into the scene's
 * canvas, while the contest screens are registered as templates and built when one is asked for.
 * Times, counts and prizes start as placeholders such as 00:00 or X0 on named nodes. The screens
 * that need logic carry a component of their own, and the buttons get empty handlers here.
 */
#include "content/online/online.h"
#include "content/online/online_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "foundation/canvas/game_canvas.h"
#include "foundation/panels/game_panel.h"
#include "foundation/panels/pause_panel.h"
#include "online/freeroam/duobao_screens.h"
#include "online/freeroam/free_mode_server.h"
#include "online/matching/matching_game_chat.h"

namespace carbox::content {
namespace {

using namespace ui;

/// A pill over the scene.
Node Glass(Nodes children) {
  return Row(std::move(children)).Gap(16).Pad({30, 12}).Background(theme::kGlass, Shape::kRound).Border(kWhite.WithAlpha(0.18f));
}

// The button with its preview and the open chat share one corner. The chat starts hidden and comes
// second, so once shown it is drawn over them. The preview lets presses through, so that it
// doesn't block the controls under it.
Node GameChat() {
  return Widget<Matching_GameChat>("Matching_GameChat", [](Matching_GameChat&) {
    const Node preview = Glass({Label("点击左侧按钮聊天").Verbatim().OneLine().Width(330).Align(Anchor::Left).Name("R_MsgRectText")})
                             .Name("R_MsgRect")
                             .PassThrough();
    const Node open = HudDisc("R_MsgBtn", "chat", 72).OnClick({}).Add({NoticeDot().Name("RedPoint")});
    return Box({Row({open, preview}).Gap(12).At(Anchor::TopLeft, {theme::kMargin, -150}),
                ChatArea(true).Size(560, 560).At(Anchor::TopLeft, {theme::kMargin, -150}).Hidden()});
  });
}

// The name is a parameter because SignUp shows two countdowns, one on the side button and one on
// the sheet.
Node Timer(const char* name) { return Heading("00:00").Name(name).Tint(theme::kGold); }

// A player sees the side button first and reaches the sheet through it. Both lie in one box under
// the component, so either can be shown without rebuilding the other.
Node SignUp() {
  return Widget<FreeMode_UI_Duobao>("DuobaoUI", [](FreeMode_UI_Duobao&) {
    const Node button = Column({Icon("parachute", 56).Tint(theme::kAccent), Caption("空投").Tint(theme::kText), Timer("Timer1").FontSize(28)})
                            .Gap(0)
                            .Name("DuobaoBtn")
                            .Size(150, 150)
                            .Background(theme::kGlass, theme::kPanelRadius)
                            .Border(theme::kAccent.WithAlpha(0.6f), 3)
                            .OnClick({});
    // The sheet starts in the state of a player who has not signed up: the button to join is
    // there, and the one to cancel the sign-up is hidden in the same row.
    const Node sheet = Panel({Row({Icon("parachute", 72).Tint(theme::kAccent), Title("空投争夺战")}).Gap(16),
                              Caption("报名后，空投落地时第一个碰到它的人拿下空投；撞上持有者就能抢走。倒计时结束时还拿着它的人赢得钥匙和金币，其他参与者获得喷漆卡。"),
                              Row({Label("报名倒计时"), Timer("Timer2"), Spacer(), Label("0人参与").Name("Count")}).Stretch(),
                              Row({SecondaryButton("CancelBtn", "稍后再说"),
                                   PrimaryButton("JoinBtn", "报名参加", {}, "flag"),
                                   SecondaryButton("JoinCancelBtn", "取消报名", {}, "close").Hidden()})
                                  .Gap(theme::kGap)})
                            .Gap(24)
                            .Width(780)
                            .Name("BG")
                            .Hidden();  // the side button opens it
    // Just under the car's health pane, which ends 400 from the top: above the pedals' discs on a wide screen and
    // above the speed dial, which moves up beside them, on a 4:3 one.
    return Box({button.At(Anchor::TopRight, {-theme::kMargin, -420}), sheet.At(Anchor::Center, {0, 40})});
  });
}

// This pill, the contest's and the one of NoJoin have the same place, 132 below the top, so two of
// them shown together would overlap.
Node NextEvent() {
  return Widget<FreeMode_UI_DuobaoActCDUI>("DuobaoUI_ActCDUI", [](FreeMode_UI_DuobaoActCDUI&) {
    return Box({Glass({Icon("parachute", 40).Tint(theme::kAccent), Label("距离下一次活动还有--分--秒").Name("ActCDText")})
                    .At(Anchor::Top, {0, -132})})
        .PassThrough();
  });
}

// Two pills for the two sides of the contest: the first for players who are after the crate, the
// second for the one who holds it. The second starts hidden, because nobody has the crate when it
// begins.
Node Contest() {
  return Widget<FreeMode_UI_DuobaoInGame>("DuobaoUI_InGame", [](FreeMode_UI_DuobaoInGame&) {
    const Node reach = Glass({Icon("crate", 44).Tint(theme::kGold), Label("抢先碰到空投！"), Heading("剩余时间：00:00").Name("CD")}).Name("Group1");
    const Node hold = Glass({Icon("shield", 44).Tint(theme::kGood), Label("守住空投，或撞上持有者抢过来"), Heading("00:00").Name("CD2").Tint(theme::kGold)})
                          .Name("Group2")
                          .Hidden();
    // Both pills share one box of fixed size, so changing from one to the other leaves the place
    // on the screen as it is.
    return Box({Box({reach, hold}).Size(900, 80).At(Anchor::Top, {0, -132})}).PassThrough();
  });
}

// The two groups lie in the same box and neither starts hidden, so one has to be switched off for
// the dialog to be readable.
Node Reward() {
  return Widget<FreeMode_UI_DuobaoReward>("DuobaoUI_Reward", [](FreeMode_UI_DuobaoReward&) {
    // The name goes on the amount, which starts as X0. The icon is fixed and has none.
    const auto prize = [](const Sprite& icon, const char* name) {
      return Tile({Icon(icon, 96), Heading("X0").Name(name)}).Size(240, 220);
    };
    const Node winner = Column({Title("空投归你了！").Tint(theme::kGold),
                                Row({prize("key", "Winner_1"), prize("money", "Winner_2")}).Gap(theme::kGap)})
                            .Gap(20)
                            .Name("Group1");
    // Unlike the other prizes, the first one here has a named picture, so it can be found and
    // changed along with its amount.
    const Node participant =
        Column({Title("参与奖"), Row({Tile({Picture("card").Size(96).Name("Sprite"), Heading("X0").Name("Other_1")}).Size(240, 220),
                                   prize("money", "Other_2")})
                                  .Gap(theme::kGap)})
            .Gap(20)
            .Name("Group2");
    return Dialog("", {}, {Box({winner, participant}).Height(330).Stretch(), PrimaryButton("ConfirmBtn", "收下", {}, "check")});
  });
}

// It has no component: the text is fixed, and it is just shown and taken away as a whole.
Node NoJoin() {
  return Box({Glass({Icon("info", 40).Tint(theme::kInfo), Label("空投争夺进行中，下次记得报名哦")}).At(Anchor::Top, {0, -132})})
      .Name("DuobaoUI_NoJoinUI")
      .PassThrough();
}

// The notice lets presses through, so the player can go on driving under it.
Node NotEnough() {
  const Node notice = Node("Notice")
                          .Add({Label("报名人数不足，本次空投取消").Bold().At(Anchor::Center)})
                          .Size(900, 110)
                          .Background(Color::Hex(0x151B28, 0.9f), theme::kPanelRadius)
                          .At(Anchor::Center, {0, 180});
  return Box({notice}).Opacity(1).With<FreeMode_UI_Duobao_NotEnough>().PassThrough();
}

// A row has its own save button, so one time can be changed without the others. The callers name
// the button after its input with "Btn" added, as in TakeCD and TakeCDBtn; keep to that in a new
// row.
Node OperatorField(const char* label, const char* input, const char* button) {
  return Row({Label(label).Width(260), TextBox(input, "秒", 6).Width(180), SecondaryButton(button, "保存").MinWidth(120)})
      .Gap(16);
}

// The four times are in seconds and follow the course of an event: the wait before it, the
// sign-up, the time to take the crate, and the fight over it.
Node OperatorInGame() {
  return Widget<FreeMode_ServerInGame>("FreeMode_ServerInGame", [](FreeMode_ServerInGame&) {
    return Panel({Row({Icon("shield", 48).Tint(theme::kAccent), Heading("空投管理"), Spacer(), IconButton("ExitBtn", "close", {}, 60)}).Stretch(),
                  Label("距离下一次空投：").Name("StateText").Tint(theme::kGold), Caption("房间人数：0").Name("PlayersText"),
                  OperatorField("活动间隔", "ActCDField", "ActCDFieldBtn"), OperatorField("报名时间", "ReadyCD", "ReadyCDBtn"),
                  OperatorField("拿取时间", "TakeCD", "TakeCDBtn"), OperatorField("争夺时间", "InGameCD", "InGameCDBtn"),
                  Row({SecondaryButton("MasterBtn", "收回房主", {}, "crown"), SecondaryButton("ClearBtn", "全员回菜单", {}, "exit")}).Gap(16)})
        .Gap(16)
        .Width(720)
        .At(Anchor::Right, {-theme::kMargin, 0});
  });
}

}  // namespace

// Players get the chat alone and leave at the early return. What comes after it is for the
// operator's client.
void AddOnlineGamePanels(SceneBuilder& scene, GameCanvas& canvas) {
  GameObject& chat = GameChat().Build(canvas.Object());
  // The chat is built as the last child and would cover the pause panel. Taking that panel's index
  // moves the panel up by one: with the panel at 5, the chat goes to 5 and the panel to 6, where
  // it is drawn later.
  if (canvas.pausePanel) chat.SetSiblingIndex(canvas.pausePanel->Object().SiblingIndex());  // under the pause panel
  if (!IsOperatorClient()) return;
  if (canvas.gamePanel) canvas.gamePanel->Object().SetActive(false);  // the operator has no car to drive
  OperatorInGame().Build(canvas.Object());
  // It watches over the car park where the players arrive and the crates come down.
  GameObject& view = scene.Add("OperatorView");
  // The camera stands 38 up and about 67 away along the ground from the point it looks at, so it
  // looks down at some 30 degrees.
  view.SetPosition({95, 38, -150});
  view.LookAt({45, 0, -195});
  view.Add<Camera>().depth = 10;
}

// The keys are what the game asks for by name, so they must stay in step with the code that opens
// the screens. The nodes are made inside the callbacks, so registering builds nothing yet.
void RegisterDuobaoScreens() {
  Resources::Register("DuobaoUI", [](GameObject& root) { SignUp().Into(root); });
  Resources::Register("DuobaoUI_ActCDUI", [](GameObject& root) { NextEvent().Into(root); });
  Resources::Register("DuobaoUI_InGame", [](GameObject& root) { Contest().Into(root); });
  Resources::Register("DuobaoUI_Reward", [](GameObject& root) { Reward().Into(root); });
  Resources::Register("DuobaoUI_NoJoinUI", [](GameObject& root) { NoJoin().Into(root); });
  Resources::Register("Duobao_PlayerNotEnough", [](GameObject& root) { NotEnough().Into(root); });
}

}  // namespace carbox::content
