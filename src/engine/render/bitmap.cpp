/*
 * Draws, copies, scales and filters pictures held as rows of straight-alpha bytes, top row first.
 * The smooth shapes each describe themselves as a signed distance, negative inside; FillShape
 * turns that into coverage for every pixel near the shape and passes it to Blend, which clips and
 * composites. Copying and filling write bytes directly and so clip for themselves. The resizing
 * functions return new pictures, while the flips, alpha conversions and colour bleeding work in
 * place.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cmath>

namespace carbox {
namespace {

/// Blends `color` into the pixels between two corners, each by how far `distanceTo` puts it inside the shape.
template <class Distance>
void FillShape(Bitmap& bitmap, Vec2 min, Vec2 max, const Color& color, Distance distanceTo) {
  // The bounds reach a pixel beyond the shape, since its soft edge also touches pixels whose
  // centres lie just outside. Clamping them to the picture keeps the loops short for shapes that
  // are mostly off it.
  const int right = std::min(bitmap.Width() - 1, static_cast<int>(max.x + 1));
  const int bottom = std::min(bitmap.Height() - 1, static_cast<int>(max.y + 1));
  for (int y = std::max(0, static_cast<int>(min.y - 1)); y <= bottom; ++y) {
    for (int x = std::max(0, static_cast<int>(min.x - 1)); x <= right; ++x) {
      // Coverage falls from 1 to 0 over one pixel across the edge: a centre right on it gets 0.5,
      // one a quarter of a pixel inside gets 0.75.
      const float coverage = std::clamp(0.5f - distanceTo(Vec2(x + 0.5f, y + 0.5f)), 0.f, 1.f);
      bitmap.Blend(x, y, {color.r, color.g, color.b, color.a * coverage});
    }
  }
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  // The share is how far along the segment the nearest point lies, held to its ends. The tiny
  // minimum avoids 0 / 0 when both ends coincide, and the result is then the distance to that
  // point.
  const float share = std::clamp(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-9f), 0.f, 1.f);
  return glm::length(point - from - along * share);
}

float LatticeValue(int x, int y, int period, uint32_t seed) {
  // Taking the coordinates modulo the period makes the lattice repeat, so column `period` has the
  // same values as column 0. Neither coordinate may be negative.
  uint32_t hash = static_cast<uint32_t>(x % period) * 0x8da6b343u + static_cast<uint32_t>(y % period) * 0xd8163841u +
                  (seed + 1) * 0xcb1ab31fu;
  hash = (hash ^ (hash >> 15)) * 0x2c1b3c6du;
  hash = (hash ^ (hash >> 12)) * 0x297a2d39u;
  // The upper 24 bits fit a float exactly, so the value is at least 0 and stays below 1.
  return static_cast<float>(hash >> 8) / (1 << 24);
}

}  // namespace

Pixel Pixel::From(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Bitmap::Bitmap(int width, int height, const Color& fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, Pixel::From(fill)) {}

Bitmap Bitmap::Generate(int width, int height, const std::function<Color(Vec2)>& shade) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    // V runs upwards while rows run downwards: in a 2 × 2 picture, pixel (0, 0) is shaded at UV
    // (0.25, 0.75).
    for (int x = 0; x < width; ++x) bitmap.At(x, y) = Pixel::From(shade({(x + 0.5f) / width, 1 - (y + 0.5f) / height}));
  }
  return bitmap;
}

Color Bitmap::Sample(Vec2 uv) const {
  // A UV of exactly 1 would land one past the end, so it is clamped: with a width of 4, u = 1
  // gives column 4, which becomes 3.
  return At(std::clamp(static_cast<int>(uv.x * width), 0, width - 1),
            std::clamp(static_cast<int>((1 - uv.y) * height), 0, height - 1))
      .ToColor();
}

void Bitmap::Fill(const Color& color) { std::fill(pixels.begin(), pixels.end(), Pixel::From(color)); }

void Bitmap::SetRect(int x, int y, int rectWidth, int rectHeight, const Color& color) {
  const Pixel pixel = Pixel::From(color);
  for (int row = std::max(y, 0); row < std::min(y + rectHeight, height); ++row) {
    for (int column = std::max(x, 0); column < std::min(x + rectWidth, width); ++column) At(column, row) = pixel;
  }
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
  // The overlap is found in this picture's columns and shifted back for the source: pasting at x =
  // -2 starts at column 0 here and column 2 there. Without the early return, the row copy would
  // take addresses outside the overlap.
  const int left = std::max(x, 0), right = std::min(x + source.width, width);
  if (left >= right) return;
  for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
    std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
  }
}

void Bitmap::Blend(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= width || y >= height || color.a <= 0) return;
  if (color.a >= 1) {
    At(x, y) = Pixel::From(color);
    return;
  }
  const Color under = At(x, y).ToColor();
  // What remains of the lower colour after the upper one covers it. Both are weighted by alpha and
  // divided by the total, since stored colours are not premultiplied: half-opaque white over
  // opaque black gives 0.5 grey with alpha 1, and over an empty pixel it stays white with alpha
  // 0.5.
  const float kept = under.a * (1 - color.a);
  const float alpha = color.a + kept;
  const auto mix = [&](float top, float bottom) { return (top * color.a + bottom * kept) / alpha; };
  At(x, y) = Pixel::From({mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), alpha});
}

void Bitmap::FillRect(float x, float y, float rectWidth, float rectHeight, const Color& color, float cornerRadius) {
  const Vec2 half(rectWidth / 2, rectHeight / 2);
  const Vec2 centre = Vec2(x, y) + half;
  FillShape(*this, centre - half, centre + half, color, [&](Vec2 point) {
    // Distance to a rectangle shrunk by the corner radius, less that radius, which rounds the
    // corners. With half sizes 10 and 5 and radius 2, the centre has `beyond` (-8, -3), so its
    // distance is -3 - 2 = -5, the way to the nearest side.
    const Vec2 beyond = glm::abs(point - centre) - half + cornerRadius;
    return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - cornerRadius;
  });
}

void Bitmap::FillCircle(Vec2 centre, float radius, const Color& color) {
  FillShape(*this, centre - radius, centre + radius, color,
            [&](Vec2 point) { return glm::distance(point, centre) - radius; });
}

void Bitmap::FillPolygon(std::span<const Vec2> corners, const Color& color) {
  if (corners.size() < 3) return;
  Vec2 min = corners[0], max = corners[0];
  for (Vec2 corner : corners) {
    min = glm::min(min, corner);
    max = glm::max(max, corner);
  }
  FillShape(*this, min, max, color, [&](Vec2 point) {
    // Starting at 1 changes nothing visible, since coverage already reaches its limits half a
    // pixel from the edge.
    float nearest = 1;
    bool inside = false;
    Vec2 from = corners.back();
    for (Vec2 to : corners) {
      nearest = std::min(nearest, DistanceToSegment(point, from, to));
      // Counts the edges to the right of the point, and an odd count means inside, so an area that
      // the outline covers twice stays empty. Treating one end as above and the other as not
      // counts a shared corner properly, and skips level edges, which would divide by zero.
      const bool crossesRow = (from.y > point.y) != (to.y > point.y);
      if (crossesRow && point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x)) inside = !inside;
      from = to;
    }
    return inside ? -nearest : nearest;
  });
}

void Bitmap::DrawLine(Vec2 from, Vec2 to, float thickness, const Color& color) {
  const float radius = thickness / 2;
  // Distance to a segment less the radius gives round ends, so a line whose ends coincide is drawn
  // as a dot.
  FillShape(*this, glm::min(from, to) - radius, glm::max(from, to) + radius, color,
            [&](Vec2 point) { return DistanceToSegment(point, from, to) - radius; });
}

void Bitmap::Draw(const Bitmap& source, int x, int y, const Color& tint) {
  for (int row = 0; row < source.height; ++row) {
    for (int column = 0; column < source.width; ++column) {
      if (const Pixel pixel = source.At(column, row); pixel.a > 0) Blend(x + column, y + row, pixel.ToColor() * tint);
    }
  }
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
  Bitmap result(newWidth, newHeight);
  if (Empty()) return result;
  for (int y = 0; y < newHeight; ++y) {
    // The source rows that this row covers, at least one. Shrinking 5 rows to 2 takes rows 0-1 and
    // 2-4; growing 2 to 4 reads each row twice.
    const int top = y * height / newHeight, bottom = std::max(top + 1, (y + 1) * height / newHeight);
    for (int x = 0; x < newWidth; ++x) {
      const int left = x * width / newWidth, right = std::max(left + 1, (x + 1) * width / newWidth);
      Vec4 sum(0);  // weighted by alpha, so that invisible colours do not show
      for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
          const Pixel pixel = At(column, row);
          // The small extra weight keeps the sum above zero where every pixel is transparent, so
          // the division below still works and their plain mean colour survives. The 255 in the
          // last place makes the colour quotients run from 0 to 1.
          sum += Vec4(pixel.r, pixel.g, pixel.b, 255) * (pixel.a + 0.01f);
        }
      }
      const float alpha = sum.w / (255.f * 255.f * (bottom - top) * (right - left));
      result.At(x, y) = Pixel::From({sum.x / sum.w, sum.y / sum.w, sum.z / sum.w, alpha});
    }
  }
  return result;
}

Bitmap Bitmap::Halved() const {
  Bitmap result(std::max(width / 2, 1), std::max(height / 2, 1));
  if (Empty()) return result;
  if (width % 2 == 0 && height % 2 == 0) {
    // Each pixel's centre falls halfway between four: their mean, rounded half up as below.
    for (int y = 0; y < result.height; ++y) {
      const Pixel* top = &At(0, 2 * y);
      const Pixel* bottom = top + width;
      Pixel* out = &result.At(0, y);
      for (int x = 0; x < result.width; ++x, top += 2, bottom += 2) {
        // Adding 2 before dividing rounds a half up: 0, 0, 1 and 1 give 1. Channels are averaged
        // apart from alpha, so here the colours of transparent pixels do count.
        const auto mean = [](int a, int b, int c, int d) { return static_cast<uint8_t>((a + b + c + d + 2) / 4); };
        out[x] = {mean(top[0].r, top[1].r, bottom[0].r, bottom[1].r), mean(top[0].g, top[1].g, bottom[0].g, bottom[1].g),
                  mean(top[0].b, top[1].b, bottom[0].b, bottom[1].b), mean(top[0].a, top[1].a, bottom[0].a, bottom[1].a)};
      }
    }
    return result;
  }
  /// Where a pixel's centre falls between two of the source's, along one side.
  struct Between {
    int near, far;
    float farShare;
  };
  const auto places = [](int from, int to) {
    std::vector<Between> between(to);
    const float scale = static_cast<float>(from) / static_cast<float>(to);
    for (int i = 0; i < to; ++i) {
      // Maps a target centre into source coordinates, where whole numbers are pixel centres. Going
      // from 5 to 2, the first lands on 0.75, a mix of pixels 0 and 1 with share 0.75, and the
      // second on 3.25.
      const float at = std::clamp((static_cast<float>(i) + 0.5f) * scale - 0.5f, 0.f, static_cast<float>(from - 1));
      const int near = static_cast<int>(at);
      between[i] = {near, std::min(near + 1, from - 1), at - static_cast<float>(near)};
    }
    return between;
  };
  const std::vector<Between> columns = places(width, result.width), rows = places(height, result.height);
  for (int y = 0; y < result.height; ++y) {
    const Between row = rows[y];
    for (int x = 0; x < result.width; ++x) {
      const Between column = columns[x];
      const auto mix = [&](const Pixel& a, const Pixel& b, float share) {
        return Vec4(a.r, a.g, a.b, a.a) * (1 - share) + Vec4(b.r, b.g, b.b, b.a) * share;
      };
      const Vec4 top = mix(At(column.near, row.near), At(column.far, row.near), column.farShare);
      const Vec4 bottom = mix(At(column.near, row.far), At(column.far, row.far), column.farShare);
      const Vec4 value = glm::round(top * (1 - row.farShare) + bottom * row.farShare);
      result.At(x, y) = {static_cast<uint8_t>(value.x), static_cast<uint8_t>(value.y), static_cast<uint8_t>(value.z),
                         static_cast<uint8_t>(value.w)};
    }
  }
  return result;
}

Bitmap Bitmap::Cropped(int x, int y, int newWidth, int newHeight) const {
  Bitmap result(newWidth, newHeight);
  // Negating the offset brings the wanted corner to (0, 0); whatever lies beyond the source stays
  // transparent.
  result.Paste(*this, -x, -y);
  return result;
}

void Bitmap::FlipVertically() {
  // Stops at half the height, or the rows would be swapped back; an odd middle row stays put.
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

void Bitmap::Premultiply() {
  for (Pixel& pixel : pixels) {
    // Adding 127 rounds to the nearest byte instead of down.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
}

void Bitmap::Unpremultiply() {
  for (Pixel& pixel : pixels) {
    // Zero alpha cannot be divided by, and full alpha changes nothing.
    if (pixel.a == 0 || pixel.a == 255) continue;
    // The limit holds a channel larger than its alpha to a byte. Division rounds down, so a round
    // trip can lose a little: 200 at alpha 128 becomes 100, then 199.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(255, *channel * 255 / pixel.a);
  }
}

void Bitmap::BleedColors() {
  // A sweep each way carries colours as far as the smallest mipmap needs them.
  std::vector<uint8_t> colored(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) colored[i] = pixels[i].a > 0;
  const auto inherit = [&](size_t to, size_t from) {
    // A pixel takes a colour only once, and its alpha stays 0, so visible pixels and the outline
    // never change.
    if (colored[to] || !colored[from]) return;
    pixels[to] = {pixels[from].r, pixels[from].g, pixels[from].b, 0};
    colored[to] = true;
  };
  const size_t row = width;
  for (size_t i = 0; i < pixels.size(); ++i) {  // first the pixels that touch the shape, which matter most
    // At the first pixels the unsigned subtraction wraps to a huge index, which the size check
    // rejects along with those past the end.
    for (size_t neighbour : {i - 1, i + 1, i - row, i + row}) {
      if (neighbour < pixels.size() && pixels[neighbour].a > 0) inherit(i, neighbour);
    }
  }
  // The forward sweep fills what follows a coloured pixel in storage order, running on from one
  // row to the next; the backward one fills what comes before the first.
  for (size_t i = 1; i < pixels.size(); ++i) inherit(i, i - 1);
  for (size_t i = pixels.size(); i > 1; --i) inherit(i - 2, i - 1);
}

float TilingNoise(Vec2 uv, int cells, int octaves, uint32_t seed) {
  float sum = 0, total = 0, weight = 1;
  // Each octave has twice the cells and half the weight; dividing by the total, 1.75 for three
  // octaves, keeps the result in range. At least one octave and one cell are needed.
  for (int octave = 0; octave < octaves; ++octave, cells *= 2, weight /= 2) {
    const Vec2 position = glm::fract(uv) * static_cast<float>(cells);
    const int x = static_cast<int>(position.x), y = static_cast<int>(position.y);
    const Vec2 within = position - Vec2(x, y);
    // Eases the blend so that its slope is zero at lattice points, which hides the seams between
    // cells.
    const Vec2 blend = within * within * (3.f - 2.f * within);
    const auto row = [&](int at) {
      return glm::mix(LatticeValue(x, at, cells, seed * 16 + octave),
                      LatticeValue(x + 1, at, cells, seed * 16 + octave), blend.x);
    };
    sum += glm::mix(row(y), row(y + 1), blend.y) * weight;
    total += weight;
  }
  return sum / total;
}

}  // namespace carbox
