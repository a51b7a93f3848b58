#pragma once

#include "engine/net/room.h"

// Who may do what in a room. This is all that the server knows of the game.
namespace carbox::server {

/// The lobby of the one free-roam room, in which only the operator may create.
inline constexpr std::string_view kOperatorLobby = "FreeMode";
inline constexpr std::string_view kOperatorRoom = "ServerRm";

/// What a client is to the room, and to the player whose property it writes.
struct Standing {
  bool self = false;
  bool master = false;
  bool isOperator = false;
};

/// Whether a new room may start with this property.
bool MayCreateWith(std::string_view key, const net::Value& value);
bool MayWriteRoom(const Standing& writer, const net::Room& room, std::string_view key, const net::Value& value);
bool MayWritePlayer(const Standing& writer, std::string_view key, const net::Value& value);
bool MayInstantiate(const Standing& creator, std::string_view prefab);

}  // namespace carbox::server
