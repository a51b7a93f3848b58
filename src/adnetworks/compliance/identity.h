#pragma once

#include <optional>
#include <string>

#include "engine/core/clock.h"

namespace carbox {

/// The stored birth date, "yyyy-MM-dd", and the player's local identifier.
inline constexpr const char* kPlayerBirthKey = "PlayerBir";
inline constexpr const char* kPlayerIdentifierKey = "PlayerPi";

/// What the rules for minors know about the player.
struct AuthClass {
  /// None until a birth date is stored; each such answer also gives the player a fresh local identifier.
  static std::optional<AuthClass> CreateAuth();
  /// None when it is missing or unreadable.
  static std::optional<DateTime> StoredBirthDate();

  bool IsMinor() const { return age <= 17; }

  int age = 0;  ///< completed years
};

namespace AuthUtils {

/// Whether this is an 18-character citizen identity number of GB 11643-1999: province, birth date and check character.
bool CheckIDCard18(std::string_view number);
/// The birth date inside an 18-character number, as "yyyy-MM-dd".
std::string BirthDateOf(std::string_view number);
/// `n` in base 26, with the digits 0-9 and a-p; empty unless it is positive.
std::string ConvertToCharacter(int n);

}  // namespace AuthUtils
}  // namespace carbox
