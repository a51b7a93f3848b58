#include <future>

#include "online_fixture.h"

namespace carbox {
namespace {

using OnlineAirDrop = OnlineJourney;

constexpr int kStartMoney = 1000;

/// Runs every player's game for `seconds` at once.
void StepAll(const std::vector<Player*>& players, float seconds) {
  std::vector<std::future<void>> running;
  for (Player* player : players) running.push_back(std::async(std::launch::async, [=] { player->Step(seconds); }));
  for (auto& each : running) each.get();
}

/// Whether this player's own car holds the crate: the reset button is hidden for as long as it does.
bool Holds(Player& player) { return !player.CanTap("@ResetPositionButton"); }

float Yaw(Vec3 from, Vec3 to) { return glm::degrees(std::atan2(to.x - from.x, to.z - from.z)); }

/// Drives at `target` with the arrows, steering by what the player sees, while the others play on.
void DriveAt(Player& driver, const std::function<Vec3()>& target, const std::function<bool()>& done,
             const std::vector<Player*>& others, float seconds = 12) {
  driver.Run("key w down");
  for (; seconds > 0 && !done(); seconds -= 0.2f) {
    const Json car = driver.State()["car"];
    float turn = Yaw(car["position"].As<Vec3>(), target()) - car["yaw"].As<float>();
    turn = std::remainder(turn, 360.f);
    driver.Run(std::string("key d ") + (turn > 6 ? "down" : "up"));
    driver.Run(std::string("key a ") + (turn < -6 ? "down" : "up"));
    std::vector<Player*> all = others;
    all.push_back(&driver);
    StepAll(all, 0.2f);
  }
  for (const char* key : {"w", "a", "d"}) driver.Run(std::string("key ") + key + " up");
}

TEST_F(OnlineAirDrop, ThreePlayersSignUpTheCrateFallsIsTakenAndStolenAndEachIsPaidOnce) {
  // The operator is the game too; it speaks with the key that the server made in its own folder.
  Player operatorClient({"--realtime", "--dev", "--set", "scene=OperatorScene", "--set", "operator=true", "--set",
                         "operatorAutoStart=true", "--set", "online.port=" + port});
  GiveOperatorKey(operatorClient);
  operatorClient.StorePref("Server_Duobao_ActCD", 3);
  operatorClient.StorePref("Server_Duobao_readyTime", 12);
  operatorClient.StorePref("Server_Duobao_takeTime", 90);
  operatorClient.StorePref("Server_Duobao_gameTime", 12);
  operatorClient.UntilScene("CityScene", 60);
  operatorClient.Until("空投管理", 10);

  std::vector<std::unique_ptr<Player>> players;
  std::vector<Player*> everyone{&operatorClient};
  const char* names[] = {"一号", "二号", "三号"};
  for (int i = 0; i < 3; ++i) {
    players.push_back(NewPlayer(10 + i));
    Player& player = *players.back();
    player.StorePref("PlayerMoney", kStartMoney);
    GoOnline(player, names[i]);
    player.Tap("@M_Model_3");
    player.UntilScene("CityScene", 40);
    everyone.push_back(&player);
    StepAll(everyone, 1);
  }

  EXPECT_TRUE(Await(*players[2], [&] { return Cars(*players[2]).size() == 3; })) << "the last to come sees everyone";

  // They sign up in the same ready phase; one that misses it waits for the next.
  std::vector<bool> contesting(3, false);
  for (int round = 0; round < 120 && std::count(contesting.begin(), contesting.end(), true) < 3; ++round) {
    for (int i = 0; i < 3; ++i) {
      Player& player = *players[i];
      if (player.CanTap("@JoinBtn"))
        player.Tap("@JoinBtn");
      else if (player.CanTap("@DuobaoBtn") && !player.CanTap("@JoinCancelBtn"))
        player.Tap("@DuobaoBtn");
      contesting[i] = player.Sees("抢先碰到空投");
    }
    StepAll(everyone, 0.5f);
  }
  ASSERT_EQ(std::count(contesting.begin(), contesting.end(), true), 3) << "all three are contestants";

  // The crate comes down in front of one of them, who drives into it.
  const auto crate = [&](Player& player) { return player.Find("FreeMode_Des_Duobao"); };
  std::optional<Vec3> landed;
  for (int look = 0; look < 120 && !landed; ++look) {
    if (const auto seen = crate(*players[0]); !seen.empty() && seen[0]["position"].As<Vec3>().y < 1.5f)
      landed = seen[0]["position"].As<Vec3>();
    StepAll(everyone, 0.5f);
  }
  ASSERT_TRUE(landed) << "the crate lands";
  const char* shots = std::getenv("CARBOX_JOURNEY_SHOTS");
  if (shots) players[0]->Shot(std::string(shots) + "/crate.png");
  const auto nearest = [&](Vec3 place) {
    int best = 0;
    for (int i = 1; i < 3; ++i)
      if (std::abs(players[i]->State()["car"]["position"].As<Vec3>().x - place.x) <
          std::abs(players[best]->State()["car"]["position"].As<Vec3>().x - place.x))
        best = i;
    return best;
  };
  const int taker = nearest(*landed);
  std::vector<Player*> watching = everyone;
  std::erase(watching, players[taker].get());
  DriveAt(*players[taker], [&] { return *landed; }, [&] { return Holds(*players[taker]); }, watching);
  StepAll(everyone, 1);
  ASSERT_TRUE(Holds(*players[taker])) << names[taker] << " took the crate";
  EXPECT_TRUE(players[(taker + 1) % 3]->Sees("守住空投")) << "the contest clock runs for all";
  if (shots) players[(taker + 1) % 3]->Shot(std::string(shots) + "/holder.png");

  // The first to join rams the holder and takes it: on the operator, that player's car is the first remote copy, which
  // holds the player singleton without being a local car. If the first to join holds the crate, the second steals it.
  const int thief = taker == 0 ? 1 : 0;
  const std::string holderCar = "breeze" + std::to_string((taker + 2) * 1000 + 1);
  const auto holderSeenByThief = [&] {
    for (const Json& car : players[thief]->Find("CarNetworkSync"))
      if (car["name"].As<std::string>() == holderCar) return car["position"].As<Vec3>();
    return kZero;
  };
  watching = everyone;
  std::erase(watching, players[thief].get());
  DriveAt(*players[thief], holderSeenByThief, [&] { return Holds(*players[thief]); }, watching);
  StepAll(everyone, 1);
  ASSERT_TRUE(Holds(*players[thief])) << names[thief] << " stole the crate";
  EXPECT_FALSE(Holds(*players[taker]));

  // The clock runs out: the holder wins keys and money, the other two cards and money, once each.
  for (int look = 0; look < 60 && !players[thief]->Sees("空投归你了"); ++look) StepAll(everyone, 0.5f);
  StepAll(everyone, 3);
  const auto money = [&](int i) { return players[i]->Pref("PlayerMoney").As<int>(); };
  for (int i = 0; i < 3; ++i) {
    if (i == thief) {
      EXPECT_EQ(money(i), kStartMoney + 12000) << "the winner against two rivals";
      EXPECT_EQ(players[i]->Pref("PlayerKey").Or(0), 9);
    } else {
      EXPECT_EQ(money(i), kStartMoney + 5000) << names[i];
    }
  }
  StepAll(everyone, 5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(money(i), kStartMoney + (i == thief ? 12000 : 5000)) << "paid once";
  EXPECT_TRUE(players[thief]->Sees("空投归你了"));
  EXPECT_TRUE(players[taker]->Sees("参与奖"));
  if (shots) {
    players[thief]->Shot(std::string(shots) + "/winner.png");
    players[taker]->Shot(std::string(shots) + "/participant.png");
  }
}

}  // namespace
}  // namespace carbox
