/*
 * Draws the interface's glyphs, rounded corners and SVG pictures as bitmaps and packs them into
 * one square texture, to be shown by their UVs. A lookup goes to a map first, and only a miss
 * draws the image and passes it to Insert, which puts it on a shelf of its height. An image that
 * finds no room sets the overflow flag, and its empty UVs stay in the map until Clear. Clear also
 * ends every reference handed out before it.
 */
#include "engine/ui/atlas.h"

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace carbox::ui {
namespace {

constexpr int kSide = 2048;
constexpr int kLargestPicture = 400;  ///< pixels, of one that shares the atlas
constexpr int kShelfStep = 8;
constexpr float kHaloWidth = 0.07f;   ///< em
constexpr float kGlyphSizeSteps = 2;  ///< to a pixel

Pixel White(uint8_t coverage) { return {coverage, coverage, coverage, coverage}; }

Bitmap DrawCorner(const CornerTile& tile) {
  Bitmap image(tile.Side(), tile.Side());
  const auto radius = static_cast<float>(tile.radius);
  for (int y = 0; y < tile.Side(); ++y) {
    for (int x = 0; x < tile.Side(); ++x) {
      const Vec2 beyond = static_cast<float>(tile.Outside()) + radius - (Vec2(x, y) + 0.5f);
      // Signed distance from the texel's middle to the outline, negative inside. With radius 16
      // and no border or shadow, the row y = 17 has 0.5 at x = 0 and -0.5 at x = 1, so coverage
      // steps from 0 to 1 there.
      const float distance = Length(glm::max(beyond, Vec2(0))) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
      float coverage = Clamp01(0.5f - distance);
      // Takes away the same shape shrunk by the border: with a border of 3, a distance of -1 keeps
      // 1 and one of -4 ends at 0.
      if (tile.border > 0) coverage -= Clamp01(0.5f - distance - static_cast<float>(tile.border));
      if (tile.shadow > 0)
        coverage = (1 - coverage) * std::pow(Clamp01(1 - distance / static_cast<float>(tile.shadow)), 2.5f);
      // Bitmap rows run from the top, while y counts from the lower edge.
      image.At(x, tile.Side() - 1 - y) = White(ToByte(coverage));
    }
  }
  return image;
}

/// Blurs a white image along one axis, and thickens it so that thin strokes do not fade away.
Bitmap Smeared(const Bitmap& image, const glm::ivec2& direction, int radius) {
  constexpr float kGain = 1.35f;
  Bitmap result(image.Width(), image.Height());
  const glm::ivec2 last(image.Width() - 1, image.Height() - 1);
  for (int y = 0; y <= last.y; ++y) {
    for (int x = 0; x <= last.x; ++x) {
      int sum = 0;
      for (int i = -radius; i <= radius; ++i) {
        const glm::ivec2 at = glm::clamp(glm::ivec2(x, y) + direction * i, {0, 0}, last);
        sum += image.At(at.x, at.y).a * (radius + 1 - std::abs(i));
      }
      // The weights form a triangle whose sum is the square of radius + 1, such as 1 + 2 + 3 + 2 +
      // 1 = 9 for a radius of 2.
      result.At(x, y) = White(ToByte(kGain * static_cast<float>(sum) / (255 * Square(static_cast<float>(radius + 1)))));
    }
  }
  return result;
}

/// Premultiplied, as the atlas holds its pictures.
Bitmap DrawSvg(std::string_view source, glm::ivec2 size) {
  Bitmap image = Bitmap::Decode(source, size.x, size.y);
  if (image.Empty()) image = Bitmap(1, 1);
  image.Premultiply();
  return image;
}

}  // namespace

void Atlas::Clear() {
  texture = Texture::Blank(kSide, kSide, Sampling::Sprite());
  shelves.clear();
  glyphs.clear();
  corners.clear();
  files.clear();
  overflowed = false;
  // Has to follow the clearing of the shelves, because Insert packs by them.
  white = Insert(Bitmap(4, 4, kWhite)).Center();
}

Rect Atlas::Insert(const Bitmap& image) {
  // Leaves a spare column and at least one spare row: a height of 15 takes a shelf of 16, a height
  // of 16 one of 24.
  const int width = image.Width() + 1, height = (image.Height() / kShelfStep + 1) * kShelfStep;
  auto shelf = std::find_if(shelves.begin(), shelves.end(),
                            [&](const Shelf& each) { return each.height == height && each.used + width <= kSide; });
  if (shelf == shelves.end()) {
    const int top = shelves.empty() ? 1 : shelves.back().top + shelves.back().height;
    if (top + height > kSide || width >= kSide) {
      overflowed = true;
      return {};
    }
    shelf = shelves.insert(shelves.end(), {top, height, 1});
  }
  const int left = std::exchange(shelf->used, shelf->used + width);
  texture->Update(left, shelf->top, image);
  const Vec2 size(image.Width(), image.Height());
  // Shelves count from the top, but UVs from the bottom: the white square of Clear, 4 high at top
  // 1, starts at 2043 / 2048.
  return Rect::FromSize(Vec2(left, kSide - shelf->top - image.Height()) / float{kSide}, size / float{kSide});
}

const Atlas::Glyph& Atlas::GlyphOf(char32_t character, FontWeight weight, float pixelSize, bool halo) {
  // Rounds to half pixels, so that near sizes share a glyph: 20.3 becomes 41 steps, drawn at 20.5.
  const auto steps = static_cast<uint64_t>(std::max(pixelSize * kGlyphSizeSteps + 0.5f, 1.f));
  const uint64_t key = steps << 34 | uint64_t{halo} << 33 | uint64_t{weight == FontWeight::Bold} << 32 | character;
  const auto [entry, isNew] = glyphs.try_emplace(key);
  if (!isNew) return entry->second;

  const GlyphImage source = Font::Get(weight).Rasterize(character, static_cast<float>(steps) / kGlyphSizeSteps);
  // A character without ink, such as a space, keeps its empty entry and is not rasterized again.
  if (source.coverage.empty()) return entry->second;
  // With a clear rim, so that its edges stay smooth when it is slanted or scaled.
  const int blur = halo ? 2 + static_cast<int>(pixelSize * kHaloWidth) : 0, rim = blur + 1;
  // The blur spreads by `blur` pixels and the rim is one wider: a halo at 40 pixels blurs by 4 and
  // has a rim of 5.
  Bitmap image(source.width + 2 * rim, source.height + 2 * rim);
  for (int y = 0; y < source.height; ++y)
    for (int x = 0; x < source.width; ++x) image.At(x + rim, y + rim) = White(source.coverage[y * source.width + x]);
  if (halo) image = Smeared(Smeared(image, {1, 0}, blur), {0, 1}, blur);
  const Vec2 corner(source.left - rim, source.top - source.height - rim);
  return entry->second = {Rect::FromSize(corner, Vec2(image.Width(), image.Height())), Insert(image)};
}

Rect Atlas::Corner(const CornerTile& tile) {
  const auto [entry, isNew] = corners.try_emplace({tile.radius, tile.border, tile.shadow});
  if (isNew) entry->second = Insert(DrawCorner(tile));
  return entry->second;
}

Atlas::SvgFile& Atlas::FileOf(const std::string& path) {
  const auto [entry, isNew] = files.try_emplace(path);
  SvgFile& file = entry->second;
  if (!isNew) return file;

  file.source = Files::Read(Files::AssetPath(path)).value_or("");
  // Takes the size from the text where it can: `viewBox="0 0 24 32"` gives 24 by 32. With other
  // separators fewer than two numbers are read, and the whole picture is decoded instead.
  const size_t viewBox = file.source.find("viewBox=");
  if (viewBox == std::string::npos ||
      std::sscanf(file.source.c_str() + viewBox, "viewBox=%*c%*f %*f %f %f", &file.size.x, &file.size.y) != 2) {
    const Bitmap whole = Bitmap::Decode(file.source);
    file.size = Vec2(whole.Width(), whole.Height());
  }
  if (file.size.x <= 0) Log::Error("{}: not a readable picture.", path);
  return file;
}

// A large picture serves all smaller large sizes too, and is redrawn only above 5/4 of its width:
// one 500 wide lasts up to 625.
const Atlas::Picture& Atlas::Svg(const std::string& path, Vec2 pixelSize) {
  SvgFile& file = FileOf(path);
  const glm::ivec2 size = glm::max(glm::ivec2(pixelSize + 0.5f), 1);
  if (std::max(size.x, size.y) <= kLargestPicture) {
    const auto [entry, isNew] = file.small.try_emplace(size.x);
    if (isNew) entry->second = {texture, Insert(DrawSvg(file.source, size))};
    return entry->second;
  }
  // Drawing a large one is slow, so it is only done again for a clearly larger size.
  if (!file.large.texture || size.x > file.large.texture->Width() * 5 / 4) {
    // Holds its own copy of the source, so it does not depend on an entry that Clear destroys.
    const auto draw = [source = file.source, size] { return DrawSvg(source, size); };
    file.large = {Texture::Made(draw(), draw, Sampling::Sprite()), {Vec2(0), Vec2(1)}};
  }
  return file.large;
}

}  // namespace carbox::ui
