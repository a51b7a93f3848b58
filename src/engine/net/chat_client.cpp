/*
 * Runs one chat over the room's session. Requests go out through the session, while Service
 * reports state changes first and then drains the session's waiting chat to the listener.
 */
#include "engine/net/chat_client.h"

#include "engine/net/client_session.h"
#include "engine/net/peer_text.h"

namespace carbox::net {

ChatClient::ChatClient(Listener& chatListener) : listener(chatListener) {}

void ChatClient::Disconnect() {
  state = State::Disconnected;
  channel.clear();
}

void ChatClient::Subscribe(std::string channelName) {
  channel = std::move(channelName);
  Session().Send(net::Subscribe{channel});
}

void ChatClient::Publish(std::string_view text) {
  if (state == State::Connected) Session().Send(ChatMessage{channel, {}, CleanText(text, kMostChatCharacters)});
}

void ChatClient::Service() {
  // Outside a room this also cancels a pending Connect.
  if (!Rooms().InRoom()) Disconnect();
  // One change is reported per call, so Connected follows Connecting a call later.
  if (state != reported)
    listener.OnStateChanged(reported = state);
  else if (state == State::Connecting)
    listener.OnStateChanged(reported = state = State::Connected);
  // Tested after the callback, which may have subscribed or disconnected.
  if (state != State::Connected || channel.empty()) return;
  // What came before the channel was subscribed has waited for it.
  std::vector<std::string> senders, messages;
  // Takes the whole queue, so messages for other channels are dropped.
  for (ChatMessage& message : std::exchange(Session().chat, {})) {
    if (message.channel != channel) continue;
    senders.push_back(std::move(message.sender));
    messages.push_back(std::move(message.text));
  }
  if (!messages.empty()) listener.OnMessages(senders, messages);
}

}  // namespace carbox::net
