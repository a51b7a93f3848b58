/*
 * Collects the unpaid items tried on the car and settles them together. Picks add and remove
 * entries; CheckCart then drops unlocked and repeated ones, and either stores the car at once or
 * shows a total for each price source. Confirming pays and unlocks, cancelling has unpaid items
 * taken off the car, and both end in Close, which runs the action that CheckCart was given.
 */
#include "painting/screen/painting_cart.h"

#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/wallet/price_data.h"
#include "painting/common/list_cells.h"
#include "painting/common/on_show.h"
#include "painting/decals/decal_manager.h"
#include "painting/schemes/car_painting_data.h"
#include "painting/schemes/painting_manager.h"
#include "painting/screen/painting_item_list.h"
#include "services/analytics/kv_analyst.h"
#include "vehicle/catalogue/car_config.h"
#include "vehicle/catalogue/car_data.h"
#include "vehicle/catalogue/database.h"

namespace carbox {
namespace {

bool IsWrapCategory(const std::string& id) {
  return std::ranges::any_of(Catalogue().wrapCategories, [&](const auto& category) { return category->ID() == id; });
}

}  // namespace

bool PaintingCartData::isUnlock() const { return price <= 0 || CarPaintingDataManager::GetItemIsUnlock(keyID); }

void PaintingCartData::SetIsUnlock(bool value) const {
  CarPaintingDataManager::SetItemIsUnlock(keyID, value);
  // Only an unlock counts as a purchase in the analytics; locking an item again sends nothing.
  if (!value) return;
  KVAnalyst::Event("BuyPaintingItem", categoryID);
  KVAnalyst::EventAddTime("BuyPaintingItemUnit");
  KVAnalyst::EventAddTime("BuyPaintingItemUnit_" + categoryID);
}

bool PaintingCartPopUp::IsSameCategoryID(const std::string& id1, const std::string& id2) {
  return id1 == id2 || (IsWrapCategory(id1) && IsWrapCategory(id2));
}

void PaintingCartPopUp::AddCartData(const PaintingCartData& data, bool checkCategory) {
  // Runs before the price test, so a free or unlocked pick also clears what it replaces: a part
  // for 300 followed by a free one of the same category leaves nothing owed.
  if (checkCategory) {
    std::erase_if(cartDataList,
                  [&](const PaintingCartData& entry) { return IsSameCategoryID(entry.categoryID, data.categoryID); });
  }
  if (data.price > 0 && !data.isUnlock()) cartDataList.push_back(data);
}

void PaintingCartPopUp::RemoveCartData(const PaintingCartData& data) {
  // Searches from the back, so only the latest entry with this key goes. A reverse iterator's
  // base() lies one past its element, hence the std::next to erase the element itself.
  for (auto entry = cartDataList.rbegin(); entry != cartDataList.rend(); ++entry) {
    if (entry->keyID != data.keyID) continue;
    cartDataList.erase(std::next(entry).base());
    return;
  }
}

void PaintingCartPopUp::RemoveUnshownDecal(const DecalData& decal) {
  const auto* decals = DecalManager::Instance();
  // Layers are compared by the decal object itself, while the cart entries below are matched by
  // its key, and all of them go.
  if (decals && std::ranges::any_of(decals->commandManager.commands,
                                    [&](const auto& layer) { return layer->decal.get() == &decal; }))
    return;
  std::erase_if(cartDataList, [&](const PaintingCartData& entry) { return entry.keyID == decal.ID(); });
}

void PaintingCartPopUp::CheckCart(Action finishAction) {
  // Kept before either branch is taken, as Close runs it, now or once the player has answered.
  finish = std::move(finishAction);
  CleanUnlock();
  CleanRepet();
  if (!cartDataList.empty()) return Show();
  if (auto* schemes = SchemesOnShow()) schemes->ReplaceCurrentData();
  Close();
}

void PaintingCartPopUp::CleanUnlock() {
  std::erase_if(cartDataList, [](const PaintingCartData& entry) { return entry.price <= 0 || entry.isUnlock(); });
}

// Keeps the first entry for each key: unlocking goes by key, so an item tried on twice is paid for
// once.
void PaintingCartPopUp::CleanRepet() {
  std::vector<PaintingCartData> kept;
  for (const PaintingCartData& entry : cartDataList) {
    if (std::ranges::none_of(kept, [&](const auto& earlier) { return earlier.keyID == entry.keyID; }))
      kept.push_back(entry);
  }
  cartDataList = std::move(kept);
}

void PaintingCartPopUp::Show() {
  Object().SetActive(true);
  CreateList();
}

void PaintingCartPopUp::CreateList() {
  // Cells add up their totals, so old ones must go first or the amounts would be counted again.
  DestroyCells(unitList);
  for (const PaintingCartData& entry : cartDataList) {
    // Entries with the same price source share a cell: prices of 100 and 250 make one total of
    // 350.
    PaintingCartUnit* cell = GetUnitListRepet(entry.priceData);
    if (!cell) {
      cell = AddCell(*layout, unitClone).Get<PaintingCartUnit>();
      unitList.emplace_back(*cell);
    }
    cell->AddCartData(entry);
  }
}

PaintingCartUnit* PaintingCartPopUp::GetUnitListRepet(const PriceDataBase* priceData) {
  for (const auto& cell : unitList)
    if (cell->priceData == priceData) return cell.Get();
  return nullptr;
}

void PaintingCartPopUp::OKButton() {
  // Every total is checked before the first is charged, so a shortfall in one currency leaves the
  // others untouched.
  for (const auto& cell : unitList)
    if (!cell->CheckCanBuy()) return;
  for (const auto& cell : unitList) cell->BuySuccess();
  for (const PaintingCartData& entry : cartDataList) entry.SetIsUnlock(true);
  if (auto* schemes = SchemesOnShow()) schemes->ReplaceCurrentData();
  Close();
}

void PaintingCartPopUp::CancleButton() {
  // Goes by price and unlock flag on the car itself, not by the entries in this list.
  if (auto* schemes = SchemesOnShow()) schemes->RemoveUnlockItem();
  Close();
}

void PaintingCartPopUp::Close() {
  cartDataList.clear();
  Object().SetActive(false);
  // The action is taken out before it runs, so it can start another CheckCart, and a second Close
  // does not run it again.
  if (const Action action = std::exchange(finish, {})) action();
}

void PaintingCartUnit::AddCartData(const PaintingCartData& data) {
  priceData = data.priceData;
  totalPrice += data.price;
  if (priceData) mark->sprite = priceData->sprite;
  countText->SetText("x" + FormatGrouped(totalPrice));
}

bool PaintingCartUnit::CheckCanBuy() const { return !priceData || priceData->CheckCanBuy(totalPrice); }

void PaintingCartUnit::BuySuccess() {
  if (priceData) priceData->AddCount(-totalPrice);
}

void PaintingUnlockButton::SetItem(PaintingItemUnit* item) {
  itemUnit = item;
  const bool shown = item && item->PriceData() && !item->IsUnlock();
  Object().SetActive(shown);
  if (!shown) return;
  priceText->SetText(FormatGrouped(item->PriceCount()));
  markImage->sprite = item->PriceData()->sprite;
}

void PaintingUnlockButton::BuyButton() {
  // This test is also the payment, made through CheckAndPay, so the unlock must come after it. A
  // cart entry for the item is dropped later by CleanUnlock.
  if (!itemUnit || !itemUnit->CheckCanPay()) return;
  itemUnit->SetIsUnlock(true);
  Object().SetActive(false);
}

}  // namespace carbox
