#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/net/endpoint.h"

namespace carbox::net {

/// A client's line to the server. A worker thread keeps it alive through long loads and while the game is in the
/// background; the game only ever queues and collects packets.
class Connection {
 public:
  struct Arrivals {
    std::vector<Bytes> packets;
    std::vector<Bytes> streams;
    bool closed = false;                 ///< after those packets; also when the server was never reached
    Farewell farewell = Farewell::None;  ///< what the server said as it closed the connection
  };

  Connection(std::string address, uint16_t port);

  void Send(Channel channel, Bytes packet);
  Arrivals Collect();
  /// Waits until a packet has come on the reliable channel since the last Collect, or the line has closed, or the
  /// time is up; gives whether one of the first two happened.
  bool AwaitPacket(std::chrono::steady_clock::time_point until);

 private:
  void Run(const std::stop_token& stop, const std::string& address, uint16_t port);
  void Keep(Endpoint::Event&& event);

  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<std::pair<Channel, Bytes>> outbox;
  Arrivals inbox;
  size_t inboxBytes = 0;
  std::jthread worker;  // last, so that it ends before what it uses
};

}  // namespace carbox::net
