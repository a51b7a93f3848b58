#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace carbox {

/// A calendar date and time of day, in no particular zone.
struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  static DateTime FromSeconds(int64_t secondsSince1970);
  /// Reads "2026-03-06T20:30:00", the same with a space, or a date alone. None when there is no such moment.
  static std::optional<DateTime> Parse(std::string_view text);

  int64_t ToSeconds() const;
  bool IsValid() const;
  /// 0 is Sunday.
  int Weekday() const;

  auto operator<=>(const DateTime&) const = default;
};

/// The date and time. It is the computer's, unless a test or the pilot has set it.
class Clock {
 public:
  static int64_t UtcMilliseconds();
  static int64_t UtcSeconds() { return UtcMilliseconds() / 1000; }
  /// Seconds that the local zone is ahead of UTC.
  static int UtcOffset();
  /// The local time of day, counted as seconds since 1970.
  static int64_t LocalSeconds() { return UtcSeconds() + UtcOffset(); }
  static DateTime Local() { return DateTime::FromSeconds(LocalSeconds()); }

  /// From now on the clock runs from `local` at the pace of the frames' real time.
  static void Simulate(DateTime local, int utcOffset = 0);
};

}  // namespace carbox
