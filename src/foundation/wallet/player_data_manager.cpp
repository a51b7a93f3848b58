/*
 * Keeps balances, progress and switches in Prefs, with no copy in the class. A payment runs
 * through Pay, which asks the currency's check and then passes the negated price to its Add
 * function, where AddTo limits the result. Adding money or keys also refreshes the shop markers;
 * adding coins, or using a Set function, does not. The online play time is handled apart from
 * this, by a report made when the date changes.
 */
#include "foundation/wallet/player_data_manager.h"

#include "engine/core/clock.h"
#include "engine/store/prefs.h"
#include "foundation/canvas/menu_canvas.h"
#include "foundation/math/saturate.h"
#include "foundation/popups/pop_up_panel.h"
#include "modes/menus/main_panel.h"
#include "modes/rewards/top_up_pop_ups.h"
#include "services/analytics/kv_analyst.h"

namespace carbox {
namespace {

// Saved balances are found by these names, so changing one would leave the player's stored amount
// behind.
constexpr auto kMoneyKey = "PlayerMoney", kCoinKey = "PlayerCoin", kKeyKey = "PlayerKey";

void AddTo(std::string_view balance, int count) {
  // The sum is made in 64 bits so that it cannot overflow before Saturate brings it back to int. A
  // balance of 100 with -250 added ends at 0.
  Prefs::SetInt(balance, std::max(Saturate(int64_t{Prefs::GetInt(balance)} + count), 0));
}

/// Another car may have become affordable, or no longer be.
void RefreshShopMarkers() {
  // Balances can change while no menu is present, so both the canvas and its panel are tested
  // first.
  if (MenuCanvas* menu = MenuCanvas::Instance(); menu && menu->mainPanel) menu->mainPanel->onCheckShopPoint();
}

// The two function pointers let the three currencies share one order of steps: check first, then
// charge. A failed check leaves the balance untouched.
bool Pay(int count, bool (*canBuy)(int), void (*add)(int)) {
  if (!canBuy(count)) return false;
  // Widening before the minus sign matters because the smallest int has no positive counterpart in
  // int.
  add(Saturate(-int64_t{count}));
  return true;
}

// The fallback is passed as 1 or 0, and any stored number other than zero reads as on.
bool Flag(std::string_view key, bool fallback) { return Prefs::GetInt(key, fallback) != 0; }

}  // namespace

int PlayerDataManager::Money() { return Prefs::GetInt(kMoneyKey); }
void PlayerDataManager::SetMoney(int value) { Prefs::SetInt(kMoneyKey, value); }
bool PlayerDataManager::CheckAndPayMoney(int count) { return Pay(count, CheckCanBuyMoney, AddMoney); }

void PlayerDataManager::AddMoney(int count) {
  AddTo(kMoneyKey, count);
  RefreshShopMarkers();
}

bool PlayerDataManager::CheckCanBuyMoney(int count) {
  // The pop-up appears even when this is called only as a question, so callers should not use it
  // as a silent test.
  if (Money() < count) PopUpPanel::Show("抱歉，您的金币不足");
  return Money() >= count;
}

int PlayerDataManager::Coin() { return Prefs::GetInt(kCoinKey); }
void PlayerDataManager::SetCoin(int value) { Prefs::SetInt(kCoinKey, value); }
void PlayerDataManager::AddCoin(int count) { AddTo(kCoinKey, count); }
bool PlayerDataManager::CheckAndPayCoin(int count) { return Pay(count, CheckCanBuyCoin, AddCoin); }

bool PlayerDataManager::CheckCanBuyCoin(int count) {
  // Unlike the other two currencies, a shortage of coins offers a way to the coin shop through the
  // first button.
  if (Coin() < count) PopUpTwoButtonPanel::Show("抱歉，您的金币不足，是否去获得", CoinShopPopUp::Show, "前往", "取消");
  return Coin() >= count;
}

int PlayerDataManager::Key() { return Prefs::GetInt(kKeyKey); }
void PlayerDataManager::SetKey(int value) { Prefs::SetInt(kKeyKey, value); }
bool PlayerDataManager::CheckAndPayKey(int count) { return Pay(count, CheckCanBuyKey, AddKey); }

void PlayerDataManager::AddKey(int count) {
  AddTo(kKeyKey, count);
  RefreshShopMarkers();
}

bool PlayerDataManager::CheckCanBuyKey(int count) {
  if (Key() < count) PopUpPanel::Show("抱歉，您的钥匙不足");
  return Key() >= count;
}

int PlayerDataManager::ParkingLevelPassed() { return Prefs::GetInt("ParkingLevelPassed"); }
void PlayerDataManager::SetParkingLevelPassed(int value) { Prefs::SetInt("ParkingLevelPassed", value); }
int PlayerDataManager::TimeLevelPassed() { return Prefs::GetInt("TimeLevelPassed"); }
void PlayerDataManager::SetTimeLevelPassed(int value) { Prefs::SetInt("TimeLevelPassed", value); }

int PlayerDataManager::LevelPassed(LevelType type) {
  // Time and parking levels have separate counters; any other type falls through to 0.
  return type == LevelType::Time ? TimeLevelPassed() : type == LevelType::Parking ? ParkingLevelPassed() : 0;
}

bool PlayerDataManager::UseCarRadar() { return Flag("UseCarRadar", true); }
void PlayerDataManager::SetUseCarRadar(bool value) { Prefs::SetBool("UseCarRadar", value); }
bool PlayerDataManager::ShadowOpen() { return Flag("ShadowOpen", false); }
void PlayerDataManager::SetShadowOpen(bool value) { Prefs::SetBool("ShadowOpen", value); }
bool PlayerDataManager::CameraEffectOpen() { return Flag("CameraEffectOpen", false); }
void PlayerDataManager::SetCameraEffectOpen(bool value) { Prefs::SetBool("CameraEffectOpen", value); }
bool PlayerDataManager::OnlinePhysic() { return Flag("OnlinePhysic", false); }
void PlayerDataManager::SetOnlinePhysic(bool value) { Prefs::SetBool("OnlinePhysic", value); }

float PlayerDataManager::FreeOnlineDayPlayTime() { return Prefs::GetFloat("FreeOnlineDayPlayTime"); }
void PlayerDataManager::SetFreeOnlineDayPlayTime(float value) { Prefs::SetFloat("FreeOnlineDayPlayTime", value); }
std::string PlayerDataManager::FreeOnlineLastDate() { return Prefs::GetString("FreeOnlineLastDate"); }
void PlayerDataManager::SetFreeOnlineLastDate(std::string_view value) { Prefs::SetString("FreeOnlineLastDate", value); }

void PlayerDataManager::CheckFreeOnlineDayTime() {
  const DateTime now = Clock::Local();
  // Zero padding gives each date one fixed form, such as "2024_03_07". The dates are only compared
  // for equality, so a clock moved backwards also counts as a new day.
  const std::string today = fmt::format("{:04}_{:02}_{:02}", now.year, now.month, now.day);
  if (today == FreeOnlineLastDate()) return;
  // The date is stored before the report, so further calls on the same day return above.
  SetFreeOnlineLastDate(today);

  constexpr int kMinutesPerBucket = 5;
  if (const float seconds = FreeOnlineDayPlayTime(); seconds > 1) {
    // Whole minutes are rounded down to a multiple of five: 754 seconds give 12 minutes, and 12 -
    // 12 % 5 reports "10". Times of one second or less are not reported.
    const int minutes = SaturatingCast<int>(seconds) / 60;
    KVAnalyst::Event("FreeOnlineDayPlayTime", std::to_string(minutes - minutes % kMinutesPerBucket));
  }
  // The time is cleared even when nothing was reported, so each new day starts from zero.
  SetFreeOnlineDayPlayTime(0);
}

}  // namespace carbox
