#include "engine/render/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace carbox {
namespace {

/// Lines of /proc/self/maps that map a font file.
int MappedFonts() {
  std::ifstream maps("/proc/self/maps");
  int count = 0;
  for (std::string line; std::getline(maps, line);)
    count += line.ends_with(".ttc") || line.ends_with(".otf") || line.ends_with(".ttf");
  return count;
}

// The typeface is read a piece at a time: glyphs from all over its file, in either weight and at any size, come out
// whole and the same each time, and none of the file stays mapped.
TEST(Font, ReadsGlyphsFromAnywhereInItsFileWithoutMappingIt) {
  struct Case {
    char32_t character;
    float pixelSize;
    int smallest, largest;  ///< of the glyph's width and height
  };
  const Case cases[] = {
      {U'A', 32, 15, 24},  {U'g', 48, 18, 42}, {U'车', 32, 24, 33}, {U'车', 96, 75, 97},
      {U'龥', 40, 30, 41}, {U'，', 40, 4, 18}, {U'０', 24, 9, 20},
  };
  for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
    Font& font = Font::Get(weight);
    std::vector<GlyphImage> first;
    for (const Case& each : cases) first.push_back(font.Rasterize(each.character, each.pixelSize));
    for (size_t i = 0; i < std::size(cases); ++i) {
      const Case& each = cases[i];
      const GlyphImage& glyph = first[i];
      SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<uint32_t>(each.character) << " at "
                                      << each.pixelSize << (weight == FontWeight::Bold ? " bold" : ""));
      EXPECT_GE(std::max(glyph.width, glyph.height), each.smallest);
      EXPECT_LE(std::max(glyph.width, glyph.height), each.largest);
      EXPECT_GT(std::ranges::count_if(glyph.coverage, [](uint8_t ink) { return ink > 128; }), glyph.width);
      // Again, after the others have been read in between.
      const GlyphImage again = font.Rasterize(each.character, each.pixelSize);
      EXPECT_EQ(again.coverage, glyph.coverage);
      EXPECT_EQ(std::tuple(again.left, again.top), std::tuple(glyph.left, glyph.top));
    }
    EXPECT_GT(font.Advance(U'车'), font.Advance(U'i'));
  }
  EXPECT_EQ(MappedFonts(), 0);
}

}  // namespace
}  // namespace carbox
