#include "engine/ui/mini_map.h"
#include "content/hud/mini_map_hud.h"
#include "support/ui_test.h"
#include "world/maps/mini_map.h"

namespace carbox {
namespace {

using MiniMapTest = UiTest;

TEST(MiniMapRules, TheFullScreenMapIsAsWideAsTheCanvas) {
  const FullScreenMap full = FullScreenMapFor({400, 300});
  EXPECT_EQ(full.size, Vec2(400, 400));
  EXPECT_EQ(full.position, Vec3(0, 50, 0));
}

TEST_F(MiniMapTest, OpensFullScreenAndComesBack) {
  Show(content::MiniMapHud());
  auto* map = canvas.GetInChildren<ui::MiniMap>(Inactive::Include);
  ASSERT_TRUE(map);
  GameObject& car = GameObject::Create("Car");
  car.SetPosition({10, 0, 20});
  map->target = car;
  Step();
  const Vec2 smallSize = ui::RectOf(map->Object()).Size();
  std::vector<std::string> names;
  for (const auto& each : ui::Pressables()) names.push_back(each.name + (each.covered ? "*" : ""));
  EXPECT_THAT(names, testing::Contains("ToggleSizeButton"));
  Tap("ToggleSizeButton");
  EXPECT_TRUE(map->IsFullScreen());
  EXPECT_GT(ui::RectOf(map->Object()).Size().x, smallSize.x);
  Step(30);
  EXPECT_THAT(Texts(), testing::Contains("城市地图"));
  Tap("BackButton");
  Step(30);
  EXPECT_FALSE(map->IsFullScreen());
  EXPECT_EQ(ui::RectOf(map->Object()).Size(), smallSize);
}

}  // namespace
}  // namespace carbox
