/*
 * Builds the menu's online page, the nickname dialog and the room interface, which holds the
 * lobby, the room and their dialogs in one tree. Dialogs and drop-downs are built along with their
 * page and start hidden, so opening one means showing it. Siblings are drawn in the order they are
 * added, and that order decides what covers what and takes the presses. Most controls are known to
 * their page's component by name: M_ on the entry pane, L_ in the lobby and R_ in the room.
 */
#include "content/online/online.h"
#include "content/online/online_widgets.h"
#include "engine/ui/ui.h"
#include "online/matching/matching_ui_change_name.h"
#include "online/matching/matching_ui_lobby_group.h"
#include "online/matching/matching_ui_main_group.h"
#include "online/matching/matching_ui_room_group.h"
#include "online/matching/online_setup.h"

namespace carbox::content {
namespace {

using namespace ui;

constexpr Vec2 kModeCard{420, 560};
constexpr float kListWidth = 1180, kRowHeight = 84;
// RoomRow and ListHeader both place their texts from these and add the same 30 to all but the
// first, so the name starts at 200 in both. Change the two together, or the heads no longer stand
// over their columns.
constexpr float kColumns[] = {40, 170, 520, 760,
                              990};  ///< where the row's texts start: number, name, mode, master, count

// `soon` changes the look alone: a muted icon, a badge and a fainter card. The card gets the same
// empty handler either way, so whether a press does something is decided elsewhere.
Node ModeCard(std::string name, const char* title, const char* detail, const Sprite& icon, bool soon) {
  Nodes words{Title(title).Italic(), Caption(detail)};
  if (soon) words.push_back(Badge("敬请期待", theme::kMuted));
  return Card(std::move(name), {},
              {Icon(icon, 150).Tint(soon ? theme::kMuted : theme::kAccent), Column(std::move(words)).Gap(12)})
      .Gap(40)
      .Size(kModeCard.x, kModeCard.y)
      .Opacity(soon ? 0.7f : 1);
}

/// A spinner over a scrim, that stops every press.
Node WaitMask(std::string name) {
  // RoomUI renames the spinner by way of the name "Loading", so the two strings have to match.
  return Box({Icon("spinner", 120).Name("Loading").At(Anchor::Center),
              Caption("请稍候……").At(Anchor::Center, {0, -110})})
      .Name(std::move(name))
      .Background(theme::kScrim)
      .Hidden();
}

// The entry pane and the lobby each have a profile, hence names from the caller. The lobby passes
// a narrower input, as its column is 560 wide. The limit of 12 characters is the same as in
// NicknameDialog.
Node Profile(const char* idName, const char* inputName, const char* placeholderName, float inputWidth = 420) {
  return Tile({Row({Icon("person", 64).Tint(theme::kAccent),
                    Column({Caption().OneLine().Name(idName), Label("昵称").Bold()}).Align(Anchor::TopLeft).Gap(0),
                    TextBox(inputName, "", 12).Width(inputWidth).Part("Placeholder", Node().Name(placeholderName))})
                   .Gap(24)})
      .Pad({28, 18});
}

}  // namespace

// Bind hands the input and the two buttons to the component's fields, so it doesn't depend on
// their names. The confirm button starts disabled because the name is still empty, and it has to
// be enabled once there is something to confirm.
Node NicknameDialog() {
  return Widget<MatchingUI_ChangeName>("ChangeNamePanel", [](MatchingUI_ChangeName& dialog) {
    return Dialog("起个昵称", {},
                  {Caption("其他车手会在房间、聊天和你的车顶上看到它。"),
                   TextBox("NameInput", "输入昵称", 12).Stretch().Bind(dialog.input),
                   Row({SecondaryButton("CancelButton", "取消").Bind(dialog.cancelBtn),
                        PrimaryButton("ConfirmButton", "确定").Disabled().Bind(dialog.confirmBtn)})
                       .Gap(theme::kGap)})
        .Hidden();
  });
}

Node OnlinePage(Handler<> onBack) {
  const Node pane = Widget<MatchingUI_MainGroup>("MatchingUI_MainGroup", [](MatchingUI_MainGroup&) {
    // The first two cards are announced for later, and the third is the one that looks open.
    const Node cards = Row({ModeCard("M_Model_1", "挑战模式", "和对手比拼圈速", "flag", true),
                            ModeCard("M_Model_2", "休闲模式", "结伴兜风", "road", true),
                            ModeCard("M_Model_3", "自由联机", "全城车手同场，争夺空投", "parachute", false)})
                           .Gap(32);
    const Node lobby = SecondaryButton("M_LobbyBtn", "房间大厅", {}, "people");
    const Node hint = Label().Name("HintText").Bold().Pad({40, 14});
    // The order matters: the hint comes after the cards so that it is drawn over them, and the
    // mask comes last so that it covers the whole pane and stops presses while the player waits.
    return Box({
        Column({Row({Profile("M_IDContent", "M_NameInput", "M_NameInputDefult"), lobby}).Gap(32), cards})
            .Gap(48)
            .At(Anchor::Center, {0, -10}),
        Box({hint})
            .Name("Hint")
            .Background(theme::kPanel, theme::kRadius)
            .Size(720, 90)
            .At(Anchor::Bottom, {0, 80})
            .PassThrough()  // it only tells, while the player goes on
            .Hidden(),
        WaitMask("Mask"),
    });
  });
  return Page("联机模式", std::move(onBack), {pane}).Behind(Backdrop());
}

namespace {

Node RoomRow() {
  return Widget<MatchingUI_RoomRect>("RoomRect", [](MatchingUI_RoomRect&) {
    // The cover takes the press for the row. It comes first, so that the lock and the texts are
    // drawn over it.
    Nodes children{Box().Name("Cover").Background(kClear).OnClick({}),
                   Box({Icon("lock", 40).Tint(theme::kGold).At(Anchor::Center)})
                       .Name("Lock")
                       .Size(48, 48)
                       .At(Anchor::Left, {kColumns[0] + 80, 0})};  // after the four digits of the number
    const char* names[] = {"Number", "Name", "Mode", "Master", "Count"};
    // The name is 320 wide and so ends at 520, 30 before the mode begins. The mode runs from 550
    // to 750, which leaves 40 before the master.
    for (int i = 0; i < 5; ++i)
      children.push_back(Label()
                             .Verbatim()
                             .OneLine()
                             .Name(names[i])
                             .Width(i == 1 ? 320 : 200)
                             .Align(Anchor::Left)
                             .At(Anchor::Left, {kColumns[i] + (i == 0 ? 0 : 30), 0}));
    // The cover is child 0 and the lock child 1, so the first text is child 2. Another child put
    // in front of the texts would move this index.
    children[2] = children[2].Tint(theme::kMuted);  // the number
    return Box(std::move(children)).Background(kClear, theme::kRadius).Size(kListWidth - 60, kRowHeight);
  });
}

// The titles must keep the order of the names in RoomRow, since both are placed by the same index
// into kColumns.
Node ListHeader() {
  Nodes heads;
  const char* titles[] = {"房号", "房间名", "模式", "房主", "人数"};
  for (int i = 0; i < 5; ++i)
    heads.push_back(Caption(titles[i]).At(Anchor::Left, {kColumns[i] + (i == 0 ? 0 : 30), 0}));
  return Box(std::move(heads)).Height(50).Stretch();
}

// The pairs are a button's name and its text. The panel's own name is what a drop-down is shown
// and hidden by, and its width matches the lobby's filter button.
Node Choices(std::string name, const std::vector<std::pair<const char*, const char*>>& buttons) {
  Nodes nodes;
  for (const auto& [button, text] : buttons) nodes.push_back(SecondaryButton(button, text).Stretch());
  return Panel(std::move(nodes)).Gap(10).Pad(16).Width(300).Name(std::move(name)).Hidden();
}

/// Shows stars for what is typed.
Node PasswordBox(const char* name, const char* placeholder, int characterLimit) {
  return TextBox(name, placeholder, characterLimit).With<InputField>([](InputField& field) {
    field.content = InputField::Content::Password;
  });
}

// The label has a fixed width, so the inputs of rows below one another start at the same place.
// The input takes the rest.
Node Field(const char* label, const Node& input) {
  return Row({Label(label).Width(170), input.Grow()}).Gap(20).Stretch();
}

/// A drop-down opens upward, over the rows above it, which are drawn before it: one that opened downward would lie
/// under the rows and buttons below.
Node CreateRoomGroup() {
  // Measured from the bottom of the button's box, this puts the lower edge of the choices 6 above
  // the button.
  constexpr Vec2 kAbove{0, theme::kControlHeight + 6};
  // The box keeps the height of the button alone, so the choices don't count in the layout and
  // opening them doesn't push the other rows apart. The button's text has a name of its own
  // because it shows the current choice.
  const Node mode =
      Box({SecondaryButton("L_ModeBtn", "自由模式", {}, "up").Part("Text", Node().Name("L_ModeBtnText")).Fill(),
           Choices("L_ModeGroup", {{"L_Create_Free", "自由模式"}, {"L_Create_DuiDui", "怼怼达人"}})
               .At(Anchor::Bottom, kAbove)})
          .Height(theme::kControlHeight);
  const Node map =
      Box({SecondaryButton("L_MapBtn", "Map_1", {}, "map").Part("Text", Node().Name("L_MapBtnText")).Fill(),
           Choices("L_MapGroup", {{"L_MapGroup_1", "Map_1"}}).At(Anchor::Bottom, kAbove)})
          .Height(theme::kControlHeight);
  // Mode and map are the last rows before the buttons, so their choices have the earlier rows to
  // open over. Moving them up would leave less room above them.
  return Dialog("创建房间", {},
                {Row({Caption("房号"), Heading("0000").Name("L_RoomID").Tint(theme::kAccent)}).Gap(16),
                 Field("房间名", TextBox("L_RNInput", "不填则用房号", 12)),
                 Field("密码", PasswordBox("L_KeyInput", "4个字，不填则不上锁", 4)), Field("模式", mode),
                 Field("地图", map),
                 Row({SecondaryButton("L_CancelBtn", "取消"), PrimaryButton("L_CreateBtn", "创建", {}, "plus")})
                     .Gap(theme::kGap)})
      .Name("L_CreateRoomGroup")
      .Hidden();
}

// This asks for the password alone, for a room that has been picked already. SearchGroup asks for
// the name and the password together.
Node LockPanel() {
  return Dialog("房间已上锁", {},
                {Caption("请输入4个字的房间密码"), PasswordBox("L_LockPanelInput", "密码", 8).Stretch(),
                 Row({SecondaryButton("L_LockPanelReturnBtn", "返回"),
                      PrimaryButton("L_LockPanelConfirmBtn", "进入", {}, "unlock")})
                     .Gap(theme::kGap)})
      .Name("L_LockPanel")
      .Hidden();
}

Node SearchGroup() {
  return Dialog("搜索房间", {},
                {Field("房间名", TextBox("L_SearchInput", "完整的房间名", 12)),
                 Field("密码", PasswordBox("L_SKeyInput", "没有密码就不填", 4)),
                 Row({SecondaryButton("L_SCancelBtn", "取消"), PrimaryButton("L_SearchBtn", "搜索", {}, "search")})
                     .Gap(theme::kGap)})
      .Name("L_SearchGroup")
      .Hidden();
}

Node LobbyPage() {
  return Widget<MatchingUI_LobbyGroup>("MatchingUI_LobbyGroup", [](MatchingUI_LobbyGroup&) {
    // The choices below are as wide as this button and hang 6 under it: their offset from the
    // panel's corner is the padding, the button's height and that gap.
    const Node filter = SecondaryButton("L_ModelSelectBtn", "全部模式", {}, "down")
                            .Part("Text", Node().Name("L_ModelSelectBtnText"))
                            .Size(300, theme::kControlHeight);
    // Added after the list, so that it is drawn over it and takes the presses there.
    const Node filterChoices =
        Choices("L_ModeSelGroup", {{"L_AllBtn", "全部模式"}, {"L_FreeBtn", "自由模式"}, {"L_DuiDuiBtn", "怼怼达人"}})
            .At(Anchor::TopRight, {-theme::kPadding, -(theme::kPadding + theme::kControlHeight + 6)});
    // The hint for an empty list lies centred over the list and is not hidden here, so the lobby
    // says that there are no rooms until it is switched off.
    const Node list =
        Panel({Row({Heading("全部模式").Name("L_RoomModeTitleText").Grow(), filter}).Stretch(), ListHeader(),
               Box({ScrollList({}).Part("Content", Node().Name("L_RoomListContent")).Fill(),
                    Caption("还没有房间，创建一个吧").Name("L_EmptyHint").At(Anchor::Center)})
                   .Grow()
                   .Stretch()})
            .Size(kListWidth, 760)
            .Add({filterChoices});
    // The spacer pushes the join button to the bottom of the column. The column is as high as the
    // list, so the two end at the same line.
    const Node actions = Column({Profile("L_IDContent", "L_NameInput", "L_NameInputDefult", 300).Stretch(),
                                 SecondaryButton("L_CreateGroupBtn", "创建房间", {}, "plus").Stretch(),
                                 SecondaryButton("L_RandomJoinBtn", "快速加入", {}, "dice").Stretch(),
                                 SecondaryButton("L_SearchGroupBtn", "搜索房间", {}, "search").Stretch(), Spacer(),
                                 PrimaryButton("L_JoinBtn", "加入房间", {}, "play").Stretch().Height(110)})
                             .Gap(theme::kGap)
                             .Size(560, 760);
    const Node header = Row({IconButton("L_ReturnBtn", "back"), Title("房间大厅").TextShadow()}).Gap(28);
    // The three dialogs come after the list and the actions, so an open one covers them.
    return Box({header.Height(theme::kHeaderHeight).At(Anchor::TopLeft, {theme::kMargin, 0}),
                Row({list, actions}).Gap(theme::kPadding).At(Anchor::Center, {0, -50}), CreateRoomGroup(), LockPanel(),
                SearchGroup()})
        .Behind(Backdrop());
  });
}

Node PlayerSlot(int number) {
  return Widget<MatchingUI_PeopleRect>(fmt::format("PeopleRect_{}", number), [](MatchingUI_PeopleRect& slot) {
    // The mark is an empty picture at first, and the component holds the sprite to put there once
    // the player is ready.
    slot.readyImg = "check";
    const Node readyMark = Picture().Size(44).At(Anchor::TopRight, {-12, -12});
    const Node info =
        Row({Icon("car", 44).Tint(theme::kAccent), Spacer().Width(4), Caption("等级1")}).At(Anchor::TopLeft, {18, -16});
    const Node name = Label().Verbatim().Bold().OneLine().Width(230).Align(Anchor::Left).At(Anchor::Left, {20, -4});
    const Node ready = Caption("未准备").At(Anchor::BottomLeft, {20, 14});
    // Of the slot's parts this button is the one with a name, so keep the order of the others:
    // code that looks for them has little else to go by.
    const Node remove = Box({IconButton("RemoveButton", "close", {}, 52)}).Size(52).At(Anchor::BottomRight, {-10, 10});
    return Box({readyMark, info, name, ready, remove}).Size(290, 136);
  });
}

// It has the size of a player's slot and lies under it, so hiding the slot leaves the seat showing
// and the grid doesn't move.
Node EmptySeat() { return Box().Background(theme::kWell, theme::kRadius).Size(290, 136); }

Node RoomPage() {
  return Widget<MatchingUI_RoomGroup>("MatchingUI_RoomGroup", [](MatchingUI_RoomGroup& page) {
    page.btnImg = {Sprite(), Sprite()};
    Nodes slots;
    // The slots are built at once and numbered from 1, so the first is PeopleRect_1 and the last
    // has the number kSlots.
    for (int i = 1; i <= MatchingUI_RoomGroup::kSlots; ++i)
      slots.push_back(Box({EmptySeat(), PlayerSlot(i)}).Size(290, 136));
    // Four seats of 290 with three gaps of 16 make 1208, which fits the panel's 1300. The 16 in
    // the count is plain text and doesn't follow kSlots.
    const Node seats =
        Panel({Row({Heading("车手"), Spacer(), Label("0 / 16").Name("R_PlayerCount").Tint(theme::kMuted)}).Stretch(),
               Grid({290, 136}, 4, std::move(slots)).Gap(16)})
            .Size(1300, 740);
    // The width is that of the seats, the gap and the chat above, 1300 + 24 + 500, so the buttons
    // line up with both ends.
    const Node buttons =
        Row({SecondaryButton("R_CancelBtn", "离开房间", {}, "exit"),
             SecondaryButton("R_ModeBtn", "自由模式", {}, "globe").Part("Text", Node().Name("R_ModeBtnText")), Spacer(),
             PrimaryButton("R_ConfirmBtn", "准备", {}, "check")
                 .Part("Text", Node().Name("R_ConfirmBtnText"))
                 .Width(340)
                 .Height(110)})
            .Gap(theme::kGap)
            .Width(1824);
    // The room's name is empty until it is filled in. The box beside it is for typing a new one.
    const Node title = Row({IconButton("R_RoomIcon", "home"), Title().Verbatim().Name("R_RNDefult").TextShadow(),
                            TextBox("R_RNInput", "改房间名", 12).Width(380)})
                           .Gap(28);
    return Box({title.Height(theme::kHeaderHeight).At(Anchor::TopLeft, {theme::kMargin, 0}),
                Row({seats, ChatArea(false).Size(500, 740)}).Gap(24).At(Anchor::Center, {0, 10}),
                buttons.At(Anchor::Bottom, {0, 40})})
        .Behind(Backdrop());
  });
}

// The lobby shows first and the room waits hidden behind the same manager. The mask comes after
// both pages and so covers whichever is open, and the hint comes last, so that it can be read over
// the mask.
Node RoomUI() {
  return Node("RoomUI")
      .Fill()
      .Background(Color::Hex(0x0A0E16))
      .With<MatchingUIMgr>()
      .Add({LobbyPage(), RoomPage().Hidden(), WaitMask("Mask").Part("Loading", Node().Name("Spinner")),
            Box({Label().Bold().At(Anchor::Center)})
                .Name("HintBox")
                .Background(kBlack.WithAlpha(0.8f), theme::kRadius)
                .Size(760, 100)
                .At(Anchor::Center, {0, -300})
                .PassThrough()});  // it only tells, while the player goes on
}

}  // namespace

// The pages make up one template. The room row and the chat bubbles are registered apart, because
// their number changes as rooms and messages come in.
void RegisterRoomScreens() {
  Resources::Register(std::string(online::kRoomUIPrefab), [](GameObject& root) { RoomUI().Into(root); });
  Resources::Register("RoomRect", [](GameObject& root) { RoomRow().Into(root); });
  RegisterChatBubbles();
}

}  // namespace carbox::content
