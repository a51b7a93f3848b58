#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace carbox::stress {

/// The stored prefs of a save, as the game wrote them.
using StoredPrefs = std::map<std::string, std::variant<int64_t, double, std::string>>;

/// The wallet's balances that a save should hold, worked out from what it says the player owns, by the game's prices.
struct Ledger {
  int64_t money = 0, keys = 0, cards = 0;
  int carsOwned = 0, itemsUnlocked = 0, boxesBought = 0, giftsClaimed = 0;
};

/// The prices and rewards of the catalogues, read from the game's assets.
class Prices {
 public:
  Prices();

  /// What the wallet must hold, given the balances that it started with and what `save` says was bought and taken.
  /// Gives the problem when the save cannot be explained by whole purchases: a payment without its goods, or goods
  /// without their payment.
  std::string Check(const StoredPrefs& start, const StoredPrefs& save, Ledger* ledger = nullptr) const;

  std::map<std::string, int64_t> cars, items, cardDefaults, giftMoney;
  int64_t boxPrice = 0, boxCards = 0, mysteryKeys = 10;
  int mysteryStep = -1;
};

/// Reads the prefs of the save in `folder` the way a fresh start of the game would; throws when it does not open or
/// fails its integrity check.
StoredPrefs ReadSave(const std::string& folder);

struct KillReport {
  int kills = 0, rounds = 0;
  int64_t shortestMs = 0, longestMs = 0;  ///< of the moments of the kills after the game started
  Ledger seen;                            ///< the sum over all kills of what the saves held
  std::vector<std::string> findings;
};

/// Starts the game on a save with money, runs purchases, rewards and painting in a random order, and kills it with
/// SIGKILL at a random moment; then checks that the save opens in the game and that its wallet matches what it owns.
KillReport KillDuringPurchases(int kills, uint64_t seed, std::ostream* progress = nullptr);

}  // namespace carbox::stress
