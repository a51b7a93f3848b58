/*
 * Runs a network endpoint on a worker thread and trades packets with the game's thread through an
 * outbox and an inbox under one mutex. Each round of Run sends the whole outbox and then polls,
 * and Keep files what has come into the inbox until Collect takes it. Once the inbox is closed it
 * stays closed, and the worker ends at its next round.
 */
#include "engine/net/connection.h"

namespace carbox::net {
namespace {

constexpr int kPollMs = 3;
// What may pile up while the game does not collect: old streams are worthless, but a lost packet ends the line.
constexpr size_t kMostStreamsKept = 512, kMostBytesKept = 64 << 20;

}  // namespace

Connection::Connection(std::string address, uint16_t port)
    : worker([this, address = std::move(address), port](const std::stop_token& stop) { Run(stop, address, port); }) {}

void Connection::Send(Channel channel, Bytes packet) {
  const std::lock_guard lock(mutex);
  outbox.emplace_back(channel, std::move(packet));
}

Connection::Arrivals Connection::Collect() {
  const std::lock_guard lock(mutex);
  inboxBytes = 0;
  // Both closing fields are carried over, so a later Collect still reports the closed line.
  return std::exchange(inbox, {.closed = inbox.closed, .farewell = inbox.farewell});
}

bool Connection::AwaitPacket(std::chrono::steady_clock::time_point until) {
  std::unique_lock lock(mutex);
  return arrived.wait_until(lock, until, [this] { return inbox.closed || !inbox.packets.empty(); });
}

void Connection::Run(const std::stop_token& stop, const std::string& address, uint16_t port) {
  const std::unique_ptr<Endpoint> endpoint = Endpoint::Open();
  const std::optional<Endpoint::Peer> server = endpoint ? endpoint->Connect(address, port) : std::nullopt;
  if (!server) return Keep({Endpoint::Event::Kind::Closed});

  for (bool connected = false;;) {
    const bool lastRound = stop.stop_requested();  // read first, so that last words are still sent
    {
      const std::lock_guard lock(mutex);
      if (inbox.closed) return;
      // Until the connection stands, packets wait in the outbox in their order.
      if (connected)
        for (const auto& [channel, packet] : std::exchange(outbox, {})) endpoint->Send(*server, channel, packet);
    }
    if (lastRound) return;
    endpoint->Poll(kPollMs, [&](Endpoint::Event&& event) {
      connected |= event.kind == Endpoint::Event::Kind::Connected;
      Keep(std::move(event));
    });
  }
}

void Connection::Keep(Endpoint::Event&& event) {
  const std::lock_guard lock(mutex);
  // Notifying before the change loses nothing: a waiter cannot test its condition until this lock
  // is released.
  arrived.notify_all();
  if (event.kind != Endpoint::Event::Kind::Packet) {
    inbox.closed |= event.kind == Endpoint::Event::Kind::Closed;
    if (event.kind == Endpoint::Event::Kind::Closed) inbox.farewell = event.farewell;
  } else if (event.channel == Channel::Stream) {
    // With 512 kept, all of them go and the newcomer starts the list anew.
    if (inbox.streams.size() >= kMostStreamsKept) inbox.streams.clear();
    if (event.packet.size() <= kLargestStreamPacket) inbox.streams.push_back(std::move(event.packet));
  } else {
    inboxBytes += event.packet.size() + sizeof(Bytes);
    // The packet that passes the limit is still kept; Run then returns, which destroys the
    // endpoint.
    inbox.closed |= inboxBytes > kMostBytesKept;
    inbox.packets.push_back(std::move(event.packet));
  }
}

}  // namespace carbox::net
