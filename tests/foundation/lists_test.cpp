/*
 * Builds real lists on a test canvas, works them by touch and compares where entries end up. Drag
 * reordering is tested through long presses, a handle and scrolling at the edge; the other tests
 * cover a strip that snaps to a child, a row that unfolds into a grid, and units shown by key. The
 * expected positions follow from cell size, gap and view size, so changing a number in a fixture
 * changes the expectations too.
 */
#include <utility>

#include "foundation/lists/children_show_controller.h"
#include "foundation/lists/drag_layout_children_order.h"
#include "foundation/lists/hv_change_scroll_view.h"
#include "foundation/lists/scroll_rect_center.h"
#include "support/ui_test.h"

namespace carbox {
namespace {

using namespace ui;
using testing::ElementsAre;

// Names count from 1, so child order can be read as text such as 123456, while indices in the
// events count from 0.
Nodes Cells(int count, const Node& cell) {
  Nodes cells;
  for (int i = 1; i <= count; ++i) cells.push_back(cell.Name(std::to_string(i)));
  return cells;
}

/// Six entries 100 high and 10 apart, of which four and a half are in view.
class DragOrder : public UiTest {
 protected:
  // The content is 6 × 100 + 5 × 10 = 650 high in a view of 490, which leaves 160 to scroll.
  DragOrder() {
    const Node handle =
        Node("Handle").Size(60).Background(kWhite).At(Anchor::Right).With<DragLayoutChildrenOrderUnitForcePoint>();
    Show(ScrollList(Cells(6, Tile({handle}).Height(100)))
             .Pad(0)
             .Gap(10)
             .Size(400, 490)
             .Part("Content", Node().With<DragLayoutChildrenOrderController>().Bind(list)));
    list->Reflash();
    Step(2);
    // Each reorder event adds one string of entry names in child order, so the vector shows both
    // how many events came and what each left behind.
    list->ReOrderEvent.Subscribe(canvas, [this] {
      orders.emplace_back();
      for (GameObject* entry : list->Object().Children()) orders.back() += entry->Name();
    });
  }
  float Scrolled() const { return list->Transform().AnchoredPosition().y; }

