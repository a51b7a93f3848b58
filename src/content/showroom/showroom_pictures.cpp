/*
 * Paints the showroom's two pictures in code. The skyline is built from back to front: sky, three
 * rows of towers, then the water, which has to come last because it copies the finished pixels
 * above the shore. The sign stands alone on a transparent ground.
 */
#include "content/showroom/showroom_pictures.h"

#include "engine/math/random.h"
#include "engine/render/font.h"
#include "engine/ui/theme.h"

namespace carbox::content {
namespace {

constexpr int kWidth = 2048, kHeight = 384;
// The shore lies 307.2 pixels from the top. Keep the share at two thirds or more: DrawWater climbs
// two rows for each row it goes down, and from the last row, 383, it reads row 154; a much higher
// shore would take it past the top.
constexpr float kShore = kHeight * 0.8f;

Color DuskSky(Vec2 uv) {
  // 0 at the shore and 1 at the top edge: the shore is at uv.y 0.2, so 0.6 gives 0.5.
  const float height = InverseLerp(1 - kShore / kHeight, 1, uv.y);
  const Color glow = Lerp(Color::Hex(0xFFB25E), Color::Hex(0xD9667A), height * 3.2f);
  const Color sky =
      Lerp(glow, Lerp(Color::Hex(0x5B4C96), Color::Hex(0x1B2858), height * 2 - 1), SmoothStep(height * 2.2f - 0.25f));
  // Stretching y by 2.5 flattens the clouds into bands; noise below 0.52 leaves the sky clear.
  const float cloud = SmoothStep((TilingNoise({uv.x, uv.y * 2.5f}, 7, 3) - 0.52f) * 5);
  return Lerp(sky, Color::Hex(0xFF9E8A), cloud * 0.3f * (1 - height));
}

void DrawTowers(Bitmap& picture, Random& random, Color wall, Vec2 heights, float litShare) {
  for (float x = -20; x < kWidth;) {
    // Squaring favours low towers: with heights of 50 to 190, a draw of 0.5 gives 85 and not 120.
    const float width = random.Range(26.f, 58.f), height = Lerp(heights.x, heights.y, Square(random.Value()));
    const float top = kShore - height;
    picture.FillRect(x, top, width, height, wall);
    if (random.Chance(0.5f)) picture.FillRect(x + width * 0.2f, top - 9, width * 0.6f, 10, wall);
    if (height > heights.y * 0.75f) {
      picture.FillRect(x + width / 2 - 1, top - 32, 2, 32, wall);
      picture.FillCircle({x + width / 2, top - 32}, 2, Color::Hex(0xFF5040));
    }
    const Color light = random.Chance(0.7f) ? Color::Hex(0xFFD68A) : Color::Hex(0x9FD8FF);
    for (float y = top + 6; y < kShore - 5; y += 7)
      for (float column = x + 4; column < x + width - 6; column += 6)
        if (random.Chance(litShare)) picture.FillRect(column, y, 4, 3, light.WithAlpha(random.Range(0.35f, 0.95f)));
    // A negative gap makes neighbours overlap. The width is at least 26, so x still moves on by 20
    // or more and the loop ends.
    x += width + random.Range(-6.f, 22.f);
  }
}

void DrawWater(Bitmap& picture) {
  const int shore = static_cast<int>(kShore);
  for (int y = shore; y < kHeight; ++y) {
    const int ripple = static_cast<int>(std::sin(static_cast<float>(y) * 2.3f) * 3);
    for (int x = 0; x < kWidth; ++x) {
      // Adding kWidth keeps the column from going negative when the ripple shifts it left at the
      // edge.
      const Color mirrored = picture.At((x + ripple + kWidth) % kWidth, shore - 1 - (y - shore) * 2).ToColor();
      picture.At(x, y) = Pixel::From(Lerp(mirrored, Color::Hex(0x141A38), 0.55f));
    }
  }
}

}  // namespace

Bitmap DrawSkyline() {
  // The sky is smooth, so 512 by 192 samples, an eighth of the pixels, are enough before
  // enlarging.
  constexpr int skyShrink = 4;
  Bitmap picture = Bitmap::Generate(kWidth / skyShrink, kHeight / 2, DuskSky).Resized(kWidth, kHeight);
  Random random(7);
  // Each nearer row is darker, lower and more brightly lit than the one behind. The fixed seed
  // keeps the picture the same in every run.
  DrawTowers(picture, random, Color::Hex(0x8A5A86), {50, 190}, 0.04f);
  DrawTowers(picture, random, Color::Hex(0x463C6C), {30, 160}, 0.2f);
  DrawTowers(picture, random, Color::Hex(0x1E2142), {14, 110}, 0.38f);
  DrawWater(picture);
  return picture;
}

Bitmap DrawShowroomSign() {
  Bitmap sign(1024, 256, ui::theme::kAccent.WithAlpha(0));
  DrawText(sign, "CARBOX", {512, 92}, {.size = 190, .color = kWhite});
  DrawText(sign, "汽  车  沙  盒", {512, 216}, {.size = 60, .color = ui::theme::kAccent});
  // The bars run from 130 to 300 and from 724 to 894, which leaves 130 at either side.
  for (const float x : {130.f, 724.f}) sign.FillRect(x, 214, 170, 6, ui::theme::kAccent, 3);
  sign.BleedColors();
  return sign;
}

}  // namespace carbox::content
