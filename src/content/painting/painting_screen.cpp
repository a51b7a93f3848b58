/*
 * Builds the node tree of the painting screen and binds its nodes to the fields of the pane
 * components, which hold the behaviour. PaintingScreen nests the left, top, decal, bottom and
 * pop-up parts; the bottom and left panes also hand their components the cell prefabs to clone.
 * Presses travel the other way, from a button's handler to a method of the component that was
 * passed in while building. Much of the tree starts hidden, so a node that is built here shows up
 * only after its component reveals it.
 */
#include "content/painting/painting_screen.h"

#include "content/painting/decal_tool.h"
#include "engine/core/resources.h"
#include "engine/ui/ui.h"
#include "foundation/lists/drag_layout_children_order.h"
#include "foundation/lists/hv_change_scroll_view.h"
#include "foundation/wallet/price_data.h"
#include "painting/cards/painting_card_pop_up.h"
#include "painting/screen/painting_cart.h"
#include "painting/screen/painting_panes.h"
#include "painting/tools/decal_tool_view.h"
#include "vehicle/blueprint/display_data.h"

namespace carbox::content {
namespace {

using namespace ui;

// The cells of the left lists derive their widths from this: a finish is 330 - 40 = 290 wide,
// which is the panel less its padding of 20 on both sides, and a layer is 270.
constexpr float kSideWidth = 330;
constexpr float kSideHeight = 544;  ///< clear of the item list
// Room for one row of the 184 high cells. The colour and wheel panes are also placed by this
// height, so changing it moves them along with the sheet.
constexpr float kListHeight = 212;
constexpr float kTallListHeight = 560;
// With ItemCell's padding of 10 this leaves 164 inside, the size of the wrap picture and of the
// well behind a decal. Change these together.
constexpr Vec2 kCell{184, 184};
constexpr Vec2 kSchemeCell = kCell;
/// From the top of a page's body up to a control centred in its title row.
constexpr float kInTitleRow = (theme::kHeaderHeight + theme::kControlHeight) / 2;

// The id is the tail of a resource path, so Price("Door") loads "Price/Door"; a misspelt id is not
// noticed by the compiler.
std::shared_ptr<PriceDataBase> Price(const std::string& id) { return Resources::Load<PriceDataBase>("Price/" + id); }

Node Lock() {
  return Row({Icon("lock", 26).Tint(kWhite)})
      .Name("Lock")
      .Size(44)
      .Background(theme::kScrim, Shape::kRound)
      .At(Anchor::TopRight, {-8, -8});
}

/// What all item cells share: a picture, a name, the selection and the lock.
template <class Cell>
Node ItemCell(Cell& cell, Vec2 size, Node picture, bool named) {
  // The named test runs at run time, so even a cell type that is shown without a name must have a
  // nameText field. For wraps and decals that field stays unbound.
  Nodes parts{picture.Bind(cell.markImage)};
  if (named) parts.push_back(Caption().Tint(theme::kText).OneLine().Bind(cell.nameText));
  // The selection frame and the lock are hidden but already bound, so the cell can switch them
  // without building anything. They follow the picture and the name in the list of parts.
  parts.push_back(SelectionFrame().Hidden().Bind(cell.selectCover));
  parts.push_back(Lock().Hidden().Bind(cell.lockPane));
  return Card("PaintingItem", {cell, &Cell::SelectItem}, std::move(parts)).Pad(10).Gap(4).Size(size.x, size.y);
}

Prefab SchemeCell() {
  return Widget<PaintingItemUnitShow>("SchemeCell",
                                      [](PaintingItemUnitShow& cell) {
                                        // The car icon is the picture the prefab starts with;
                                        // markImage is bound to the same node, so the cell can
                                        // replace it.
                                        return ItemCell(cell, kSchemeCell,
                                                        Picture("car").Size(110).Tint(theme::kAccent), true);
                                      })
      .AsPrefab();
}

Prefab PartCell() {
  return Widget<PaintingItemUnitItemEntity>("PartCell",
                                            [](PaintingItemUnitItemEntity& cell) {
                                              // All three prices are loaded while the cell is
                                              // built, since one prefab serves the whole list of
                                              // parts and the kind of part is not known yet.
                                              cell.itemData = Price("Item");
                                              cell.doorData = Price("Door");
                                              cell.wheelData = Price("Wheel");
                                              return ItemCell(cell, kCell, Picture().Size(130, 110), true);
                                            })
      .AsPrefab();
}

Prefab WrapCell() {
  return Widget<PaintingItemWrap>("WrapCell",
                                  [](PaintingItemWrap& cell) {
                                    cell.sprayPaintData = Price("SprayPaint");
                                    // Cover fills the 164 square and crops what hangs over, so a
                                    // wrap shows no bare edges; the other item cells keep the
                                    // default fit.
                                    return ItemCell(cell, kCell, Picture({}, Fit::Cover).Size(164, 164), false);
                                  })
      .AsPrefab();
}

Prefab DecalCell() {
  return Widget<PaintingItemDecal>(
             "DecalCell",
             [](PaintingItemDecal& cell) {
               cell.sprayPaintData = Price("SprayPaint");
               cell.coinData = Price("Money");
               // The well is 164 wide and the picture 150, which leaves a rim of 7 around the
               // decal. It goes in with Behind, so it takes no place in the card's column.
               const Node well = Node().Size(164).Background(theme::kWell, theme::kRadius);
               return ItemCell(cell, kCell, Picture().Size(150), false).Behind(well.At(Anchor::Center));
             })
      .AsPrefab();
}

Prefab FinishCell() {
  return Widget<PaintingChangeMaterialUnit>(
             "FinishCell",
             [](PaintingChangeMaterialUnit& cell) {
               cell.payMaterialData = Price("Material");
               // Built by hand instead of through ItemCell because picture and name stand side by
               // side here. The bound fields still follow the same pattern: picture, name,
               // selection and lock.
               return Card("PaintingMaterial", {cell, &PaintingChangeMaterialUnit::SelectItem},
                           {Row({Picture().Size(64).Bind(cell.markImage), Label().OneLine().Grow().Bind(cell.nameText)})
                                .Gap(14)
                                .Stretch(),
                            SelectionFrame().Hidden().Bind(cell.selectCover), Lock().Hidden().Bind(cell.lockPane)})
                   .Pad({14, 8})
                   .Size(kSideWidth - 40, 84);
             })
      .AsPrefab();
}

Prefab LayerCell() {
  return Widget<PaintingDecalEditUnit>(
             "LayerCell",
             [](PaintingDecalEditUnit& cell) {
               // A picture of 96 and the padding of 8 above and below give the height of 112.
               // Layers have neither a name nor a lock, so only two fields are bound.
               return Card("PaintingLayer", {cell, &PaintingDecalEditUnit::SelectItem},
                           {Picture().Size(96).Bind(cell.markImage), SelectionFrame().Hidden().Bind(cell.selectCover)})
                   .Pad(8)
                   .Size(kSideWidth - 60, 112);
             })
      .AsPrefab();
}

Node TabCell() {
  return Widget<PaintingTipSelectUnit>("PaintingTab", [](PaintingTipSelectUnit& tab) {
    // Both looks of the tab fill the same box, and neither is hidden here, so the component has to
    // show one and hide the other. The text exists twice, and a new caption must go to selectText
    // as well as unSelectText.
    const Node on = Row({Label().Bold().Tint(theme::kOnAccent).OneLine().Bind(tab.selectText)})
                        .Pad({28, 0})
                        .Fill()
                        .Background(theme::kAccent, theme::kRadius - 4)
                        .Bind(tab.selectObject);
    const Node off = Row({Label().Tint(theme::kMuted).OneLine().Bind(tab.unSelectText)})
                         .Pad({28, 0})
                         .Fill()
                         .Bind(tab.unSelectObject);
    return Box({off, on}).Size(220, 64).OnClick({tab, &PaintingTipSelectUnit::TouchTip});
  });
}

// The name is a parameter because the cell is used in two ways: once as the prefab for the
// categories and once as the fixed "AllCategories" entry.
Node CategoryCell(std::string name) {
  return Widget<PaintingSelectCategoryUnit>(std::move(name), [](PaintingSelectCategoryUnit& cell) {
    // The highlight is bound to no field, so its name "Selected" is the only handle it has here.
    // Check the component before renaming it.
    const Node lit = Node("Selected")
                         .Fill()
                         .Background(theme::kAccent.WithAlpha(0.22f), Shape::kRound)
                         .Border(theme::kAccent)
                         .Hidden();
    return Row({Label().OneLine().Bind(cell.nameText)})
        .Behind(lit)
        .Pad({26, 0})
        .Height(56)
        .Background(theme::kWell, Shape::kRound)
        .OnClick({cell, &PaintingSelectCategoryUnit::TouchButton});
  });
}

// Fills two components: the prefabs and the grid belong to the list pane, while the scroll view is
// bound into the bottom pane, which also owns the button that changes the size.
Node ItemList(PaintingItemListPane& list, PaintingDownPane& down) {
  list.itemShowClone = SchemeCell();
  list.itemItemEntityClone = PartCell();
  list.itemWrap = WrapCell();
  list.itemDecal = DecalCell();
  return ScrollGrid(kCell)
      .Height(kListHeight)
      .Stretch()
      .Part("Content", Node().Gap(14).Bind(list.grid))
      .With<HVChangeScrollView>([](HVChangeScrollView& view) {
        // The list starts at kListHeight, the same value as horizontalHeight, so the first look
        // matches the view's low state. The tall state takes 560 instead of 212.
        view.horizontalHeight = kListHeight;
        view.verticalHeight = kTallListHeight;
      })
      .Bind(down.hvChangeScrollView);
}

Node UnlockButton() {
  return Widget<PaintingUnlockButton>("PaintingUnlockButton", [](PaintingUnlockButton& button) {
    // The zero is only a starting text. Both the currency picture and the price are bound, so the
    // component can fill them in for the item at hand before the button is revealed.
    return Row({Icon("unlock", 34).Tint(theme::kOnAccent), Label("解锁").Bold().Tint(theme::kOnAccent),
                Picture().Size(34, 46).Bind(button.markImage),
                Label("0").Bold().Tint(theme::kOnAccent).Bind(button.priceText)})
        .Name("BuyButton")
        .Pad({24, 0})
        .Gap(10)
        .Height(theme::kControlHeight)
        .Background(theme::kAccent, theme::kRadius)
        .OnClick({button, &PaintingUnlockButton::BuyButton})
        .Hidden();
  });
}

Node ColorPane() {
  return Widget<PaintingColorPane>("PaintingColorPane", [](PaintingColorPane& pane) {
    return Panel({Caption("颜色"),
                  ColorField({pane, &PaintingColorPane::OnColorChanged}).Size(440, 360).Bind(pane.colorPicker)})
        .Pad(20)
        .Gap(8)
        .Hidden();
  });
}

Node WheelHubPane() {
  return Widget<PaintingWheelHubPane>("PaintingWheelHubPane", [](PaintingWheelHubPane& pane) {
    // The slider ends at the constant of TireDisplayData, so its range follows the data when that
    // limit changes. It reports to OnSizeChanged and is bound as well, which lets the pane set its
    // position.
    return Panel({Row({Icon("wheel", 44).Tint(theme::kAccent), Label("胎壁高度"),
                       SliderBar("TireSize", 0, TireDisplayData::kMaxThickness,
                                 {pane, &PaintingWheelHubPane::OnSizeChanged})
                           .Grow()
                           .Bind(pane.sizeSlider)})
                      .Gap(20)})
        .Pad({30, 18})
        .Width(900)
        .Hidden();
  });
}

// The button is bound as a whole object and starts hidden, so the pane can show or hide it through
// field. The reference must belong to a component that lives as long as the button.
Node TopButton(std::string name, const Sprite& icon, std::string text, Handler<> onClick, Ref<GameObject>& field) {
  return SecondaryButton(std::move(name), std::move(text), std::move(onClick), icon).Hidden().Bind(field);
}

Node DownPane() {
  return Widget<PaintingDownPane>("PaintingDownPane", [](PaintingDownPane& down) {
    Nodes tabs;
    // The tabs are built before the widget that holds them and are copied into its build function.
    for (int i = 0; i < 3; ++i) tabs.push_back(TabCell());
    const Node tabRow = Widget<PaintingSelectTypeTipPane>("PaintingTabs", [tabs](PaintingSelectTypeTipPane& pane) {
                          Nodes bound;
                          // The same field is bound once for each tab, so tipList receives them
                          // from left to right. Reordering the tabs changes which entry stands for
                          // which tab.
                          for (const Node& tab : tabs) bound.push_back(tab.Bind(pane.tipList));
                          return Row(bound).Pad(6).Gap(6).Background(theme::kWell, theme::kRadius);
                        }).Bind(down.typeTipPane);

    const Node categories =
        Widget<PaintingSelectCategoryPane>("PaintingCategories", [](PaintingSelectCategoryPane& strip) {
          strip.unitClone = CategoryCell("CategoryCell").AsPrefab();
          // The fixed entry is placed in the row itself, and strip.layout is the row's content,
          // where clones of unitClone can join it. The strip starts hidden.
          return ScrollRow({CategoryCell("AllCategories").Bind(strip.allUnit)})
              .Height(60)
              .Fill()
              .Part("Content", Node().Gap(12).Bind(strip.layout))
              .Hidden();
        }).Bind(down.selectCategoryPane);

    // Two switches lie on top of each other: the row is hidden and so is the button in it. The new
    // scheme button appears only when both saveDeletePane and addButton are shown.
    const Node schemeActions = Row({SecondaryButton("AddButton", "新方案", {down, &PaintingDownPane::AddButton}, "plus")
                                        .Hidden()
                                        .Bind(down.addButton)})
                                   .Gap(12)
                                   .Hidden()
                                   .Bind(down.saveDeletePane);

    // The categories share the tabs' row, which keeps the sheet low enough for the decal tool above it.
    const Node header =
        Row({tabRow, Box({categories}).Grow().Height(60), schemeActions,
             SecondaryButton("SaveAllColorButton", "全车同色", {down, &PaintingDownPane::SaveAllColorButton}, "palette")
                 .Hidden()
                 .Bind(down.saveAllColorButton),
             UnlockButton().Bind(down.unlockButton),
             Widget<PaintingCardBoxButton>(
                 "CardBoxButton",
                 [](PaintingCardBoxButton& box) {
                   // The card button has a component of its own, so its press does not pass
                   // through the bottom pane.
                   return IconButton("CardBoxButton", "card", {box, &PaintingCardBoxButton::OnClick});
                 }),
             IconButton("ChangeSizeButton", "grid", {down, &PaintingDownPane::ChangeSizeButton})
                 .Bind(down.changeSizeButton)})
            .Gap(16)
            .Height(76);

    // The bottom pane is captured by reference because ItemList binds the scroll view into it; a
    // copy would leave the real pane's field empty.
    const Node listPane = Widget<PaintingItemListPane>("PaintingItemListPane", [&down](PaintingItemListPane& items) {
                            return ItemList(items, down);
                          }).Bind(down.itemListPane);

    // With the low list the sheet is 20 + 76 + 14 + 212 + 20 = 342 high: padding, header row, gap,
    // list and padding.
    const Node sheet = Panel({header, listPane}).Pad({28, 20}).Gap(14).Dock(Anchor::Bottom).Bind(down.sheet);
    // The two panes stand over the sheet of 342: the colours at 212 + 162 = 374, a gap of 32, and
    // the wheel pane at 212 + 150 = 362, a gap of 20. These offsets are measured against the low
    // list, so a change to the sheet's padding, gap or header height calls for new ones.
    return Box({sheet, ColorPane().At(Anchor::BottomRight, {-theme::kMargin, kListHeight + 162}).Bind(down.colorPane),
                WheelHubPane().At(Anchor::Bottom, {0, kListHeight + 150}).Bind(down.wheelHubPane)});
  });
}

Node LeftPane() {
  return Widget<PaintingLeftPane>("PaintingLeftPane", [](PaintingLeftPane& left) {
    const Node finishes = Widget<PaintingChangeMaterialPane>("PaintingMaterials", [](PaintingChangeMaterialPane& pane) {
                            pane.unitClone = FinishCell();
                            return Panel({Caption("漆面"), ScrollList().Grow().Stretch().Part(
                                                               "Content", Node().Gap(10).Bind(pane.layout))})
                                .Pad(20)
                                .Gap(10)
                                .Width(kSideWidth)
                                .Height(kSideHeight);
                          }).Bind(left.changeMaterialPane);
    const Node layers =
        Widget<PaintingDecalEditPane>("PaintingLayers", [](PaintingDecalEditPane& pane) {
          pane.unitClone = LayerCell();
          // Layout and drag controller sit on the same node, the one whose children are the
          // layers, because the controller works on the order of that node's children.
          const Node content =
              Node().Gap(10).Bind(pane.layout).With<DragLayoutChildrenOrderController>().Bind(pane.orderController);
          return Panel({Row({Icon("layers", 36).Tint(theme::kAccent), Label("图层").Bold()}).Gap(10),
                        Caption("长按拖动调整顺序").FontSize(22),
                        ScrollList().Grow().Stretch().Part("Content", content)})
              .Pad(20)
              .Gap(10)
              .Width(kSideWidth)
              .Height(kSideHeight);
        }).Bind(left.decalEditPane);
    // Both panels have the same size and corner and neither is hidden here, so the left pane has
    // to choose which of them is seen. The box repeats their size.
    return Box({finishes.At(Anchor::TopLeft), layers.At(Anchor::TopLeft)}).Size(kSideWidth, kSideHeight);
  });
}

Node TopPane(PaintingTopPane& top) {
  const auto toggle = [&](std::string name, const Sprite& icon, std::string text, Handler<> onClick,
                          Ref<GameObject>& field, Ref<Image>& image) {
    return SecondaryButton(std::move(name), std::move(text), std::move(onClick), icon)
        .Part("Icon", Node().Bind(image))
        .Hidden()
        .Bind(field);
  };
  // The first sprite of each pair is the icon the button is built with, the second a tick. Keep
  // the first in step with the icon name passed to toggle below.
  top.flipSprites = {Sprite("flip"), Sprite("check")};
  top.mirrorSprites = {Sprite("mirror"), Sprite("check")};
  // A scheme's save and delete sit in the title row: below it they would cover the roof's part marker.
  const Node schemeButtons =
      Row({TopButton("SaveButton", "save", "保存", {top, &PaintingTopPane::SaveButton}, top.saveButton),
           TopButton("DeleteButton", "bin", "删除", {top, &PaintingTopPane::DeleteButton}, top.deleteButton)})
          .Gap(14)
          .At(Anchor::Top, {0, kInTitleRow});
  // This row hangs 6 below the top of the body, while the scheme buttons are lifted by
  // kInTitleRow. Were the header 100 and a control 60 high, the lift would be 80: the control's
  // top is 80 above the body and its centre 50, the middle of the title row.
  const Node decalButtons =
      Row({toggle("FlipButton", "flip", "翻转", {top, &PaintingTopPane::FlipButton}, top.flipButton, top.flipImage),
           toggle("MirrorButton", "mirror", "镜像", {top, &PaintingTopPane::MirrorButton}, top.mirrorButton,
                  top.mirrorImage),
           TopButton("DuplicateButton", "copy", "复制", {top, &PaintingTopPane::DuplicateButton}, top.duplicateButton)})
          .Gap(14)
          .At(Anchor::Top, {0, -6});
  return Box({schemeButtons, decalButtons});
}

Node QuestionPopUp() {
  return Widget<PaintingPopUp>("PaintingPopUp", [](PaintingPopUp& popUp) {
    // The dialog's own title is left empty and a bound label takes its place, so the component can
    // word the question anew each time it opens. The name box is bound too.
    return Dialog("", {},
                  {Label().FontSize(theme::kHeadingSize).Bind(popUp.titleText),
                   TextBox("SchemeName", "方案名称", 12).Stretch().Bind(popUp.inputField),
                   Row({SecondaryButton("CancelButton", "取消", {popUp, &PaintingPopUp::CancelButton}).Grow(),
                        PrimaryButton("OKButton", "确定", {popUp, &PaintingPopUp::OKButton}).Grow()})})
        .Hidden();
  });
}

Node CartPopUp() {
  return Widget<PaintingCartPopUp>("PaintingCartPopUp", [](PaintingCartPopUp& cart) {
    // The prefab shows one picture and one count. The dialog holds an empty row bound to
    // cart.layout as the place for its clones, so the number of entries is not fixed here.
    cart.unitClone =
        Widget<PaintingCartUnit>("CartUnit", [](PaintingCartUnit& cell) {
          return Tile({Picture().Size(90).Bind(cell.mark), Title().Bind(cell.countText)}).Pad(20).Gap(8).Width(220);
        }).AsPrefab();
    return Dialog("解锁外观", {},
                  {Caption("刚才试用的物品还没有解锁，解锁后才能保留在车上"), Row().Gap(20).Bind(cart.layout),
                   Row({SecondaryButton("CancleButton", "不要了", {cart, &PaintingCartPopUp::CancleButton}).Grow(),
                        PrimaryButton("OKButton", "全部解锁", {cart, &PaintingCartPopUp::OKButton}, "unlock").Grow()})})
        .Hidden();
  });
}

}  // namespace

Node PaintingScreen() {
  return Widget<PaintingSystemPanel>("PaintingSystemPanel", [](PaintingSystemPanel& screen) {
    const Node top = Widget<PaintingTopPane>("PaintingTopPane", [](PaintingTopPane& pane) { return TopPane(pane); });
    // The tool's own buttons are the top pane's save and delete: they apply the layer, or remove it and its cart entry.
    const auto viaTopPane = [](void (PaintingTopPane::*press)()) {
      return Handler<>([press] {
        // Without a screen or a top pane the press does nothing.
        if (auto* s = PaintingSystemPanel::Instance(); s && s->topPane) (s->topPane.Get()->*press)();
      });
    };
    // Captures by value, so the build function keeps no reference to the locals of this one.
    const Node tool = Widget<PaintingDecalPane>("PaintingDecalPane", [=](PaintingDecalPane& pane) {
      return Box({DecalTool(viaTopPane(&PaintingTopPane::SaveButton), viaTopPane(&PaintingTopPane::DeleteButton))
                      .At(Anchor::Center)
                      .Bind(pane.toolPanel)});
    });
    // The left and top panes go into the page's body, under the title. The rest is added to the
    // page itself, so the bottom pane can fill the whole screen, and the two pop-ups come last,
    // after the panes they have to cover.
    return Page("涂装", {screen, &PaintingSystemPanel::BackButton},
                {LeftPane().At(Anchor::TopLeft, {0, -10}).Bind(screen.leftPane), top.Bind(screen.topPane)})
        .Add({tool.Bind(screen.decalPane), DownPane().Fill().Bind(screen.downPane), QuestionPopUp().Bind(screen.popUp),
              CartPopUp().Bind(screen.cartPopUp)})
        .Hidden();
  });
}

}  // namespace carbox::content
