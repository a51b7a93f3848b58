/*
 * Draws an artwork at a requested size: the picture first, if there is one, then each line of
 * lettering over it in list order. Letters makes a white mask of the text with the lean already in
 * it. Write stamps that mask in the outline colour around a circle, then once in the text's own
 * colour on top.
 */
#include "content/painting/artwork.h"

#include "engine/core/files.h"
#include "engine/render/font.h"

namespace carbox::content {
namespace {

constexpr float kCanvasUnits = 200;
constexpr int kOutlineCopies = 16;

/// The text in white, leaning, in the middle of a picture just large enough.
Bitmap Letters(const ArtworkText& line, float scale) {
  const Lettering lettering{.size = line.size * scale};
  const Vec2 size = MeasureText(line.text, lettering);
  // The lean widens the text by its height times the slant, either way; the 4 is spare room.
  Bitmap upright(static_cast<int>(size.x + size.y * std::abs(line.slant)) + 4, static_cast<int>(size.y));
  DrawText(upright, line.text, Vec2(upright.Width(), upright.Height()) / 2.f, lettering);

  // White at zero alpha, so the loop below has only alpha to fill in.
  Bitmap leaning(upright.Width(), upright.Height(), kWhite.WithAlpha(0));
  for (int y = 0; y < upright.Height(); ++y) {
    const auto alphaAt = [&](int x) -> float { return x >= 0 && x < upright.Width() ? upright.At(x, y).a : 0; };
    // Rows move about the middle one, by fractions of a pixel. With slant 0.2 and height 40, row 0
    // has a shift of -4: each pixel takes its alpha from 4 to its left, so the top leans right.
    const float shift = (y - upright.Height() / 2.f) * line.slant;
    const int whole = static_cast<int>(std::floor(shift));
    for (int x = 0; x < upright.Width(); ++x) {
      leaning.At(x, y).a = static_cast<uint8_t>(Lerp(alphaAt(x + whole), alphaAt(x + whole + 1), shift - whole));
    }
  }
  return leaning;
}

void Write(Bitmap& bitmap, const ArtworkText& line) {
  // Width alone sets the scale: 1024 pixels give 5.12 to a unit.
  const float scale = bitmap.Width() / kCanvasUnits;
  const Bitmap letters = Letters(line, scale);
  const auto stamp = [&](Vec2 offset, const Color& color) {
    const glm::ivec2 corner(glm::round((line.at + offset) * scale - Vec2(letters.Width(), letters.Height()) / 2.f));
    bitmap.Draw(letters, corner.x, corner.y, color);
  };
  for (int i = 0; line.outline > 0 && i < kOutlineCopies; ++i) {
    const float angle = 2 * kPi * i / kOutlineCopies;
    stamp(Vec2(std::cos(angle), std::sin(angle)) * line.outline, line.outlineColor);
  }
  stamp({}, line.color);
}

}  // namespace

Bitmap Artwork::Draw(int width, int height) const {
  Bitmap bitmap =
      picture.empty() ? Bitmap(width, height) : Bitmap::Load(Files::AssetPath(PicturePath()), width, height);
  for (const ArtworkText& line : lettering) Write(bitmap, line);
  bitmap.BleedColors();
  return bitmap;
}

}  // namespace carbox::content
