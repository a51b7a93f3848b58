/*
 * Converts between calendar fields and seconds since 1970, and tells the time from the system or
 * from a simulated start. Simulate stores the UTC millisecond that belongs to real time 0, to
 * which UtcMilliseconds then adds the real time. The conversions know no zone, so callers add or
 * subtract the offset themselves.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace carbox {
namespace {

namespace chrono = std::chrono;

struct SimulatedClock {
  std::optional<int64_t> startMilliseconds;  ///< UTC at real time 0
  int utcOffset = 0;
};

int64_t RealMilliseconds() { return std::llround(Time::RealNow() * 1000); }

chrono::year_month_day DateOf(const DateTime& time) { return chrono::year(time.year) / time.month / time.day; }

}  // namespace

DateTime DateTime::FromSeconds(int64_t secondsSince1970) {
  const chrono::sys_seconds moment{chrono::seconds(secondsSince1970)};
  // Rounding down, not towards zero, keeps the time of day from going negative before 1970: -1
  // gives 1969-12-31 and 86399 seconds, which is 23:59:59.
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  const auto seconds = static_cast<int>((moment - midnight).count());
  return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())),
          seconds / 3600,   seconds / 60 % 60,           seconds % 60};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  DateTime time;
  int length = 0;
  // `length` is set after the date and again after the time, so it tells how far the text matched:
  // 10 or 19. "2026-03-06T20:30" stops at 10 of its 16 characters and is refused.
  std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d%n%*1[T ]%2d:%2d:%2d%n", &time.year, &time.month, &time.day,
              &length, &time.hour, &time.minute, &time.second, &length);
  if (length == 0 || length != std::ssize(text) || !time.IsValid()) return {};
  return time;
}

int64_t DateTime::ToSeconds() const {
  return chrono::sys_seconds(chrono::sys_days(DateOf(*this))).time_since_epoch().count() + hour * 3600 + minute * 60 +
         second;
}

bool DateTime::IsValid() const {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // The ranges come first because chrono's month and day hold only small numbers; ok() then
  // refuses dates such as 30 February.
  return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && DateOf(*this).ok() &&
         within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

int DateTime::Weekday() const { return static_cast<int>(chrono::weekday(DateOf(*this)).c_encoding()); }

int64_t Clock::UtcMilliseconds() {
  if (const auto start = Shared<SimulatedClock>().startMilliseconds) return *start + RealMilliseconds();
  return chrono::floor<chrono::milliseconds>(chrono::system_clock::now()).time_since_epoch().count();
}

int Clock::UtcOffset() {
  if (const auto& simulated = Shared<SimulatedClock>(); simulated.startMilliseconds) return simulated.utcOffset;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

void Clock::Simulate(DateTime local, int utcOffset) {
  // With `local` at 3600 s, an offset of 3600 and real time at 5000 ms, the start is -5000, so UTC
  // reads 0 now and 1000 a second later.
  Shared<SimulatedClock>() = {(local.ToSeconds() - utcOffset) * 1000 - RealMilliseconds(), utcOffset};
}

}  // namespace carbox
