/*
 * Checks the rule for the full-screen map's size, then works the HUD's map as a player would, by
 * tapping the toggle and back buttons and reading sizes, texts and what covers what. The online
 * case takes the same path, but with online level data in place before the HUD is shown. That data
 * is static, so the test clears it at its end.
 */
#include "engine/ui/mini_map.h"
#include "engine/ui/rect_transform.h"
#include "modes/levels/level_data_manager.h"
#include "content/hud/mini_map_hud.h"
#include "support/ui_test.h"
#include "world/maps/mini_map.h"

namespace carbox {
namespace {

using MiniMapTest = UiTest;

TEST(MiniMapRules, TheFullScreenMapIsAsWideAsTheCanvas) {
  // For this canvas the map is a square of side 400, which is 100 taller than the canvas; the
  // offset of 50 is half of that excess.
  const FullScreenMap full = FullScreenMapFor({400, 300});
  EXPECT_EQ(full.size, Vec2(400, 400));
  EXPECT_EQ(full.position, Vec3(0, 50, 0));
}

/// Whether the control of that name can be pressed where it is, rather than covered by something over it.
bool Uncovered(const std::string& name) {
  for (const auto& each : ui::Pressables())
    if (each.name == name) return !each.covered;
  // A control that is not there counts as covered too. The test below ends by expecting GasButton
  // to be uncovered, which also shows that it exists.
  return false;
}

TEST_F(MiniMapTest, OpensFullScreenOverTheDrivingControlsAndComesBack) {
  Show(ui::PrimaryButton("GasButton", "油门").At(ui::Anchor::Bottom));  // the HUD lies under the map
  Show(content::MiniMapHud());
  auto* map = canvas.GetInChildren<ui::MiniMap>(Inactive::Include);
  ASSERT_TRUE(map);
  GameObject& car = GameObject::Create("Car");
  car.SetPosition({10, 0, 20});
  map->target = car;
  Step();
  const Vec2 smallSize = ui::RectOf(map->Object()).Size();
  std::vector<std::string> names;
  // The star marks a covered control, so the expectation below fails if the toggle button is there
  // but covered, and prints the whole list.
  for (const auto& each : ui::Pressables()) names.push_back(each.name + (each.covered ? "*" : ""));
  EXPECT_THAT(names, testing::Contains("ToggleSizeButton"));
  Tap("ToggleSizeButton");
  EXPECT_TRUE(map->IsFullScreen());
  EXPECT_GT(ui::RectOf(map->Object()).Size().x, smallSize.x);
  Step(30);
  EXPECT_THAT(Texts(), testing::Contains("城市地图"));
  EXPECT_FALSE(Uncovered("GasButton")) << "a press on the map does not drive the car";
  Tap("BackButton");
  Step(30);
  EXPECT_FALSE(map->IsFullScreen());
  EXPECT_EQ(ui::RectOf(map->Object()).Size(), smallSize);
  EXPECT_TRUE(Uncovered("GasButton"));
}

TEST_F(MiniMapTest, OnlineFreeRoamOpensItsOwnLargerMapAndMovesItsHolderToTheMiddleAndBack) {
  auto online = std::make_shared<LevelData>();
  online->levelType = LevelType::FreeOnline;
  LevelDataManager::currentLevelData = online;
  Show(content::MiniMapHud());
  auto* map = canvas.GetInChildren<ui::MiniMap>(Inactive::Include);
  auto* panel = canvas.GetInChildren<MiniMapFullPanel_Online>(Inactive::Include);
  ASSERT_TRUE(map && panel);
  GameObject& holder = canvas.AddChild("Holder");
  ui::RectTransform& trans = ui::RectOf(holder);
  // Anchored at (1, 1) first, so that both the move to the middle, (0.5, 0.5), and the way back
  // show in the anchors.
  trans.SetAnchors(Vec2(1), Vec2(1));
  panel->trans = trans;
  panel->changeAnchor = true;
  map->target = GameObject::Create("Car");
  Step();
  const Vec2 smallSize = ui::RectOf(map->Object()).Size();

  panel->BackButton();  // while small: nothing
  EXPECT_FALSE(map->IsFullScreen());
  EXPECT_EQ(trans.AnchorMin(), Vec2(1));

  // The second round shows that going back restored what the first opening changed.
  for (int opening = 0; opening < 2; ++opening) {
    Tap("ToggleSizeButton");
    Step(30);
    EXPECT_TRUE(map->IsFullScreen());
    EXPECT_EQ(ui::RectOf(map->Object()).Size(), Vec2(MiniMapFullPanel_Online::kMapSize)) << "opening " << opening;
    EXPECT_EQ(trans.AnchorMin(), Vec2(0.5f));
    EXPECT_EQ(trans.AnchorMax(), Vec2(0.5f));
    EXPECT_THAT(Texts(), testing::Contains("城市地图 · 联机"));
    // `Contains` compares whole texts, so the online title does not count as the plain one that it
    // begins with.
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("城市地图")));
    Tap("BackButton");  // both panels put it in the same place
    Step(30);
    EXPECT_FALSE(map->IsFullScreen());
    EXPECT_EQ(ui::RectOf(map->Object()).Size(), smallSize);
    EXPECT_EQ(trans.AnchorMin(), Vec2(1));
    EXPECT_EQ(trans.AnchorMax(), Vec2(1));
  }
  LevelDataManager::currentLevelData = nullptr;
}

}  // namespace
}  // namespace carbox
