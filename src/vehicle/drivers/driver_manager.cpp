/*
 * Keeps each figure's energy and ownership in stored preferences, and finds the figures chosen as
 * driver and copilot. A choice is stored as a place in driverDataList, which Start writes into
 * each figure's driverID, so reordering the list changes whom a stored choice means. Figures' own
 * values are stored under keyID instead, which therefore has to be unique.
 */
#include "vehicle/drivers/driver_manager.h"

#include <algorithm>

#include "engine/store/prefs.h"

namespace carbox {

float DriverData::Engrgy() {
  // Reads the store once and then answers from memory. SetEngrgy keeps values at 0 or above, so
  // they cannot be taken for the unread mark.
  if (pEngrgy <= -100) pEngrgy = Prefs::GetFloat(Key() + "Energy", maxEnergy);
  return pEngrgy;
}

void DriverData::SetEngrgy(float value) {
  pEngrgy = std::clamp(value, 0.f, maxEnergy);
  Prefs::SetFloat(Key() + "Energy", pEngrgy);
}

bool DriverData::HaveBuy() const { return needCoin <= 0 || Prefs::GetInt(Key() + "HaveBuy") != 0; }

void DriverData::SetHaveBuy(bool value) { Prefs::SetInt(Key() + "HaveBuy", value ? 1 : 0); }

void DriverManager::Start() {
  // Empty entries keep their place, so an ID always equals the index.
  for (size_t i = 0; i < driverDataList.size(); ++i)
    if (auto* data = driverDataList[i].Get()) data->driverID = static_cast<int>(i);
}

int DriverManager::MainDriverSelectID() { return Prefs::GetInt("MainDriverSelectID", 0); }
void DriverManager::SetMainDriverSelectID(int value) { Prefs::SetInt("MainDriverSelectID", value); }
int DriverManager::CopilotSelectID() { return Prefs::GetInt("CopilotSelectID", -1); }
void DriverManager::SetCopilotSelectID(int value) { Prefs::SetInt("CopilotSelectID", value); }

// DriverType::None also yields the copilot.
DriverData* DriverManager::GetDriverData(DriverType driverType) const {
  return driverType == DriverType::MainDriver ? MainDriverData() : CopilotData();
}

DriverData* DriverManager::GetDriverData(int selectID) const {
  if (selectID < 0 || selectID >= static_cast<int>(driverDataList.size())) return nullptr;
  return driverDataList[selectID].Get();
}

// An empty entry falls back to the first figure too, and that one may itself be null.
DriverData* DriverManager::GetSafeDriverData(int selectID) const {
  if (auto* data = GetDriverData(selectID)) return data;
  return driverDataList.empty() ? nullptr : driverDataList.front().Get();
}

DriverType DriverManager::GetDriverType(const DriverData& data) const {
  // Tested first, so a figure stored in both roles counts as the main driver.
  if (data.driverID == MainDriverSelectID()) return DriverType::MainDriver;
  if (data.driverID == CopilotSelectID()) return DriverType::Copilot;
  return DriverType::None;
}

}  // namespace carbox
