/*
 * Builds small node trees, lets them be laid out and compares the resulting rectangles with ones
 * worked out by hand. Rectangles are given by their lowest and highest corner, with y counted
 * upwards. After a change to the tree or the screen, a step or an explicit layout has to run
 * before areas are read again.
 */
#include "support/ui_test.h"

namespace carbox::ui {
namespace {

using LayoutTest = UiTest;

Node Block(std::string name, float width, float height) { return Node(std::move(name)).Size(width, height); }

TEST_F(LayoutTest, AnchorsFollowTheScreenAndItsSafeArea) {
  Show(Box({Block("Corner", 200, 100).At(Anchor::TopRight, {-20, -10}),
            Box().Name("Bar").Dock(Anchor::Bottom, 10).Height(50)}));
  // From the screen's corner (1920, 1080), the offset gives (1900, 1070), and the size taken off
  // gives (1700, 970).
  EXPECT_EQ(AreaOf("Corner"), (Rect{{1700, 970}, {1900, 1070}}));
  EXPECT_EQ(AreaOf("Bar"), (Rect{{10, 10}, {1910, 60}}));

  Screen::SetSize(1000, 720);
  Screen::SetSafeInsets({0, 0}, {40, 0});
  Step();
  // The inset leaves 960 by 720 pixels. 960 / 1920 is a scale of 0.5, so the height becomes 720 /
  // 0.5 = 1440, and the corner block halves to 100 by 50.
  EXPECT_EQ(RectOf(canvas).Size(), Vec2(1920, 1440));
  EXPECT_EQ(AreaOf("Corner"), (Rect{{850, 665}, {950, 715}}));
  Screen::SetSafeInsets({}, {});
}

TEST_F(LayoutTest, MovingTheObjectAndSettingTheAnchoredPositionAgree) {
  RectTransform& rect = RectOf(Show(Block("Mark", 10, 10).At(Anchor::BottomLeft)));
  rect.Object().SetPosition({300, 200, 0});
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(300, 200));
  rect.Object().SetParent(&Show(Block("Frame", 400, 400)), false);
  // A frame of 400 centred on the screen has its corner at (760, 340); the mark keeps its offset
  // from there.
  EXPECT_EQ(rect.ScreenRect().min, Vec2(760 + 300, 340 + 200));
}

TEST_F(LayoutTest, ARowSharesItsSpareRoomAndClosesUpWhenAChildGoes) {
  Show(Row({Block("A", 100, 40), Block("B", 0, 40).Grow(), Block("C", 0, 60).Grow(3),
            Block("Dot", 8, 8).At(Anchor::TopRight)})
           .Pad(10)
           .Gap(20)
           .Width(560)
           .At(Anchor::BottomLeft));
  // 560 less 20 of padding, 40 of gaps and 100 for A leaves 400, shared 1 to 3: B gets 100 and C
  // 300. The anchored dot takes no part.
  EXPECT_EQ(AreaOf("B"), (Rect{{130, 20}, {230, 60}}));
  EXPECT_EQ(AreaOf("C"), (Rect{{250, 10}, {550, 70}}));
  EXPECT_EQ(AreaOf("Dot").max, Vec2(560, 80));

  Named("C").SetActive(false);
  Step();
  // Without C one gap goes too, so B gets 540 - 100 - 20 = 420, and the row is only as high as 40
  // plus padding.
  EXPECT_EQ(AreaOf("B"), (Rect{{130, 10}, {550, 50}}));
}

TEST_F(LayoutTest, APanelGrowsWithItsWrappedTextAndAFixedBoxShrinksIt) {
  Ref<Text> wrapped, squeezed;
  Show(Column({Label("一二三").FontSize(50).Bind(wrapped)}).Name("Sheet").Width(200));
  EXPECT_FLOAT_EQ(AreaOf("Sheet").Height(), 65);
  wrapped->SetText("一二三四五六七八九");
  Step();
  // At most four characters of 50 fit in 200, so nine need three lines of 65.
  EXPECT_FLOAT_EQ(AreaOf("Sheet").Height(), 195);

  Show(Label("一二三四五六").FontSize(50).Size(200, 65).Bind(squeezed));
  EXPECT_LE(squeezed->InkRect().Width(), 201);
  EXPECT_LE(squeezed->InkRect().Height(), 65);
}

TEST_F(LayoutTest, AGridFitsItsColumnsAndTakesCellsFromATemplate) {
  struct Cell : Component {
    // Runs on each copy, so the texts differ only if a copy's title points at its own label and
    // not at the template's.
    void Awake() override { title->SetText(std::to_string(Object().SiblingIndex())); }
    Ref<Text> title;
  };
  const Prefab cell = Widget<Cell>("Cell", [](Cell& self) { return Tile({Label().Bind(self.title)}); }).AsPrefab();
  GameObject& grid = Show(Grid({100, 50}, 0).Gap(10).Width(330).Align(Anchor::TopLeft).At(Anchor::BottomLeft));
  for (int i = 0; i < 4; ++i) Instantiate(cell, &grid);
  LayOutNow(grid);
  // Three columns and two gaps take 320 of the 330, so the fourth cell starts a second row, below
  // this one.
  EXPECT_EQ(RectOf(*grid.Child(2)).ScreenRect(), (Rect{{220, 60}, {320, 110}}));
  EXPECT_EQ(RectOf(*grid.Child(3)).ScreenRect(), (Rect{{0, 0}, {100, 50}}));
  EXPECT_THAT(Texts(), testing::ElementsAre("0", "1", "2", "3"));
}

}  // namespace
}  // namespace carbox::ui
