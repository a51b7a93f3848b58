/*
 * Reads and writes the prefs table of the shared SaveFile, in memory. A getter returns its
 * fallback silently for a missing key, and with one warning per key for a value it cannot use. The
 * setters widen numbers to the two stored kinds, int64_t and double.
 */
#include "engine/store/prefs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/save_file.h"

namespace carbox::Prefs {
namespace {

SaveFile::Table& Table() { return Shared<SaveFile>().prefs; }

/// Some keys are read every frame, so each is reported once.
void ReportWrongType(std::string_view key, const char* expected) {
  // A local type, so that this set is apart from the one in GetChoice and a key can be reported by
  // both.
  struct Reported : std::set<std::string> {};
  if (Shared<Reported>().emplace(key).second) Log::Warning("The stored \"{}\" is not {}.", key, expected);
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const SaveFile::Value* value = Table().Find(key);
  // A stored 3000000000 is a whole number but does not fit an int, so it reads as the fallback and
  // is reported.
  if (const auto* whole = std::get_if<int64_t>(value); whole && std::in_range<int>(*whole))
    return static_cast<int>(*whole);
  if (value) ReportWrongType(key, "a whole number");
  return fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const SaveFile::Value* value = Table().Find(key);
  // A double beyond the range of float must not be cast. It fails this test, as NaN does, and ends
  // at the warning.
  if (const auto* real = std::get_if<double>(value); real && std::abs(*real) <= std::numeric_limits<float>::max())
    return static_cast<float>(*real);
  // What SetInt stored reads here as well; GetInt does not accept a real number in return.
  if (const auto* whole = std::get_if<int64_t>(value)) return static_cast<float>(*whole);
  if (value) ReportWrongType(key, "a number");
  return fallback;
}

int GetChoice(std::string_view key, int fallback, std::initializer_list<int> choices) {
  const int stored = GetInt(key, fallback);
  // The fallback passes even when it is not among the choices. The enum overload relies on this
  // when it hands over an empty list.
  if (stored == fallback || std::ranges::find(choices, stored) != choices.end()) return stored;
  struct Reported : std::set<std::string> {};
  if (Shared<Reported>().emplace(key).second)
    Log::Warning("The stored \"{}\" is {}, which is no choice; it reads as {}.", key, stored, fallback);
  return fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const SaveFile::Value* value = Table().Find(key);
  if (const auto* text = std::get_if<std::string>(value)) return *text;
  if (value) ReportWrongType(key, "a text");
  return std::string(fallback);
}

void SetInt(std::string_view key, int value) { Table().Set(key, int64_t{value}); }
void SetFloat(std::string_view key, float value) { Table().Set(key, double{value}); }
void SetString(std::string_view key, std::string_view value) { Table().Set(key, std::string(value)); }

bool Has(std::string_view key) { return Table().Find(key); }
void Delete(std::string_view key) { Table().Delete(key); }
void DeleteAll() { Table().DeleteAll(); }

}  // namespace carbox::Prefs
