/*
 * Builds the refit screens: a hub of cards and five views for parts, gearbox, suspension, balance
 * and body colour. The views share one frame from View, which starts hidden, and bind their
 * controls to the fields of their panel components. RefitHub places them beside its own main group
 * and binds them to the hub, whose card handlers are the way in. Sliders and check boxes are often
 * only bound, not given a handler, so their panels must read them or listen to them on their own.
 */
#include "content/painting/refit_screens.h"

#include <utility>

#include "engine/ui/ui.h"
#include "modes/menus/main_panel.h"
#include "painting/refit/car_engine_panel.h"
#include "painting/refit/car_refit_panel.h"
#include "painting/refit/car_tuning_panels.h"
#include "painting/refit/truck_factory_color_pane.h"

namespace carbox::content {
namespace {

using namespace ui;

/// The views' sheets stand on the left, where the showroom's camera leaves room beside the car.
constexpr float kSheetWidth = 640;

/// The title row of a view, like a page's.
Node Header(std::string title, Handler<> onBack) {
  // Stands at the top edge and is inset by the margin on the left only. The hub uses it directly,
  // the views through View.
  return Row({IconButton("BackButton", "back", std::move(onBack)), Title(std::move(title)).TextShadow()})
      .Gap(28)
      .Height(theme::kHeaderHeight)
      .At(Anchor::TopLeft, {theme::kMargin, 0});
}

Node View(std::string title, Handler<> onBack, Nodes body) {
  // The body is inset by the margin on the left, right and bottom but by the header's height on
  // top, so anchors such as TopRight inside a view already clear the title row.
  return Box({Header(std::move(title), std::move(onBack)),
              Box(std::move(body)).Fill({theme::kMargin, theme::kHeaderHeight, theme::kMargin, theme::kMargin})})
      .Hidden();
}

// Serves both the hub's cards and the two choices of the engine view. The handler may be a
// component's method or a lambda, as the callers show.
Node HubCard(std::string name, const Sprite& icon, std::string title, std::string detail, Handler<> onClick) {
  return Card(std::move(name), std::move(onClick),
              {Row({Icon(icon, 88).Tint(theme::kAccent)}).Size(150).Background(theme::kWell, Shape::kRound),
               Heading(std::move(title)), Caption(std::move(detail))})
      .Pad({20, 36})
      .Gap(18)
      .Width(300);
}

// ---- Parts

Node PartCell() {
  return Widget<CarEningItem>("CarEningItem", [](CarEningItem& cell) {
    // Icon and amount are bound together as lockGroup, so hiding that one row removes the whole
    // price.
    const Node price = Row({Icon("money", 30), Label().Bold().Bind(cell.moneyTxt)}).Gap(8).Bind(cell.lockGroup);
    // As built, the cell looks like a part that is not owned: the price is visible, while the
    // owned and in-use badges and the selection are hidden. The in-use badge is anchored to the
    // corner, so showing it does not push the column down.
    return Card("CarEningItem", {cell, &CarEningItem::onClickItem},
                {Row({Icon("engine", 70).Tint(theme::kAccent).Bind(cell.icon)})
                     .Size(100)
                     .Background(theme::kWell, Shape::kRound),
                 Label().Bold().OneLine().Bind(cell.title), price,
                 Badge("已拥有", theme::kGood).Hidden().Bind(cell.yiyongyoul),
                 Badge("使用中", theme::kAccent).At(Anchor::TopRight, {-10, -10}).Hidden().Bind(cell.equipState),
                 SelectionFrame().Hidden().Bind(cell.select)})
        .Pad({16, 20})
        .Gap(10)
        .Size(240, 260);
  });
}

Node Figure(std::string name, Ref<Text>& current, Ref<Text>& preview) {
  // One line reads label, present value, arrow, previewed value. Its width is 3 x 150 + 30 + 3 x
  // 16 = 528, which fits the 620 wide panel less its padding of 2 x 28, or 564. Widening a column
  // by more than a few units would break that.
  return Row({Label(std::move(name)).Tint(theme::kMuted).Width(150), Heading().Width(150).Bind(current),
              Icon("next", 30).Tint(theme::kMuted), Heading().Width(150).Bind(preview)})
      .Gap(16)
      .Height(58);
}

Node EngineView() {
  return Widget<CarEnginePanel>("CarEnginePanel", [](CarEnginePanel& view) {
    view.unitClone = PartCell().AsPrefab();
    // The view has two stages: this chooser, bound as mainPanel, and the list below, bound as
    // enginGo and hidden at first. The cards pass 0 for engines and 1 for the other parts, so the
    // numbers must agree with onSelectBtn.
    const Node chooser =
        Row({HubCard("EngineTab", "engine", "引擎", "更换引擎，提升马力与扭矩", [&view] { view.onSelectBtn(0); }),
             HubCard("OtherTab", "turbo", "性能部件", "涡轮、轮胎、刹车与变速箱", [&view] { view.onSelectBtn(1); })})
            .Gap(30)
            .At(Anchor::Center)
            .Bind(view.mainPanel);
    // Two sets of figures share the panel, three rows for power and four for the other parts.
    // Neither is hidden here, so the component has to pick the one that suits the chosen list.
    const Node figures = Panel({Column({Figure("马力", view.cutHp, view.hp), Figure("扭矩", view.curTor, view.toroue),
                                        Figure("极速", view.curMaxrpm, view.maxrpm)})
                                    .Bind(view.maliInfo),
                                Column({Figure("抓地力", view.curreontGrip, view.reontGrip),
                                        Figure("风阻", view.curCD, view.cd), Figure("刹车", view.curbrake, view.brake),
                                        Figure("换挡时间", view.curShiftTime, view.shiftTime)})
                                    .Bind(view.otherInfo)})
                             .Pad(28)
                             .Width(620);
    // The last button is bound twice, to setBtn and to shiyongState, so whatever the panel does
    // through either field happens to the same node.
    const Node actions =
        Row({SecondaryButton("onChongZhi", "重置", {view, &CarEnginePanel::onChongZhi}, "refresh")
                 .Bind(view.chongzhiBtn),
             PrimaryButton("onBuy", "购买", {view, &CarEnginePanel::onBuy}, "money").Width(260).Bind(view.buyBtn),
             PrimaryButton("onShiYong", "使用", {view, &CarEnginePanel::onShiYong}, "check")
                 .Width(260)
                 .Bind(view.setBtn)
                 .Bind(view.shiyongState)})
            .Gap(16);
    // The strip of parts is docked with 100 left free beneath it, which is where the button back
    // to the chooser stands.
    const Node list =
        Box({ScrollRow()
                 .Height(270)
                 .Dock(Anchor::Bottom, {0, 0, 0, 100})
                 .Part("Content", Node().Gap(16).Bind(view.listParent)),
             Column({figures, actions}).Gap(20).At(Anchor::TopRight, {0, 0}),
             SecondaryButton("onHide", "返回选择", {view, &CarEnginePanel::onHide}, "back").At(Anchor::BottomLeft)})
            .Hidden()
            .Bind(view.enginGo);
    return View("部件", {view, &CarEnginePanel::onClose}, {chooser, list});
  });
}

// ---- Gearbox, suspension and balance

/// The view gives the slider its range.
Node SliderRow(std::string name, std::string label, Ref<Slider>& slider, Ref<Text>& value) {
  // The text "0.00" only holds the place. No handler is attached to the slider, so the panel has
  // to keep the bound text in step with it.
  return Row({Label(std::move(label)).Width(110), SliderBar(std::move(name), 0, 1).Grow().Bind(slider),
              Label("0.00").Bold().Width(80).Bind(value)})
      .Gap(16)
      .Height(58);
}

Node GearboxView() {
  return Widget<CarGearboxPanel>("CarGearboxPanel", [](CarGearboxPanel& view) {
    // Index 0 is the final drive and 1 to 7 are the gears, so sld and finals both need eight
    // entries. Gear 3, for example, becomes the slider "Gear3" bound to sld[3] with its value in
    // finals[3].
    Nodes ratios{SliderRow("FinalRatio", "主减速比", view.sld[0], view.finals[0])};
    for (int gear = 1; gear <= 7; ++gear)
      ratios.push_back(
          SliderRow(fmt::format("Gear{}", gear), fmt::format("{} 档", gear), view.sld[gear], view.finals[gear]));
    // The drive boxes are plain check boxes; no rule is set here that turning one on turns the
    // others off.
    const Node drive = Row({CheckBox("FWD", "前驱").Bind(view.FWDwheel), CheckBox("RWD", "后驱").Bind(view.RWDwheel),
                            CheckBox("AWD", "四驱").Bind(view.AWDwheel)})
                           .Gap(20);
    const Node aids = Row({CheckBox("ABS", "ABS").Bind(view.ABSTog), CheckBox("ESP", "ESP").Bind(view.ESPTog),
                           CheckBox("TCS", "TCS").Bind(view.TCSTog)})
                          .Gap(20);
    const Node sheet =
        Panel({Row({Caption("驱动方式").Width(120), drive}).Gap(16), Row({Caption("辅助").Width(120), aids}).Gap(16),
               Divider(), Column(ratios).Gap(2),
               Row({SecondaryButton("onChongZhi", "恢复出厂", {view, &CarGearboxPanel::onChongZhi}, "refresh"),
                    Spacer(), PrimaryButton("onSeve", "保存", {view, &CarGearboxPanel::onSeve}, "save").Width(300)})})
            .Pad(28)
            .Gap(12)
            .Width(kSheetWidth)
            .At(Anchor::Left);
    return View("变速箱", {view, &CarGearboxPanel::onClose}, {sheet});
  });
}

Node SuspensionView() {
  return Widget<CarSuspensionPanel>("CarSuspensionPanel", [](CarSuspensionPanel& view) {
    // The label has no fixed width and the whole piece grows, so two of them in one row share it
    // between them. It also binds its slider to sld[index].
    const auto slider = [&](std::string name, std::string label, int index) {
      return Row({Label(std::move(label)), SliderBar(std::move(name), 0, 1).Grow().Bind(view.sld[index])})
          .Gap(12)
          .Grow();
    };
    // Front and rear side by side, so that the whole sheet fits under the title at 16:9.
    const auto group = [&](std::string title, Nodes rows, int index) {
      // Caption and sliders are bound as one group, so the panel can address a whole setting at
      // once, for instance to show or hide it.
      return Column({Caption(std::move(title)), Row(std::move(rows)).Gap(28).Height(56)})
          .Gap(2)
          .Bind(view.groups[index]);
    };
    // Front takes index and rear index + 1, so the pairs start at even numbers: travel uses 0 and
    // 1, stiffness 2 and 3, camber 4 and 5, offset 6 and 7. Steering then has 8 to itself. A new
    // pair must not reuse any of these.
    const auto pair = [&](std::string title, const std::string& name, int index, int groupIndex) {
      return group(std::move(title), {slider("Front" + name, "前", index), slider("Rear" + name, "后", index + 1)},
                   groupIndex);
    };
    const Node sheet =
        Panel(
            {Column({Caption("拖动滑块，展厅里的车会随之变化")}).Bind(view.groups[0]), pair("悬挂行程", "Travel", 0, 1),
             pair("悬挂软硬", "Stiffness", 2, 2), pair("车轮外倾", "Camber", 4, 3), pair("轮距偏移", "Offset", 6, 4),
             group("转向角度", {slider("SteerAngle", "最大", 8), Label().Bold().Width(90).Bind(view.sldTxt)}, 5),
             Row({SecondaryButton("onChongZhi", "恢复出厂", {view, &CarSuspensionPanel::onChongZhi}, "refresh"),
                  Spacer(), PrimaryButton("onSave", "保存", {view, &CarSuspensionPanel::onSave}, "save").Width(260)})})
            .Pad(28)
            .Gap(12)
            .Width(kSheetWidth)
            .At(Anchor::Left);
    return View("悬挂", {view, &CarSuspensionPanel::onClose}, {sheet});
  });
}

Node BalanceView() {
  return Widget<CarCogPanel>("CarCogPanel", [](CarCogPanel& view) {
    // The pad and its captions share these sizes. The caption column of 40 and the gap of 10 put
    // the pad 50 from the left, so the row beneath is 520 + 50 = 570 wide with 50 of padding and
    // its words line up with the pad's ends. The sheet has 640 - 2 x 28 = 584 inside.
    constexpr float padWidth = 520, padHeight = 360;
    // The pad reports a drag to onChangeValue. Its left end is the tail of the car and its right
    // end the nose, as the captions below say.
    const Node pad = SliderPad("CogBox", {view, &CarCogPanel::onChangeValue}).Size(padWidth, padHeight).Bind(view.box);
    const Node height = Column({Caption("高"), Spacer(), Caption("低")}).Height(padHeight).Width(40);
    const Node sheet =
        Panel({Caption("左右拖动调整前后配重，上下拖动调整重心高度"), Row({height, pad}).Gap(10),
               Row({Caption("车尾"), Spacer(), Caption("车头")}).Width(padWidth + 50).Pad({50, 0, 0, 0}),
               Row({SecondaryButton("onChongZhi", "恢复出厂", {view, &CarCogPanel::onChongZhi}, "refresh"), Spacer(),
                    PrimaryButton("onSave", "保存", {view, &CarCogPanel::onSave}, "save").Width(260)})})
            .Pad(28)
            .Gap(14)
            .Width(kSheetWidth)
            .At(Anchor::Left);
    return View("重心", {view, &CarCogPanel::onClose}, {sheet});
  });
}

}  // namespace

// Stands outside the unnamed namespace and asks for no hub, so it can also be placed elsewhere;
// RefitHub merely binds it to its own field.
Node BodyColourPane() {
  return Widget<TruckFactoryColorPane>("TruckFactoryColorPane", [](TruckFactoryColorPane& pane) {
    const Node sheet =
        Panel({Caption("挑选一种颜色，展厅里的车会立即预览"),
               ColorField({pane, &TruckFactoryColorPane::ColorChange}).Bind(pane.box),
               Row({SecondaryButton("BackButton", "还原", {pane, &TruckFactoryColorPane::BackButton}, "undo"),
                    PrimaryButton("BuyButton", "1 把钥匙换色", {pane, &TruckFactoryColorPane::BuyButton}, "key")
                        .Grow()})})
            .Pad(32)
            .Gap(18)
            .Width(620)
            .At(Anchor::Left);
    return View("车身颜色", {pane, &TruckFactoryColorPane::onClose}, {sheet});
  });
}

// The menu is needed only for its enginpanel field and is captured by reference, because the
// binding has to land in the real menu.
Node RefitHub(MainPanel& menu) {
  return Widget<CarRefitPanel>("CarRefitPanel", [&menu](CarRefitPanel& hub) {
    // Five cards of 300 with four gaps of 24 make a row 5 x 300 + 4 x 24 = 1596 wide; a sixth card
    // would add 324.
    const Node cards =
        Row({HubCard("onShowEngPanel", "engine", "部件", "引擎与性能部件", {hub, &CarRefitPanel::onShowEngPanel}),
             HubCard("onShowGearBoxPanel", "gearbox", "变速箱", "齿比与驱动方式",
                     {hub, &CarRefitPanel::onShowGearBoxPanel}),
             HubCard("onShowSuspPanel", "suspension", "悬挂", "行程、软硬与外倾",
                     {hub, &CarRefitPanel::onShowSuspPanel}),
             HubCard("onShowCogPanel", "balance", "重心", "前后配重与高度", {hub, &CarRefitPanel::onShowCogPanel}),
             HubCard("onShowColor", "palette", "车身颜色", "用钥匙换一种颜色", {hub, &CarRefitPanel::onShowColor})})
            .Gap(24)
            .At(Anchor::Bottom, {0, 40});
    // Title and cards form one group so that the hub can hide them together while a view is open.
    const Node main = Box({Header("改装", {hub, &CarRefitPanel::onClose}), cards}).Bind(hub.mainGroup);
    // The views are siblings of main, not its children, so hiding main leaves an open view
    // visible. The engine view is bound twice, which lets the main menu reach it as well as the
    // hub. The hub's own box starts hidden too, so a view can be seen only while the hub is shown.
    return Box({main, EngineView().Bind(hub.engPanel).Bind(menu.enginpanel), GearboxView().Bind(hub.gearBoxPanel),
                SuspensionView().Bind(hub.suspPanel), BalanceView().Bind(hub.cogPanel),
                BodyColourPane().Bind(hub.colorPane)})
        .Hidden();
  });
}

}  // namespace carbox::content
