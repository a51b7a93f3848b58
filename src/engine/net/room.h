#pragma once

#include <vector>

#include "engine/net/value.h"

namespace carbox::net {

/// A player's number in a room: from 1, in order of arrival, never reused. 0 is nobody.
using Actor = int32_t;

/// Names a networked object in its room: its creator's number times kViewsPerActor, plus a count.
using ViewId = int32_t;
inline constexpr int kViewsPerActor = 1000;

struct Player {
  Actor actor = 0;
  std::string nickname;
  Properties properties;

  void Fields(auto& field) { field(actor, nickname, properties); }
};

struct RoomOptions {
  int32_t maxPlayers = 0;
  Properties properties;
  std::vector<std::string> listedKeys;  ///< the properties that the lobby shows
  std::string password;                 ///< empty for an open room; it cannot be changed or read back

  void Fields(auto& field) { field(maxPlayers, properties, listedKeys, password); }
};

/// A room as its lobby shows it.
struct RoomInfo {
  std::string name;
  int32_t playerCount = 0, maxPlayers = 0;
  bool locked = false;
  Properties properties;

  void Fields(auto& field) { field(name, playerCount, maxPlayers, locked, properties); }
};

/// A room as its members know it.
struct Room {
  std::string name;
  int32_t maxPlayers = 0;
  bool open = true, visible = true;
  Actor master = 0;
  std::string scene;  ///< what the master has loaded for all; empty until then
  Properties properties;
  std::vector<Player> players;  ///< in order of arrival

  int PlayerCount() const { return static_cast<int>(players.size()); }
  bool IsFull() const { return PlayerCount() >= maxPlayers; }
  const Player* Find(Actor actor) const {
    for (const Player& player : players)
      if (player.actor == actor) return &player;
    return nullptr;
  }
  Player* Find(Actor actor) { return const_cast<Player*>(static_cast<const Room&>(*this).Find(actor)); }

  void Fields(auto& field) { field(name, maxPlayers, open, visible, master, scene, properties, players); }
};

/// Why the server turned a request down.
enum class Refusal : uint8_t {
  WrongVersion,
  NotAllowed,
  BadRequest,
  RoomExists,
  NoSuchRoom,
  RoomFull,
  RoomClosed,
  WrongPassword,
  TooManyGuesses,
  NoMatch,
  ServerFull,
  Busy,  ///< has no room for what the client would need sent, for now
  Count
};

const char* Describe(Refusal refusal);

}  // namespace carbox::net
