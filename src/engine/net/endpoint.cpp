#include "engine/net/endpoint.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/net/datagram_batch.h"

namespace carbox::net {
namespace {

constexpr size_t kChannels = static_cast<size_t>(Channel::Count);
static_assert(Endpoint::kDatagramBytes == ENET_HOST_DEFAULT_MTU - sizeof(ENetProtocolHeader));
static_assert(Endpoint::kPacketHeaderBytes == sizeof(ENetProtocolSendUnreliable));
/// A silent peer is given up after this long; the later bound applies while few resends have failed.
constexpr enet_uint32 kSoonestTimeoutMs = 4000, kLatestTimeoutMs = 8000;
/// A peer that has been sent nothing reliable for this long is asked for an answer, which is a datagram each way: at
/// ENet's half a second, a fifth of what a full server sends and receives.
constexpr enet_uint32 kPingMs = 1000;
constexpr int kSocketBufferBytes = 4 << 20;
/// Under a flood, Poll still returns.
constexpr int kMostReadsPerPoll = 32;

/// Only once connected: the handshake fails if the throttle changes under it.
void Tune(ENetPeer* peer) {
  enet_peer_timeout(peer, 0, kSoonestTimeoutMs, kLatestTimeoutMs);
  enet_peer_ping_interval(peer, kPingMs);
  // ENet sheds unreliable packets when the round trip wavers; streams are small and must keep coming.
  peer->packetThrottleDeceleration = 0;
}

/// A reliable packet counts itself in its peer's backlog until ENet lets go of it.
void CountIn(ENetPacket* packet, size_t* backlog) {
  *backlog += packet->dataLength;
  packet->userData = backlog;
  packet->freeCallback = [](ENetPacket* done) { *static_cast<size_t*>(done->userData) -= done->dataLength; };
}

/// What an ENet packet made over shared bytes holds on to.
struct SharedData {
  std::shared_ptr<const Bytes> bytes;
  size_t* backlog;  ///< of the one peer of a reliable packet, or none

