/*
 * Keeps play-time records in saved preferences and formats times and countdowns. Update adds real
 * time to the total and the day's total in 30-second steps, and reports an event whenever the
 * total reaches the next threshold. CheckNewDay starts a new daily count; Update does not call it,
 * so midnight goes unnoticed until something else does. The ChangeGameTimeToNextDayTime calls move
 * game time on by enlarging a stored offset.
 */
#include "foundation/clock/cn_time_data_manager.h"

#include "engine/core/time.h"
#include "foundation/clock/stored_time.h"
#include "foundation/utility/game_tool.h"
#include "services/analytics/kv_analyst.h"

namespace carbox {
namespace {

constexpr int kMinute = 60, kHour = 3600, kDay = 24 * kHour;
constexpr int kTick = 30;  ///< play time is counted in steps of this many seconds

// Players' records are stored under these names, so changing one would leave the old value behind.
constexpr auto kTotalTimeKey = "PlayerToPlayTotalGameTime";
constexpr auto kDayTimeKey = "PlayerToPlayDayTotalGameTime";
constexpr auto kTotalDaysKey = "PlayerToPlayTotalDay";
constexpr auto kLastDayKey = "LastTimeManagerSetTimeDay";
constexpr auto kNextEventKey = "PlayerNextEventLifeTime";
constexpr auto kFirstStartKey = "FirstGameTimeSpan";
constexpr auto kTimePassKey = "TotalGameTimePass";

DateTime Midnight(DateTime time) { return {time.year, time.month, time.day}; }
int DayOfYear(DateTime time) {
  // Whole days since 1 January, plus one, so that 1 January is day 1.
  return static_cast<int>((time.ToSeconds() - DateTime{time.year}.ToSeconds()) / kDay) + 1;
}
// With 930 seconds of the hour gone, 3600 - 1 - 930 leaves 2669, or 44 minutes 29 seconds. The 1
// makes the count run from 59:59 down to 0 within the period.
std::string CountDown(int period) { return GameTool::TimeToStringHMS(period - 1 - Clock::LocalSeconds() % period); }

}  // namespace

int64_t CNTimeDataManager::NextDayZeroTimeSpan() { return ConvertDateTimeToLong(Midnight(Clock::Local())) + kDay; }
// Days count from 1, so the first hour of the year is 24, not 0.
int CNTimeDataManager::RealHoursOfYear() { return DayOfYear(Clock::Local()) * 24 + Clock::Local().hour; }
std::string CNTimeDataManager::RealHourCountDown() { return CountDown(kHour); }
std::string CNTimeDataManager::RealDayCountDown() { return CountDown(kDay); }

std::string CNTimeDataManager::SecondToStringHM(int seconds) {
  return fmt::format("{:02}时{:02}分", seconds / kHour, seconds % kHour / kMinute);
}
std::string CNTimeDataManager::SecondToStringMS(int seconds) {
  // Minutes are not wrapped at the hour: 3725 seconds read as 62 minutes 5 seconds.
  return fmt::format("{:02}分{:02}秒", seconds / kMinute, seconds % kMinute);
}
std::string CNTimeDataManager::SecondToStringHMS(int seconds) {
  return fmt::format("{}{:02}秒", SecondToStringHM(seconds), seconds % kMinute);
}

int64_t CNTimeDataManager::TotalGameTime() { return StoredTime::Get(kTotalTimeKey); }
void CNTimeDataManager::SetTotalGameTime(int64_t value) { StoredTime::Set(kTotalTimeKey, value); }
int CNTimeDataManager::TotalGameHours() { return static_cast<int>(TotalGameTime() / kHour); }
float CNTimeDataManager::DayTotalGameTime() { return Prefs::GetFloat(kDayTimeKey); }
void CNTimeDataManager::SetDayTotalGameTime(float value) { Prefs::SetFloat(kDayTimeKey, value); }
int CNTimeDataManager::DayTotalGameHours() { return SaturatingCast<int>(DayTotalGameTime() / kHour); }
int CNTimeDataManager::TotalGameDay() { return Prefs::GetInt(kTotalDaysKey); }
void CNTimeDataManager::SetTotalGameDay(int value) { Prefs::SetInt(kTotalDaysKey, value); }
// No day of the year is -1, so the first check on a new save counts as a new day.
int CNTimeDataManager::LastSetTimeDay() { return Prefs::GetInt(kLastDayKey, -1); }
void CNTimeDataManager::SetLastSetTimeDay(int value) { Prefs::SetInt(kLastDayKey, value); }
int64_t CNTimeDataManager::PlayerNextEventTime() { return StoredTime::Get(kNextEventKey); }
void CNTimeDataManager::SetPlayerNextEventTime(int64_t value) { StoredTime::Set(kNextEventKey, value); }
void CNTimeDataManager::SetRealFirstGameTimeSpan(int64_t value) { StoredTime::Set(kFirstStartKey, value); }
float CNTimeDataManager::TotalGameTimePass() { return Prefs::GetFloat(kTimePassKey); }
void CNTimeDataManager::SetTotalGameTimePass(float value) { Prefs::SetFloat(kTimePassKey, value); }

int64_t CNTimeDataManager::RealFirstGameTimeSpan() {
  // The first reading stores a start time, and later readings return the same one.
  if (!StoredTime::Find(kFirstStartKey)) ResetFirstGameTimeSpan();
  return StoredTime::Get(kFirstStartKey);
}

void CNTimeDataManager::SetPlayerNextEventTime() {
  const int64_t due = PlayerNextEventTime();
  // Thresholds go up by a minute until the first hour, then by half an hour: 3540 is reported as
  // 59 minutes and followed by 3600, which is reported as 1.0 hours and followed by 5400.
  const bool inHours = due >= kHour;
  KVAnalyst::Event("PlayerLifeTime", inHours ? FormatFixed(static_cast<double>(due) / kHour, 1) + "小时"
                                             : fmt::format("{}分钟", due / kMinute));
  SetPlayerNextEventTime(due + (inHours ? kHour / 2 : kMinute));
}

void CNTimeDataManager::CheckNewDay() {
  const int today = DayOfYear(Clock::Local());
  if (today == LastSetTimeDay()) return;
  SetLastSetTimeDay(today);
  // Counts days on which the game was played: coming back after three days away adds one.
  SetTotalGameDay(TotalGameDay() + 1);
  SetDayTotalGameTime(0);
}

void CNTimeDataManager::Update() {
  timePass += Time::RealDelta();
  if (timePass <= kTick) return;
  // The remainder is carried over, and one call counts at most one step. After a gap of 95
  // seconds, 30 are counted now and 65 wait for the next calls.
  timePass -= kTick;
  SetTotalGameTime(TotalGameTime() + kTick);
  SetDayTotalGameTime(DayTotalGameTime() + kTick);
  if (TotalGameTime() >= PlayerNextEventTime()) SetPlayerNextEventTime();
}

void CNTimeDataManager::ChangeGameTimeToNextDayTime(int h, int m, int s) {
  const DateTime now = GameTime();
  // The hour alone decides the day: asked for 08:00, a game time of 06:00 moves to today's and
  // 09:00 to tomorrow's, which adds 23 hours.
  const int64_t day = ConvertDateTimeToLong(Midnight(now)) + (now.hour >= h ? kDay : 0);
  const int64_t target = day + int64_t{h} * kHour + int64_t{m} * kMinute + s;
  SetTotalGameTimePass(TotalGameTimePass() + static_cast<float>(target - GameTimeSpan()));
}

void CNTimeDataManager::ChangeGameTimeToNextDayTime(std::string_view hms) {
  std::vector<std::string> parts = Split(hms, ':');
  // Ensures that three parts exist to be indexed, and drops any beyond them. A part that is not a
  // number counts as 0.
  parts.resize(3);
  const auto number = [&](int i) { return ParseInt(parts[i]).value_or(0); };
  ChangeGameTimeToNextDayTime(number(0), number(1), number(2));
}

}  // namespace carbox