  Ref<DragLayoutChildrenOrderController> list;
  std::vector<std::string> orders;
};

TEST_F(DragOrder, ALongPressLiftsAnEntryAndTheOthersMakeRoom) {
  const Vec2 second = AreaOf("2").Center(), third = AreaOf("3").Center();
  PressAt(third);
  // 0.6 s is too short to lift an entry and 0.8 s is enough, so the threshold lies between them.
  RunFor(0.6f);
  Release();
  EXPECT_THAT(orders, ElementsAre());

  PressAt(third);
  RunFor(0.8f);
  // Slots are 110 apart, so 230 upwards carries the third entry past the first one's place and the
  // others move down by one. The sideways 80 is ignored.
  DragBy({80, 230});
  EXPECT_THAT(AreaOf("3").Center(), IsNear(third + Vec2(0, 230), 0.1f));
  EXPECT_EQ(AreaOf("1").Center(), second);
  EXPECT_EQ(AreaOf("2").Center(), third);
  Release();
  Step(5);
  EXPECT_THAT(orders, ElementsAre("312456"));
  EXPECT_EQ(AreaOf("2").Center(), third);
}

TEST_F(DragOrder, APressThatScrollsIsNeverALongPressButAHandleLiftsAtOnceAndScrollsAtTheEdge) {
  PressAt(AreaOf("3").Center());
  // The finger moves before the long press is due, so the list scrolls by 150 and the wait that
  // follows lifts nothing.
  DragBy({0, 150});
  RunFor(1);
  Release();
  EXPECT_NEAR(Scrolled(), 150, 1);
  EXPECT_THAT(orders, ElementsAre());

  PressAt(RectOf(*Named("3").FindChild("Handle")).ScreenRect().Center());
  // Takes the entry to the upper edge, where the list scrolls by itself: from 150 to about 50 in
  // half a second, then on until it stops at 0.
  MoveTo(Input::Touch().position + Vec2(0, 90));
  RunFor(0.5f);
  EXPECT_NEAR(Scrolled(), 50, 5);
  RunFor(1);
  EXPECT_EQ(Scrolled(), 0);
  Release();
  EXPECT_THAT(orders, ElementsAre("312456"));
}

using Lists = UiTest;

TEST_F(Lists, AStripSnapsToTheNearestOrTheTappedChild) {
  Ref<ScrollRectCenter> strip;
  Show(ScrollRow(Cells(3, Card("", {}).Size(200, 80)))
           .Pad(0)
           .Gap(20)
           .Size(600, 100)
           .With<ScrollRectCenter>()
           .Bind(strip));
  std::vector<int> selected;
  strip->SelectItemEvent.Subscribe(canvas, [&](int index) { selected.push_back(index); });
  // Offsets that centre a child: (600 − 200) / 2 = 200 for the first, then 220 less for each next
  // one, its width plus the gap.
  EXPECT_THAT((std::array{strip->FindClosestChildPos(0), strip->FindClosestChildPos(1), strip->FindClosestChildPos(2)}),
              ElementsAre(200, -20, -240));
  int index = -1;
  // 90 is 110 away from both 200 and −20, and the tie goes to the earlier child.
  strip->FindClosestChildPos(90, index);
  EXPECT_EQ(index, 0);

  strip->Init();
  // No child has this index, so no event comes.
  strip->SelectItem(7);
  Tap("2");
  RunFor(1.5f);
  PressAt(AreaOf("2").Center());
  // Moves the strip from −20 to −150, which is 90 from the third child's offset and 130 from the
  // second's, so it settles on the third. While the finger is down no child counts as centred.
  DragBy({-130, 0});
  EXPECT_EQ(strip->CurCenterChildItem(), nullptr);
  Release();
  RunFor(1.5f);
  EXPECT_THAT(selected, ElementsAre(1, 2));
  EXPECT_EQ(AreaOf("3").Center().x, 960);
}

TEST_F(Lists, AStripUnfoldsIntoAnEvenGridAndBack) {
  Ref<HVChangeScrollView> view;
  Show(ScrollGrid({230, 100}, Cells(6, Tile()))
           .Size(1000, 200)
           .At(Anchor::BottomLeft)
           .With<HVChangeScrollView>()
           .Bind(view));
  EXPECT_EQ(AreaOf("5").min.y, AreaOf("1").min.y);
  // In the grid, four cells of 230 and five equal spaces of 16 fill the width of 1000. The fourth
  // cell therefore ends at 984, and the fifth starts a row 116 lower at x = 16.
  view->ChangeButton();
  RunFor(0.4f);
  EXPECT_EQ(view->Transform().Height(), 600);
  EXPECT_EQ(AreaOf("4").max.x, 984);
  EXPECT_EQ(AreaOf("5").min, Vec2(16, AreaOf("1").min.y - 116));
  view->ChangeButton();
  RunFor(0.4f);
  // Back in a single row, the fifth cell starts at 16 + 4 × 246 = 1000.
  EXPECT_EQ(AreaOf("5").min, Vec2(1000, AreaOf("1").min.y));
}

TEST_F(Lists, AKeyShowsExactlyItsUnits) {
  const auto unit = [](std::string text, const std::string& key) {
    // The key is captured by copy, because the argument may be a temporary that is gone when the
    // callback runs.
    return Label(std::move(text)).Hidden().With<ChildrenShowUnitText>([=](auto& self) { self.showKey = key; });
  };
  GameObject& filter = Show(Box({unit("无", ""), unit("门", "Door")}).With<ChildrenShowControllerText>());
  EXPECT_THAT(Texts(), ElementsAre("无"));
  filter.Get<ChildrenShowControllerText>()->showKey = "Door";
  Step();
  EXPECT_THAT(Texts(), ElementsAre("门"));
}

}  // namespace
}  // namespace carbox
