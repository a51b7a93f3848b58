/*
 * Checks in free roam that parts of the HUD neither cover each other nor show at the wrong time.
 * The tests open or switch a part by a tap, step the game so that it can settle, and then compare
 * the rectangles of buttons and texts or look for a text.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/journey_steps.h"

namespace carbox {
namespace {

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

// Returns the first match in the order of Texts(), or nothing, so callers must test the result
// before they use it.
std::optional<Rect> TextContaining(Player& player, const std::string& part) {
  for (const Player::ShownText& text : player.Texts())
    if (text.text.find(part) != std::string::npos) return text.rect;
  return std::nullopt;
}

TEST(HudJourney, TheStationListLeavesTheKeyCounterAndTheMapInView) {
  // The window's size is a start option, so each shape, from 4:3 to very wide, needs a new Player.
  for (const char* size : {"1280x720", "1024x768", "2560x1080"}) {
    Player player({"--size", size});
    EnterFreeRoam(player);
    player.Tap("@ToggleChannel");
    player.Step(0.5f);
    const std::vector<Rect> stations = player.ButtonsNamed("Station");
    const std::optional<Rect> keys = TextContaining(player, "已收集");
    // Without this stop, an empty list would let the overlap loop pass with nothing checked.
    ASSERT_FALSE(stations.empty()) << size;
    ASSERT_TRUE(keys) << size;
    for (const Rect& station : stations) EXPECT_FALSE(Overlap(station, *keys)) << size;
    EXPECT_TRUE(player.CanTap("@ToggleSizeButton")) << size << ": the map's button is covered";
  }
}

TEST(HudJourney, TheMapsBubbleStandsAboveTheIconThatWasTapped) {
  Player player;
  EnterFreeRoam(player);
  player.Tap("@ToggleSizeButton");
  player.Step(1);
  const std::vector<Rect> icons = player.ButtonsNamed("MapIcon");
  ASSERT_FALSE(icons.empty());
  const Rect& icon = icons.front();
  const std::string at = fmt::format("{} {}", icon.Center().x, icon.Center().y);
  player.Run("pointer down " + at);
  player.Run("pointer up " + at);
  player.Step(1);
  const std::optional<Rect> bubble = TextContaining(player, "去这里看看");
  ASSERT_TRUE(bubble);
  // y grows downwards: with the icon's top at 300, a bubble ending at 300 passes and one ending at
  // 301 fails.
  EXPECT_LE(bubble->max.y, icon.min.y) << "the bubble covers the icon";
}

TEST(HudJourney, FromTheDriversSeatTheDashboardTakesOverFromTheDial) {
  Player player;
  EnterFreeRoam(player);
  player.Step(3);
  // The dial must show first, or its absence from the driver's seat would prove nothing.
  ASSERT_TRUE(player.Sees("km/h"));
  player.Tap("@ChangeCameraButton");  // into the driver's seat
  player.Step(1);
  EXPECT_FALSE(player.Sees("km/h")) << "the dial covers the cockpit's screen";
  player.Tap("@ChangeCameraButton");
  player.Step(1);
  EXPECT_TRUE(player.Sees("km/h"));
}

}  // namespace
}  // namespace carbox
