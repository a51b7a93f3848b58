/*
 * Lays out short strings and compares the line breaks, the colour of the glyphs and the ink they
 * leave in a bitmap. A helper turns a layout back into strings so that breaks can be compared as
 * text. Tags are checked both through the layout and through the functions that strip, cut and
 * count text.
 */
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "engine/render/bitmap.h"

namespace carbox {
namespace {

std::vector<std::string> Lines(std::string_view text, float width) {
  const TextLayout layout = LayOutText(text, {.wrapWidth = width});
  // Sized by the line widths, not by the glyphs, so a line without glyphs stays as "".
  std::vector<std::string> lines(layout.lineWidths.size());
  for (const PlacedGlyph& glyph : layout.glyphs) lines[glyph.line] += EncodeUtf8({&glyph.character, 1});
  return lines;
}

TEST(TextLayout, BreaksChineseAnywhereButBeforePunctuationAndWordsAtSpaces) {
  using List = std::vector<std::string>;
  EXPECT_EQ(Lines("汽车沙盒游戏", 4), (List{"汽车沙盒", "游戏"}));
  // The comma would be the fifth character but may not begin a line, so 盒 goes down with it.
  EXPECT_EQ(Lines("汽车沙盒，游戏", 4), (List{"汽车沙", "盒，游戏"}));
  EXPECT_EQ(Lines("drive the car", 3), (List{"drive ", "the ", "car"}));
  EXPECT_EQ(Lines("一\n\n二", 0), (List{"一", "", "二"}));
  EXPECT_EQ(Lines("一二", 0.1f), (List{"一", "二"}));
}

TEST(TextLayout, ObeysTagsAndShowsAnythingElseAsItStands) {
  const TextLayout layout = LayOutText("a<color=#FF0000>b<color=#00FF00>c</color>d</color>e");
  ASSERT_EQ(layout.glyphs.size(), 5u);
  EXPECT_EQ(layout.glyphs[2].Ink(kWhite), Color::Hex(0x00FF00));
  // After the inner tag closes, d is red again; the tag gives the hue and the base ink the alpha.
  EXPECT_EQ(layout.glyphs[3].Ink(kWhite.WithAlpha(0.5f)), Color::Hex(0xFF0000, 0.5f));
  EXPECT_FALSE(layout.glyphs[4].color);
  EXPECT_EQ(StripTags("1<2 <color=#GG0000>x</color> <b>y</b><"), "1<2 <color=#GG0000>x y<");
  EXPECT_EQ(FirstCharacters("车<color=red>库门</color>", 2), "车<color=red>库</color>");
  EXPECT_EQ(CountShownCharacters("\xE8\xBD"), 2);  // cut off in the middle of a character
}

TEST(TextLayout, DrawsCentredIntoABitmapWithinItsWidth) {
  Bitmap sign(200, 100);
  DrawText(sign, "田田田田", {100, 50}, {.size = 60, .maxWidth = 120});
  glm::ivec2 low(1000), high(-1);
  for (int y = 0; y < sign.Height(); ++y) {
    for (int x = 0; x < sign.Width(); ++x) {
      if (sign.At(x, y).a < 128) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x, y});
    }
  }
  // Four glyphs of 60 would take 240, so they are shrunk to fit 120.
  EXPECT_NEAR(high.x - low.x, 115, 5);
  EXPECT_LT(Distance(Vec2(low + high) / 2.f, Vec2(100, 50)), 2.5f);
}

}  // namespace
}  // namespace carbox
