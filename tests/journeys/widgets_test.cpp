/*
 * Plays through the widgets page, five debug scenes and the settings screen with taps, typing, key
 * presses and drags, and checks the text that shows up. The mute test quits and carries on with
 * the same Player, so it can see what outlives a restart.
 */
#include <gtest/gtest.h>

#include "support/pilot.h"

namespace carbox {
namespace {

TEST(WidgetsJourney, EveryWidgetOfThePageAnswersAPlayer) {
  Player player({"--dev", "--set", "scene=WidgetsScene", "--size", "1280x720"});
  // The order matters: the tap on 前轮驱动 brings up the 四轮 choice that the next pair taps, and 购买
  // brings up the dialog whose 确定 the last pair taps.
  const std::pair<const char*, const char*> taps[] = {
      {"画面", "页签：1"},    {"@ShadowToggle", "阴影：false"}, {"ABS", "ABS：false"},   {"@VolumeSlider", "音量：50"},
      {"前轮驱动", "四轮"},   {"四轮驱动", "驱动：2"},          {"@Swatch3", "D81E1E"},  {"@Car2", "车辆：2"},
      {"重置", "按钮：重置"}, {"购买", "确定花费 16,000"},      {"确定", "对话框：确定"}};
  for (const auto& [control, answer] : taps) {
    player.Tap(control);
    player.Until(answer, 1);
  }
  EXPECT_FALSE(player.CanTap("未解锁"));

  player.Tap("@NameInput");
  player.Type("老司机");
  player.Until("昵称：老司机", 1);
  // While the name field is being edited, Shift does not reach the nitro control; Return ends the
  // edit, and the same press then works.
  player.Press("Left Shift", 0.1f);
  EXPECT_FALSE(player.Sees("氮气"));
  player.Press("Return");
  player.Press("Left Shift", 0.1f);
  player.Until("氮气：按下", 1);

  EXPECT_FALSE(player.CanTap("@Car7"));
  player.Drag({1150, 600}, {500, 600});
  player.Step(2);
  player.Tap("@Car7");
  player.Until("车辆：7", 1);
}

TEST(WidgetsJourney, TheDebugScenesOfTheWidgetsRunAndDrawWithoutErrors) {
  for (const std::string scene : {"Icons", "Effects", "Lists", "Navigation", "Curves"}) {
    Player player({"--dev", "--set", "scene=" + scene + "Scene", "--size", "640x360"});
    player.Step(3);
    player.Shot(player.DataFolder() + "/shot.png");
    player.Quit();
    EXPECT_EQ(player.Log().find(" E "), std::string::npos) << player.Log();
  }
}

TEST(WidgetsJourney, AMutedGameIsStillMutedAfterARestart) {
  Player player({"--size", "1280x720"});
  player.Tap("同意", 30);
  player.Tap("@SettingButton");
  player.Until("100%");
  for (int i = 0; i < 10; ++i) player.Tap("@SoundLessButton");
  player.Quit();

  player.Tap("@SettingButton", 30);
  // "0%" is also the tail of "100%", so the next check is needed to tell mute from full volume.
  player.Until("0%");
  EXPECT_FALSE(player.Sees("100%"));
  EXPECT_EQ(player.Pref("SoundValue").As<float>(), 0);
}

}  // namespace
}  // namespace carbox
