#pragma once

#include <unordered_map>

#include "engine/math/random.h"
#include "server/hosted_room.h"

namespace carbox::server {

/// The service without its socket: clients, lobbies and rooms. Packets and the time go in; packets come out.
class Hub {
 public:
  using Peer = net::Endpoint::Peer;

  struct Outlet {
    std::function<void(std::span<const Peer>, net::Channel, std::string_view packet)> send;
    std::function<void(Peer)> close;
  };

  Hub(std::string operatorKey, Outlet outlet);

  void Connected(Peer peer, uint32_t address);
  /// A client whose packet is malformed, or that sends too much, is closed.
  void Received(Peer peer, net::Channel channel, std::string_view packet);
  void Closed(Peer peer);
  /// Sends every client what has piled up for it, as one packet. `time` is in seconds and never goes back.
  void Tick(double time);

  size_t RoomCount() const { return rooms.size(); }

 private:
  void Relay(Client& sender, std::string_view packet);
  void Expel(Client& client, std::string_view why);
  void TakeOutOfRoom(Client& client);
  void PushLobbyLists();
  net::RoomList List(std::string_view lobby, const net::Properties& expected) const;
  Allowance& GuessesOf(const Client& client);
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
  void Handle(Client& client, const auto& roomRequest) {
    if (client.room) client.room->Handle(client, roomRequest);
  }

  std::string operatorKey;
  Outlet outlet;
  double now = 0;
  std::unordered_map<Peer, Client> clients;
  std::map<std::string, HostedRoom, std::less<>> rooms;
  /// By address, so that reconnecting gains nothing.
  std::unordered_map<uint32_t, Allowance> guesses;
  bool listChanged = false;
  double nextListPush = 0;
  Random random;
};

}  // namespace carbox::server
