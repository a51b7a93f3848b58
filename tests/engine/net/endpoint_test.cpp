#include "engine/net/endpoint.h"

#include "engine/net/datagram_batch.h"

#include <enet/enet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace carbox::net {
namespace {

/// A bare ENet peer of a host on loopback, which counts the datagrams that reach it.
class Listener {
 public:
  explicit Listener(uint16_t port) : host(enet_host_create(nullptr, 1, 2, 0, 0)) {
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, 4 << 20);
    ENetAddress address{.port = port};
    enet_address_set_host(&address, "127.0.0.1");
    peer = enet_host_connect(host, &address, 2, 0);
    enet_peer_ping_interval(peer, 60000);
  }
  ~Listener() { enet_host_destroy(host); }

  /// Services the host until `packets` have come, or for a while, and gives the datagrams that it took in meanwhile.
  int Receive(size_t packets, int milliseconds = 1000) {
    ENetEvent event;
    for (int waited = 0; (packets == 0 || received.size() < packets) && waited < milliseconds; ++waited)
      while (enet_host_service(host, &event, 1) > 0)
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
          received.push_back(event.packet->dataLength);
          enet_packet_destroy(event.packet);
        }
    return static_cast<int>(std::exchange(host->totalReceivedPackets, 0));
  }

  /// Packets that each fill a datagram of their own, numbered in their first byte.
  void Send(size_t packets, size_t size = 1000) {
    for (size_t i = 0; i < packets; ++i) {
      Bytes packet(size, 'l');
      packet[0] = static_cast<char>(i);
      enet_peer_send(peer, 1, enet_packet_create(packet.data(), packet.size(), 0));
      enet_host_flush(host);
    }
  }

  std::vector<size_t> received;

 private:
  ENetHost* host;
  ENetPeer* peer;
};

// What the server relies on to fill its datagrams of states.
TEST(Endpoint, PacketsSentTogetherShareADatagramWhileTheyFit) {
  const std::unique_ptr<Endpoint> endpoint = Endpoint::Listen("127.0.0.1", 0, 4, 4);
  Listener listener(endpoint->Port());
  std::optional<Endpoint::Peer> peer;
  for (int tries = 0; tries < 1000 && !peer; ++tries) {
    listener.Receive(0, 1);
    endpoint->Poll(1, [&](Endpoint::Event&& event) {
      if (event.kind == Endpoint::Event::Kind::Connected) peer = event.peer;
    });
  }
  ASSERT_TRUE(peer);
  for (int settling = 0; settling < 20; ++settling) {  // what the handshake still has to say, both ways
    listener.Receive(0, 1);
    endpoint->Poll(1, [](Endpoint::Event&&) {});
    endpoint->Flush();
  }
  listener.Receive(0, 20);

  constexpr size_t kRoom = Endpoint::kDatagramBytes, kHeader = Endpoint::kPacketHeaderBytes;
  const struct {
    std::vector<size_t> packets;
    int datagrams;
  } cases[] = {
      {{1100, 275}, 1},
      {{400, 400, 400}, 1},
      {{1200, kRoom - 2 * kHeader - 1200}, 1},
      {{1200, kRoom - 2 * kHeader - 1200 + 1}, 2},
      {{1200, 1200}, 2},
  };
  for (const auto& [packets, datagrams] : cases) {
    for (const size_t size : packets) endpoint->Send(*peer, Channel::Stream, Bytes(size, 's'));
    endpoint->Flush();
    listener.received.clear();
    EXPECT_EQ(listener.Receive(packets.size()), datagrams) << packets.size() << " packets, the first " << packets[0];
    EXPECT_EQ(listener.received, packets);
  }
}

