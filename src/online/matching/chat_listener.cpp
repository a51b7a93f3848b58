/*
 * Wraps a chat client that exists only from ConnectChat on; until then sending, updating and
 * disconnecting do nothing. Update services the client, whose messages go on to the stored
 * callback. A separate checker looks up listed words in a text.
 */
#include "online/matching/chat_listener.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/room_client.h"

namespace carbox {

void ChatListener::ConnectChat(Callback callback) {
  Log::Info("连接聊天功能");
  // Stored before connecting, so that no message can arrive without a receiver.
  cb = std::move(callback);
  chatClient = std::make_unique<net::ChatClient>(*this);
  chatClient->Connect();
}

void ChatListener::SendMessage(std::string_view text) {
  if (chatClient) chatClient->Publish(text);
}

void ChatListener::Update() {
  if (chatClient) chatClient->Service();
}

void ChatListener::Disconnect() {
  if (chatClient) chatClient->Disconnect();
}

void ChatListener::OnStateChanged(net::ChatClient::State state) {
  Log::Info("链接状态改变  {}", static_cast<int>(state));
  if (state == net::ChatClient::State::Connected) {
    // Subscribing waits for the connection; outside a room no channel is joined.
    if (const net::Room* room = net::Rooms().CurrentRoom()) chatClient->Subscribe(room->name);
    Log::Info("已成功链接");
  } else if (state == net::ChatClient::State::Disconnected) {
    Log::Info("断开链接");
  }
}

void ChatListener::OnMessages(const std::vector<std::string>& senders, const std::vector<std::string>& messages) {
  if (cb) cb(senders, messages);
}

void ShieldingWordsChecker::Awake() {
  Instance = *this;
  wordList = Split(data, ';');
}

// The order of the list decides, not that of the text: with "a;b", the text "ba" gives "a".
std::string ShieldingWordsChecker::CheckWordIn(std::string_view text) const {
  for (const std::string& word : wordList)
    if (text.find(word) != text.npos) return word;
  return "";
}

std::string ShieldingWordsChecker::CheckShieldingWord(std::string_view text) {
  return Instance ? Instance->CheckWordIn(text) : "";
}

}  // namespace carbox
