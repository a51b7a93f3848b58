#include "online_fixture.h"

namespace carbox {
namespace {

using OnlineMap = OnlineJourney;

TEST_F(OnlineMap, TheFreeRoamMapOpensFullScreenAndCloses) {
  Player operatorClient({"--realtime", "--dev", "--set", "scene=OperatorScene", "--set", "operator=true", "--set",
                         "operatorAutoStart=true", "--set", "online.port=" + port});
  GiveOperatorKey(operatorClient);
  operatorClient.UntilScene("CityScene", 60);
  auto player = NewPlayer(21);
  GoOnline(*player, "看地图");
  player->Tap("@M_Model_3");
  player->UntilScene("CityScene", 40);
  player->Step(3);
  // The small map shows in the corner of the HUD, and opens the online form of the full-screen map.
  for (int opening = 0; opening < 2; ++opening) {
    player->Tap("@ToggleSizeButton");
    player->Until("城市地图 · 联机", 3);
    EXPECT_FALSE(player->CanTap("@ToggleSizeButton"));
    player->Tap("@BackButton");
    player->Step(1);
    EXPECT_FALSE(player->Sees("城市地图"));
    EXPECT_TRUE(player->CanTap("@ToggleSizeButton"));
  }
  EXPECT_TRUE(player->CanTap("@GasButton"));
}

}  // namespace
}  // namespace carbox
