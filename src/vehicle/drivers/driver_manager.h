#pragma once

#include <string>

#include "engine/core/resources.h"
#include "foundation/templates/singleton.h"

namespace carbox {

/// One figure that the player can put in a car: as driver or copilot, with its price and its energy.
class DriverData : public Component {
 public:
  std::string keyID;        ///< the figure's word in stored keys
  Prefab driverPrefab;      ///< the figure that sits in a car
  Prefab driverShowPrefab;  ///< the figure that stands in the garage's line-up
  std::string title;        ///< its name on screen
  int needCoin = 0;         ///< money; 0 or less means owned from the start
  int driverID = 0;         ///< its place in the manager's list, set when the manager starts
  float pEngrgy = -101;     ///< the energy as last read; -100 or less means not read yet
  float maxEnergy = 100;

  std::string Key() const { return "DriverKey" + keyID; }
  /// Stored, and kept within 0..maxEnergy.
  float Engrgy();
  void SetEngrgy(float value);
  bool HaveBuy() const;
  void SetHaveBuy(bool value);
};

enum class DriverType { MainDriver, Copilot, None };

/// The figures, and which of them drives and which rides along.
class DriverManager : public SingletonBehaviour<DriverManager> {
 public:
  std::vector<Ref<DriverData>> driverDataList;  ///< in the order of the line-up

  void Start() override;

  /// Below 0 or past the list means no driver.
  static int MainDriverSelectID();
  static void SetMainDriverSelectID(int value);
  /// -1 means no copilot.
  static int CopilotSelectID();
  static void SetCopilotSelectID(int value);

  DriverData* MainDriverData() const { return GetDriverData(MainDriverSelectID()); }
  DriverData* CopilotData() const { return GetDriverData(CopilotSelectID()); }
  /// The copilot for any type but the main driver.
  DriverData* GetDriverData(DriverType driverType) const;
  /// None outside the list.
  DriverData* GetDriverData(int selectID) const;
  /// The first figure outside the list.
  DriverData* GetSafeDriverData(int selectID) const;
  DriverType GetDriverType(const DriverData& data) const;
  void FullEnergy() {}
};

}  // namespace carbox
