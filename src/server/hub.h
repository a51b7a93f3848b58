#pragma once

#include <unordered_map>

#include "engine/math/random.h"
#include "server/hosted_room.h"

namespace carbox::server {

/// The service without its socket: clients, lobbies and rooms. Packets and the time go in; packets come out.
class Hub {
 public:
  using Peer = net::Endpoint::Peer;

  /// How often the server ticks the hub. A state that would wait too long by the next tick goes out at this one; a
  /// tick that comes late lets it wait longer rather than send the next ones early, as a busy server that sent its
  /// states in smaller datagrams would fall further behind.
  static constexpr double kTickSeconds = 0.002;

  struct Outlet {
    /// Shares the bytes with the socket, which keeps them until they have been delivered.
    std::function<void(Peer, net::Channel, std::shared_ptr<const net::Bytes> packet)> send;
    /// Copies them, for a small packet.
    std::function<void(Peer, net::Channel, std::string_view packet)> copy;
    /// Copies stream packets that are to share a datagram.
    std::function<void(Peer, std::span<const std::string_view> packets)> states;
    /// What has been sent to the peer reliably that it has not acknowledged, in bytes.
    std::function<size_t(Peer)> backlog;
    /// With Farewell::None once what was sent has been delivered, otherwise at once.
    std::function<void(Peer, net::Farewell)> close;
  };

  Hub(std::string operatorKey, Outlet outlet, Limits limits = {});

  /// One too many from the same address is refused and closed.
  void Connected(Peer peer, uint32_t address);
  /// A client whose packet is malformed, or that sends too much, is closed.
  void Received(Peer peer, net::Channel channel, std::string_view packet);
  void Closed(Peer peer);
  /// Sends every client what it has room for of what is waiting for it. `time` is in seconds and never goes back.
  void Tick(double time);

  size_t RoomCount() const { return rooms.size(); }
  /// Whether clients or rooms have gone since this was last asked.
  bool TakeShrunk() { return std::exchange(shrunk, false); }

 private:
  /// What all connections from one address may do together.
  struct AddressShare {
    Allowance streams;
  };

  void Relay(Client& sender, std::string_view packet);
  void QueueState(Client& member, std::string_view packet);
  void SendStates(Client& client);
  void Serve(Client& client);
  void Expel(Client& client, std::string_view why, net::Farewell farewell = net::Farewell::None);
  void TakeOutOfRoom(Client& client);
  /// Every so often, or `atOnce`, when rooms have changed.
  void PushLobbyLists(bool atOnce = false);
  net::RoomList List(std::string_view lobby, const net::Properties& expected) const;
  std::optional<net::Refusal> CheckCreation(const Client& creator, const net::CreateRoom& creation) const;
  std::optional<net::Refusal> TryJoin(Client& client, const net::JoinRoom& join);
  std::optional<net::Refusal> TryJoin(Client& client, const net::JoinRandomRoom& join);

  void Handle(Client& client, const net::Hello& hello);
  void Handle(Client& client, const net::ProveOperator& prove);
  void Handle(Client& client, const net::JoinLobby& join);
  void Handle(Client& client, const net::ListRooms& request);
  void Handle(Client& client, const net::CreateRoom& creation);
  void Handle(Client& client, const net::JoinRoom& join);
  void Handle(Client& client, const net::JoinRandomRoom& join);
  void Handle(Client& client, const net::LeaveRoom& leave);
  void Handle(Client& client, const net::SetNickname& change);
  void Handle(Client& client, const net::ChatMessage& message);
  /// What the room passes on to every member, so each player may write only so often.
  void Handle(Client& client, const auto& roomRequest) {
    if (client.room && (client.isOperator || client.writes.Spend(now))) client.room->Handle(client, roomRequest);
  }

  std::string operatorKey;
  Outlet outlet;
  Limits limits;
  double now = 0;
  std::unordered_map<Peer, Client> clients;
  std::map<std::string, HostedRoom, std::less<>> rooms;
  std::unordered_map<uint32_t, AddressShare> shares;
  std::unordered_map<uint32_t, size_t> connectionsFrom;
  /// What closed connections still owed for wrong passwords, by address, so that reconnecting gains nothing.
  std::unordered_multimap<uint32_t, Allowance> guessesLeft;
  /// When the hub last said that an address was refused a connection, so that a flood of them is one line a minute.
  std::unordered_map<uint32_t, double> crowdedLogged;
  bool listChanged = true;
  double nextListPush = 0;
  std::shared_ptr<const net::Bytes> lobbyList;  ///< encoded once for all who wait for it
  bool shrunk = false;
  Random random;
  std::vector<std::string_view> statePackets;  ///< kept for the memory
  /// Clients for whom states wait, with when the first came, oldest first.
  std::deque<std::pair<double, Peer>> statesDue;
  double nextRound = 0;
};

}  // namespace carbox::server
