#pragma once

#include <map>

#include "server/client.h"
#include "server/permissions.h"

namespace carbox::server {

/// A room on the server. It checks what its members ask for, and passes on what is allowed; the rest is dropped.
class HostedRoom {
 public:
  HostedRoom(std::string name, std::string lobby, const net::RoomOptions& options, const Limits& limits);

  const net::Room& State() const { return state; }
  const std::string& Lobby() const { return lobby; }
  net::RoomInfo Listing() const;
  /// Whether the listing may have changed since this was last asked.
  bool TakeListingChanged() { return std::exchange(listingChanged, false); }

  bool IsLocked() const { return !passwordHash.empty(); }
  bool HasPassword(std::string_view password) const;
  /// Why nobody can join at present, if so.
  std::optional<net::Refusal> Obstacle() const;

  void Admit(Client& client);
  void Dismiss(Client& client);

  void Handle(Client& sender, const net::SetProperty& write);
  void Handle(Client& sender, const net::SetRoomFlags& flags);
  void Handle(Client& sender, const net::SetNickname& change);
  void Handle(Client& sender, const net::SetMaster& change);
  void Handle(Client& sender, const net::LoadScene& load);
  void Handle(Client& sender, const net::CreateObject& creation);
  void Handle(Client& sender, const net::DestroyObject& destruction);
  void Handle(Client& sender, const net::TransferObject& transfer);
  void Handle(Client& sender, const net::Subscribe& subscription);
  void Handle(Client& sender, const net::ChatMessage& message);
  /// Whether a state of that view from `sender` goes to the other members: only its owner's do, and a room passes on
  /// no more than its places allow, so that a loud room takes no turns from the others.
  bool Relays(const Client& sender, net::ViewId view, double now);
  std::span<Client* const> Members() const { return members; }
  /// None once destroyed.
  const net::CreateObject* Object(net::ViewId view) const;

  uint32_t founder = 0;  ///< the address that made it

 private:
  struct StoredObject {
    net::CreateObject creation;
    size_t bytes;  ///< in memory
  };

  Standing StandingOf(const Client& client, net::Actor target = 0) const;
  void Broadcast(const net::Notice& notice, const Client* except = nullptr);

  net::Room state;
  std::string lobby;
  std::vector<std::string> listedKeys;
  std::string salt, passwordHash;
  std::vector<Client*> members;  ///< in the order of the players
  std::map<net::ViewId, StoredObject> objects;
  size_t objectBytesEach;
  Allowance relays;
  net::Actor lastActor = 0;
  bool listingChanged = true;
};

}  // namespace carbox::server
