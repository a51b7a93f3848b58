#pragma once

#include "engine/core/game_object.h"
#include "engine/net/room_client.h"

// What the online screens ask of the game around them.
namespace carbox::online {

/// The content's template of the room interface.
inline constexpr std::string_view kRoomUIPrefab = "Online/RoomUI";

/// The player's chosen car becomes the one to drive online.
void PrepareOnlineCar();
/// Opens the room lobby over the canvas that holds `opener`; none when it is missing.
GameObject* OpenRoomUI(GameObject& opener);

/// What the player is told when the server cannot be reached or has let go of them.
const char* DisconnectHint(net::DisconnectCause cause);
/// What the player is told when the server will not let them into a room, or list the rooms to join.
const char* JoinHint(net::Refusal reason);

}  // namespace carbox::online