  static void Release(ENetPacket* packet) {
    const auto* shared = static_cast<SharedData*>(packet->userData);
    if (shared->backlog) *shared->backlog -= packet->dataLength;
    delete shared;
  }
};

ENetPacket* PacketOver(std::shared_ptr<const Bytes> bytes, enet_uint32 flags, size_t* backlog) {
  // ENet only reads what it sends, so it may point into bytes that are not its own.
  ENetPacket* packet =
      enet_packet_create(const_cast<char*>(bytes->data()), bytes->size(), flags | ENET_PACKET_FLAG_NO_ALLOCATE);
  if (!packet) throw std::bad_alloc();
  if (backlog) *backlog += packet->dataLength;
  packet->userData = new SharedData{std::move(bytes), backlog};
  packet->freeCallback = &SharedData::Release;
  return packet;
}

}  // namespace

Endpoint::Endpoint(_ENetHost* host) : host(host), backlogs(host->peerCount) {}

std::unique_ptr<Endpoint> Endpoint::Listen(const std::string& address, uint16_t port, size_t mostPeers,
                                           size_t mostPerAddress) {
  ENetAddress local{.port = port};
  const bool known = enet_address_set_host(&local, address.c_str()) == 0;
  ENetHost* host = known ? enet_host_create(&local, mostPeers, kChannels, 0, 0) : nullptr;
  if (!host) throw std::runtime_error(fmt::format("UDP port {} of {} cannot be listened on.", port, address));
  host->maximumPacketSize = kLargestRequestPacket;
  host->duplicatePeers = mostPerAddress;
  host->maximumWaitingData = 2 * kLargestRequestPacket;
  enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
  auto endpoint = std::unique_ptr<Endpoint>(new Endpoint(host));
  endpoint->batch = std::make_unique<DatagramBatch>(host->socket);
  return endpoint;
}

std::unique_ptr<Endpoint> Endpoint::Open(size_t mostPeers, const std::string& localAddress) {
  ENetAddress local{.port = 0};
  if (!localAddress.empty() && enet_address_set_host(&local, localAddress.c_str()) != 0) return nullptr;
  ENetHost* host = enet_host_create(localAddress.empty() ? nullptr : &local, mostPeers, kChannels, 0, 0);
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

void Endpoint::Drop(Peer peer, Farewell farewell) {
  enet_peer_disconnect(&host->peers[peer], static_cast<enet_uint32>(farewell));
}

template <class MakePacket>
void Endpoint::SendEach(std::span<const Peer> peers, Channel channel, const MakePacket& make) {
  const auto send = [&](Peer peer, ENetPacket* packet) {
    enet_peer_send(&host->peers[peer], static_cast<enet_uint8>(channel), packet);
    if (packet->referenceCount == 0) enet_packet_destroy(packet);
  };
  // The limit is meant for what comes in, but ENet also applies it to what goes out.
  const size_t incomingLimit = std::exchange(host->maximumPacketSize, kLargestNoticePacket);
  if (channel == Channel::Reliable) {
    // A packet of its own for each, so that each peer's backlog is known.
    for (const Peer peer : peers) send(peer, make(ENET_PACKET_FLAG_RELIABLE, &backlogs[peer]));
  } else if (!peers.empty()) {
    ENetPacket* shared = make(0, nullptr);
    for (const Peer peer : peers) enet_peer_send(&host->peers[peer], static_cast<enet_uint8>(channel), shared);
    if (shared->referenceCount == 0) enet_packet_destroy(shared);
  }
  host->maximumPacketSize = incomingLimit;
}

void Endpoint::Send(std::span<const Peer> peers, Channel channel, std::shared_ptr<const Bytes> bytes) {
  SendEach(peers, channel, [&](enet_uint32 flags, size_t* backlog) { return PacketOver(bytes, flags, backlog); });
}

void Endpoint::Send(std::span<const Peer> peers, Channel channel, std::string_view bytes) {
  SendEach(peers, channel, [&](enet_uint32 flags, size_t* backlog) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    if (!packet) throw std::bad_alloc();
    if (backlog) CountIn(packet, backlog);
    return packet;
  });
}

int Endpoint::Sending(const std::function<int()>& call) {
  const enet_uint32 sentBefore = host->totalSentPackets;
  const size_t gatheredBefore = batch ? batch->Gathered() : 0;
  int result = 0;
  {
    const DatagramBatch::Gathering gathering(batch.get());
    result = call();
  }
  // Once: the datagrams go one by one, as fast as ever, should this ENet not send through the function it exports.
  if (batch && !batchChecked && host->totalSentPackets != sentBefore) {
    batchChecked = true;
    if (batch->Gathered() == gatheredBefore) Log::Warning("ENet sends its datagrams one at a time here.");
  }
  return result;
}

void Endpoint::Poll(int waitMs, const std::function<void(Event&&)>& handle) {
  ENetEvent event;
  const auto readAhead = [&] { return batch ? batch->Unread() : 0; };
  // A wait is not gathered over, so that what goes before it does not wait too; nor is one needed while datagrams that
  // were read ahead wait for ENet.
  const auto service = [&] {
    const int wait = readAhead() > 0 ? 0 : std::exchange(waitMs, 0);
    return wait > 0 ? enet_host_service(host, &event, wait)
                    : Sending([&] { return enet_host_service(host, &event, 0); });
  };
  for (int reads = 0; reads < kMostReadsPerPoll && service() > 0; ++reads) {
    do {
      const Peer peer = event.peer - host->peers;
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        Tune(event.peer);
        handle({Event::Kind::Connected, peer});
      } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        const auto farewell =
            event.data < static_cast<enet_uint32>(Farewell::Count) ? static_cast<Farewell>(event.data) : Farewell::None;
        handle({.kind = Event::Kind::Closed, .peer = peer, .farewell = farewell});
      } else {
        Bytes packet(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
        handle({Event::Kind::Packet, peer, static_cast<Channel>(event.channelID), std::move(packet)});
      }
    } while (enet_host_check_events(host, &event) > 0);
    // Looking costs far less than a call of ENet's, which goes through every peer twice.
    enet_uint32 waiting = ENET_SOCKET_WAIT_RECEIVE;
    if (readAhead() == 0 && enet_socket_wait(host->socket, &waiting, 0) == 0 && waiting == ENET_SOCKET_WAIT_NONE) break;
  }
}

void Endpoint::Flush() {
  Sending([this] {
    enet_host_flush(host);
    return 0;
  });
}
uint16_t Endpoint::Port() const { return host->address.port; }
uint32_t Endpoint::AddressOf(Peer peer) const { return host->peers[peer].address.host; }

}  // namespace carbox::net
