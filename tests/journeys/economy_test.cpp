#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "engine/core/json.h"
#include "support/journey_steps.h"

namespace carbox {
namespace {

/// Something a new player does in the first hour, with what it costs and pays.
struct Activity {
  std::string what;
  float minutes = 0;
  int energy = 0;  ///< spent; a top-up is negative
  int money = 0;
  int keys = 0;
  bool result = false;  ///< ends on a result, whose video would multiply the money
};

constexpr int kEnergyCap = 10, kEnergyRefillMinutes = 10, kVideoEnergy = 5, kTestEnergy = 2;
constexpr float kVideoMinutes = 0.5f;  ///< with its loading
constexpr int kCupKeys = 3, kVideoScaler = 5;

Json Level(const std::string& file) { return Json::LoadAsset("levels/" + file + ".json"); }

/// A won run of a level: its time limit less a fifth, and a minute of lights, result and menus.
Activity Won(const std::string& file, bool cup) {
  const Json level = Level(file);
  return {"won " + file,
          0.8f * level["gameTime"].Or(60.f) / 60 + 1,
          1,
          level["moneyReward"].Or(5000),
          cup ? level["cupKeyReward"].Or(kCupKeys) : 0,
          true};
}

Activity Lost(const std::string& file) { return {"lost " + file, Level(file)["gameTime"].Or(60.f) / 60 + 1, 1}; }

/// A plausible first hour: the parking and timed levels in order, with a few retries, a drift run, a drive round the
/// city for keys and a go at three tests, the free gifts, and two videos for energy. No result's money is multiplied.
std::vector<Activity> FirstHour() {
  const std::vector<int> gifts = GiftAmounts();
  std::vector<Activity> hour = {
      {"main menu, showroom and settings", 5},
      {"the free-gift ladder, five videos", 5 * kVideoMinutes, 0, std::accumulate(gifts.begin(), gifts.end(), 0), 10},
      {"the free card box, one video", kVideoMinutes},
  };
  for (int number = 1; number <= 7; ++number) {
    const std::string park = fmt::format("parking/Park_{:02}", number);
    if (number == 6) hour.push_back(Lost(park));
    hour.push_back(Won(park, number % 2 == 1));
  }
  for (int number = 1; number <= 4; ++number) {
    const std::string time = fmt::format("time/Time_{:02}", number);
    if (number >= 3) hour.push_back(Lost(time));
    hour.push_back(Won(time, number == 1));
  }
  constexpr int kDriftPoints = 800;  // a few slides in a minute and a half
  hour.push_back({"a drift run", 2.5f, 1, Level("drift/Drift_01")["moneyReward"].As<int>() * kDriftPoints, 0, true});
  hour.push_back({"free roam, eight keys found, left from the pause menu", 12, 1, 0, 8});
  hour.push_back({"a frontal crash test", 1.5f, kTestEnergy});
  hour.push_back({"the oncoming-car test", 1.5f, kTestEnergy});
  hour.push_back({"a 400 m race", 1.5f, kTestEnergy});
  hour.push_back({"two videos for energy", 2 * kVideoMinutes, -2 * kVideoEnergy});
  return hour;
}

/// Prices in money, cheapest first, of the cars that are not given.
std::vector<int> CarPrices() {
  std::vector<int> prices;
  for (const Json& car : Json::LoadAsset("catalogue/cars.json").Items())
    if (const int price = car["price"].As<int>(); price > 0) prices.push_back(price);
  std::ranges::sort(prices);
  return prices;
}

int CheapestBoxForMoney() {
  int cheapest = std::numeric_limits<int>::max();
  for (const Json& box : Json::LoadAsset("painting/cards.json")["boxes"].Items())
    if (box["price"].As<std::string>() == "Money") cheapest = std::min(cheapest, box["payValue"].As<int>());
  return cheapest;
}

TEST(Economy, TheFirstHourFitsTheClockAndTheEnergyAndPaysForACarAndPaintButNotTwoCars) {
  float minutes = 0;
  int energy = 0, money = 0;
  for (const Activity& each : FirstHour()) {
    minutes += each.minutes;
    energy += each.energy;
    money += each.money;
  }
  EXPECT_LE(minutes, 60);
  // The refill starts with the first level, some minutes in.
  EXPECT_LE(energy, kEnergyCap + static_cast<int>(minutes - 8) / kEnergyRefillMinutes);
  const std::vector<int> cars = CarPrices();
  ASSERT_GE(cars.size(), 2u);
  EXPECT_GE(money, cars[0] + CheapestBoxForMoney()) << "a wall: the second car and a card box are out of reach";
  EXPECT_LT(money, cars[0] + cars[1]) << "a flood: two more cars within the first hour";
  // One who lets every result's video multiply its money has more, but still not the three cheapest cars.
  int multiplied = 0;
  for (const Activity& each : FirstHour()) multiplied += each.result ? kVideoScaler * each.money : each.money;
  EXPECT_LT(multiplied, cars[0] + cars[1] + cars[2]);
}

/// With what the first hour paid, the player buys the cheapest car in the shop, a card box and a wrap for it.
TEST(EconomyJourney, TheFirstHoursEarningsBuyTheCheapestSecondCarACardBoxAndAWrap) {
  int money = 0, keys = 0;
  for (const Activity& each : FirstHour()) {
    money += each.money;
    keys += each.keys;
  }
  Player player;
  player.StorePref("HavePrivacty", 1);
  player.StorePref("PlayerMoney", money);
  player.StorePref("PlayerKey", keys);
  player.StorePref("ParkingLevelPassed", 7);
  player.StorePref("TimeLevelPassed", 4);
  player.StorePref("PaintingCardBoxDataCardBox_basicNextFreeTime", std::string("99999999999"));  // opened for free
  EnterMenu(player);

  const int car = CarPrices().front();
  player.Tap("@CarShopButton");
  player.Tap("@TypeJingDian");
  player.Step(1);
  EXPECT_TRUE(player.Sees(std::to_string(car)));
  player.Tap("@BuyButton");
  EXPECT_EQ(player.Pref("CarHaveBuypebble").Or(0), 1);
  EXPECT_EQ(player.Pref("PlayerMoney").As<int>(), money - car);
  player.Tap("驾驶");
  player.Tap("@BackButton");
  player.Until("开始游戏");

  const int box = CheapestBoxForMoney();
  player.Tap("@PaintingButton");
  player.Tap("@CardBoxButton");
  player.Tap("@BuyBoxButton");
  player.Step(2.5f);
  player.Tap("@FastButton");
  player.Tap("@OKButton");
  EXPECT_EQ(player.Pref("PlayerMoney").As<int>(), money - car - box);
  player.Tap("@CloseButton");
  player.Step(0.5f);

  const int cards = player.Pref("PaintingCardDataSprayPaintcount").As<int>();
  player.Tap("车身涂装");
  player.Tap("@WrapData_rally");
  player.Tap("@BackButton");
  player.Tap("全部解锁");
  player.Step(0.5f);
  EXPECT_EQ(player.Pref("WrapData_rallyIsUnlock").Or(0), 1);
  EXPECT_EQ(player.Pref("PaintingCardDataSprayPaintcount").As<int>(), cards - 3);
  EXPECT_GE(player.Pref("PlayerMoney").As<int>(), 0);
}

}  // namespace
}  // namespace carbox
