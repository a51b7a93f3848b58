#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/journey_steps.h"

namespace carbox {
namespace {

/// {x, y, width, height} from the top left, in pixels.
struct Box {
  float x, y, width, height;

  static Box Of(const Json& rect) {
    const std::vector<Json> n = rect.Items();
    return {n[0].As<float>(), n[1].As<float>(), n[2].As<float>(), n[3].As<float>()};
  }
  bool Overlaps(const Box& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
  }
  float Bottom() const { return y + height; }
};

std::vector<Box> ButtonsNamed(Player& player, const std::string& name) {
  std::vector<Box> found;
  for (const Json& button : player.Run("buttons")["buttons"].Items())
    if (button["name"].As<std::string>() == name) found.push_back(Box::Of(button["rect"]));
  return found;
}

std::optional<Box> TextContaining(Player& player, const std::string& part) {
  for (const Json& text : player.Run("texts")["texts"].Items())
    if (text["text"].As<std::string>().find(part) != std::string::npos) return Box::Of(text["rect"]);
  return std::nullopt;
}

TEST(HudJourney, TheStationListLeavesTheKeyCounterAndTheMapInView) {
  for (const char* size : {"1280x720", "1024x768", "2560x1080"}) {
    Player player({"--size", size});
    EnterFreeRoam(player);
    player.Tap("@ToggleChannel");
    player.Step(0.5f);
    const std::vector<Box> stations = ButtonsNamed(player, "Station");
    const std::optional<Box> keys = TextContaining(player, "已收集");
    ASSERT_FALSE(stations.empty()) << size;
    ASSERT_TRUE(keys) << size;
    for (const Box& station : stations) EXPECT_FALSE(station.Overlaps(*keys)) << size;
    EXPECT_TRUE(player.CanTap("@ToggleSizeButton")) << size << ": the map's button is covered";
  }
}

TEST(HudJourney, TheMapsBubbleStandsAboveTheIconThatWasTapped) {
  Player player;
  EnterFreeRoam(player);
  player.Tap("@ToggleSizeButton");
  player.Step(1);
  const std::vector<Box> icons = ButtonsNamed(player, "MapIcon");
  ASSERT_FALSE(icons.empty());
  const Box& icon = icons.front();
  const std::string at = fmt::format("{} {}", icon.x + icon.width / 2, icon.y + icon.height / 2);
  player.Run("pointer down " + at);
  player.Run("pointer up " + at);
  player.Step(1);
  const std::optional<Box> bubble = TextContaining(player, "去这里看看");
  ASSERT_TRUE(bubble);
  EXPECT_LE(bubble->Bottom(), icon.y) << "the bubble covers the icon";
}

TEST(HudJourney, FromTheDriversSeatTheDashboardTakesOverFromTheDial) {
  Player player;
  EnterFreeRoam(player);
  player.Step(3);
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
