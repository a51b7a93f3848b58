/*
 * Checks the limits of the money, key and coin balances and the refilling of energy over time,
 * under a simulated clock. The managers are used through static calls on stored values, so each
 * case first writes its own starting state. Energy is refilled in two ways: CheckEnergyAdd catches
 * up in one go on what fell due, and a spawned PlayerEnergyDataManager adds points as frames pass.
 */
#include <limits>

#include "engine/core/clock.h"
#include "engine/store/prefs.h"
#include "foundation/clock/cn_time_data_manager.h"
#include "foundation/wallet/player_data_manager.h"
#include "foundation/wallet/player_energy_data_manager.h"
#include "services/analytics/kv_online_config.h"
#include "support/world_test.h"

namespace carbox {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kPeriod = 600;

class Wallet : public WorldTest {
 protected:
  // With a real clock the second could change between storing a due time and comparing it, and the
  // exact comparisons with Now() would fail.
  Wallet() { Clock::Simulate(*DateTime::Parse("2026-03-06T20:30:00")); }
  // The parameters are shared by the whole process, so a refill period set in one test would
  // otherwise reach the next.
  ~Wallet() override { KVOnlineConfig::GetConfigParams().clear(); }

  static int64_t Now() { return CNTimeDataManager::RealCurrentTimeSpan(); }
  /// Energy as a closed game left it, with the next point due `overdue` seconds ago.
  static void Left(int energy, int64_t overdue) {
    PlayerEnergyDataManager::SetPlayerEnergy(energy);
    PlayerEnergyDataManager::SetNextAddTime(Now() - overdue);
  }
};

TEST_F(Wallet, BalancesStayBetweenZeroAndTheLargestIntAndAShortageChangesNothing) {
  struct Case {
    int start, add, expected;
  };
  // A plain int sum would overflow in the third and fourth cases. The last adds the smallest int,
  // which cannot be negated within an int either.
  for (const Case& c : {Case{5, 7, 12}, Case{5, -7, 0}, Case{kMax - 1, 10, kMax}, Case{kMax, kMax, kMax},
                        Case{3, std::numeric_limits<int>::min(), 0}}) {
    SCOPED_TRACE(fmt::format("{} + {}", c.start, c.add));
    PlayerDataManager::SetMoney(c.start);
    PlayerDataManager::AddMoney(c.add);
    EXPECT_EQ(PlayerDataManager::Money(), c.expected);
    PlayerDataManager::SetKey(c.start);
    PlayerDataManager::AddKey(c.add);
    EXPECT_EQ(PlayerDataManager::Key(), c.expected);
    PlayerDataManager::SetCoin(c.start);
    PlayerDataManager::AddCoin(c.add);
    EXPECT_EQ(PlayerDataManager::Coin(), c.expected);
  }

  PlayerDataManager::SetMoney(99);
  EXPECT_FALSE(PlayerDataManager::CheckAndPayMoney(100));
  EXPECT_EQ(PlayerDataManager::Money(), 99);
  EXPECT_TRUE(PlayerDataManager::CheckAndPayMoney(99));
  EXPECT_EQ(PlayerDataManager::Money(), 0);
  EXPECT_FALSE(PlayerDataManager::CheckAndPayKey(1));
  EXPECT_EQ(PlayerDataManager::Key(), 0);
}

TEST_F(Wallet, EnergyThatFellDueWhileClosedIsAddedInItsRhythm) {
  struct Case {
    int energy;
    int64_t overdue;  ///< s
    int expected;
    int64_t nextFromNow;  ///< s; 0 when the store is full and the stored time stays
  };
  // Once a point is overdue, 1 + overdue / 600 are added, up to 10, and the due time moves on by
  // as many periods. For 1500 s that is 1 + 2 = 3 points, and the next is due at 3 * 600 - 1500 =
  // 300 s from now.
  for (const Case& c : {
           Case{3, 1500, 6, 300},                      // the one due, two whole periods, and the next in 5 minutes
           Case{0, 7199, 10, 0},                       // two hours: 1 + min(11, 9)
           Case{4, 0, 4, 0},                           // due this very second: the first frame adds it
           Case{4, 1, 5, kPeriod - 1},                 // just past
           Case{2, std::numeric_limits<int>::max() * 4000LL, 10, 0},  // far beyond 32 bits
       }) {
    SCOPED_TRACE(fmt::format("{} energy, {} s overdue", c.energy, c.overdue));
    Left(c.energy, c.overdue);
    // Read before the check, which may move it.
    const int64_t storedTime = PlayerEnergyDataManager::NextAddTime();
    PlayerEnergyDataManager::CheckEnergyAdd();
    EXPECT_EQ(PlayerEnergyDataManager::PlayerEnergy(), c.expected);
    EXPECT_EQ(PlayerEnergyDataManager::NextAddTime(), c.nextFromNow ? Now() + c.nextFromNow : storedTime);
  }
}

TEST_F(Wallet, SpendingFromFullStartsTheClockAndTheFrameRefillEndsItFull) {
  EXPECT_EQ(PlayerEnergyDataManager::PlayerEnergy(), 10) << "a new player starts full";
  EXPECT_EQ(PlayerEnergyDataManager::NextAddTimeShow(), "能量已满");
  Spawn<PlayerEnergyDataManager>();
  EXPECT_TRUE(PlayerEnergyDataManager::CheckAndPayEnergy(1));
  EXPECT_EQ(PlayerEnergyDataManager::PlayerEnergy(), 9);
  EXPECT_EQ(PlayerEnergyDataManager::NextAddTimeShow(), "10分00秒");
  RunFor(2.5f);
  EXPECT_EQ(PlayerEnergyDataManager::NextAddTimeShow(), "09分58秒");

  EXPECT_FALSE(PlayerEnergyDataManager::CheckAndPayEnergy(10));
  EXPECT_EQ(PlayerEnergyDataManager::PlayerEnergy(), 9);
  // Due exactly now, which CheckEnergyAdd alone leaves waiting; the spawned component adds the
  // point in the next frame.
  PlayerEnergyDataManager::SetNextAddTime(Now());
  Step();
  EXPECT_EQ(PlayerEnergyDataManager::PlayerEnergy(), 10);
  EXPECT_EQ(PlayerEnergyDataManager::NextAddTimeShow(), "能量已满");

  // The sum is held between 0 and the full 10, even where 3 + kMax would overflow an int.
  for (const auto& [start, add, expected] : {std::tuple{3, -5, 0}, {3, 20, 10}, {3, kMax, 10}}) {
    PlayerEnergyDataManager::SetPlayerEnergy(start);
    PlayerEnergyDataManager::AddPlayerEnergy(add);
    EXPECT_EQ(PlayerEnergyDataManager::PlayerEnergy(), expected) << start << " + " << add;
  }
}

TEST_F(Wallet, ARefillPeriodOfZeroOrLessFallsBackInsteadOfDividingByIt) {
  for (const char* period : {"0", "-5"}) {
    KVOnlineConfig::GetConfigParams()["PlayerEnergyAddCD"] = period;
    // The result equals that of the usual 600 s, 3 + 1 + 1500 / 600 = 6. It stays below the full
    // 10, so a far too short period would show.
    Left(3, 1500);
    PlayerEnergyDataManager::CheckEnergyAdd();
    EXPECT_EQ(PlayerEnergyDataManager::PlayerEnergy(), 6) << period;
  }
}

TEST_F(Wallet, UnreadableStoredTimesCountAsNone) {
  // Digits followed by letters must not pass as 12, and the last number is too large for 64 bits.
  for (const char* stored : {"", "soon", "12abc", "99999999999999999999999"}) {
    Prefs::SetString("EnergyNextAddTime", stored);
    EXPECT_EQ(PlayerEnergyDataManager::NextAddTime(), 0) << stored;
  }
}

}  // namespace
}  // namespace carbox
