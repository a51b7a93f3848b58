#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

/// Small stored values by key. All that one frame writes, here and in the ObjectStore, is saved together at its end.
/// A stored value of another type reads as the fallback and is logged.
namespace carbox::Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

/// One of a few numbered choices: a stored value that is none of them reads as `fallback`, and is logged.
int GetChoice(std::string_view key, int fallback, std::initializer_list<int> choices);
template <class E>
  requires std::is_enum_v<E>
E GetChoice(std::string_view key, E fallback, std::initializer_list<E> choices) {
  const int stored = GetInt(key, static_cast<int>(fallback));
  for (const E choice : choices)
    if (stored == static_cast<int>(choice)) return choice;
  return static_cast<E>(GetChoice(key, static_cast<int>(fallback), {}));
}

/// A flag is stored as 0 or 1.
inline bool GetBool(std::string_view key, bool fallback = false) { return GetInt(key, fallback) == 1; }
inline void SetBool(std::string_view key, bool value) { SetInt(key, value); }

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

}  // namespace carbox::Prefs
