/*
 * Shows the player's balances and energy as text and as a row of cells. Nothing is cached or
 * subscribed to: the labels read the wallet again in Update, so a change shows without anyone
 * telling them. The energy pane builds its cells once in Awake and from then on only recolours
 * them.
 */
#include "modes/rewards/wallet_labels.h"

#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/wallet/player_data_manager.h"
#include "foundation/wallet/player_energy_data_manager.h"
#include "modes/rewards/top_up_pop_ups.h"

namespace carbox {
namespace {

// Whatever is neither Money nor Coin reads as Key, so a new type needs its own branch here.
int Balance(GameDataType type) {
  if (type == GameDataType::Money) return PlayerDataManager::Money();
  return type == GameDataType::Coin ? PlayerDataManager::Coin() : PlayerDataManager::Key();
}

}  // namespace

void GameDataText::Update() {
  if (text) text->SetText(FormatGrouped(Balance(dataType)));
}

void GameDataText::AddButton() {
  if (dataType == GameDataType::Coin) CoinShopPopUp::Show();
  if (dataType == GameDataType::Key) KeyShopPopUp::Show();
}

void LayoutValueBar::Init(int totalCount) {
  // The exchange empties unitList before a cell is destroyed, so a second Init replaces the row
  // instead of adding to it.
  for (const Ref<ui::Image>& cell : std::exchange(unitList, {})) DestroyNow(cell->Object());
  for (int i = 0; i < totalCount; ++i) unitList.push_back(Instantiate(unitClone, layout.Get()).Get<ui::Image>());
}

void LayoutValueBar::SetValue(int value) {
  // With value 3 of 5, cells 0 to 2 take colors[1] and cells 3 and 4 take colors[0].
  for (int i = 0; i < std::ssize(unitList); ++i) unitList[i]->color = colors[i < value];
}

void PlayerEnergyPane::Awake() {
  if (layoutValueBar) layoutValueBar->Init(PlayerEnergyDataManager::PlayerEnergyMax());
  Update();
}

void PlayerEnergyPane::Update() {
  const int energy = PlayerEnergyDataManager::PlayerEnergy();
  energyCountText->SetText(fmt::format("{0}/{1}", energy, PlayerEnergyDataManager::PlayerEnergyMax()));
  remainTimeText->SetText(PlayerEnergyDataManager::NextAddTimeShow());
  if (layoutValueBar) layoutValueBar->SetValue(energy);
}

void PlayerEnergyPane::AddButton() { BuyEnergyPopUp::Show(); }

}  // namespace carbox
