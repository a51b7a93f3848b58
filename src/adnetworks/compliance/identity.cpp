/*
 * Works out the player's age from the stored birth date and checks and takes apart identity
 * numbers. While no date is stored, CreateAuth saves a new identifier in the preferences, which
 * the real-name requests read back from there.
 */
#include "adnetworks/compliance/identity.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/store/prefs.h"
#include "services/root/device.h"

namespace carbox {

std::optional<DateTime> AuthClass::StoredBirthDate() { return DateTime::Parse(Prefs::GetString(kPlayerBirthKey)); }

std::optional<AuthClass> AuthClass::CreateAuth() {
  const auto birth = StoredBirthDate();
  if (!birth) {
    Prefs::SetString(kPlayerIdentifierKey, Device::NewIdentifier());
    return std::nullopt;
  }
  const DateTime today = Clock::Local();
  // Pairs compare month first, then day. With a year difference of 17, today (9, 9) is below a
  // birthday of (9, 10) and gives 16; a day later it gives 17.
  const bool beforeBirthday = std::pair(today.month, today.day) < std::pair(birth->month, birth->day);
  return AuthClass{today.year - birth->year - (beforeBirthday ? 1 : 0)};
}

bool AuthUtils::CheckIDCard18(std::string_view number) {
  // The x between codes stops a match across two neighbours: without it, 46 and 61 would also let
  // 66 through.
  constexpr std::string_view kProvinces =
      "11x22x35x44x53x12x23x36x45x54x13x31x37x46x61x14x32x41x50x62x15x33x42x51x63x21x34x43x52x64x65x71x81x82x91";
  constexpr int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  constexpr std::string_view kCheckCharacters = "10x98765432";

  if (number.size() != std::size(kWeights) + 1) return false;
  size_t sum = 0;
  for (size_t i = 0; i < std::size(kWeights); ++i) {
    if (number[i] < '0' || number[i] > '9') return false;
    sum += (number[i] - '0') * kWeights[i];
  }
  // A weighted sum of 167 leaves 2 when divided by 11, which selects x; tolower accepts a capital
  // X as well.
  return kProvinces.find(number.substr(0, 2)) != kProvinces.npos && DateTime::Parse(BirthDateOf(number)) &&
         kCheckCharacters[sum % kCheckCharacters.size()] == std::tolower(static_cast<unsigned char>(number.back()));
}

std::string AuthUtils::BirthDateOf(std::string_view number) {
  return fmt::format("{}-{}-{}", number.substr(6, 4), number.substr(10, 2), number.substr(12, 2));
}

std::string AuthUtils::ConvertToCharacter(int n) {
  constexpr std::string_view kDigits = "0123456789abcdefghijklmnop";
  constexpr int kBase = kDigits.size();
  std::string text;
  // Digits come out lowest first, so each goes in front: 700 gives o, then 0, then 1, hence "10o".
  for (; n > 0; n /= kBase) text.insert(text.begin(), kDigits[n % kBase]);
  return text;
}

}  // namespace carbox
