#pragma once

#include <map>
#include <unordered_map>

#include "engine/math/shapes.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace carbox::ui {

/// The lower left corner of a rounded rectangle, in pixels: solid, or only its border, or only its shadow.
struct CornerTile {
  int radius = 0, border = 0, shadow = 0;

  int Outside() const { return shadow + 1; }
  int Inside() const { return std::max(radius, border); }
  /// Two more texels hold the profile of the straight edge.
  int Side() const { return Outside() + Inside() + 2; }
};

/// The one premultiplied texture that holds the interface's glyphs, icons and corners, each made on first use at the
/// size at which it is shown. Internal.
class Atlas {
 public:
  struct Glyph {
    Rect box;  ///< pixels from the pen
    Rect uv;
  };
  struct Picture {
    TexturePtr texture;
    Rect uv;
  };

  Atlas() { Clear(); }

  const TexturePtr& GetTexture() const { return texture; }
  Vec2 WhiteUv() const { return white; }
  /// A `halo` is the glyph blurred, to lie behind it.
  const Glyph& GlyphOf(char32_t character, FontWeight weight, float pixelSize, bool halo);
  Rect Corner(const CornerTile& tile);
  /// Zero, after one error in the log, for a file that is missing.
  Vec2 SvgSize(const std::string& path) { return FileOf(path).size; }
  /// A large picture gets a texture of its own.
  const Picture& Svg(const std::string& path, Vec2 pixelSize);

  /// True when something found no room; clear it and paint the frame again.
  bool Overflowed() const { return overflowed; }
  /// True when the graphics context that held its texture has gone; clear it before painting.
  bool Lost() const { return texture->Lost(); }
  void Clear();

 private:
  struct Shelf {
    int top, height, used;
  };
  struct SvgFile {
    std::string source;
    Vec2 size;
    std::map<int, Picture> small;  ///< by width
    Picture large;
  };

  SvgFile& FileOf(const std::string& path);
  /// Gives the UVs of `image`, which has a transparent texel all round it.
  Rect Insert(const Bitmap& image);

  TexturePtr texture;
  Vec2 white;
  std::vector<Shelf> shelves;
  bool overflowed = false;
  std::unordered_map<uint64_t, Glyph> glyphs;
  std::map<std::array<int, 3>, Rect> corners;
  std::unordered_map<std::string, SvgFile> files;
};

}  // namespace carbox::ui
