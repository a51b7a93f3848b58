#pragma once

#include <algorithm>
#include <deque>

#include "engine/net/endpoint.h"
#include "server/limits.h"

namespace carbox::server {

class HostedRoom;

/// A rate limit: `burst` may be spent at once, and comes back at `perSecond`.
class Allowance {
 public:
  Allowance(double perSecond, double burst) : perSecond(perSecond), burst(burst) {}

  // Spending exactly what is left must not fail on the last digit of a rounding.
  bool Has(double now, double amount = 1) const { return Debt(now) + amount <= burst + 1e-9; }
  bool IsUnused(double now) const { return Debt(now) == 0; }
  /// What has been spent and has not come back yet.
  double Debt(double now) const { return std::max(0.0, paidOff - now) * perSecond; }
  /// False, and nothing is spent, when there is not enough.
  bool Spend(double now, double amount = 1) {
    if (!Has(now, amount)) return false;
    paidOff = std::max(paidOff, now) + amount / perSecond;
    return true;
  }

 private:
  double perSecond, burst;
  double paidOff = 0;  ///< when all that was spent will have come back
};

/// Three wrong room passwords, then one every five seconds.
inline constexpr double kGuessesPerSecond = 0.2, kFreeGuesses = 3;

/// One connected game.
struct Client {
  Client(net::Endpoint::Peer peer, uint32_t address, double connectedAt, const Limits& limits)
      : peer(peer),
        address(address),
        connectedAt(connectedAt),
        streams(limits.statesPerSecond, limits.statesPerSecond),
        writes(limits.writesPerSecond, 2 * limits.writesPerSecond) {}

  net::Endpoint::Peer peer;
  uint32_t address;
  double connectedAt;

  bool greeted = false;
  bool closing = false;
  bool isOperator = false;
  net::Bytes challenge;  ///< good for one try
  std::string nickname;

  std::optional<std::string> lobby;
  HostedRoom* room = nullptr;  ///< a room lives as long as it has members
  net::Actor actor = 0;

  /// Notices in the order they are to be sent; they go out in pieces as the client takes them in.
  std::deque<net::Bytes> outgoing;
  size_t outgoingBytes = 0;
  /// Objects of its room that it has not been sent yet, oldest first. Each goes out as it is then.
  std::deque<net::ViewId> objectsDue;
  /// It waits for the lobby's list, which it is sent as it is when its turn comes.
  bool listDue = false;
  double nextList = 0;
  /// States for it, which go out together in one datagram when it is full or the first has waited long enough.
  net::Bytes states;
  /// Where `states` is cut into packets, none larger than a client takes.
  std::vector<size_t> stateCuts;
  double statesSince = 0;

  // The first two end the connection when they run out; the others drop the message.
  Allowance requests{300, 1000};
  Allowance bytes{128 << 10, 4 * net::kLargestRequestPacket};
  Allowance streams;
  Allowance writes;  ///< what its room passes on to everyone
  Allowance chat{2, 10};
  Allowance lists{1, 10};  ///< the game asks on opening the lobby or the free-roam room
  /// Bytes of pushed lists: a list of a few rooms comes every second, one of hundreds every few seconds.
  Allowance listBytes{64 << 10, 256 << 10};
  /// Of room passwords: a connection's own, so that one guesser does not slow down another player at the same address.
  Allowance guesses{kGuessesPerSecond, kFreeGuesses};
  double lastInPlace = 0;  ///< when it was last in a room or in the lobby that lists them

  void Send(const net::Notice& notice) { Send(net::EncodeNotice(notice)); }
  void Send(net::Bytes notice) {
    outgoingBytes += notice.size();
    outgoing.push_back(std::move(notice));
  }
};

}  // namespace carbox::server
