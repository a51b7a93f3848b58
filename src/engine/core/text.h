#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 and is counted in characters. Nothing here depends on the locale.
namespace carbox {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
int CharacterCount(std::string_view text);
/// Like substr, in characters; a range past the end is cut short.
std::string Substring(std::string_view text, size_t first, size_t count = std::string::npos);

/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// None unless all of the text, white space aside, is a number of that type.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Rounds halves away from zero and pads with zeros: `FormatFixed(5.25, 1, 2)` is "05.3".
std::string FormatFixed(double value, int decimals = 0, int wholeDigits = 1);
/// The same with commas between thousands: "12,345".
std::string FormatGrouped(double value, int decimals = 0);

}  // namespace carbox
