#pragma once

#include <cstddef>

namespace carbox::server {

/// What the server gives each client, each address and everyone. The settings under "server" change them.
struct Limits {
  size_t mostClients = 2048;  ///< connections
  size_t mostRooms = 500;
  /// What one address may hold at once. Players behind one router share an address, so these leave room for a
  /// household; beyond them a connection or a room is refused, saying that the server is full.
  size_t connectionsPerAddress = 16;
  size_t roomsPerAddress = 8;
  /// What one player's networked objects may take in memory in all: a car takes some 4 KB.
  size_t objectBytesEach = 256 << 10;  ///< B
  /// Notices waiting for a client that takes them in too slowly, beyond which it is dropped. A room of 32 that writes
  /// all it may fills it in 8 s.
  size_t queueBytesEach = 512 << 10;  ///< B
  /// The game sends 10 a second for each car that it drives, and a player drives one, two while carrying another.
  double statesPerSecond = 30;
  /// All connections of one address together.
  double statesPerSecondByAddress = 300;
  /// Property writes, flags, names and scenes of one player; the game writes a few when something happens.
  double writesPerSecond = 20;

  /// From the settings "server.mostClients" and so on, the defaults above where unset.
  static Limits FromSettings();
  /// The most memory, in bytes, that clients can make the server hold, whatever they send.
  size_t MemoryBound() const;
  /// The part of it that one connection can take.
  size_t MemoryEach() const;
  /// The part of it that all connections of one address can take.
  size_t MemoryByAddress() const;
};

}  // namespace carbox::server
