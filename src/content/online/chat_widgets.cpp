/*
 * Lays out the chat that the room page and the online game share: a list of messages, an input
 * row, and pop-ups with emoji and ready phrases. The buttons get empty handlers here and are known
 * by their names, so renaming one cuts it off from code that looks for it. The bubbles are
 * separate templates, one for text and one for a picture, to be added to the list as messages
 * come.
 */
#include "content/online/online_widgets.h"
#include "engine/ui/ui.h"
#include "online/online_resources.h"

namespace carbox::content {
namespace {

using namespace ui;

// The buttons are numbered from 1 in the order of EmojiNames, so the first is R_Emoji_1. The
// number is the one thing in the name that tells which emoji was pressed.
Node EmojiGrid() {
  Nodes cells;
  int number = 0;
  for (const std::string& name : online::EmojiNames())
    cells.push_back(IconButton(fmt::format("R_Emoji_{}", ++number), online::EmojiSprite(name), {}, 96)
                        .Background(kClear, theme::kRadius)
                        .Border(kClear, 0));
  return Grid({96, 96}, 4, std::move(cells))
      .Gap(12)
      .Pad(18)
      .Background(Color::Hex(0x1E2637, 0.98f), theme::kPanelRadius)
      .Border(theme::kLine)
      .Name("R_ImgBtn_ImgBG")
      .Hidden();
}

// Numbered from 1 like the emoji, in the order of QuickPhrases.
Node PhraseList() {
  Nodes rows;
  int number = 0;
  for (const std::string& phrase : online::QuickPhrases())
    rows.push_back(SecondaryButton(fmt::format("R_Phrase_{}", ++number), phrase).Height(64).FontSize(28).Stretch());
  return Panel(std::move(rows)).Gap(8).Pad(16).Width(440).Name("R_QuikTalkBtn_ImgBG").Hidden();
}

/// Sender above, bubble below; the layout's alignment puts it on the left or the right.
Node Bubble(Node body) {
  return Column({Caption().Verbatim().FontSize(24).OneLine(), std::move(body)})
      .Gap(4)
      .Align(Anchor::TopLeft)
      .Pad({4, 6})
      .Stretch();
}

}  // namespace

Node ChatArea(bool inGame) {
  const Node input =
      Column({TextBox("R_TalkInput", "说点什么……", 40).Stretch(),
              Row({IconButton("R_ImgBtn", "smile", {}, 72), IconButton("R_QuikTalkBtn", "chat", {}, 72), Spacer(),
                   PrimaryButton("R_SendBtn", "发送", {}, "send")
                       .Part("Text", Node().Name("R_SendBtnText"))
                       .MinWidth(170)
                       .Height(72)})
                  .Gap(10)
                  .Stretch()})
          .Gap(10)
          .Stretch();
  const Node talk = ScrollList({})
                        .Part("Content", Node().Name("R_TalkContent").Gap(6))
                        .Part("Viewport", Node().Name("R_TalkVP"))
                        .Grow()
                        .Stretch();
  // Both pop-ups open at the same spot, so they would cover each other if shown together. They
  // join the panel last, which draws them over the messages.
  const Node popUps =
      Box({EmojiGrid().At(Anchor::BottomLeft, {20, 190}), PhraseList().At(Anchor::BottomLeft, {20, 190})}).Fill();
  Nodes header{Heading(inGame ? "聊天" : "房间聊天"), Spacer()};
  // The room page shows the chat as a fixed part of itself, so it gets no close button there.
  if (inGame) header.push_back(IconButton("R_CancelBtn", "close", {}, 60));
  const Node chat = Panel({Row(std::move(header)).Stretch(), talk, input}).Gap(14).Add({popUps});
  // In game it opens over the minimap, whose roads would show through.
  return (inGame ? chat.Background(theme::kPanel.WithAlpha(1), theme::kPanelRadius) : chat)
      .Name(inGame ? "R_TalkView" : "ChatArea");
}

void RegisterChatBubbles() {
  Resources::Register("TalkRect", [](GameObject& root) {
    Bubble(Row({Label().Verbatim().Align(Anchor::Left)}).Pad({20, 12}).Background(theme::kCard, theme::kRadius))
        .Into(root);
  });
  Resources::Register("ImageRect", [](GameObject& root) { Bubble(Picture().Size(110)).Into(root); });
}

}  // namespace carbox::content
