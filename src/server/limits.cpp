#include "server/limits.h"

#include "engine/core/settings.h"
#include "engine/net/protocol.h"

namespace carbox::server {
namespace {

/// What ENet lets a connection's unfinished packets hold, and its bookkeeping.
constexpr size_t kIncomingBytesEach = 2 * net::kLargestRequestPacket + (64 << 10);
/// Beyond its queue: what ENet holds for it unacknowledged, its batch of states, names and the like.
constexpr size_t kInFlightBytesEach = (256 << 10) + net::kLargestNoticePacket + (16 << 10);
/// A room's properties and listing, whose keys are fixed and whose texts are short.
constexpr size_t kRoomBytes = 64 << 10;
constexpr size_t kSocketBytes = 4 << 20;

}  // namespace

Limits Limits::FromSettings() {
  const Limits defaults;
  return {
      .mostClients = Settings::Get("server.mostClients", defaults.mostClients),
      .mostRooms = Settings::Get("server.mostRooms", defaults.mostRooms),
      .connectionsPerAddress = Settings::Get("server.connectionsPerAddress", defaults.connectionsPerAddress),
      .roomsPerAddress = Settings::Get("server.roomsPerAddress", defaults.roomsPerAddress),
      .objectBytesEach = Settings::Get("server.objectBytesEach", defaults.objectBytesEach),
      .queueBytesEach = Settings::Get("server.queueBytesEach", defaults.queueBytesEach),
      .statesPerSecond = Settings::Get("server.statesPerSecond", defaults.statesPerSecond),
      .statesPerSecondByAddress = Settings::Get("server.statesPerSecondByAddress", defaults.statesPerSecondByAddress),
      .writesPerSecond = Settings::Get("server.writesPerSecond", defaults.writesPerSecond),
  };
}

size_t Limits::MemoryEach() const { return kIncomingBytesEach + kInFlightBytesEach + queueBytesEach + objectBytesEach; }

size_t Limits::MemoryByAddress() const { return connectionsPerAddress * MemoryEach() + roomsPerAddress * kRoomBytes; }

size_t Limits::MemoryBound() const { return kSocketBytes + mostClients * MemoryEach() + mostRooms * kRoomBytes; }

}  // namespace carbox::server
