#include "engine/net/peer_text.h"

#include <algorithm>

#include "engine/core/text.h"

namespace carbox::net {
namespace {

/// Breaks a line, or moves the cursor, bell or screen of a terminal that shows the log.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029; }

/// Characters that take no room, or turn the text around them: with these a player could make a name look like
/// another's, hide part of a message, or run a name backwards into what follows it. An emoji that is joined from
/// several falls apart into its parts, which still read.
constexpr std::pair<char32_t, char32_t> kHidden[] = {
    {0x00AD, 0x00AD},    // soft hyphen
    {0x034F, 0x034F},    // combining grapheme joiner
    {0x061C, 0x061C},    // Arabic letter mark
    {0x115F, 0x1160},    // Hangul fillers
    {0x17B4, 0x17B5},    // Khmer inherent vowels
    {0x180E, 0x180E},    // Mongolian vowel separator
    {0x200B, 0x200F},    // zero-width space, non-joiner and joiner; the marks of direction
    {0x202A, 0x202E},    // embeddings and overrides of direction
    {0x2060, 0x206F},    // word joiner, invisible operators, isolates of direction, deprecated formats
    {0x3164, 0x3164},    // Hangul filler
    {0xFEFF, 0xFEFF},    // zero-width no-break space
    {0xFFA0, 0xFFA0},    // halfwidth Hangul filler
    {0xFFF9, 0xFFFB},    // interlinear annotation
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical formatting
    {0xE0000, 0xE007F},  // tags
};

bool IsHidden(char32_t c) {
  return std::any_of(std::begin(kHidden), std::end(kHidden),
                     [c](const auto& range) { return c >= range.first && c <= range.second; });
}

}  // namespace

std::string CleanText(std::string_view text, size_t mostCharacters) {
  std::u32string kept;
  for (const char32_t c : DecodeUtf8(text)) {
    if (kept.size() == mostCharacters) break;
    if (!IsHidden(c)) kept += IsControl(c) ? U' ' : c;
  }
  return EncodeUtf8(kept);
}

}  // namespace carbox::net
