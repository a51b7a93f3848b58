/*
 * Runs a table of texts through CleanText and compares the results. Control characters and line
 * separators turn into spaces, hidden or direction-changing characters vanish, and broken UTF-8
 * becomes a replacement character.
 */
#include "engine/net/peer_text.h"

#include <gtest/gtest.h>

namespace carbox::net {
namespace {

TEST(PeerText, KeepsOneLineOfVisibleCharactersInTheirOrder) {
  const struct {
    const char* what;
    std::string sent, kept;
    size_t most = 32;
  } cases[] = {
      {"Chinese, emoji and their presentation", "阿宅🚗❤️", "阿宅🚗❤️"},
      {"a terminal's escape, a carriage return, a line feed", "a\x1B[2J\r\nb", "a [2J  b"},
      {"the separators of lines and paragraphs", "a\u2028b\u2029c", "a b c"},
      {"an override of direction, which would run the rest backwards", "abc\u202Egnp.exe", "abcgnp.exe"},
      {"marks, embeddings and isolates of direction", "\u200Ea\u200F\u202Ab\u202C\u2066c\u2069\u061C", "abc"},
      {"spaces and joiners of no width", "ad\u200Bm\u200Ci\u200Dn\u2060\uFEFF", "admin"},
      {"an emoji joined from three", "👨\u200D👩\u200D👧", "👨👩👧"},
      {"soft hyphens, fillers and tags", "a\u00ADb\u3164\u115F\U000E0041c", "abc"},
      {"hidden characters do not count against the length", "\u200B\u200B\u200Babcdef", "abcd", 4},
      {"cut after whole characters", "名名名名名", "名名名", 3},
      {"what is not UTF-8 shows as such", "\xE5\x91", "\uFFFD"},
      {"nothing but hidden characters leaves nothing", "\u202E\u200B", ""},
  };
  for (const auto& each : cases) EXPECT_EQ(CleanText(each.sent, each.most), each.kept) << each.what;
}

}  // namespace
}  // namespace carbox::net
