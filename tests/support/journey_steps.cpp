/*
 * Takes the game from its start to the point where a test begins, by sending taps and waits
 * through a Player. Most steps assume a certain screen: EnterFreeRoam builds on EnterMenu, and
 * StartGridLevel starts from the menu that EnterMenu ends on. Nothing is kept between calls, and
 * GiftAmounts reads an asset without needing a game.
 */
#include "support/journey_steps.h"

#include <fmt/format.h>

#include "engine/core/files.h"

#include <cstdio>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace carbox {
namespace {

/// The text of the level's clock, or empty.
std::string Clock(Player& player) {
  // The whole text must match, so "01:02.345" counts and "Best 01:02.345" does not.
  static const std::regex kClock(R"(\d\d:\d\d\.\d\d\d)");
  for (const Json& text : player.Run("texts")["texts"].Items())
    if (auto shown = text["text"].As<std::string>(); std::regex_match(shown, kClock)) return shown;
  return "";
}

}  // namespace

void EnterMenu(Player& player) {
  player.Step(1);
  player.UntilScene("MenuScene");
  player.Step(1);
  if (player.CanTap("同意")) player.Tap("同意");
  player.Step(6);
}

void EnterFreeRoam(Player& player) {
  // Comes before EnterMenu, whose first command starts the game; the save is written while no game
  // runs.
  player.StorePref("HavePrivacty", 1);
  EnterMenu(player);
  player.Tap("@StartButton");
  player.Tap("@FreeModeButton");
  player.UntilScene("CityScene");
}

void Confirm(Player& player) {
  player.Step(0.6f);
  player.Tap("确定");
}

void StartGridLevel(Player& player, bool parking, int number) {
  player.Tap("@StartButton");
  player.Tap("@LevelButton");
  player.Tap(parking ? "@ParkingLevelButton" : "@TimeLevelButton");
  player.Step(0.5f);
  player.Tap(fmt::format("{:02}", number));
}

void WatchVideo(Player& player) {
  player.Until("已获得奖励", 40);
  player.Step(2.5f);
  if (player.CanTap("@AdCloseButton")) player.Tap("@AdCloseButton");
  player.Step(0.5f);
}

std::vector<int> GiftAmounts() {
  constexpr int kMoneySteps = 4;
  std::vector<int> amounts(kMoneySteps);
  std::istringstream table(Files::ReadAsset("rewards/gifts.txt"));
  // A row "2;500;" sets amounts[2] to 500. Rows with a step outside 0 to 3 are skipped, and a step
  // without a row stays 0.
  for (std::string line; std::getline(table, line);)
    if (int step = -1, money = 0;
        std::sscanf(line.c_str(), "%d;%d;", &step, &money) == 2 && step >= 0 && step < kMoneySteps)
      amounts[step] = money;
  return amounts;
}

void WaitForGreenLight(Player& player, float seconds) {
  constexpr float kGlance = 0.1f;
  std::string first;
  for (; seconds > 0; seconds -= kGlance) {
    const std::string now = Clock(player);
    // An empty clock is neither the starting value nor a change, so a clock that appears late does
    // not count as running.
    if (first.empty()) first = now;
    if (!now.empty() && now != first) return;
    player.Step(kGlance);
  }
  throw std::runtime_error("the start lights never went green");
}

}  // namespace carbox
