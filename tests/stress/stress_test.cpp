// Short forms of the stress runs; `carbox-stress` plays them at full length.
#include <gmock/gmock.h>

#include <set>

#include "stress/kills.h"
#include "stress/random_player.h"
#include "stress/round_trips.h"
#include "stress/storage_trouble.h"

namespace carbox::stress {
namespace {

// The three runs cover the screen shapes 64:27, 16:9 and 4:3. A finding in any of them fails the
// test, while the places reached are judged over all three together.
TEST(RandomPlayer, ThreeSeedsOfFiveMinutesAtThreeSizesGoDeepWithoutCrashingOrGettingStuck) {
  const WanderSettings runs[] = {{.seed = 11, .minutes = 5, .width = 2560, .height = 1080},
                                 {.seed = 12, .minutes = 5, .width = 1280, .height = 720},
                                 {.seed = 13, .minutes = 5, .width = 1024, .height = 768}};
  // Starts with every place; each run strikes out those that it reached, so that only places
  // missed by all three remain.
  std::set<std::string> neverReached;
  for (const auto& [what, scene, level, panel] : Places()) neverReached.insert(what);
  for (const WanderSettings& run : runs) {
    const WanderReport report = Wander(run);
    EXPECT_THAT(report.findings, testing::IsEmpty()) << "seed " << run.seed;
    EXPECT_GE(report.simulatedSeconds, 300);
    // It quits through the back key now and then, not at every whim.
    EXPECT_LE(report.quits, 6) << "seed " << run.seed;
    const std::vector<std::string> never = report.NeverReached();
    std::erase_if(neverReached, [&](const std::string& place) { return std::ranges::count(never, place) == 0; });
  }
  // A player that presses any button, and the back key at every whim, sees about twenty places in all.
  EXPECT_LE(neverReached.size(), Places().size() - 22) << testing::PrintToString(neverReached);
  // Fails only when all seven were missed. The names have to match those in Places() letter for
  // letter, because one that is not in the list counts as reached.
  EXPECT_FALSE(
      std::ranges::all_of(std::vector<std::string>{"a parking level", "a timed level", "the drift level", "free roam",
                                                   "the crash room", "the car-test track", "the online free-roam room"},
                          [&](const std::string& place) { return neverReached.contains(place); }))
      << "no game scene";
  // The online pages lead to the room server's rooms.
  EXPECT_FALSE(neverReached.contains("the online free-roam room"));
}

TEST(RandomPlayer, TheSameSeedPlaysTheSameGame) {
  // A room server that keeps stopping, as on a busy machine, answers late by the wall clock; the player's game waits
  // for what it is owed, so it comes in the same frame as from one that answers at once. Seed 12 makes a room of its
  // own and plays in it.
  struct Case {
    const char* what;
    WanderSettings first, second;
  };
  // The first case plays the same settings twice, which tests the player and the game by
  // themselves. In the second, 60 ms in every 100 leave the server and its operator 40 ms to run.
  const Case cases[] = {
      {"without a room server",
       {.seed = 5, .minutes = 1.5f, .roomServer = false},
       {.seed = 5, .minutes = 1.5f, .roomServer = false}},
      {"with a room server that answers at once, then with one stopped for 60 ms in every 100",
       {.seed = 12, .minutes = 1.5f},
       {.seed = 12, .minutes = 1.5f, .roomServerStalledMs = 60}},
  };
  for (const Case& each : cases) {
    const WanderReport first = Wander(each.first), second = Wander(each.second);
    EXPECT_EQ(first.actions, second.actions) << each.what;
    // The number of actions on each screen takes part in this comparison, not just which screens
    // were seen.
    EXPECT_EQ(first.screens, second.screens) << each.what;
    EXPECT_EQ(first.buttonsPressed, second.buttonsPressed) << each.what;
    // Without the online room the stalls would have little to disturb. Asking the first run is
    // enough, as its screens have to equal the second's.
    if (each.first.roomServer) {
      EXPECT_THAT(first.NeverReached(), testing::Not(testing::Contains("the online free-roam room"))) << each.what;
    }
  }
}

TEST(RandomPlayer, NamesAScreenByItsSceneLevelAndPanelsAndTellsWhatItNeverReached) {
  struct Case {
    Screen screen;
    const char* name;
  };
  // Panels come out in the set's alphabetical order, whatever order they are given in. LevelKind
  // cuts "Park_07" to "Park" and leaves "Free", which has no underscore, as it is.
  const Case cases[] = {
      {{"LoadingScene", "", {}}, "LoadingScene"},
      {{"MenuScene", "", {"TopPanel", "MainPanel"}}, "MenuScene: MainPanel TopPanel"},
      {{"CityScene", LevelKind("Park_07"), {"PausePanel", "GamePanel"}}, "CityScene Park: GamePanel PausePanel"},
      {{"CityScene", LevelKind("Free"), {}}, "CityScene Free"},
      {{"CityScene", LevelKind("FreeOnline"), {}}, "CityScene FreeOnline"},
      {{"CarTestScene", LevelKind("Race_01"), {}}, "CarTestScene Race"},
  };
  WanderReport report;
  for (const Case& each : cases) {
    EXPECT_EQ(each.screen.Name(), each.name);
    ++report.screens[each.screen];
  }
  const std::vector<std::string> never = report.NeverReached();
  for (const char* reached : {"the boot", "the main menu", "a parking level", "a level's pause", "free roam",
                              "the online free-roam room", "the car-test track"})
    EXPECT_THAT(never, testing::Not(testing::Contains(reached)));
  for (const char* unreached : {"the modes", "a timed level", "a race's result", "the crash room"})
    EXPECT_THAT(never, testing::Contains(unreached));
  // Six screens reach seven places, since the paused parking level holds both "a parking level"
  // and "a level's pause". The equality also shows that no other place was counted, so a new entry
  // in Places() that one of these screens holds changes the 7.
  EXPECT_EQ(never.size() + 7, Places().size());
}

// Ten actions without a change, instead of the default 120, start the search for a way out early
// enough for a run of half a minute.
TEST(RandomPlayer, FindsAScreenThatCannotBeLeft) {
  // A debug scene of tumbling shapes has no controls, and the back key does nothing there.
  const WanderReport report = Wander({.seed = 1,
                                      .minutes = 0.5f,
                                      .stillActions = 10,
                                      .roomServer = false,
                                      .pilotOptions = {"--dev", "--set", "scene=ShapesScene"}});
  // Stops the test when there is no finding, because front() on an empty vector is undefined.
  ASSERT_THAT(report.findings, testing::Not(testing::IsEmpty()));
  EXPECT_THAT(report.findings.front(), testing::StartsWith("no way out of ShapesScene"));
}

TEST(Kills, AKilledPurchaseLeavesASaveThatOpensWithItsWalletAndGoodsTogether) {
  const KillReport report = KillDuringPurchases(6, 7);
  EXPECT_THAT(report.findings, testing::IsEmpty());
  EXPECT_EQ(report.kills, 6);
  // If every kill came before the first purchase, the empty findings above would prove nothing.
  EXPECT_GT(report.seen.carsOwned + report.seen.itemsUnlocked + report.seen.boxesBought, 0)
      << "no kill came after a purchase";
}

// Tries the ledger alone on saves made by hand, without a game: Check compares a save with the
// start and gives an empty result when they agree.
TEST(Kills, TheLedgerCatchesAPaymentWithoutItsGoodsAndGoodsWithoutTheirPayment) {
  const Prices prices;
  const StoredPrefs start{{"PlayerMoney", int64_t{50000}}, {"PlayerKey", int64_t{0}}};
  struct Case {
    const char* what;
    StoredPrefs save;
    bool sound;
  };
  const int64_t pebble = prices.cars.at("pebble");
  // Each kind of trade appears complete and with a half missing. With the car at 8000, a save of
  // 42000 and the car is sound, while 42000 without it or 50000 with it is not.
  const Case cases[] = {
      {"nothing happened", start, true},
      {"a car and its price",
       {{"PlayerMoney", 50000 - pebble}, {"PlayerKey", int64_t{0}}, {"CarHaveBuypebble", int64_t{1}}},
       true},
      {"a payment alone", {{"PlayerMoney", 50000 - pebble}, {"PlayerKey", int64_t{0}}}, false},
      {"a car alone",
       {{"PlayerMoney", int64_t{50000}}, {"PlayerKey", int64_t{0}}, {"CarHaveBuypebble", int64_t{1}}},
       false},
      {"a first gift",
       {{"PlayerMoney", 50000 + prices.giftMoney.at("0")},
        {"PlayerKey", int64_t{0}},
        {"curReceiveAwardState0", int64_t{2}}},
       true},
      {"a gift marked but not paid",
       {{"PlayerMoney", int64_t{50000}}, {"PlayerKey", int64_t{0}}, {"curReceiveAwardState0", int64_t{2}}},
       false},
      {"a wrap paid in cards",
       {{"PlayerMoney", int64_t{50000}},
        {"PlayerKey", int64_t{0}},
        {"WrapData_rallyIsUnlock", int64_t{1}},
        {"PaintingCardDataSprayPaintcount", 10 - prices.items.at("WrapData_rally")}},
       true},
      {"a wrap for nothing",
       {{"PlayerMoney", int64_t{50000}}, {"PlayerKey", int64_t{0}}, {"WrapData_rallyIsUnlock", int64_t{1}}},
       false},
      {"a box and its cards",
       {{"PlayerMoney", 50000 - prices.boxPrice},
        {"PlayerKey", int64_t{0}},
        {"PaintingCardDataCarcount", prices.boxCards}},
       true},
      {"cards without a box",
       {{"PlayerMoney", int64_t{50000}}, {"PlayerKey", int64_t{0}}, {"PaintingCardDataCarcount", prices.boxCards}},
       false},
  };
  for (const Case& each : cases) EXPECT_EQ(prices.Check(start, each.save).empty(), each.sound) << each.what;
}

TEST(RoundTrips, TenTripsToALevelAndBackLeaveNoGrowth) {
  const RoundTripReport report = RoundTrips(10, 3);
  // One reading before the first trip and one after each of the ten. The growth is fitted to those
  // of trips 3 to 10, eight in all; a steady rise of 1 MB a trip gives a slope of 1 and passes,
  // while 2 does not.
  ASSERT_EQ(report.megabytes.size(), 11u);
  // Measured, not a speed: a leak of a scene's worth would be several megabytes a trip.
  EXPECT_LT(report.GrowthPerTrip(), 1.5f) << testing::PrintToString(report.megabytes);
}

TEST(StorageTrouble, AFullDiskAndAReadOnlyFolderGiveAMessageAndLoseNothingSaved) {
  const StorageReport report = TryStorageTrouble();
  // Has to come before the look at the findings, which are also empty when no disk could be
  // mounted and would then pass for success.
  if (!report.skipped.empty()) GTEST_SKIP() << report.skipped;
  EXPECT_THAT(report.findings, testing::IsEmpty());
}

}  // namespace
}  // namespace carbox::stress
