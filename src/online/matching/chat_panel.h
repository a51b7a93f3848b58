#pragma once

#include "online/matching/chat_listener.h"
#include "online/matching/matching_ui_base.h"

namespace carbox {

/// A panel with a chat area: typed text, quick phrases and emoji, sent with a cooldown, shown as bubbles.
class ChatPanel : public MatchingUI_Base {
 public:
  Prefab talkRect, imgRect;
  ChatListener cListener;
  bool inMsgCD = false;

 protected:
  /// "/Img/" on the room page, "/Img_Ingame/" in game.
  virtual std::string_view EmojiForm() const = 0;
  virtual bool InGame() const { return false; }

  /// Loads the bubbles, connects and empties the list.
  void StartChat();
  void RegChatButtons(ButtonMap& btnFunc);
  void GetMessage(const std::vector<std::string>& senders, const std::vector<std::string>& messages);

 private:
  void SendText();
  void SendEmoji(const std::string& name);
  void SendPhrase(const std::string& text);
  void StartCooldown();
  Routine Cooldown();
  Routine ScrollDown();
};

}  // namespace carbox
