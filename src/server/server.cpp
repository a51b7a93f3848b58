#include "server/server.h"

#include <thread>

namespace carbox::server {
namespace {

constexpr size_t kMostClients = 2048;
/// Working in ticks lets one datagram carry several players' states, which is most of the server's cost.
constexpr std::chrono::milliseconds kTick{5};

}  // namespace

Server::Server(const std::string& address, uint16_t port, std::string operatorKey)
    : endpoint(net::Endpoint::Listen(address, port, kMostClients)),
      hub(std::move(operatorKey),
          {.send = [this](auto peers, auto channel, auto packet) { endpoint->Send(peers, channel, packet); },
           .close = [this](auto peer) { endpoint->Close(peer); }}) {}

void Server::Tick() {
  using Event = net::Endpoint::Event;
  const auto now = std::chrono::steady_clock::now();
  endpoint->Poll(0, [this](Event&& event) {
    switch (event.kind) {
      case Event::Kind::Connected: return hub.Connected(event.peer, endpoint->AddressOf(event.peer));
      case Event::Kind::Packet: return hub.Received(event.peer, event.channel, event.packet);
      case Event::Kind::Closed: return hub.Closed(event.peer);
    }
  });
  hub.Tick(std::chrono::duration<double>(now - start).count());
  endpoint->Flush();
  std::this_thread::sleep_until(now + kTick);
}

}  // namespace carbox::server
