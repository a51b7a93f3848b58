#pragma once

#include "engine/core/game_object.h"
#include "engine/net/chat_client.h"

namespace carbox {

/// The chat client of a room page or of the in-game chat: one channel, named after the room.
class ChatListener : public net::ChatClient::Listener {
 public:
  using Callback = std::function<void(const std::vector<std::string>& senders, const std::vector<std::string>& messages)>;

  std::unique_ptr<net::ChatClient> chatClient;
  Callback cb;

  void ConnectChat(Callback callback);
  void SendMessage(std::string_view text);
  /// Its callbacks arrive in here; call it every frame.
  void Update();
  void Disconnect();

  void OnStateChanged(net::ChatClient::State state) override;
  void OnMessages(const std::vector<std::string>& senders, const std::vector<std::string>& messages) override;
};

/// Reports and shows nothing else: a list of words, split at ";", and the first that a text holds.
class ShieldingWordsChecker : public Component {
 public:
  static inline Ref<ShieldingWordsChecker> Instance;
  std::string data;
  std::vector<std::string> wordList;

  void Awake() override;
  std::string CheckWordIn(std::string_view text) const;
  static std::string CheckShieldingWord(std::string_view text);
};

}  // namespace carbox
