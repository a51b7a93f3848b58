#include "stress/kills.h"

#include <fmt/format.h>
#include <signal.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <random>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "support/journey_steps.h"

namespace carbox::stress {
namespace {

constexpr int64_t kStartMoney = 400000, kStartKeys = 3, kStartCards = 12;
constexpr auto kNever = "99999999999";  // a free box's next free time: boxes are paid for in this run
constexpr const char* kWraps[] = {"WrapData_rally", "WrapData_checker", "WrapData_flames"};

int64_t Whole(const StoredPrefs& prefs, const std::string& key, int64_t fallback = 0) {
  const auto found = prefs.find(key);
  if (found == prefs.end()) return fallback;
  if (const auto* whole = std::get_if<int64_t>(&found->second)) return *whole;
  if (const auto* real = std::get_if<double>(&found->second)) return static_cast<int64_t>(*real);
  return std::stoll(std::get<std::string>(found->second));
}

/// The wallet and the card stocks that every round starts with.
StoredPrefs StartingPrefs(const Prices& prices) {
  StoredPrefs prefs{{"HavePrivacty", int64_t{1}}, {"PlayerMoney", kStartMoney}, {"PlayerKey", kStartKeys}};
  for (const auto& [card, fallback] : prices.cardDefaults) prefs["PaintingCardData" + card + "count"] = kStartCards;
  for (const char* box : {"CardBox_basic", "CardBox_advanced", "CardBox_premium"})
    prefs[std::string("PaintingCardBoxData") + box + "NextFreeTime"] = std::string(kNever);
  return prefs;
}

// ---- What a round does: each a short errand from the main menu and back.

/// Closes whatever is open, as a player would, until the main menu shows.
void BackToMenu(Player& player) {
  for (int tries = 0; tries < 8 && !player.CanTap("@StartButton"); ++tries) {
    bool closed = false;
    for (const char* close : {"@CloseButton", "@FastButton", "@OKButton", "@BackButton"})
      if (!closed && player.CanTap(close)) player.Tap(close), closed = true;
    if (!closed) {
      player.Run("key Escape down");
      player.Run("key Escape up");
    }
    player.Step(0.8f);
  }
}

void BuyOneCar(Player& player) {
  player.Tap("@CarShopButton");
  player.Tap("@TypeJingDian");
  player.Step(0.5f);
  if (player.CanTap("@BuyButton")) player.Tap("@BuyButton");
  player.Step(0.5f);
}

void BuyAllCars(Player& player) {
  player.Tap("@CarShopButton");
  player.Step(0.5f);
  if (player.CanTap("全部购买")) {
    player.Tap("全部购买");
    Confirm(player);
  }
  player.Step(0.5f);
}

/// Taps the control if it shows within a few seconds.
bool TapIfThere(Player& player, const std::string& label) {
  for (int glance = 0; glance < 30; ++glance) {
    if (player.CanTap(label)) return player.Tap(label), true;
    player.Step(0.1f);
  }
  return false;
}

void Paint(Player& player, std::mt19937_64& random) {
  player.Tap("@PaintingButton", 30);
  if (!TapIfThere(player, "车身涂装")) return;  // the car was turned away; the way back is the same
  player.Tap("@" + std::string(kWraps[random() % std::size(kWraps)]));
  player.Tap("@BackButton");
  if (player.CanTap("全部解锁")) player.Tap("全部解锁");
  player.Step(0.5f);
  player.Tap("@BackButton");
  player.Step(0.5f);
  if (player.CanTap("@OKButton")) player.Tap("@OKButton");  // kept as a new scheme
}

void BuyCardBox(Player& player) {
  player.Tap("@PaintingButton", 30);
  player.Tap("@CardBoxButton");
  player.Tap("@BuyBoxButton");
  player.Step(3);
}

void ClaimGift(Player& player) {
  player.Tap("@onShowReceive");
  player.Step(1.5f);  // the first of the day plays by itself
  if (player.CanTap("@VideoButton")) player.Tap("@VideoButton");
  if (!player.Sees("秒后获得奖励") && !player.Sees("已获得奖励")) return;  // the ladder is done for today
  WatchVideo(player);
  player.Step(1);
  if (player.CanTap("确定")) player.Tap("确定");
}

/// Runs errands until the game is killed under it, or until all are done.
void RunErrands(Player& player, std::mt19937_64& random) {
  std::vector<int> errands{0, 0, 1, 2, 2, 2, 3, 3, 4, 4};
  std::ranges::shuffle(errands, random);
  for (const int errand : errands) {
    switch (errand) {
      case 0: BuyOneCar(player); break;
      case 1: BuyAllCars(player); break;
      case 2: Paint(player, random); break;
      case 3: BuyCardBox(player); break;
      default: ClaimGift(player);
    }
    BackToMenu(player);
  }
}

void WritePrefs(const StoredPrefs& prefs, Player& player) {
  for (const auto& [key, value] : prefs) {
    if (const auto* whole = std::get_if<int64_t>(&value))
      player.StorePref(key, static_cast<int>(*whole));
    else if (const auto* real = std::get_if<double>(&value))
      player.StorePref(key, *real);
    else
      player.StorePref(key, std::get<std::string>(value));
  }
}

}  // namespace

Prices::Prices() {
  for (const Json& car : Json::LoadAsset("catalogue/cars.json").Items())
    cars[car["id"].As<std::string>()] = car["price"].Or(0);
  for (const Json& category : Json::LoadAsset("painting/wraps.json").Items())
    for (const Json& item : category["items"].Items()) items[item["id"].As<std::string>()] = item["price"].Or(0);
  const Json cardFile = Json::LoadAsset("painting/cards.json");
  for (const Json& card : cardFile["cards"].Items())
    cardDefaults[card["id"].As<std::string>()] = card["defaultCount"].Or(0);
  for (const Json& box : cardFile["boxes"].Items()) {
    if (box["id"].As<std::string>() != "CardBox_basic") continue;
    boxPrice = box["payValue"].As<int>();
    boxCards = box["cardCount"].As<int>();
  }
  // Step;amount;note, a line each after the heading; the step that gives nothing in money gives keys.
  const std::string gifts = Files::ReadAsset("rewards/gifts.txt");
  bool heading = true;
  for (const std::string& line : Split(gifts, '\n')) {
    if (std::exchange(heading, false) || Trim(line).empty()) continue;
    const std::vector<std::string> fields = Split(line, ';');
    const int step = std::stoi(fields.at(0));
    const int64_t amount = std::stoll(fields.at(1));
    if (amount == 0)
      mysteryStep = step;
    else
      giftMoney[fields.at(0)] = amount;
  }
}

std::string Prices::Check(const StoredPrefs& start, const StoredPrefs& save, Ledger* out) const {
  Ledger ledger;
  int64_t spentOnGoods = 0;
  for (const auto& [car, price] : cars)
    if (price > 0 && Whole(save, "CarHaveBuy" + car) != 0) ++ledger.carsOwned, spentOnGoods += price;
  int64_t cardsSpent = 0;
  for (const auto& [key, value] : save) {
    if (!key.ends_with("IsUnlock") || Whole(save, key) == 0) continue;
    const std::string item = key.substr(0, key.size() - std::string_view("IsUnlock").size());
    const auto price = items.find(item);
    if (price == items.end()) return fmt::format("{} is unlocked, but it is not one of the goods of this run", item);
    ++ledger.itemsUnlocked;
    cardsSpent += price->second;
  }
  int64_t giftMoneyTaken = 0, giftKeysTaken = 0;
  for (const auto& [step, amount] : giftMoney)
    if (Whole(save, "curReceiveAwardState" + step, 1) == 2) ++ledger.giftsClaimed, giftMoneyTaken += amount;
  if (mysteryStep >= 0 && Whole(save, fmt::format("curReceiveAwardState{}", mysteryStep), 1) == 2)
    ++ledger.giftsClaimed, giftKeysTaken += mysteryKeys;

  int64_t cardsAtStart = 0, cardsNow = 0;
  for (const auto& [card, fallback] : cardDefaults) {
    const std::string key = "PaintingCardData" + card + "count";
    cardsAtStart += Whole(start, key, fallback);
    cardsNow += Whole(save, key, fallback);
  }
  // Boxes leave no record of their own but the cards they gave.
  const int64_t cardsFromBoxes = cardsNow - cardsAtStart + cardsSpent;
  if (boxCards <= 0 || cardsFromBoxes < 0 || cardsFromBoxes % boxCards != 0)
    return fmt::format("the cards do not add up: {} at the start, {} now, {} spent on {} unlocked items", cardsAtStart,
                       cardsNow, cardsSpent, ledger.itemsUnlocked);
  ledger.boxesBought = static_cast<int>(cardsFromBoxes / boxCards);
  ledger.cards = cardsNow;

  ledger.money = Whole(start, "PlayerMoney") + giftMoneyTaken - spentOnGoods - ledger.boxesBought * boxPrice;
  ledger.keys = Whole(start, "PlayerKey") + giftKeysTaken;
  if (out) *out = ledger;
  const int64_t money = Whole(save, "PlayerMoney"), keys = Whole(save, "PlayerKey");
  if (money != ledger.money || keys != ledger.keys)
    return fmt::format(
        "the wallet holds {} money and {} keys, but {} cars, {} card boxes, {} unlocked items and {} gifts make it {} "
        "and {}",
        money, keys, ledger.carsOwned, ledger.boxesBought, ledger.itemsUnlocked, ledger.giftsClaimed, ledger.money,
        ledger.keys);
  return "";
}

StoredPrefs ReadSave(const std::string& folder) {
  sqlite3* save = nullptr;
  const std::string path = folder + "/save.db";
  if (sqlite3_open_v2(path.c_str(), &save, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(save);
    throw std::runtime_error(path + " does not open");
  }
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closing(save, sqlite3_close);
  sqlite3_busy_timeout(save, 5000);
  StoredPrefs prefs;
  std::string integrity;
  const auto check = [](void* target, int, char** columns, char**) {
    *static_cast<std::string*>(target) += columns[0] ? columns[0] : "";
    return 0;
  };
  if (sqlite3_exec(save, "PRAGMA integrity_check", check, &integrity, nullptr) != SQLITE_OK || integrity != "ok")
    throw std::runtime_error(fmt::format("{} fails its integrity check: {} {}", path, integrity, sqlite3_errmsg(save)));
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(save, "SELECT key, value FROM prefs", -1, &rows, nullptr) != SQLITE_OK)
    throw std::runtime_error(fmt::format("{} has no prefs: {}", path, sqlite3_errmsg(save)));
  while (sqlite3_step(rows) == SQLITE_ROW) {
    const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
    switch (sqlite3_column_type(rows, 1)) {
      case SQLITE_INTEGER: prefs[key] = int64_t{sqlite3_column_int64(rows, 1)}; break;
      case SQLITE_FLOAT: prefs[key] = sqlite3_column_double(rows, 1); break;
      case SQLITE_NULL: break;
      default: prefs[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, 1)));
    }
  }
  sqlite3_finalize(rows);
  return prefs;
}

