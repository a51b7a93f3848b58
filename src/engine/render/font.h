#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace carbox {

class Bitmap;

enum class FontWeight { Regular, Bold };

/// One character drawn at one size.
struct GlyphImage {
  int width = 0, height = 0;
  int left = 0, top = 0;          ///< of the first pixel, right of and above the pen
  std::vector<uint8_t> coverage;  ///< rows from the top
};

/// One weight of the game's typeface, Noto Sans CJK SC. Throws on first use when no Chinese font is installed.
class Font {
 public:
  static constexpr float kLineHeight = 1.3f;     ///< em
  static constexpr float kBaselineDrop = 0.38f;  ///< em from the middle of a line down to its baseline

  static Font& Get(FontWeight weight);
  ~Font();

  /// How far the pen moves, in em.
  float Advance(char32_t character);
  GlyphImage Rasterize(char32_t character, float pixelSize);

 private:
  explicit Font(FontWeight weight);

  struct Face;
  std::unique_ptr<Face> face;
};

/// How text is written into a picture.
struct Lettering {
  float size = 32;  ///< pixels to the em
  Color color = {1, 1, 1, 1};
  FontWeight weight = FontWeight::Bold;
  float maxWidth = 0;  ///< pixels; longer text is written smaller. 0 is no limit
  bool tags = true;    ///< off for what players have typed
};

/// Writes `text` centred on a pixel position, for signs and plates. Colour tags and line breaks work.
void DrawText(Bitmap& bitmap, std::string_view text, Vec2 centre, const Lettering& lettering);
/// The size in pixels that `DrawText` would cover.
Vec2 MeasureText(std::string_view text, const Lettering& lettering);

}  // namespace carbox
