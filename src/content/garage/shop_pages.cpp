/*
 * Builds the menu's three car pages: the type picker, the driver page and the shop. Each page is a
 * widget whose builder receives the panel component, binds the visible parts to the panel's fields
 * and routes clicks to its methods, so the layout lives here and the behaviour in the panels. One
 * table of car types feeds both the picker's cards and the shop's tabs. AddCarShopPages builds the
 * driver page first, because the picker needs a reference to its panel.
 */
#include "content/garage/catalogue.h"
#include "content/garage/garage.h"
#include "engine/ui/ui.h"
#include "foundation/canvas/menu_canvas.h"
#include "foundation/wallet/price_data.h"
#include "services/video/game_video_button.h"
#include "vehicle/drivers/driver_select_panel.h"
#include "vehicle/shop/car_selec_panel.h"
#include "vehicle/shop/car_shop_panel.h"

namespace carbox::content {
namespace {

using namespace ui;

struct TypeInfo {
  CarType type;
  const char *name, *motto;
  Color tint;
};

// The order here is the order of the cards in the picker and of the tabs in the shop. A type left
// out gets neither a card nor a tab.
constexpr TypeInfo kTypes[] = {
    {CarType::YunDong, "运动", "轻快灵活", Color::Hex(0x3F9BE8)},
    {CarType::SUV, "SUV", "哪里都能去", Color::Hex(0x5FAE6B)},
    {CarType::HaoHua, "豪华", "从容而有力", Color::Hex(0xA585E0)},
    {CarType::JingDian, "经典", "旧时光的味道", Color::Hex(0xE0A04A)},
    {CarType::ChaoPao, "超跑", "只为速度而生", Color::Hex(0xF0604F)},
};

constexpr int kDearestCarForAVideo = 16000;

// Joins a prefix to the type's name, so that a card and a tab for the same type still get
// different object names. The type's value is used as an index into the names, so the enumerators
// must count up from zero without gaps.
std::string NameFor(std::string_view control, CarType type) {
  return std::string(control) + std::string(EnumNames(type)[static_cast<size_t>(type)]);
}

// ---- The picker

Node TypeCard(CarSelecPanel& picker, const TypeInfo& info) {
  // A list of its own, so that the erase below leaves the catalogue whole. What remains also gives
  // the number on the badge.
  Assets<CarData> cars = CatalogueCars();
  std::erase_if(cars, [&](const auto& car) { return car->type != info.type; });
  // Shows the last car of the type in catalogue order. A type without cars falls back to a general
  // sprite, because back() must not be called on an empty list.
  const Node stage = Picture(cars.empty() ? Sprite("car") : cars.back()->carSprite).Fill({8, 0});
  // The click handler keeps a reference to the picker and a copy of the type, so the card must not
  // outlive its picker.
  return Card(NameFor("Type", info.type), [&picker, type = info.type] { picker.onClickCarImg(type); },
              {
                  Column({stage})
                      .Size(312, 330)
                      .Background(info.tint, theme::kRadius)
                      .Shaded({Color::Gray(0.9f), Color::Gray(0.2f, 0.25f)}),
                  Title(info.name),
                  Label(info.motto).Tint(theme::kMuted),
                  Badge(std::to_string(cars.size()) + " 款", info.tint),
                  NoticeDot().Bind(picker.newPoints),
              })
      .Pad({14, 14, 14, 36})
      .Gap(18);
}

// Takes the driver panel as a reference that may be empty; the page is still built then, and its
// drivers button does nothing.
Node Picker(Ref<DriverSelectPanel> drivers) {
  return Widget<CarSelecPanel>("CarSelecPanel", [drivers](CarSelecPanel& picker) {
    Nodes cards;
    for (const TypeInfo& info : kTypes) cards.push_back(TypeCard(picker, info));
    const auto openDrivers = [&picker, drivers] {
      if (!drivers) return;
      // The picker closes before the driver page opens, so that the two pages do not lie over each
      // other.
      picker.Hide();
      drivers->Open();
    };
    return Page("选择车型", {picker, &CarSelecPanel::onClose},
                {Row(cards).Gap(26).At(Anchor::Center, {0, 30}),
                 SecondaryButton("DriversButton", "驾驶员", openDrivers, "person").At(Anchor::BottomRight)})
        .Behind(Backdrop());
  });
}

// ---- The drivers

Node DriverPage() {
  // Every button calls a method of the panel directly. The panel gets references to the name, the
  // state line and the four action buttons, through which it can change what the page shows.
  return Widget<DriverSelectPanel>("DriverSelectPanel", [](DriverSelectPanel& page) {
    page.priceData = Resources::Load<PriceDataBase>("Price/Money");
    const Node chooser =
        Row({IconButton("PreviousButton", "arrow_left", {page, &DriverSelectPanel::PreviousButton}),
             Column({Title().Bind(page.driverName), Label().Tint(theme::kMuted).Bind(page.driverState)}).Grow().Gap(6),
             IconButton("NextButton", "arrow_right", {page, &DriverSelectPanel::NextButton})})
            .Gap(18);
    const Node sheet = Panel({
        chooser,
        Divider(),
        Label("选一位驾驶员握住方向盘，再请一位朋友坐在副驾驶。").Tint(theme::kMuted),
        Spacer(),
        PrimaryButton("BuyButton", "0", {page, &DriverSelectPanel::BuyButton}, "money")
            .Bind(page.buyBtn)
            .Bind(page.priceLab),
        PrimaryButton("DriveButton", "设为驾驶员", {page, &DriverSelectPanel::DriveButton}, "steering")
            .Bind(page.driveBtn),
        SecondaryButton("RideButton", "坐副驾驶", {page, &DriverSelectPanel::RideButton}, "people").Bind(page.rideBtn),
        SecondaryButton("LeaveButton", "副驾驶留空", {page, &DriverSelectPanel::LeaveButton}, "close")
            .Bind(page.leaveBtn),
    });
    return Page("驾驶员", {page, &DriverSelectPanel::BackButton}, {sheet.Width(560).At(Anchor::Left)});
  });
}

// ---- The shop

Node CarCell() {
  // The parts that differ from car to car are bound to fields of the item, so that it can fill its
  // cell without looking up children by name.
  return Widget<CarShopItem>("CarShopItem", [](CarShopItem& item) {
    return Card("CarShopItem", {item, &CarShopItem::onClick},
                {
                    Picture().Size(246, 136).Bind(item.icon),
                    Caption().Tint(theme::kText).Bind(item.carName),
                    Icon("lock", 36).Tint(theme::kMuted).At(Anchor::TopLeft, {12, -12}).Bind(item.suo),
                    Badge("可购买", theme::kGood).At(Anchor::TopRight, {-10, -10}).Bind(item.newImg),
                    SelectionFrame().Bind(item.selectImg),
                })
        .Pad({12, 14})
        .Gap(4);
  });
}

// Each pass binds one highlight to selectList and one dot to newPoints, so both follow the order
// of kTypes, which need not be the numeric order of CarType. Code that indexes these lists has to
// use the table's order.
Node TypeTabs(CarShopPanel& shop) {
  Nodes tabs;
  for (const TypeInfo& info : kTypes) {
    const Node mark = Node().Fill().Background(theme::kAccent.WithAlpha(0.2f), theme::kRadius).Border(theme::kAccent);
    // With no width of its own and room to grow, each tab takes an equal share of the row, however
    // long its label is.
    tabs.push_back(Row({Label(info.name).Bold(), NoticeDot().Bind(shop.newPoints)})
                       .Behind(mark.Bind(shop.selectList))
                       .Name(NameFor("Tab", info.type))
                       .Background(theme::kWell, theme::kRadius)
                       .Height(76)
                       .Width(0)
                       .Grow()
                       .OnClick([&shop, type = info.type] { shop.onClickTab(type); }));
  }
  return Row(tabs).Gap(8);
}

// One line of the car's data. The name takes up the spare width and the unit has a fixed one, so
// the numbers of stacked lines end at the same place. The text is bound through the reference,
// which must therefore be a field of the panel and not a local variable.
Node Figure(std::string name, std::string unit, Ref<Text>& value) {
  return Row({Label(std::move(name)).Tint(theme::kMuted).Grow(), Heading().Italic().Bind(value),
              Caption(std::move(unit)).Width(84).Align(Anchor::Left)})
      .Gap(12)
      .Height(54);
}

Node Actions(CarShopPanel& shop) {
  // The video component can only be added once the button's object exists, so the button starts
  // without a handler and is wired in Then. A click goes to GameVideoButton, and its videoSuccess
  // event then calls the shop's VideoSuccess.
  const Node video = SecondaryButton("VideoButton", "看视频解锁", {}, "video").Then([&shop](GameObject& object) {
    auto& button = object.Add<GameVideoButton>();
    button.videoSuccess.Subscribe(shop, &CarShopPanel::VideoSuccess);
    object.Get<Button>()->onClick.Subscribe(button, &GameVideoButton::VideoButton);
  });
  return Row({
      video.Bind(shop.videoBtn),
      PrimaryButton("BuyButton", "0", {shop, &CarShopPanel::onBuy}, "money")
          .Grow()
          .Bind(shop.buyBtn)
          .Bind(shop.moneyLab),
      PrimaryButton("DriveButton", "驾驶", {shop, &CarShopPanel::onJiaShi}, "steering")
          .Grow()
          .Bind(shop.jiashiBtn)
          .Bind(shop.jiashiState),
  });
}

Node Shop() {
  return Widget<CarShopPanel>("CarShopPanel", [](CarShopPanel& shop) {
    shop.priceData = Resources::Load<PriceDataBase>("Price/Money");
    shop.videoPriceLimit = kDearestCarForAVideo;
    // A template for the cells, kept as a prefab; the row bound to shop.grid below starts without
    // any cells.
    shop.unitClone = CarCell().AsPrefab();
    const Node sheet = Panel({
        TypeTabs(shop),
        ScrollRow().Height(216).Part("Content", Node().Gap(16).Bind(shop.grid)),
        Row({Title().Grow().Bind(shop.carTitle)}),
        Divider(),
        Column({Figure("马力", "PS", shop.mali), Figure("扭矩", "Nm", shop.niuju), Figure("极速", "km/h", shop.zhuansu),
                Figure("零百加速", "", shop.zhiliang)})
            .Gap(4),
        Spacer(),
        Actions(shop),
    });
    return Page("购车", {shop, &CarShopPanel::onClose},
                {
                    sheet.Size(648, 880).At(Anchor::Left),
                    SecondaryButton("BuyAllButton", "全部购买", {shop, &CarShopPanel::BuyAllButton}, "cart")
                        .At(Anchor::BottomRight)
                        .Bind(shop.buyAllBtn),
                });
  });
}

}  // namespace

// Builds all pages hidden. The menu gets references to the picker and the shop, while the driver
// page is reached only through the picker's button.
void AddCarShopPages(MenuCanvas& menu) {
  GameObject& drivers = DriverPage().Hidden().Build(menu.Object());
  // The driver page is already hidden at this point, so the search has to include inactive objects
  // to find its panel.
  Picker(drivers.GetInChildren<DriverSelectPanel>(Inactive::Include))
      .Hidden()
      .Bind(menu.carSelectPanel)
      .Build(menu.Object());
  Shop().Hidden().Bind(menu.carShopPanel).Build(menu.Object());
}

}  // namespace carbox::content
