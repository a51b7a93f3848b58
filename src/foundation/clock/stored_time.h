#pragma once

#include "engine/core/text.h"
#include "engine/store/prefs.h"

/// Seconds as 64-bit preferences, which are stored as decimal text.
namespace carbox::StoredTime {

/// What is no number, or no time that a calendar could hold, reads as none.
inline std::optional<int64_t> Find(std::string_view key) {
  constexpr int64_t kLimit = 1'000'000'000'000;
  const std::optional<int64_t> seconds = ParseInt64(Prefs::GetString(key));
  return seconds && *seconds > -kLimit && *seconds < kLimit ? seconds : std::nullopt;
}
inline int64_t Get(std::string_view key) { return Find(key).value_or(0); }
inline void Set(std::string_view key, int64_t seconds) { Prefs::SetString(key, std::to_string(seconds)); }

}  // namespace carbox::StoredTime
