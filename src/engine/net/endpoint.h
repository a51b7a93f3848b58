#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/net/protocol.h"

struct _ENetHost;

namespace carbox::net {

class DatagramBatch;

/// A UDP socket and its connections, each with the two channels. One thread at a time may use it.
class Endpoint {
 public:
  /// A connection's slot; it is used again after the connection has closed.
  using Peer = size_t;

  /// Packets sent to one peer between two flushes share its datagrams: each takes its length and a header of its own
  /// of what one datagram holds.
  static constexpr size_t kDatagramBytes = 1396, kPacketHeaderBytes = 8;

  struct Event {
    enum class Kind { Connected, Packet, Closed } kind;
    Peer peer = 0;
    Channel channel = Channel::Reliable;
    Bytes packet;
    Farewell farewell = Farewell::None;  ///< of a Closed event, when the other side said why
  };

  /// Port 0 takes a free one. Throws std::runtime_error when the address cannot be used. Connections from an address
  /// that holds `mostPerAddress` already, those still being made among them, are ignored.
  /// The datagrams of one flush, or of one look at the socket, go to the kernel together, and those that have come
  /// are read from it several at a time.
  static std::unique_ptr<Endpoint> Listen(const std::string& address, uint16_t port, size_t mostPeers,
                                          size_t mostPerAddress);
  /// For making connections, from `localAddress` when one is given (this computer has many, 127.0.0.0/8 among them).
  static std::unique_ptr<Endpoint> Open(size_t mostPeers = 1, const std::string& localAddress = {});
  Endpoint(const Endpoint&) = delete;
  /// Says goodbye to every peer.
  ~Endpoint();

  /// Looks the name up, which can block. A Connected or a Closed event follows, unless this gives none.
  std::optional<Peer> Connect(const std::string& address, uint16_t port);
  /// Delivers what is still queued first. A Closed event follows.
  void Close(Peer peer);
  /// Throws away what is still queued and says goodbye at once, with the reason. A Closed event follows.
  void Drop(Peer peer, Farewell farewell);

  /// The bytes are shared by every peer's copy, not copied, and kept until the last peer is done with them.
  void Send(std::span<const Peer> peers, Channel channel, std::shared_ptr<const Bytes> packet);
  /// Copies the bytes, which is cheaper for a small packet.
  void Send(std::span<const Peer> peers, Channel channel, std::string_view packet);
  void Send(Peer peer, Channel channel, std::string_view packet) { Send({&peer, 1}, channel, packet); }
  /// What has been sent reliably to the peer, in bytes, that it has not acknowledged yet.
  size_t Backlog(Peer peer) const { return backlogs[peer]; }
  /// Sends what is queued, and hands over what has happened, waiting up to `waitMs` for the first of it.
  void Poll(int waitMs, const std::function<void(Event&&)>& handle);
  void Flush();

  uint16_t Port() const;
  /// The peer's IPv4 address.
  uint32_t AddressOf(Peer peer) const;

 private:
  explicit Endpoint(_ENetHost* host);
  template <class MakePacket>
  void SendEach(std::span<const Peer> peers, Channel channel, const MakePacket& make);
  /// Makes an ENet call that may send, gathering what it sends when this endpoint gathers.
  int Sending(const std::function<int()>& call);

  _ENetHost* host;
  std::unique_ptr<DatagramBatch> batch;
  bool batchChecked = false;
  std::vector<size_t> backlogs;  ///< by peer; ENet's packets count themselves out when it lets go of them
};

}  // namespace carbox::net
