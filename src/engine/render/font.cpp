/*
 * Finds the typeface through fontconfig, reads it with FreeType and blends its glyphs into
 * bitmaps. Text is laid out in em and multiplied by the pixel size only at the end, so one layout
 * serves both for fitting a width and for drawing. `MeasureText` and `DrawText` take the same
 * layout and the same fitted size, which keeps their results in step. Each weight is opened on
 * first use and then kept.
 */
#include "engine/render/font.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/render/bitmap.h"
#include "engine/render/text_layout.h"

namespace carbox {
namespace {

struct FontFile {
  std::string path;
  // A font collection holds several faces in one file; this picks one.
  int index = 0;
};

FontFile FindFontFile(FontWeight weight) {
  const char* wanted =
      weight == FontWeight::Bold ? "Noto Sans CJK SC:lang=zh-cn:bold" : "Noto Sans CJK SC:lang=zh-cn:regular";
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(wanted));
  // Both substitutions have to come before the match, which fontconfig expects to get a completed
  // pattern. The match is the nearest font, not necessarily the one named, so the constructor
  // checks what came back.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FontFile file;
  FcResult result;
  if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
    FcChar8* path = nullptr;
    // The string belongs to `match`, so it is copied before the pattern is destroyed. Without a
    // match the path stays empty and opening it fails.
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file.path = reinterpret_cast<char*>(path);
    FcPatternGetInteger(match, FC_INDEX, 0, &file.index);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return file;
}

float FittedSize(const TextLayout& layout, const Lettering& lettering) {
  // Text 5 em wide at 32 pixels takes 160; with a limit of 120 it is written at 24. Empty text is
  // never too wide, so the division cannot be by zero.
  const bool tooWide = lettering.maxWidth > 0 && layout.width * lettering.size > lettering.maxWidth;
  return tooWide ? lettering.maxWidth / layout.width : lettering.size;
}

}  // namespace

/// The face reads its file a piece at a time as glyphs need it, rather than mapping the whole of it: the typeface is
/// tens of megabytes, and each glyph read from a mapping would hold the pages around it in memory for good.
struct Font::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // FreeType keeps a pointer to this for as long as the face is open, so it has to stay at one
  // address.
  FT_StreamRec stream{};
  int file = -1;
  std::unordered_map<char32_t, float> advances;

  bool Open(const FontFile& font) {
    struct stat status {};
    file = open(font.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0 || fstat(file, &status) != 0) return false;
    stream.size = static_cast<unsigned long>(status.st_size);
    stream.descriptor.value = file;
    stream.read = [](FT_Stream from, unsigned long offset, unsigned char* buffer,
                     unsigned long count) -> unsigned long {
      if (count == 0) return 0;  // a seek, which needs no call
      const ssize_t read = pread(from->descriptor.value, buffer, count, static_cast<off_t>(offset));
      // A failed `pread` gives -1, which would turn into a huge count if passed on. 0 tells
      // FreeType that the read fell short.
      return read > 0 ? static_cast<unsigned long>(read) : 0;
    };
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = &stream;
    return FT_Init_FreeType(&library) == 0 && FT_Open_Face(library, &arguments, font.index, &face) == 0;
  }

  // Closing the library also closes its face, which may still use the stream, so the file is
  // closed last. This also runs when the `Font` constructor throws.
  ~Face() {
    FT_Done_FreeType(library);
    if (file >= 0) close(file);
  }
};

Font::Font(FontWeight weight) : face(std::make_unique<Face>()) {
  // Glyph 0 stands for a missing character, so a font without this common one is taken to have no
  // Chinese.
  if (!face->Open(FindFontFile(weight)) || FT_Get_Char_Index(face->face, U'车') == 0) {
    throw std::runtime_error("No Chinese font was found: install Noto Sans CJK (the package fonts-noto-cjk).");
  }
}

Font::~Font() = default;

// Separate statics, so that a weight nobody asks for is never opened. If opening throws, the next
// call tries again.
Font& Font::Get(FontWeight weight) {
  if (weight == FontWeight::Bold) {
    static Font bold(FontWeight::Bold);
    return bold;
  }
  static Font regular(FontWeight::Regular);
  return regular;
}

float Font::Advance(char32_t character) {
  const auto [entry, isNew] = face->advances.try_emplace(character, 0.f);
  if (isNew) {
    FT_Fixed units = 0;
    // Unscaled advances are in font units: 500 in a face of 1000 to the em is 0.5, good for every
    // size, so one entry per character is enough.
    FT_Get_Advance(face->face, FT_Get_Char_Index(face->face, character), FT_LOAD_NO_SCALE, &units);
    entry->second = static_cast<float>(units) / face->face->units_per_EM;
  }
  return entry->second;
}

GlyphImage Font::Rasterize(char32_t character, float pixelSize) {
  // FreeType takes 64ths of a point, and at 72 dpi a point is a pixel: 24 pixels become 1536.
  FT_Set_Char_Size(face->face, 0, std::lround(pixelSize * 64), 72, 72);
  if (FT_Load_Char(face->face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  const FT_GlyphSlot slot = face->face->glyph;
  GlyphImage image{static_cast<int>(slot->bitmap.width),
                   static_cast<int>(slot->bitmap.rows),
                   slot->bitmap_left,
                   slot->bitmap_top,
                   {}};
  image.coverage.reserve(static_cast<size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    // Rows may be padded, and the pitch is negative when they are stored from the bottom, so each
    // row is found by signed steps and copied on its own. The copy is needed because the next
    // glyph loaded reuses the slot.
    const uint8_t* row = slot->bitmap.buffer + static_cast<ptrdiff_t>(y) * slot->bitmap.pitch;
    image.coverage.insert(image.coverage.end(), row, row + image.width);
  }
  return image;
}

Vec2 MeasureText(std::string_view text, const Lettering& lettering) {
  const TextLayout layout = LayOutText(text, {.weight = lettering.weight, .tags = lettering.tags});
  return Vec2(layout.width, layout.Height()) * FittedSize(layout, lettering);
}

void DrawText(Bitmap& bitmap, std::string_view text, Vec2 centre, const Lettering& lettering) {
  const TextLayout layout = LayOutText(text, {.weight = lettering.weight, .tags = lettering.tags});
  const float size = FittedSize(layout, lettering);
  for (const PlacedGlyph& glyph : layout.glyphs) {
    const Vec2 pen = layout.Pen(glyph, 0.5f) - Vec2(0, layout.Height() / 2);
    const GlyphImage image = Font::Get(glyph.weight).Rasterize(glyph.character, size);
    // The pen is rounded to a whole pixel before the glyph's own offset is added, as the image was
    // drawn for a pen on a pixel corner. Bitmap rows count downwards while `image.top` counts
    // upwards, hence the minus below.
    const int left = static_cast<int>(std::lround(centre.x + pen.x * size)) + image.left;
    const int top = static_cast<int>(std::lround(centre.y + pen.y * size)) - image.top;
    const Color ink = glyph.Ink(lettering.color);
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const uint8_t coverage = image.coverage[static_cast<size_t>(y) * image.width + x];
        if (coverage > 0) bitmap.Blend(left + x, top + y, {ink.r, ink.g, ink.b, ink.a * coverage / 255.f});
      }
    }
  }
}

}  // namespace carbox
