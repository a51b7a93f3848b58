/*
 * Decides each frame which balances the bar shows, by looking at which pages are active rather
 * than being told. CardsOfOpenPage names the cards for the open page, and Update shows either
 * those or the energy. An open card box comes first and shows all cards.
 */
#include "foundation/panels/top_panel.h"

#include "engine/ui/rect_transform.h"
#include "foundation/canvas/menu_canvas.h"
#include "foundation/canvas/public_canvas.h"
#include "painting/cards/painting_card_count_show_pane.h"
#include "painting/cards/painting_card_pop_up.h"
#include "painting/screen/painting_system_panel.h"
#include "vehicle/shop/car_shop_panel.h"

namespace carbox {
namespace {

bool IsOpen(const Component* page) { return page && page->Object().ActiveSelf(); }

}  // namespace

void TopPanel::Start() {
  // Moving each pane in turn behind its siblings leaves them in the order key, money, energy.
  for (const Ref<GameObject>& pane : {keyPane, moneyPane, energyPane})
    pane->SetSiblingIndex(pane->Parent()->ChildCount());
  if (paintingCardShow) paintingCardShow->SetShow({});
}

void TopPanel::Update() {
  // A row 600 wide gets a backing of 600 + 150 = 750.
  if (topBackRect && layoutRect) topBackRect->SetLength(0, layoutRect->Width() + kBackOverhang);
  const bool cardBoxOpen = IsOpen(PublicCanvas::Find(&PublicCanvas::paintingCardPopUp));
  const auto cards = CardsOfOpenPage();
  // This tests for a list, not for its contents: a page that returns an empty one still hides the
  // energy.
  ShowWallet(true, !cardBoxOpen && !cards);
  if (!paintingCardShow) return;
  if (cardBoxOpen)
    paintingCardShow->ShowAll();
  else
    paintingCardShow->SetShow(cards.value_or(std::vector<std::string>()));
}

std::optional<std::vector<std::string>> TopPanel::CardsOfOpenPage() {
  const MenuCanvas* menu = MenuCanvas::Instance();
  if (!menu) return {};
  if (IsOpen(menu->paintingSystemPanel.Get())) return menu->paintingSystemPanel->PriceIdsOnShow();
  if (IsOpen(menu->carShopPanel.Get())) return std::vector<std::string>{"Car"};
  return {};
}

void TopPanel::HideAll() {
  ShowWallet(false, false);
  if (paintingCardShow) paintingCardShow->SetShow({});
}

void TopPanel::ShowWallet(bool balances, bool energy) {
  keyPane->SetActive(balances);
  moneyPane->SetActive(balances);
  energyPane->SetActive(energy);
}

}  // namespace carbox