KillReport KillDuringPurchases(int kills, uint64_t seed, std::ostream* progress) {
  using WallClock = std::chrono::steady_clock;
  const Prices prices;
  KillReport report;
  std::mt19937_64 random(seed);
  // A first round that is not killed measures how long the errands take, so that kills fall all over them.
  int64_t longestMs = 0;
  for (int round = 0; report.kills < kills; ++round) {
    ++report.rounds;
    Player player({"--seed", std::to_string(seed + round), "--now", "2026-03-06T10:00:00"});
    const StoredPrefs start = StartingPrefs(prices);
    WritePrefs(start, player);
    const std::string where = fmt::format("round {}", round);

    const auto began = WallClock::now();
    player.Step(0.1f);
    const int pid = player.ProcessId();
    const bool killing = round > 0;
    const int64_t killAfterMs =
        killing ? std::uniform_int_distribution<int64_t>(0, std::max<int64_t>(longestMs, 500))(random) : 0;
    std::atomic<bool> killed = false;
    std::jthread killer;
    if (killing) {
      killer = std::jthread([pid, began, killAfterMs, &killed](const std::stop_token& stop) {
        while (!stop.stop_requested() && WallClock::now() - began < std::chrono::milliseconds(killAfterMs))
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!stop.stop_requested()) killed = ::kill(pid, SIGKILL) == 0;
      });
    }
    std::string failure;
    try {
      EnterMenu(player);
      RunErrands(player, random);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    if (killer.joinable()) {
      killer.request_stop();
      killer.join();
    }
    if (!failure.empty() && !killed) report.findings.push_back(fmt::format("{}: the errands fail: {}", where, failure));
    const int64_t tookMs = std::chrono::duration_cast<std::chrono::milliseconds>(WallClock::now() - began).count();
    if (!killing) longestMs = tookMs;
    player.Kill();  // one that finished its errands first is killed at their end
    if (killed) {
      ++report.kills;
      report.shortestMs = report.kills == 1 ? killAfterMs : std::min(report.shortestMs, killAfterMs);
      report.longestMs = std::max(report.longestMs, killAfterMs);
    }

    // The save as it was left, then as the game opens it.
    try {
      const StoredPrefs save = ReadSave(player.DataFolder());
      Ledger ledger;
      if (const std::string problem = prices.Check(start, save, &ledger); !problem.empty())
        report.findings.push_back(fmt::format("{}, killed after {} ms: {}", where, killAfterMs, problem));
      report.seen.carsOwned += ledger.carsOwned;
      report.seen.itemsUnlocked += ledger.itemsUnlocked;
      report.seen.boxesBought += ledger.boxesBought;
      report.seen.giftsClaimed += ledger.giftsClaimed;
      player.Step(0.5f);
      const int64_t money = player.Pref("PlayerMoney").As<int64_t>();
      if (money != Whole(save, "PlayerMoney"))
        report.findings.push_back(fmt::format("{}: the game reads {} money from a save that holds {}", where, money,
                                              Whole(save, "PlayerMoney")));
      if (player.Log().find("damaged") != std::string::npos)
        report.findings.push_back(where + ": the game found the save damaged");
      player.Quit();
    } catch (const std::exception& error) {
      report.findings.push_back(fmt::format("{}, killed after {} ms: {}", where, killAfterMs, error.what()));
    }
    if (progress)
      *progress << fmt::format("{}: {} after {} ms; {} kills, {} findings\n", where,
                               killed    ? "killed"
                               : killing ? "finished before the kill"
                                         : "measured",
                               killing ? killAfterMs : tookMs, report.kills, report.findings.size())
                << std::flush;
  }
  return report;
}

}  // namespace carbox::stress
