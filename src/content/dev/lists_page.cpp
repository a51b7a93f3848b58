/*
 * Builds a dev page that exercises reorderable, snapping, reshaping and clamped scroll lists side
 * by side. Helper functions each describe one block and bind the widgets that must be reached
 * later into the Ref fields of a shared panel component. The panel's Start then subscribes to two
 * of the controllers through those fields, so the Bind calls have to stay with the widgets. From
 * there events drive the page: a reorder rewrites the order caption, and a snapped card selects
 * the caption to show.
 */
#include "content/dev/widget_scenes.h"
#include "engine/core/log.h"
#include "engine/ui/ui.h"
#include "foundation/lists/children_show_controller.h"
#include "foundation/lists/drag_layout_children_order.h"
#include "foundation/lists/hv_change_scroll_view.h"
#include "foundation/lists/scroll_rect_center.h"
#include "foundation/widgets/slide_rect.h"

namespace carbox::content {
namespace {

using namespace ui;

// An entry serves as icon name, as caption key and, by its position, as the index the snapping
// strip reports, so the cards must be built in this order.
constexpr const char* kKinds[] = {"car", "truck", "wheel", "engine", "spray", "sticker", "suspension"};

class ListsPanel : public Component {
 public:
  Ref<DragLayoutChildrenOrderController> layers;
  Ref<Text> order;
  Ref<ScrollRectCenter> strip;
  Ref<ChildrenShowControllerText> shown;
  Ref<HVChangeScrollView> sheet;

  void Start() override {
    // Subscribing before Reflash lets an event raised during that call reach ShowOrder.
    layers->ReOrderEvent.Subscribe(*this, &ListsPanel::ShowOrder);
    layers->Reflash();
    // The index goes into kKinds unchecked, so the strip needs one card per kind; index 2 sets the
    // key "wheel".
    strip->SelectItemEvent.Subscribe(*this, [this](int index) { shown->showKey = kKinds[index]; });
    strip->SelectItem(0);
  }

 private:
  // Reads the names in child order. Layers names its rows by number, so row 3 moved to the top
  // gives "3 1 2 4 5 6 7 8 9" after the heading word.
  void ShowOrder() {
    std::string text = "顺序";
    for (const GameObject* entry : layers->Object().Children()) text += " " + entry->Name();
    order->SetText(text);
  }
};

Node Layers(ListsPanel& panel) {
  Nodes entries;
  for (int i = 1; i <= 9; ++i) {
    const Node handle = Icon("menu", 60).Name(fmt::format("Handle{}", i)).With<DragLayoutChildrenOrderUnitForcePoint>();
    entries.push_back(Row({Icon("layers").Tint(theme::kAccent), Label(fmt::format("图层 {}", i)).Grow(),
                           handle.With<Image>([](Image& image) { image.raycastTarget = true; })})
                          .Name(std::to_string(i))
                          .Background(theme::kCard, theme::kRadius)
                          .Pad({theme::kGap, 0})
                          .Height(96));
  }
  const Node content = Node().With<DragLayoutChildrenOrderController>().Bind(panel.layers);
  return Panel({Heading("长按拖动排序"), ScrollList(entries).Gap(12).Grow().Part("Content", content),
                Caption().Bind(panel.order)});
}

Node Snapping(ListsPanel& panel) {
  Nodes cards, captions;
  for (const char* kind : kKinds) {
    cards.push_back(Card(fmt::format("Kind{}", cards.size()), {}, {Icon(kind, 72)}).Size(200, 120));
    captions.push_back(
        Label(fmt::format("居中：{}", kind)).With<ChildrenShowUnitText>([=](auto& unit) { unit.showKey = kind; }));
  }
  // The frame is 16 larger than a card in both directions, which leaves a margin of 8 on each
  // side.
  return Panel({ScrollRow(cards)
                    .Height(150)
                    .With<ScrollRectCenter>()
                    .Bind(panel.strip)
                    .Add({SelectionFrame().Size(216, 136).At(Anchor::Center)}),
                Row(captions).Height(44).With<ChildrenShowControllerText>().Bind(panel.shown)})
      .Pad(theme::kGap)
      .Gap(0);
}

Node Cells(int count) {
  Nodes cells;
  for (int i = 0; i < count; ++i) cells.push_back(Tile({Heading(std::to_string(i + 1))}).Size(230, 150));
  return Node().Add(cells);
}

Node Sheet(ListsPanel& panel) {
  const Node grid =
      ScrollGrid({230, 150}).Part("Content", Cells(14)).Height(180).With<HVChangeScrollView>([](auto& view) {
        view.horizontalHeight = 180;
        view.verticalHeight = 420;
      });
  // The reference is read at the click, not here, so it may be bound further down.
  const auto change = [&panel] { panel.sheet->ChangeButton(); };
  return Panel({Row({Heading("横排与网格").Grow(), IconButton("ChangeButton", "grid", change, 64)}),
                grid.Bind(panel.sheet)})
      .Pad(theme::kGap);
}

Node Clamping() {
  return ScrollRow().Part("Content", Cells(9)).With<ScrollViewRC>([](ScrollViewRC& clamp) {
    auto& view = *clamp.Object().Get<ScrollView>();
    // The view's own limits and inertia are switched off, which leaves the bounding of its content
    // to ScrollViewRC.
    view.movement = ScrollView::Movement::Unrestricted;
    view.inertia = false;
    clamp.conton = view.content;
  });
}

}  // namespace

Node ListsPage() {
  return Widget<ListsPanel>("ListsPanel", [](ListsPanel& panel) {
    // 540 clears the layer list, 520 wide, by 20, and 196 clears the bottom row, 176 high, by 20.
    constexpr Insets kBesideLayers{540, 0, 0, 196};
    return Page("列表", {},
                {Layers(panel).Dock(Anchor::Left, {0, 0, 0, kBesideLayers.bottom}).Width(520),
                 Snapping(panel).Dock(Anchor::Top, kBesideLayers), Sheet(panel).Dock(Anchor::Bottom, kBesideLayers),
                 Clamping().Size(1620, 176).At(Anchor::BottomLeft),
                 SliderPad("Pad").Size(160).At(Anchor::BottomRight, {0, 12}).With<SlideRect>()});
  });
}

}  // namespace carbox::content
