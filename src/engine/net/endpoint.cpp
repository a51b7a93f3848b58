#include "engine/net/endpoint.h"

#include <enet/enet.h>
#include <fmt/format.h>

namespace carbox::net {
namespace {

constexpr size_t kChannels = static_cast<size_t>(Channel::Count);
/// A silent peer is given up after this long; the later bound applies while few resends have failed.
constexpr enet_uint32 kSoonestTimeoutMs = 4000, kLatestTimeoutMs = 8000;
/// A late joiner gets every object's data at once.
constexpr size_t kLargestNoticePacket = 32 * kLargestObjectData;
constexpr int kSocketBufferBytes = 4 << 20;
/// Under a flood, Poll still returns.
constexpr int kMostReadsPerPoll = 32;

/// Only once connected: the handshake fails if the throttle changes under it.
void Tune(ENetPeer* peer) {
  enet_peer_timeout(peer, 0, kSoonestTimeoutMs, kLatestTimeoutMs);
  // ENet sheds unreliable packets when the round trip wavers; streams are small and must keep coming.
  peer->packetThrottleDeceleration = 0;
}

}  // namespace

std::unique_ptr<Endpoint> Endpoint::Listen(const std::string& address, uint16_t port, size_t mostPeers) {
  ENetAddress local{.port = port};
  const bool known = enet_address_set_host(&local, address.c_str()) == 0;
  ENetHost* host = known ? enet_host_create(&local, mostPeers, kChannels, 0, 0) : nullptr;
  if (!host) throw std::runtime_error(fmt::format("UDP port {} of {} cannot be listened on.", port, address));
  host->maximumPacketSize = kLargestRequestPacket;
  host->maximumWaitingData = 2 * kLargestRequestPacket;
  enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
  return std::unique_ptr<Endpoint>(new Endpoint(host));
}

std::unique_ptr<Endpoint> Endpoint::Open(size_t mostPeers) {
  ENetHost* host = enet_host_create(nullptr, mostPeers, kChannels, 0, 0);
  if (!host) return nullptr;
  host->maximumPacketSize = kLargestNoticePacket;
  enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
  return std::unique_ptr<Endpoint>(new Endpoint(host));
}

Endpoint::~Endpoint() {
  Flush();
  for (ENetPeer& peer : std::span(host->peers, host->peerCount)) enet_peer_disconnect_now(&peer, 0);
  enet_host_destroy(host);
}

std::optional<Endpoint::Peer> Endpoint::Connect(const std::string& address, uint16_t port) {
  ENetAddress remote{.port = port};
  if (enet_address_set_host(&remote, address.c_str()) != 0) return {};
  ENetPeer* peer = enet_host_connect(host, &remote, kChannels, 0);
  if (!peer) return {};
  enet_peer_timeout(peer, 0, kSoonestTimeoutMs, kSoonestTimeoutMs);
  return peer - host->peers;
}

void Endpoint::Close(Peer peer) { enet_peer_disconnect_later(&host->peers[peer], 0); }

void Endpoint::Send(std::span<const Peer> peers, Channel channel, std::string_view packet) {
  const enet_uint32 flags = channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
  // The limit is meant for what comes in, but ENet also applies it to what goes out.
  const size_t incomingLimit = std::exchange(host->maximumPacketSize, kLargestNoticePacket);
  ENetPacket* shared = enet_packet_create(packet.data(), packet.size(), flags);
  for (const Peer peer : peers) enet_peer_send(&host->peers[peer], static_cast<enet_uint8>(channel), shared);
  if (shared->referenceCount == 0) enet_packet_destroy(shared);
  host->maximumPacketSize = incomingLimit;
}

void Endpoint::Poll(int waitMs, const std::function<void(Event&&)>& handle) {
  ENetEvent event;
  for (int reads = 0; reads < kMostReadsPerPoll && enet_host_service(host, &event, std::exchange(waitMs, 0)) > 0;
       ++reads) {
    do {
      const Peer peer = event.peer - host->peers;
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        Tune(event.peer);
        handle({Event::Kind::Connected, peer});
      } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        handle({Event::Kind::Closed, peer});
      } else {
        Bytes packet(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
        handle({Event::Kind::Packet, peer, static_cast<Channel>(event.channelID), std::move(packet)});
      }
    } while (enet_host_check_events(host, &event) > 0);
  }
}

void Endpoint::Flush() { enet_host_flush(host); }
uint16_t Endpoint::Port() const { return host->address.port; }
uint32_t Endpoint::AddressOf(Peer peer) const { return host->peers[peer].address.host; }

}  // namespace carbox::net
