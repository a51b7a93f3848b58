/*
 * Reads the painting cards and their boxes from painting/cards.json and builds the widgets that
 * sell the boxes, reveal the cards and count them. Deck parses the file once, and the manager, the
 * box cells and the card prices all share its objects. RegisterPaintingCards only sets up
 * providers that look into Deck later. The boxes need their currencies when Deck is first called,
 * so those must be registered before the pop-up is added.
 */
#include "content/painting/painting_cards.h"

#include "content/services/service_widgets.h"
#include "engine/core/json.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "foundation/canvas/public_canvas.h"
#include "painting/cards/painting_card_count_show_pane.h"
#include "painting/cards/painting_card_manager.h"
#include "painting/cards/painting_card_pop_up.h"
#include "services/video/game_video_button.h"

namespace carbox::content {
namespace {

using namespace ui;

constexpr const char* kCardBack = "art/cards/card_back.svg";
constexpr Vec2 kCardSize{150, 206};

// boxColors runs parallel to boxes: one index serves both, so each box must push exactly one
// colour.
struct CardDeck {
  std::vector<std::shared_ptr<PaintingCardData>> cards;
  std::vector<std::shared_ptr<PaintingCardBoxData>> boxes;
  std::vector<Color> boxColors;
};

// The first call builds the deck and later calls return the same one, so references and indices
// into it stay good.
const CardDeck& Deck() {
  static const CardDeck deck = [] {
    CardDeck read;
    const Json file = Json::LoadAsset("painting/cards.json");
    // Boxes come before cards, because each card looks up its boxes by id.
    for (const Json& entry : file["boxes"].Items()) {
      // The reference is to the shared object and not to the vector's slot, so it survives the
      // vector growing.
      auto& box = *read.boxes.emplace_back(std::make_shared<PaintingCardBoxData>());
      box.id = entry["id"].As<std::string>();
      box.showName = entry["name"].As<std::string>();
      box.boxSprite = entry["picture"].As<std::string>();
      // An entry without these keys gets 6 cards, a pay value of 1 and no free cooldown.
      box.cardCount = entry["cardCount"].Or(6);
      box.payValue = entry["payValue"].Or(1);
      box.freeCD = entry["freeSeconds"].Or(0);
      // The price has to be a currency from elsewhere. One of these cards would not do: its
      // provider calls Deck, which must not be entered again while it is still being built.
      box.priceData = Resources::Load<PriceDataBase>("Price/" + entry["price"].As<std::string>());
      if (!box.priceData) entry["price"].Fail("names no currency");
      read.boxColors.push_back(entry["background"].Or(theme::kCard));
    }
    for (const Json& entry : file["cards"].Items()) {
      auto& card = *read.cards.emplace_back(std::make_shared<PaintingCardData>());
      card.id = entry["id"].As<std::string>();
      card.showName = entry["name"].As<std::string>();
      card.sprite = entry["picture"].As<std::string>();
      card.defaultCount = entry["defaultCount"].Or(0);
      // Maps a box id to this card's weight in that box. Weights are kept as written, without
      // being scaled to a sum of 1: a card with 2 for one box and 1 for another gets two entries,
      // 2 and 1.
      for (const auto& [boxId, weight] : entry["boxes"].Members()) {
        const auto box = std::ranges::find(read.boxes, boxId, &PaintingCardBoxData::id);
        // The next line dereferences box, so it relies on Fail not returning.
        if (box == read.boxes.end()) weight.Fail("is the weight of a box that is not listed");
        card.boxProbabilitieList.push_back({*box, weight.As<float>()});
      }
    }
    return read;
  }();
  return deck;
}

// Takes an index rather than a box, since the cell needs both the box and its colour.
Node BoxCell(size_t index) {
  const auto& box = Deck().boxes[index];
  return Widget<PaintingCardBoxUnit>(box->id, [index](PaintingCardBoxUnit& cell) {
    cell.boxData = Deck().boxes[index];
    const Color tint = Deck().boxColors[index];
    const Node video = RewardedVideoButton("免费开启", "FreeBoxButton").Stretch().Bind(cell.videoButton);
    // Both the label and the icon inside the button are bound, so the cell can show the price and
    // its currency.
    const Node buy = PrimaryButton("BuyBoxButton", "0", {cell, &PaintingCardBoxUnit::BuyButton}, "money")
                         .Stretch()
                         .Bind(cell.payText)
                         .Part("Icon", Node().Bind(cell.payMark));
    return Tile({Column({Picture().Size(220).Bind(cell.boxMark)})
                     .Size(300, 250)
                     .Background(tint, theme::kRadius)
                     .Shaded({Color::Gray(1.1f), Color::Gray(0.55f)})
                     .Bind(cell.bgImage),
                 Heading().Bind(cell.nameText), Caption().Bind(cell.countText),
                 Column({video, Caption("观看视频即可打开")}).Gap(6).Stretch().Bind(cell.freePane),
                 Column({buy, Row({Icon("clock", 28).Tint(theme::kMuted), Caption().Bind(cell.freeCDText)}).Gap(8)})
                     .Gap(6)
                     .Stretch()
                     .Bind(cell.buyPane)})
        .Pad(20)
        .Gap(14)
        .Width(340);
  });
}

// The back is as large as the picture and comes last, so it covers the picture but not the name
// below. Reveal's grid repeats the cell size, 170 by 266; change both together.
Node CardFace() {
  return Widget<PaintingCardUnit>("PaintingCardUnit", [](PaintingCardUnit& card) {
    return Column({Picture().Size(kCardSize.x, kCardSize.y).Bind(card.cardMark),
                   Label().Bold().FontSize(28).OneLine().Bind(card.nameText),
                   Picture(kCardBack).Size(kCardSize.x, kCardSize.y).At(Anchor::Top).Bind(card.backImage)})
        .Gap(10)
        .Size(kCardSize.x + 20, kCardSize.y + 60);
  });
}

Node Reveal(PaintingCardPopUp& popUp) {
  return Widget<PaintingGetCardPane>(
             "PaintingGetCardPane",
             [](PaintingGetCardPane& pane) {
               pane.unitClone = CardFace().AsPrefab();
               // The cards come on a sheet of their own, over a deep scrim: the screen that they were bought on
               // would show between them.
               const Node cards = Grid({kCardSize.x + 20, kCardSize.y + 60}, 5)
                                      .Gap(24)
                                      .Pad(28)
                                      .Background(Color::Hex(0x1E2637, 0.985f), theme::kPanelRadius)
                                      .Border(theme::kLine)
                                      .Bind(pane.grid);
               // Both buttons sit at the centre of a box of fixed size, so showing one in place of
               // the other does not move the cards.
               const Node buttons =
                   Box({SecondaryButton("FastButton", "全部翻开", {pane, &PaintingGetCardPane::FastButton}, "skip")
                            .Width(360)
                            .At(Anchor::Center)
                            .Bind(pane.fastButton),
                        PrimaryButton("OKButton", "收下", {pane, &PaintingGetCardPane::OKButton}, "check")
                            .Width(360)
                            .At(Anchor::Center)
                            .Bind(pane.okButton)})
                       .Size(360, theme::kControlHeight);
               // The box picture comes after the column and so lies over the middle of the cards.
               return Box({Column({Heading("获得卡片"), cards, buttons}).Gap(28).At(Anchor::Center),
                           Picture().Size(220).At(Anchor::Center).Bind(pane.box)})
                   .Background(Color::Hex(0x04060B, 0.88f))
                   .Hidden();
             })
      .Bind(popUp.getCardPane);
}

Node CardPopUp() {
  return Widget<PaintingCardPopUp>("PaintingCardPopUp", [](PaintingCardPopUp& popUp) {
    Nodes cells;
    for (size_t i = 0; i < Deck().boxes.size(); ++i) cells.push_back(BoxCell(i));
    // The cells are captured by copy, as the vector is local to the outer callback. The close
    // handler looks the pop-up up at the time of the click and does nothing if there is none.
    const Node boxes = Widget<PaintingCardBoxPane>("PaintingCardBoxPane", [cells](PaintingCardBoxPane& pane) {
      return Dialog("喷漆卡包", {[] {
                      if (auto* p = PaintingCardPopUp::Instance()) p->Close();
                    }},
                    {Caption("开启卡包获得喷漆卡片，用来解锁彩绘、贴花与部件"), Row(cells).Gap(24)})
          .Part("Pane", Node().Width(1200))
          .Opacity(1)
          .Bind(pane.canvasGroup);
    });
    // Reveal comes second so that it covers the boxes. The whole pop-up starts hidden.
    return Box({boxes.Bind(popUp.boxPane), Reveal(popUp)}).Hidden();
  });
}

// The whole pill takes the click; the plus is only a picture and has no handler.
Node CounterCell() {
  return Widget<PaintingCardCountShowUnit>("PaintingCardCount", [](PaintingCardCountShowUnit& counter) {
    const Node plus =
        Node("Plus").Size(40).Background(theme::kAccent, Shape::kRound).Add({Icon("plus", 26).Tint(theme::kOnAccent)});
    return Row({Picture().Size(38, 52).Bind(counter.cardMark),
                Label("0").Bold().OneLine().MinWidth(40).Bind(counter.cardCountText), plus})
        .Pad({14, 0, 12, 0})
        .Gap(10)
        .Height(72)
        .Background(theme::kPanel, Shape::kRound)
        .Border(theme::kLine)
        .OnClick({counter, &PaintingCardCountShowUnit::AddButton});
  });
}

}  // namespace

void RegisterPaintingCards() {
  // Loaded on first use, when the wallet's currencies are there to price the boxes.
  for (const Json& entry : Json::LoadAsset("painting/cards.json")["cards"].Items()) {
    // Only ids are read here, straight from the file: calling Deck would price the boxes at once.
    const auto id = entry["id"].As<std::string>();
    // Makes each card usable as a price itself. The provider runs later, so it keeps its own copy
    // of the id, and it returns the deck's own object, not a new one.
    Resources::Provide<PriceDataBase>("Price/" + id, [id]() -> std::shared_ptr<PriceDataBase> {
      for (const auto& card : Deck().cards)
        if (card->id == id) return card;
      return nullptr;
    });
  }
}

// The manager is filled before the pop-up is built, and its lists hold the same objects as the
// cells, so a change to a card or box is seen by both.
void AddPaintingCardPopUp(GameObject& root, PublicCanvas& canvas) {
  auto& manager = root.Add<PaintingCardManager>();
  manager.cardList = Deck().cards;
  manager.boxList = Deck().boxes;
  CardPopUp().Bind(canvas.paintingCardPopUp).Build(root);
}

// The pane gets an empty row and a prefab of one counter to fill it with.
Node CardCounters() {
  return Widget<PaintingCardCountShowPane>("PaintingCardCountShowPane", [](PaintingCardCountShowPane& pane) {
    pane.unitClone = CounterCell().AsPrefab();
    return Row().Gap(12).Bind(pane.layout);
  });
}

}  // namespace carbox::content
