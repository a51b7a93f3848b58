/*
 * Builds one counter cell for each card kind, then shows or hides the cells as callers ask. The
 * showing methods call Create first, so a caller may pick its cards before Start has run. Each
 * cell reads its card again in Update, so a payment or a drawn card needs no notice here.
 */
#include "painting/cards/painting_card_count_show_pane.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "painting/cards/painting_card_manager.h"
#include "painting/cards/painting_card_pop_up.h"
#include "painting/common/list_cells.h"

namespace carbox {

void PaintingCardCountShowPane::Start() { Create(); }

void PaintingCardCountShowPane::Create() {
  // A filled list means the cells exist already. Without a manager the list stays empty, so the
  // next call tries again.
  if (!unitList.empty() || !layout) return;
  const auto* cards = PaintingCardManager::Instance();
  if (!cards) return;
  for (const auto& card : cards->cardList) {
    auto& unit = *AddCell(*layout, unitClone).Get<PaintingCardCountShowUnit>();
    unit.cardData = card;
    unit.cardMark->sprite = card->sprite;
    unit.Update();
    unitList.emplace_back(unit);
  }
}

void PaintingCardCountShowPane::ShowAll() {
  Create();
  for (const auto& unit : unitList) unit->Object().SetActive(true);
}

void PaintingCardCountShowPane::SetShow(const std::vector<std::string>& ids) {
  Create();
  for (const auto& unit : unitList) unit->Object().SetActive(std::ranges::find(ids, unit->cardData->id) != ids.end());
}

void PaintingCardCountShowPane::SetShowData(const std::vector<std::shared_ptr<PaintingCardData>>& showList) {
  Create();
  // Matched by pointer, so another object with the same id does not count.
  for (const auto& unit : unitList)
    unit->Object().SetActive(std::ranges::find(showList, unit->cardData) != showList.end());
}

void PaintingCardCountShowUnit::Update() {
  if (cardData) cardCountText->SetText(FormatGrouped(cardData->Count()));
}

void PaintingCardCountShowUnit::AddButton() { PaintingCardPopUp::Show(); }

}  // namespace carbox
