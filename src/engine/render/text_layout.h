#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/font.h"

namespace carbox {

struct PlacedGlyph {
  char32_t character = 0;
  FontWeight weight = FontWeight::Regular;
  std::optional<Color> color;  ///< from a colour tag
  float x = 0;                 ///< em from the start of its line
  int line = 0;

  /// The colour to draw it in, in a text whose own colour is `base`.
  Color Ink(const Color& base) const { return color ? Color{color->r, color->g, color->b, color->a * base.a} : base; }
};

/// Text broken into lines. Lengths are in em, so one layout serves every size.
struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<float> lineWidths;  ///< never empty
  float width = 0;

  float Height() const { return static_cast<float>(lineWidths.size()) * Font::kLineHeight; }
  /// Where a glyph's baseline starts: right of the point that its line is aligned on (`align` 0 is the line's left end,
  /// 1 its right), and below the top of the text.
  Vec2 Pen(const PlacedGlyph& glyph, float align) const {
    return {glyph.x - lineWidths[glyph.line] * align,
            (static_cast<float>(glyph.line) + 0.5f) * Font::kLineHeight + Font::kBaselineDrop};
  }
};

struct TextLayoutOptions {
  FontWeight weight = FontWeight::Regular;
  float wrapWidth = 0;  ///< em; 0 breaks lines only at '\n'
  bool tags = true;     ///< obey <color=#RRGGBB>, <color=red> and <b>; anything else in angle brackets is plain text
};

TextLayout LayOutText(std::string_view text, const TextLayoutOptions& options = {});

/// `text` as it reads.
std::string StripTags(std::string_view text);
/// The first `count` characters of `text` with the tags among them, for typing a text out.
std::string FirstCharacters(std::string_view text, int count);
/// How many characters `text` shows.
int CountShownCharacters(std::string_view text);

}  // namespace carbox
