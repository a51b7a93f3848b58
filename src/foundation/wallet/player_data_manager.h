#pragma once

#include <string>

#include "modes/levels/level_types.h"

namespace carbox {

/// The wallet, with the progress counters and a few stored switches.
///
/// The Set functions of the balances store what they are given. The Add functions take signed amounts and keep the
/// balance between 0 and the largest int. A failed check has already told the player what is short.
class PlayerDataManager {
 public:
  static int Money();
  static void SetMoney(int value);
  static void AddMoney(int count);
  static bool CheckCanBuyMoney(int count);
  static bool CheckAndPayMoney(int count);

  static int Coin();
  static void SetCoin(int value);
  static void AddCoin(int count);
  static bool CheckCanBuyCoin(int count);
  static bool CheckAndPayCoin(int count);

  static int Key();
  static void SetKey(int value);
  static void AddKey(int count);
  static bool CheckCanBuyKey(int count);
  static bool CheckAndPayKey(int count);

  // The number of the highest level passed in each list.
  static int ParkingLevelPassed();
  static void SetParkingLevelPassed(int value);
  static int TimeLevelPassed();
  static void SetTimeLevelPassed(int value);
  /// 0 for the types that have no list.
  static int LevelPassed(LevelType type);
  static int ParkingTotalStar() { return 0; }

  static bool UseCarRadar();
  static void SetUseCarRadar(bool value);
  static bool ShadowOpen();
  static void SetShadowOpen(bool value);
  static bool CameraEffectOpen();
  static void SetCameraEffectOpen(bool value);
  /// Whether collisions do damage in online rooms.
  static bool OnlinePhysic();
  static void SetOnlinePhysic(bool value);

  /// Seconds of online free roam since the last daily report.
  static float FreeOnlineDayPlayTime();
  static void SetFreeOnlineDayPlayTime(float value);
  static std::string FreeOnlineLastDate();
  static void SetFreeOnlineLastDate(std::string_view value);
  /// Reports and clears that time, once a calendar day.
  static void CheckFreeOnlineDayTime();
};

}  // namespace carbox
