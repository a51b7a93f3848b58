#include <gmock/gmock.h>

#include <regex>

#include "support/pilot.h"

namespace carbox {
namespace {

/// The crash yard's caption: the car's state, in whole percent and counts.
struct CarState {
  int health = -1, engine = -1, cracked = -1, lost = -1;
};

CarState Read(Player& player) {
  static const std::regex caption(R"(车况 (\d+)%\s+发动机 (-?\d+)%\s+碎玻璃 (\d+)\s+掉落部件 (\d+))");
  for (const Json& shown : player.Run("texts")["texts"].Items()) {
    std::smatch match;
    const std::string text = shown["text"].As<std::string>();
    if (std::regex_search(text, match, caption))
      return {std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]), std::stoi(match[4])};
  }
  return {};
}

float Kmh(Player& player) { return player.State()["car"]["kmh"].As<float>(); }

/// Drives up to `kmh` on the accelerator key, holds that speed, and lets the barrier stop the car. Gives the speed of
/// the hit.
float DriveIntoTheWall(Player& player, float kmh) {
  float fastest = 0;
  bool held = false;
  for (int tenth = 0; tenth < 600; ++tenth) {
    const float speed = Kmh(player);
    if (fastest > kmh * 0.8f && speed < fastest * 0.5f) break;  // it has hit
    fastest = std::max(fastest, speed);
    const bool hold = speed < kmh;
    if (hold != held) player.Run(std::string("key W ") + (hold ? "down" : "up"));
    held = hold;
    player.Step(0.1f);
  }
  if (held) player.Run("key W up");
  player.Step(2);
  return fastest;
}

void BackToTheStart(Player& player) {
  player.Press("Backspace");
  player.Step(2);
}

TEST(CrashJourney, HitsAt80DentCrackAndShedAFewWreckTheEngineANudgeDoesNotAndARepairMendsAll) {
  Player player({"--dev", "--set", "scene=CrashWallScene"});
  player.Step(2);
  const CarState pristine = Read(player);
  ASSERT_EQ(pristine.health, 100);
  ASSERT_EQ(pristine.lost, 0);

  EXPECT_NEAR(DriveIntoTheWall(player, 80), 80, 3);
  const CarState hit = Read(player);
  EXPECT_LT(hit.health, 90);
  EXPECT_LT(hit.engine, 90);
  EXPECT_GT(hit.cracked, 0);
  EXPECT_GT(hit.lost, 0);

  // Mended, and then only nudged against the barrier that it stands by.
  player.Press("F");
  player.Step(1);
  EXPECT_EQ(Read(player).health, 100);
  EXPECT_EQ(Read(player).cracked, 0);
  EXPECT_EQ(Read(player).lost, 0);
  EXPECT_LT(DriveIntoTheWall(player, 5), 8);
  const CarState nudged = Read(player);
  EXPECT_GE(nudged.engine, 97);
  EXPECT_EQ(nudged.lost, 0);

  int smokedAt = 0, wreckedAt = 0;
  for (int hit = 1; hit <= 12 && !wreckedAt; ++hit) {
    BackToTheStart(player);
    DriveIntoTheWall(player, 80);
    const float engine = player.State()["car"]["engineHealth"].As<float>();
    if (!smokedAt && engine < 0.3f) smokedAt = hit;
    if (engine <= 0.1f) wreckedAt = hit;
  }
  EXPECT_GT(smokedAt, 1);
  EXPECT_GT(wreckedAt, smokedAt) << "it smokes for a while before it gives out";

  player.Press("F");
  player.Step(1);
  EXPECT_EQ(Read(player).health, 100);
  EXPECT_EQ(Read(player).engine, 100);
}

}  // namespace
}  // namespace carbox
