/*
 * Connects a panel's buttons to the chat listener and turns incoming messages into bubbles. Typed
 * text, emoji and phrases each start the shared cooldown and go out through cListener; what comes
 * back reaches GetMessage, which builds the bubbles and scrolls down. Emoji travel as plain text
 * behind the prefix from EmojiForm, so sender and receiver must use the same one. InGame adds the
 * preview, the red dot and the analytics events.
 */
#include "online/matching/chat_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "online/online_resources.h"
#include "services/analytics/kv_analyst.h"

namespace carbox {
namespace {

constexpr float kCooldownSeconds = 3;

void ShowOnSide(GameObject& bubble, bool own) {
  if (auto* layout = bubble.Get<ui::LayoutGroup>()) layout->SetAlignment(own ? ui::Anchor::TopRight : ui::Anchor::TopLeft);
}

}  // namespace

void ChatPanel::StartChat() {
  talkRect = Resources::FindPrefab("TalkRect");
  imgRect = Resources::FindPrefab("ImageRect");
  cListener.ConnectChat([this](const auto& senders, const auto& messages) { GetMessage(senders, messages); });
  inMsgCD = false;
  SetInteractable("R_SendBtn", true);
  SetText("R_SendBtnText", "发送");
  // Works on a copy of the child list, because DestroyNow changes the real one during the loop.
  if (GameObject* content = Find("R_TalkContent"))
    for (GameObject* child : std::vector(content->Children().begin(), content->Children().end())) DestroyNow(*child);
}

// Opening the emoji or the phrase list closes the other. The entries are read from the panel's own
// children, so each child's name must be unique in the panel for its button to be found.
void ChatPanel::RegChatButtons(ButtonMap& btnFunc) {
  btnFunc.emplace_back("R_SendBtn", [this] { SendText(); });
  btnFunc.emplace_back("R_ImgBtn", [this] {
    Show("R_QuikTalkBtn_ImgBG", false);
    Toggle("R_ImgBtn_ImgBG");
  });
  if (GameObject* grid = Find("R_ImgBtn_ImgBG"))
    for (GameObject* child : grid->Children()) {
      // An emoji is known by the sprite path of its "Icon" child or, without one, of the first
      // image found below the entry. The name is captured now, so a later sprite change has no
      // effect.
      GameObject* icon = child->FindDescendant("Icon");
      const auto* image = icon ? icon->Get<ui::Image>() : child->GetInChildren<ui::Image>(Inactive::Include);
      btnFunc.emplace_back(child->Name(), [this, name = online::EmojiNameOf(image ? image->sprite.Path() : "")] {
        SendEmoji(name);
      });
    }
  btnFunc.emplace_back("R_QuikTalkBtn", [this] {
    Show("R_ImgBtn_ImgBG", false);
    Toggle("R_QuikTalkBtn_ImgBG");
  });
  if (GameObject* list = Find("R_QuikTalkBtn_ImgBG"))
    for (GameObject* child : list->Children()) {
      const auto* label = child->GetInChildren<ui::Text>(Inactive::Include);
      btnFunc.emplace_back(child->Name(), [this, text = label ? label->GetText() : ""] { SendPhrase(text); });
    }
}

void ChatPanel::StartCooldown() {
  inMsgCD = true;
  SetInteractable("R_SendBtn", false);
  StartRoutine(Cooldown());
}

Routine ChatPanel::Cooldown() {
  // Rounding up shows 3, 2, 1 and never 0: with 2.4 s left the button reads 3.
  for (float left = kCooldownSeconds; left > 0; left -= Time::Delta()) {
    SetText("R_SendBtnText", std::to_string(static_cast<int>(std::ceil(left))));
    co_await NextFrame();
  }
  inMsgCD = false;
  SetInteractable("R_SendBtn", true);
  SetText("R_SendBtnText", "发送");
}

// Has no inMsgCD test like the emoji and phrase senders; the cooldown holds it back by disabling
// the send button.
void ChatPanel::SendText() {
  StartCooldown();
  const std::string text = InputText("R_TalkInput");
  if (text.empty()) return;
  cListener.SendMessage(text);
  if (ui::InputField* input = InputOf("R_TalkInput")) input->SetText("");
  if (!InGame()) return;
  KVAnalyst::EventAddTime("OnlinePlayerTalk");
  KVAnalyst::Event("OnlinePlayerTalkContent", text);
}

void ChatPanel::SendEmoji(const std::string& name) {
  if (inMsgCD) return;
  StartCooldown();
  // The prefix is how GetMessage tells an emoji from text; with "/Img/" it later skips 5
  // characters to get the name.
  cListener.SendMessage(std::string(EmojiForm()) + name);
  Show("R_ImgBtn_ImgBG", false);
  if (!InGame()) return;
  KVAnalyst::EventAddTime("OnlinePlayerTalk");
  KVAnalyst::Event("OnlinePlayerTalkContent", name + "  (表情图片名称)");
}

void ChatPanel::SendPhrase(const std::string& text) {
  if (inMsgCD) return;
  StartCooldown();
  cListener.SendMessage(text);
  Show("R_QuikTalkBtn_ImgBG", false);
  if (!InGame()) return;
  KVAnalyst::EventAddTime("OnlinePlayerTalk");
  KVAnalyst::Event("OnlinePlayerTalkContent", text + "  (快捷发言)");
}

// Both lists run in parallel, entry i of one belonging to entry i of the other; surplus entries of
// the longer list are ignored.
void ChatPanel::GetMessage(const std::vector<std::string>& senders, const std::vector<std::string>& messages) {
  GameObject* content = Find("R_TalkContent");
  const net::Room* room = net::Rooms().CurrentRoom();
  // Stays null outside a room or if the master isn't found, and then no sender gets the host mark.
  const net::Player* master = room ? room->Find(room->master) : nullptr;
  if (GameObject* view = Find("R_TalkView"); InGame() && view && !view->ActiveSelf()) Show("RedPoint", true);
  for (size_t i = 0; i < senders.size() && i < messages.size(); ++i) {
    const std::string& s = senders[i];
    const std::string& m = messages[i];
    const bool own = s == net::Rooms().Nickname();
    const bool isMaster = master && s == master->nickname;
    const bool emoji = m.find(EmojiForm()) != m.npos;
    if (InGame()) SetLiteral("R_MsgRectText", fmt::format("{} : {}", s, emoji ? "[表情]" : m));
    const Prefab& form = emoji ? imgRect : talkRect;
    // Comes after the preview, which is therefore updated even when the bubble list or its prefab
    // is missing.
    if (!content || !form) continue;
    GameObject& bubble = Instantiate(form, content);
    // Bubble prefabs must keep this order: child 0 holds the sender's name, child 1 the text or
    // picture.
    GameObject* body = bubble.Child(1);
    if (emoji) {
      // Only our own emoji are ever loaded; any other name leaves the picture blank.
      if (auto* image = body ? body->GetInChildren<ui::Image>(Inactive::Include) : nullptr)
        image->sprite = online::EmojiSprite(Substring(m, CharacterCount(EmojiForm())));
    } else if (auto* text = body ? body->GetInChildren<ui::Text>(Inactive::Include) : nullptr) {
      text->SetLiteral(m);
      if (auto* image = body->Get<ui::Image>()) image->color = own ? ui::theme::kAccent : ui::theme::kCard;
      if (own) text->color = ui::theme::kOnAccent;
    }
    ShowOnSide(bubble, own);
    if (GameObject* label = bubble.Child(0))
      if (auto* text = label->GetInChildren<ui::Text>(Inactive::Include))
        text->SetLiteral(s + (isMaster ? "(房主)" : ""));
  }
  StartRoutine(ScrollDown());
}

// Waits for three frame ends, giving the new bubbles time to be laid out before the end of the
// list is sought.
Routine ChatPanel::ScrollDown() {
  for (int frame = 0; frame < 3; ++frame) co_await EndOfFrame();
  if (GameObject* viewport = Find("R_TalkVP"))
    if (auto* scroll = viewport->GetInParent<ui::ScrollView>()) scroll->ScrollToEnd();
}

}  // namespace carbox
