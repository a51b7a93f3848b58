#pragma once

#include <string>
#include <vector>

namespace carbox::net {

/// One listener on a room's chat channel. Messages are reliable and ordered, and their sender hears them too.
///
/// Chat travels on the room's own connection, so the server can vouch for each sender and let in members only. What
/// the room says before a chat client has subscribed waits for it, so a page that opens or a city that loads misses
/// nothing.
class ChatClient {
 public:
  enum class State { Disconnected, Connecting, Connected };

  /// Its callbacks all arrive inside Service.
  class Listener {
   public:
    virtual void OnStateChanged(State state) = 0;
    /// The two lists run in parallel.
    virtual void OnMessages(const std::vector<std::string>& senders, const std::vector<std::string>& messages) = 0;

   protected:
    ~Listener() = default;
  };

  explicit ChatClient(Listener& listener);

  void Connect() { state = State::Connecting; }
  void Disconnect();
  /// A channel is named after its room.
  void Subscribe(std::string channelName);
  void Publish(std::string_view text);
  /// Call it every frame.
  void Service();

 private:
  Listener& listener;
  State state = State::Disconnected, reported = State::Disconnected;
  std::string channel;
};

}  // namespace carbox::net
