/*
 * Plays the car shop and the figures' page by taps, drags and stored preferences, then checks the
 * screen, the scene's objects and the saved values. Each test has its own Player, and any money it
 * needs is stored before EnterMenu starts the play. BrowseClassics opens the tab that the buying
 * tests share, and CarOnShow tells which car is displayed there or in the menu. Two tests quit and
 * enter again with the same Player, to see that a choice outlasts the session.
 */
#include <gmock/gmock.h>

#include "support/journey_steps.h"

namespace carbox {
namespace {

void BrowseClassics(Player& player) {
  player.Tap("@CarShopButton");
  player.Tap("@TypeJingDian");
  player.Step(1);
}

// Anything but exactly one car yields a count such as "0 cars", so a failed comparison says what
// was found and front() is not called on an empty list.
std::string CarOnShow(Player& player) {
  const auto cars = player.Find("BaseCar");
  return cars.size() == 1 ? cars.front()["name"].As<std::string>() : std::to_string(cars.size()) + " cars";
}

// An id that the catalogue lacks leaves nothing out, and the result is then the price of all cars.
int PriceOfAllBut(const std::string& carId) {
  int total = 0;
  for (const Json& car : Json::LoadAsset("catalogue/cars.json").Items())
    if (car["id"].As<std::string>() != carId) total += car["price"].As<int>();
  return total;
}

float CameraYaw(Player& player) { return player.Find("FocusRotateCamera").at(0)["yaw"].As<float>(); }

// A hinge turned by more than 30 either way counts as open; at exactly 30 it is still shut.
int OpenDoors(Player& player) {
  int open = 0;
  for (const Json& hinge : player.Find("PartAnimationJointUnit"))
    open += std::abs(DeltaAngle(0, hinge["yaw"].As<float>())) > 30;
  return open;
}

TEST(GarageJourney, TheFirstCarIsOnShowWithItsDriverADragOrbitsItAndATappedDoorOpens) {
  Player player;
  EnterMenu(player);
  EXPECT_EQ(CarOnShow(player), "breeze");
  const auto seated = player.Find("DriverController");
  ASSERT_EQ(seated.size(), 1u) << "the first driver, and no copilot";
  EXPECT_EQ(seated.front()["name"].As<std::string>(), "lintao");

  // Round to the car's right flank, and keep hold so that the camera comes to rest there.
  const float before = CameraYaw(player);
  float x = 500;
  // The pointer goes right by 5 a pass and the yaw is read anew each time. The limit of 1200 ends
  // the loop after at most 140 moves if the yaw never reaches 262.
  player.Run("pointer down 500 650");
  while (CameraYaw(player) < 262 && x < 1200) player.Run("pointer move " + std::to_string(x += 5) + " 650");
  player.Step(0.5f);
  player.Run("pointer up " + std::to_string(x) + " 650");
  EXPECT_GT(DeltaAngle(before, CameraYaw(player)), 30);
  // The drag began and ended over the car's view, yet must not count as a tap on a door.
  EXPECT_EQ(OpenDoors(player), 0);

  // The first tap opens one door; the second, further right, must shut it again.
  for (const int expected : {1, 0}) {
    const std::string door = expected ? " 840 400" : " 900 400";
    player.Run("pointer down" + door);
    player.Run("pointer up" + door);
    player.Step(1.2f);
    EXPECT_EQ(OpenDoors(player), expected);
  }
}

TEST(GarageJourney, BuyingWithoutMoneyIsRefusedAndLeavingBringsBackTheOwnCar) {
  Player player;
  // One coin short of the 8000 asked below, so the refusal is tested right at its limit.
  player.StorePref("PlayerMoney", 7999);
  EnterMenu(player);
  BrowseClassics(player);
  EXPECT_EQ(CarOnShow(player), "pebble");

  player.Tap("8000");
  player.Until("抱歉，您的金币不足");
  Confirm(player);
  // Null means that no purchase was ever recorded, not even as a zero.
  EXPECT_TRUE(player.Pref("CarHaveBuypebble").IsNull());
  EXPECT_EQ(player.Pref("PlayerMoney").As<int>(), 7999);

  player.Tap("@BackButton");
  player.Until("开始游戏");
  player.Step(1);
  EXPECT_EQ(CarOnShow(player), "breeze");
}

TEST(GarageJourney, ABoughtCarIsChosenAndStaysChosenAfterARestart) {
  Player player;
  player.StorePref("PlayerMoney", 9000);
  EnterMenu(player);
  BrowseClassics(player);
  EXPECT_TRUE(player.Sees("可购买"));
  player.Tap("@BuyButton");
  // 9000 less the price of 8000.
  EXPECT_EQ(player.Pref("PlayerMoney").As<int>(), 1000);
  EXPECT_FALSE(player.Sees("可购买"));
  player.Tap("驾驶");
  EXPECT_TRUE(player.CanTap("驾驶中"));

  player.Quit();
  EnterMenu(player);
  EXPECT_EQ(CarOnShow(player), "pebble");
  BrowseClassics(player);
  EXPECT_TRUE(player.CanTap("驾驶中"));
}

TEST(GarageJourney, AVideoUnlocksACheapCarAndTheRestCanBeBoughtAtOnce) {
  Player player;
  player.StorePref("PlayerMoney", 600000);
  EnterMenu(player);
  BrowseClassics(player);
  player.Tap("看视频解锁");
  // The reward button is tried after each second because its moment is not fixed; 40 seconds
  // without the unlock message end the wait.
  for (int second = 0; second < 40 && !player.Sees("恭喜解锁"); ++second) {
    player.Step(1);
    if (player.CanTap("领取奖励")) player.Tap("领取奖励");
  }
  Confirm(player);
  EXPECT_TRUE(player.CanTap("驾驶"));
  EXPECT_EQ(player.Pref("PlayerMoney").As<int>(), 600000);

  player.Tap("@TabChaoPao");
  EXPECT_FALSE(player.CanTap("看视频解锁"));
  player.Tap("全部购买");
  player.Until("购买其余全部车辆");
  Confirm(player);
  player.Step(0.5f);
  // The video already unlocked pebble, so its price must not be charged again with the rest.
  EXPECT_EQ(player.Pref("PlayerMoney").As<int>(), 600000 - PriceOfAllBut("pebble"));
  EXPECT_TRUE(player.CanTap("驾驶"));
}

TEST(GarageJourney, AFriendTakesThePassengerSeatAndStaysThereButAFigureWithoutMoneyIsNotBought) {
  Player player;
  EnterMenu(player);
  player.Tap("@CarShopButton");
  player.Tap("@DriversButton");
  player.Step(1);
  EXPECT_TRUE(player.Sees("驾驶中"));
  player.Tap("@NextButton");
  player.Tap("@RideButton");
  player.Step(1);
  EXPECT_EQ(player.Find("DriverController").size(), 2u);
  EXPECT_EQ(player.Pref("CopilotSelectID").As<int>(), 1);

  player.Tap("@NextButton");
  player.Tap("@BuyButton");
  player.Until("抱歉，您的金币不足");
  Confirm(player);
  // No money was stored for this player, and a refused figure must not become drivable.
  EXPECT_FALSE(player.CanTap("@DriveButton"));

  player.Quit();
  EnterMenu(player);
  const auto seated = player.Find("DriverController");
  ASSERT_EQ(seated.size(), 2u);
  // Joining the names checks the order too: the driver comes first, the passenger second.
  EXPECT_EQ(seated[0]["name"].As<std::string>() + seated[1]["name"].As<std::string>(), "lintaoxiaoyu");
}

}  // namespace
}  // namespace carbox
