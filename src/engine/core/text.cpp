/*
 * Converts between UTF-8 and code points, cuts up text, and reads and writes numbers. Counting and
 * cutting by character decode the whole text first, so their cost grows with all of it and not
 * with the part asked for. Splitting, trimming and replacing work on bytes instead. Grouped
 * numbers are fixed ones with commas put in afterwards.
 */
#include "engine/core/text.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>

namespace carbox {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Takes one character off the front of `text`, which is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The count of leading one bits is the length in bytes: 0xE2 is 11100010, so 3. None means
  // ASCII; a single one marks a continuation byte, which cannot lead.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  // The shift binds first: for length 3 the mask is 0x0F, which leaves 2 of 0xE2.
  char32_t code = lead & 0x7F >> length;
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text and is read as the next character, so a broken
    // sequence does not swallow the letter after it.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // The least code that needs each length. C0 80 would decode to 0, which fits in one byte, so it
  // is refused.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < kSmallest[length] || code > 0x10FFFF || surrogate ? kReplacement : code;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes no plus sign. In "+-5" the plus stays, so that the parse fails instead of
  // giving -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12px" stops early and is refused; "inf" and "nan", which from_chars accepts for floats, are
  // refused too.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
  return value;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t code : characters) {
    // U+20AC passes two of the three limits, so two bytes follow the lead: E2 82 AC.
    const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLeads[following] | code >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
  }
  return text;
}

int CharacterCount(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

std::string Substring(std::string_view text, size_t first, size_t count) {
  const std::u32string characters = DecodeUtf8(text);
  // The start is clamped because substr throws when it lies past the end.
  return EncodeUtf8(std::u32string_view(characters).substr(std::min(first, characters.size()), count));
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
    pieces.emplace_back(text.substr(0, end));
  pieces.emplace_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // Replacements go straight to the result and are not searched again. An empty `from` leaves the
  // text as it is.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
    result.append(text.substr(0, at)).append(to);
  return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::string FormatFixed(double value, int decimals, int wholeDigits) {
  if (!std::isfinite(value)) return fmt::to_string(value);
  // Most values were floats, where 0.35 is 0.34999999: round what was meant, not what was stored.
  const double scaled = std::abs(value) * std::pow(10.0, decimals);
  // 0.35f to one decimal scales to 3.49999994; the nudge of 0.0000002 lifts it over 3.5, so it
  // gives 0.4. The cap keeps large values from being pushed further than 0.01 of a unit.
  const double floatError = decimals > 0 ? std::min(scaled * 6e-8, 0.01) : 0;
  const double units = std::round(scaled + floatError);
  std::string text = fmt::format("{:0{}.0f}", units, std::max(wholeDigits, 1) + decimals);
  if (decimals > 0) text.insert(text.size() - decimals, ".");
  // The sign depends on the rounded digits, so -0.04 to one decimal is "0.0" and not "-0.0".
  return value < 0 && units > 0 ? "-" + text : text;
}

std::string FormatGrouped(double value, int decimals) {
  std::string text = FormatFixed(value, decimals);
  const size_t first = text.starts_with('-');
  // Works leftwards from the point, so that positions still to come do not shift: -1234567.5 gets
  // commas at 5 and then 2.
  for (size_t end = std::min(text.find('.'), text.size()); end > first + 3; end -= 3) text.insert(end - 3, ",");
  return text;
}

}  // namespace carbox
