#include "engine/net/chat_client.h"

#include "engine/net/peer_text.h"
#include "engine/net/client_session.h"

namespace carbox::net {

ChatClient::ChatClient(Listener& chatListener) : listener(chatListener) {
  Session().chatArrived.Subscribe(*this, [this](const ChatMessage& message) {
    if (state != State::Connected || message.channel != channel) return;
    senders.push_back(message.sender);
    messages.push_back(message.text);
  });
}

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
  if (!Rooms().InRoom()) Disconnect();
  if (state != reported)
    listener.OnStateChanged(reported = state);
  else if (state == State::Connecting)
    listener.OnStateChanged(reported = state = State::Connected);
  if (!messages.empty()) listener.OnMessages(std::exchange(senders, {}), std::exchange(messages, {}));
}

}  // namespace carbox::net
