#include "server/server.h"

#include <malloc.h>

#include <thread>

namespace carbox::server {
namespace {

/// Working in ticks lets one datagram carry several notices. States wait for each other to share a datagram until just
/// before they would wait too long, so ticks are short, while the hub looks at all its clients only every few.
constexpr std::chrono::duration<double> kTick{Hub::kTickSeconds};
/// Memory that the departed leave behind is handed back to the system at most this often.
constexpr std::chrono::seconds kTrimPeriod{1};
/// Larger blocks (objects, pieces of notices) get pages of their own, which go back to the system when freed.
constexpr int kOwnPagesFrom = 64 << 10;

}  // namespace

Server::Server(const std::string& address, uint16_t port, std::string operatorKey, const Limits& limits)
    // The hub refuses one too many from an address, and says why; twice as many stops those that would not let go of
    // their place while being refused, or never finish connecting.
    : endpoint(net::Endpoint::Listen(address, port, limits.mostClients, 2 * limits.connectionsPerAddress)),
      hub(std::move(operatorKey),
          // The two overloads of Send: one shares the bytes, the other copies them.
          {.send =
               [this](auto peer, auto channel, std::shared_ptr<const net::Bytes> packet) {
                 endpoint->Send({&peer, 1}, channel, std::move(packet));
               },
           .copy =
               [this](auto peer, auto channel, std::string_view packet) {
                 endpoint->Send({&peer, 1}, channel, packet);
               },
           .states =
               [this](auto peer, std::span<const std::string_view> packets) {
                 for (const std::string_view packet : packets) endpoint->Send(peer, net::Channel::Stream, packet);
               },
           .backlog = [this](auto peer) { return endpoint->Backlog(peer); },
           .close =
               [this](auto peer, net::Farewell farewell) {
                 farewell == net::Farewell::None ? endpoint->Close(peer) : endpoint->Drop(peer, farewell);
               }},
          limits) {
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
}

void Server::Tick() {
  using Event = net::Endpoint::Event;
  const auto now = std::chrono::steady_clock::now();
  // First, so that what comes next is known to have come now, rather than when the hub was last told the time.
  hub.Tick(std::chrono::duration<double>(now - start).count());
  endpoint->Poll(0, [this](Event&& event) {
    switch (event.kind) {
      case Event::Kind::Connected: return hub.Connected(event.peer, endpoint->AddressOf(event.peer));
      case Event::Kind::Packet: return hub.Received(event.peer, event.channel, event.packet);
      case Event::Kind::Closed: return hub.Closed(event.peer);
    }
  });
  endpoint->Flush();
  if (now >= nextTrim && hub.TakeShrunk()) {
    malloc_trim(0);
    nextTrim = now + kTrimPeriod;
  }
  std::this_thread::sleep_until(now + kTick);
}

}  // namespace carbox::server