// What the batch relies on: that ENet sends every datagram through the function that the program defines in its place.
TEST(DatagramBatch, TakesWhatENetSendsAndReceivesOnItsSocketWhileItsGatheringLasts) {
  ENetAddress address{.port = 0};
  enet_address_set_host(&address, "127.0.0.1");
  ENetHost* server = enet_host_create(&address, 1, 2, 0, 0);
  ASSERT_TRUE(server);
  enet_socket_get_address(server->socket, &address);
  Listener listener(address.port);
  ENetPeer* peer = nullptr;
  ENetEvent event;
  for (int tries = 0; tries < 1000 && !peer; ++tries) {
    listener.Receive(0, 1);
    if (enet_host_service(server, &event, 1) > 0 && event.type == ENET_EVENT_TYPE_CONNECT) peer = event.peer;
  }
  ASSERT_TRUE(peer);
  listener.Receive(0, 50);

  enet_socket_set_option(server->socket, ENET_SOCKOPT_RCVBUF, 4 << 20);
  DatagramBatch batch(server->socket);
  // More than one system call takes, each in a datagram of its own.
  constexpr size_t kPackets = 300;
  {
    const DatagramBatch::Gathering gathering(&batch);
    for (size_t i = 0; i < kPackets; ++i) enet_peer_send(peer, 1, enet_packet_create(Bytes(1000, 'g').data(), 1000, 0));
    const enet_uint32 sentBefore = server->totalSentPackets;
    enet_host_flush(server);
    EXPECT_EQ(server->totalSentPackets - sentBefore, kPackets);
    EXPECT_EQ(batch.Gathered(), kPackets);
  }
  listener.received.clear();
  EXPECT_EQ(listener.Receive(kPackets), static_cast<int>(kPackets));
  EXPECT_EQ(listener.received, std::vector<size_t>(kPackets, 1000));

  // Without a gathering, ENet sends as ever.
  enet_peer_send(peer, 1, enet_packet_create("alone", 5, 0));
  enet_host_flush(server);
  EXPECT_EQ(batch.Gathered(), kPackets);
  listener.received.clear();
  EXPECT_EQ(listener.Receive(1), 1);

  // What comes in is read many datagrams to a system call, and ENet takes every one in the order that it came: it
  // drops a stream's packet that comes after a later one.
  const auto receive = [&](size_t packets) {
    std::vector<int> heard;
    for (int tries = 0; tries < 1000 && heard.size() < packets; ++tries) {
      const DatagramBatch::Gathering gathering(&batch);
      while (enet_host_service(server, &event, 0) > 0)
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
          heard.push_back(static_cast<unsigned char>(event.packet->data[0]));
          enet_packet_destroy(event.packet);
        }
    }
    return heard;
  };
  std::vector<int> numbers(kPackets);
  for (size_t i = 0; i < kPackets; ++i) numbers[i] = static_cast<int>(i % 256);
  listener.Send(kPackets);
  EXPECT_EQ(receive(kPackets), numbers);
  EXPECT_GT(batch.Reads(), 0u);
  EXPECT_LE(batch.Reads(), kPackets / 32);
  EXPECT_EQ(batch.Unread(), 0u);

  // One too large for ENet is passed over, and what follows still comes.
  const int raw = socket(AF_INET, SOCK_DGRAM, 0);
  const sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(address.port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  const Bytes huge(ENET_PROTOCOL_MAXIMUM_MTU + 100, 'h');
  sendto(raw, huge.data(), huge.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  close(raw);
  listener.Send(3);
  EXPECT_EQ(receive(3), std::vector<int>({0, 1, 2}));

  // Without a gathering, ENet reads as ever.
  const size_t reads = batch.Reads();
  listener.Send(1);
  std::vector<int> alone;
  for (int tries = 0; tries < 1000 && alone.empty(); ++tries)
    if (enet_host_service(server, &event, 1) > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
      alone.push_back(event.packet->data[0]);
      enet_packet_destroy(event.packet);
    }
  EXPECT_EQ(alone, std::vector<int>{0});
  EXPECT_EQ(batch.Reads(), reads);
  enet_host_destroy(server);
}

}  // namespace
}  // namespace carbox::net
