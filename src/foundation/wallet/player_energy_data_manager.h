#pragma once

#include <string>

#include "engine/core/component.h"

namespace carbox {

/// Energy, which starting a level costs and which comes back with real time. The component does the refilling.
class PlayerEnergyDataManager : public Component {
 public:
  static int PlayerEnergyMax();
  /// Seconds for one point; always positive.
  static int PlayerEnergyAddCD();

  /// A new player starts full.
  static int PlayerEnergy();
  static void SetPlayerEnergy(int value);
  static bool EnergyIsMax() { return PlayerEnergy() >= PlayerEnergyMax(); }
  /// Adds a signed amount, within 0 and the cap. Spending from a full store starts the refill clock.
  static void AddPlayerEnergy(int count);
  /// Charges, or offers a top-up and gives false.
  static bool CheckAndPayEnergy(int needCount);

  /// When the next point is due, in seconds since 1970.
  static int64_t NextAddTime();
  static void SetNextAddTime(int64_t value);
  /// One period from now.
  static void SetNextAddTime();
  /// "09分59秒", or "能量已满".
  static std::string NextAddTimeShow();
  /// Adds the points that fell due while nothing was counting.
  static void CheckEnergyAdd();

  void Start() override { CheckEnergyAdd(); }
  void Update() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace carbox
