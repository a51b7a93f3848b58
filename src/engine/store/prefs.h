#pragma once

#include <string>
#include <string_view>

/// Small stored values by key. All that one frame writes, here and in the ObjectStore, is saved together at its end.
/// A stored value of another type reads as the fallback and is logged.
namespace carbox::Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

/// A flag is stored as 0 or 1.
inline bool GetBool(std::string_view key, bool fallback = false) { return GetInt(key, fallback) == 1; }
inline void SetBool(std::string_view key, bool value) { SetInt(key, value); }

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

}  // namespace carbox::Prefs
