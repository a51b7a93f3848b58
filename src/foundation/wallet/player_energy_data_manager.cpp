/*
 * Refills energy by comparing the current time with a stored due time. Spending from a full store
 * sets that time, Update adds single points as they fall due, and CheckEnergyAdd catches up after
 * a gap. Energy and due time are both stored, so the refill carries on between sessions.
 */
#include "foundation/wallet/player_energy_data_manager.h"

#include "foundation/clock/cn_time_data_manager.h"
#include "foundation/clock/stored_time.h"
#include "foundation/math/saturate.h"
#include "foundation/popups/pop_up_panel.h"
#include "foundation/utility/game_tool.h"
#include "modes/rewards/top_up_pop_ups.h"
#include "services/analytics/kv_analyst.h"

namespace carbox {
namespace {

constexpr auto kEnergyKey = "PlayerEnergy", kNextTimeKey = "EnergyNextAddTime";
constexpr int kDefaultCap = 10;
constexpr int kDefaultPeriod = 600;  ///< seconds

int64_t Now() { return CNTimeDataManager::RealCurrentTimeSpan(); }

}  // namespace

int PlayerEnergyDataManager::PlayerEnergyMax() { return KVAnalyst::GetIntValue("PlayerEnergyMax", kDefaultCap); }

int PlayerEnergyDataManager::PlayerEnergyAddCD() {
  const int period = KVAnalyst::GetIntValue("PlayerEnergyAddCD", kDefaultPeriod);
  // CheckEnergyAdd divides by this period, so a configured zero or negative value gives way to the
  // default.
  return period > 0 ? period : kDefaultPeriod;
}

int PlayerEnergyDataManager::PlayerEnergy() { return Prefs::GetInt(kEnergyKey, PlayerEnergyMax()); }
void PlayerEnergyDataManager::SetPlayerEnergy(int value) { Prefs::SetInt(kEnergyKey, value); }
int64_t PlayerEnergyDataManager::NextAddTime() { return StoredTime::Get(kNextTimeKey); }
void PlayerEnergyDataManager::SetNextAddTime(int64_t value) { StoredTime::Set(kNextTimeKey, value); }
void PlayerEnergyDataManager::SetNextAddTime() { SetNextAddTime(Now() + PlayerEnergyAddCD()); }

void PlayerEnergyDataManager::AddPlayerEnergy(int count) {
  // This must come before the new amount is stored, since it tests the old one. Spending again
  // below the cap leaves the running countdown alone.
  if (count < 0 && PlayerEnergy() == PlayerEnergyMax()) SetNextAddTime();
  // With a cap of 10, 9 + 3 gives 10, and 2 - 5 gives 0.
  SetPlayerEnergy(std::min(std::max(Saturate(int64_t{PlayerEnergy()} + count), 0), PlayerEnergyMax()));
}

bool PlayerEnergyDataManager::CheckAndPayEnergy(int needCount) {
  // Testing first matters because AddPlayerEnergy would cut a shortfall to 0 without reporting it.
  if (PlayerEnergy() < needCount) {
    PopUpTwoButtonPanel::Show("抱歉，您的能量不足，是否前往商店获得", BuyEnergyPopUp::Show, "前往", "放弃");
    return false;
  }
  AddPlayerEnergy(Saturate(-int64_t{needCount}));
  return true;
}

std::string PlayerEnergyDataManager::NextAddTimeShow() {
  // The due time may already have passed before a point is added, so the wait is held at 0.
  return EnergyIsMax() ? "能量已满"
                       : GameTool::TimeToMS(static_cast<float>(std::max<int64_t>(NextAddTime() - Now(), 0)));
}

void PlayerEnergyDataManager::CheckEnergyAdd() {
  const int64_t overdue = Now() - NextAddTime();
  if (EnergyIsMax() || overdue < 1) return;
  // The first point fell due at the stored time itself, hence the 1. With a period of 600 and 1300
  // seconds overdue, 1 + 2 = 3 points are added, and the due time moves on 1800 seconds, to 500
  // from now.
  const int64_t points = 1 + overdue / PlayerEnergyAddCD();
  AddPlayerEnergy(Saturate(points));
  // Counting from the stored time, not from now, keeps the rhythm.
  if (!EnergyIsMax()) SetNextAddTime(NextAddTime() + points * PlayerEnergyAddCD());
}

void PlayerEnergyDataManager::Update() {
  // Adds one point and restarts the period from now, so a long backlog has to go through
  // CheckEnergyAdd first.
  if (EnergyIsMax() || Now() < NextAddTime()) return;
  AddPlayerEnergy(1);
  if (!EnergyIsMax()) SetNextAddTime();
}

void PlayerEnergyDataManager::OnApplicationPause(bool paused) {
  if (!paused) CheckEnergyAdd();  // no frames run in the background
}

}  // namespace carbox
