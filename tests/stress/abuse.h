#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace carbox::stress {

/// What one attack on a room server did, what the players beside it suffered, and which stated bounds that broke.
struct AbuseReport {
  std::vector<std::string> seen;      ///< figures, one line each
  std::vector<std::string> findings;  ///< broken bounds
};

/// The attacks on `carbox-server` that one process can make from this computer's loopback network, each keeping to
/// what the server allows one client. Every connection of the run comes from an address of 127.0.0.0/8 of its own
/// choosing, so that the server tells the attacker's addresses from the other players'.
///
/// `attack` is one of kAttacks; `options` overrides its sizes and bounds (see the usage of carbox-stress). The server
/// is started for the run, from the build folder, with an empty data folder.
AbuseReport Abuse(const std::string& attack, const std::map<std::string, std::string>& options,
                  std::ostream* progress = nullptr);

inline const char* const kAttacks[] = {"snapshot", "memory", "lobby", "streams", "places"};

}  // namespace carbox::stress
