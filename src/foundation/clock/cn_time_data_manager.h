#pragma once

#include <string>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/math/scalar.h"

namespace carbox {

/// The game's clock. A "time span" is whole seconds since 1970. As a component it counts the time played.
class CNTimeDataManager : public Component {
 public:
  static int64_t RealCurrentTimeSpan() { return Clock::UtcSeconds(); }
  /// From and to the local date and time.
  static int64_t ConvertDateTimeToLong(DateTime time) { return time.ToSeconds() - Clock::UtcOffset(); }
  static DateTime ConvertLongToDateTime(int64_t timeStamp) {
    return DateTime::FromSeconds(timeStamp + Clock::UtcOffset());
  }
  static int64_t NextDayZeroTimeSpan();
  static int RealHoursOfYear();
  /// "00:39:29" until the next full hour, and until midnight.
  static std::string RealHourCountDown();
  static std::string RealDayCountDown();

  static std::string SecondToStringHM(int seconds);
  static std::string SecondToStringMS(int seconds);
  static std::string SecondToStringHMS(int seconds);

  // ---- Play statistics, in seconds unless named otherwise

  static int64_t TotalGameTime();
  static void SetTotalGameTime(int64_t value);
  static int TotalGameHours();
  static float DayTotalGameTime();
  static void SetDayTotalGameTime(float value);
  static int DayTotalGameHours();
  static int TotalGameDay();
  static void SetTotalGameDay(int value);
  /// The day of the year on which the day counter last moved.
  static int LastSetTimeDay();
  static void SetLastSetTimeDay(int value);
  /// The total play time at which the next milestone is reported.
  static int64_t PlayerNextEventTime();
  static void SetPlayerNextEventTime(int64_t value);
  /// Reports the milestone that is due and sets the next.
  static void SetPlayerNextEventTime();
  /// The first start; now, if none is stored.
  static int64_t RealFirstGameTimeSpan();
  static void SetRealFirstGameTimeSpan(int64_t value);
  static void ResetFirstGameTimeSpan() { SetRealFirstGameTimeSpan(RealCurrentTimeSpan()); }
  static void CheckNewDay();

  // ---- The in-game clock, which starts on a fixed date and moves only when told to

  static constexpr float GameTimeScale = 30;
  static int64_t GameFirstTimeSpan() { return ConvertDateTimeToLong({2020, 5, 1, 15, 30, 0}); }
  static float TotalGameTimePass();
  static void SetTotalGameTimePass(float value);
  /// A stored advance beyond some thousands of years is taken as that much, so that the date stays on a calendar.
  static int64_t GameTimeSpan() {
    constexpr float kFurthest = 1e11f;  ///< s
    return GameFirstTimeSpan() + SaturatingCast<int64_t>(Clamp(TotalGameTimePass(), -kFurthest, kFurthest));
  }
  static DateTime GameTime() { return ConvertLongToDateTime(GameTimeSpan()); }
  /// Moves on to that time of day: today's if its hour is still ahead, else tomorrow's.
  static void ChangeGameTimeToNextDayTime(int h, int m, int s);
  /// "8", "8:30" or "8:30:15"
  static void ChangeGameTimeToNextDayTime(std::string_view hms);

  void Start() override { CheckNewDay(); }
  void Update() override;

 private:
  float timePass = 0;  ///< real seconds not yet counted
};

}  // namespace carbox
