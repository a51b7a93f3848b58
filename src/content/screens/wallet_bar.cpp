/*
 * Describes the balances at the top right of the screen: cards, keys, money and energy. Pill gives
 * them a common shape and turns into a button only when it receives a handler; BalancePill and
 * EnergyPill wrap it in the component that keeps the figures current. WalletBar lines them up over
 * a shade and puts them on a nested canvas with its own sort order, so they stay above the pages.
 */
#include "content/painting/painting_cards.h"
#include "content/screens/screens.h"
#include "painting/cards/painting_card_count_show_pane.h"
#include "engine/ui/ui.h"
#include "foundation/panels/top_panel.h"
#include "modes/rewards/wallet_labels.h"

namespace carbox::content {
namespace {

using namespace ui;

// Half of this is also the corner radius of the shade behind the pills.
constexpr float kPillHeight = 72;
constexpr int kWalletOrder = 10;  ///< over every page, whenever that was added
constexpr Color kBarShade = Color::Hex(0x04060B, 0.45f);
constexpr float kBarShadeSoftness = 40;

// An empty onAdd makes a plain display: the plus is hidden, the right padding grows from 14 to 28
// to make up for it, and no click is attached. With a handler the whole pill is the button, not
// just the plus.
Node Pill(const Sprite& icon, const Node& content, Handler<> onAdd) {
  const Node plus =
      Node("Plus").Size(44).Background(theme::kAccent, Shape::kRound).Add({Icon("plus", 28).Tint(theme::kOnAccent)});
  const Node pill = Row({Icon(icon, 50), content, plus.Hidden(!onAdd)})
                        .Pad({16, 0, onAdd ? 14.f : 28.f, 0})
                        .Gap(14)
                        .Height(kPillHeight)
                        .Background(theme::kPanel, Shape::kRound)
                        .Border(theme::kLine);
  // The move comes last because the plus and the padding above still test onAdd.
  return onAdd ? pill.OnClick(std::move(onAdd)) : pill;
}

Node EnergyBar() {
  return Widget<LayoutValueBar>("EnergyBar", [](LayoutValueBar& bar) {
    // The cell is a prefab to be cloned for each unit. Its width of 1 with Grow lets any number of
    // cells divide the row evenly, so the bar keeps its length when the maximum changes.
    bar.unitClone = Node("Cell").Size(1, 10).Grow().Background(kWhite, 3).AsPrefab();
    bar.colors = {kWhite.WithAlpha(0.16f), theme::kInfo};
    return Row().Gap(4).Bind(bar.layout);
  });
}

Node EnergyPill() {
  return Widget<PlayerEnergyPane>("AddEnergyButton", [](PlayerEnergyPane& pane) {
    const Node figures = Row({Label().FontSize(30).Bold().OneLine().Grow().Bind(pane.energyCountText),
                              Caption().FontSize(22).OneLine().Bind(pane.remainTimeText)});
    // The content must fit the pill's height of 72: figures of 38, a gap of 2 and cells of 10 make
    // 50.
    return Pill("energy", Column({figures.Gap(0).Height(38), EnergyBar().Bind(pane.layoutValueBar)}).Gap(2).Width(212),
                {pane, &PlayerEnergyPane::AddButton});
  });
}

}  // namespace

// The integer value of the type indexes both tables, so the enum must run money, coin, key from 0,
// and a new type needs an entry in each. Key, for example, is 2 and gives "AddKeyButton" with the
// "key" icon. There is no range check.
Node BalancePill(GameDataType type, bool topUp) {
  constexpr const char* kNames[] = {"MoneyPane", "AddCoinButton", "AddKeyButton"};
  constexpr const char* kIcons[] = {"money", "coin", "key"};
  const Sprite icon = kIcons[static_cast<int>(type)];
  return Widget<GameDataText>(kNames[static_cast<int>(type)], [=](GameDataText& balance) {
    balance.dataType = type;
    // The zero only holds the place until the component writes the balance. An empty Handler is
    // what tells Pill to leave out the plus.
    return Pill(icon, Label("0").Bold().OneLine().MinWidth(48).Bind(balance.text),
                topUp ? Handler<>(balance, &GameDataText::AddButton) : Handler<>());
  });
}

Node WalletBar() {
  return Widget<TopPanel>("TopPanel", [](TopPanel& bar) {
    // A shade from the screen's edge to beyond the balances, which keeps them legible over a bright scene; the bar
    // widens it as they change.
    const Node back = Node("Back")
                          .Background(kBarShade, kPillHeight / 2)
                          .Shadow(kBarShade, kBarShadeSoftness)
                          .Height(kPillHeight + 24)
                          .At(Anchor::Right)
                          .PassThrough()
                          .Bind(bar.topBackRect);
    const Node balances =
        Row({CardCounters().Bind(bar.paintingCardShow), BalancePill(GameDataType::Key).Bind(bar.keyPane),
             BalancePill(GameDataType::Money, /*topUp=*/false).Bind(bar.moneyPane), EnergyPill().Bind(bar.energyPane)})
            .Gap(16)
            .Height(theme::kHeaderHeight)
            .At(Anchor::Right, {-theme::kMargin, 0})
            .Bind(bar.layoutRect);
    // The box is only as wide as the margin. The balances are set in by that same margin and grow
    // leftwards out of it, so the box need not know their width.
    return Box({back, balances})
        .Size(theme::kMargin, theme::kHeaderHeight)
        .At(Anchor::TopRight)
        .With<Canvas>([](Canvas& canvas) {
          // Without the override the order below would not count, and the bar would be stacked
          // with its parent canvas.
          canvas.overrideSorting = true;
          canvas.sortOrder = kWalletOrder;
        });
  });
}

}  // namespace carbox::content
