/*
 * Routes a price's currency to the matching wallet functions by comparing `id`, so callers can pay
 * without knowing which currency they hold. The amounts stay in PlayerDataManager; this class
 * keeps no second balance for them.
 */
#include "foundation/wallet/price_data.h"

#include "foundation/math/saturate.h"
#include "foundation/wallet/player_data_manager.h"

namespace carbox {
namespace {

constexpr std::string_view kMoney = "Money", kKey = "Key";

}  // namespace

// Goes through the virtual Count and SetCount, so a derived currency changes its own store.
void PriceDataBase::AddCount(int value) { SetCount(Saturate(int64_t{Count()} + value)); }

int GamePriceData::Count() const {
  if (id == kMoney) return PlayerDataManager::Money();
  return id == kKey ? PlayerDataManager::Key() : 0;
}

void GamePriceData::SetCount(int value) {
  if (id == kMoney) PlayerDataManager::SetMoney(value);
  if (id == kKey) PlayerDataManager::SetKey(value);
}

bool GamePriceData::CheckCanBuy(int value) {
  if (id == kMoney) return PlayerDataManager::CheckCanBuyMoney(value);
  // The key check, with its pop-up, runs only when `id` is the key's; other ids pass.
  return id != kKey || PlayerDataManager::CheckCanBuyKey(value);
}

bool GamePriceData::CheckAndPay(int value) {
  if (id == kMoney) return PlayerDataManager::CheckAndPayMoney(value);
  return id != kKey || PlayerDataManager::CheckAndPayKey(value);
}

}  // namespace carbox
