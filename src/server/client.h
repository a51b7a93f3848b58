#pragma once

#include <algorithm>

#include "engine/net/endpoint.h"

namespace carbox::server {

class HostedRoom;

/// A rate limit: `burst` may be spent at once, and comes back at `perSecond`.
class Allowance {
 public:
  Allowance(double perSecond, double burst) : perSecond(perSecond), burst(burst) {}

  bool Has(double now, double amount = 1) const { return Debt(now) + amount <= burst; }
  bool IsUnused(double now) const { return Debt(now) == 0; }
  /// False, and nothing is spent, when there is not enough.
  bool Spend(double now, double amount = 1) {
    if (!Has(now, amount)) return false;
    paidOff = std::max(paidOff, now) + amount / perSecond;
    return true;
  }

 private:
  double Debt(double now) const { return std::max(0.0, paidOff - now) * perSecond; }

  double perSecond, burst;
  double paidOff = 0;  ///< when all that was spent will have come back
};

/// One connected game.
struct Client {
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
  bool hearsChat = false;

  net::Bytes outgoing;  ///< notices, sent as one packet at the end of the tick

  // The first two end the connection when they run out; the others drop the message.
  Allowance requests{300, 1000};
  Allowance bytes{128 << 10, 4 * net::kLargestRequestPacket};
  Allowance streams{250, 500};
  Allowance chat{2, 10};

  void Send(const net::Notice& notice) { outgoing += net::EncodeNotice(notice); }
};

}  // namespace carbox::server
