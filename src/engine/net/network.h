#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace carbox {

/// This client's place in the room service.
class Network {
 public:
  static bool InRoom();
  /// The local player's number in the room, from 1.
  static int LocalActorNumber();
  /// Loads a scene here and on every client of the room.
  static void LoadLevel(std::string_view sceneName);
  /// An inactive player keeps their place for a while and may come back.
  static void LeaveRoom(bool becomeInactive);
  static void Disconnect();
};

/// Marks an object that exists on every client of a room, and says who owns it.
class NetworkView : public Component {
 public:
  bool IsMine() const;
};

}  // namespace carbox
