#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace carbox {

/// A colour as a picture stores it: a byte a channel, alpha not premultiplied.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(const Color& color);
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Pixel&) const = default;
};

/// An RGBA picture in memory. Pixel (0, 0) is the top left; as a texture, UV (0, 0) is its bottom left.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, const Color& fill = {0, 0, 0, 0});

  /// Reads a PNG, JPEG or SVG file. An SVG is drawn to fit the size given, or at its own. Throws when it cannot be
  /// read.
  static Bitmap Load(const std::string& file, int width = 0, int height = 0);
  /// The same from a file's contents, such as SVG text. Empty when they are not a picture.
  static Bitmap Decode(std::string_view bytes, int width = 0, int height = 0);
  /// A PNG or JPEG from outside, such as a download. Empty for anything else, SVG included, and for a picture that
  /// declares more than `largest` pixels a side: a few bytes can otherwise make the decoder take gigabytes.
  static Bitmap DecodeDownload(std::string_view bytes, int largest = 4096);
  /// Asks `shade` for the colour at the UV of each pixel's centre.
  static Bitmap Generate(int width, int height, const std::function<Color(Vec2 uv)>& shade);

  [[nodiscard]] bool SavePng(const std::string& file) const;
  [[nodiscard]] bool SaveJpeg(const std::string& file, int quality = 90) const;

  int Width() const { return width; }
  int Height() const { return height; }
  bool Empty() const { return pixels.empty(); }
  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  std::span<Pixel> Pixels() { return pixels; }
  std::span<const Pixel> Pixels() const { return pixels; }
  /// The pixel at a UV, clamped to the edges.
  Color Sample(Vec2 uv) const;

  // These replace pixels, alpha included, and clip to the picture.
  void Fill(const Color& color);
  void SetRect(int x, int y, int rectWidth, int rectHeight, const Color& color);
  void Paste(const Bitmap& source, int x, int y);

  // These blend over what is there, with smooth edges. Positions are in pixels.
  void Blend(int x, int y, const Color& color);
  void FillRect(float x, float y, float rectWidth, float rectHeight, const Color& color, float cornerRadius = 0);
  void FillCircle(Vec2 centre, float radius, const Color& color);
  void FillPolygon(std::span<const Vec2> corners, const Color& color);
  void DrawLine(Vec2 from, Vec2 to, float thickness, const Color& color);
  void Draw(const Bitmap& source, int x, int y, const Color& tint = {1, 1, 1, 1});

  /// Averages when shrinking, repeats pixels when growing.
  Bitmap Resized(int newWidth, int newHeight) const;
  Bitmap Cropped(int x, int y, int newWidth, int newHeight) const;
  /// The next level of a mipmap chain: half as wide and as high, rounded down but at least 1, each pixel read
  /// bilinearly at its centre, as a GPU makes one. An even size averages each 2 × 2 block.
  Bitmap Halved() const;
  void FlipVertically();
  void Premultiply();
  void Unpremultiply();
  /// Gives transparent pixels their neighbours' colour, so that filtering leaves no dark fringe.
  void BleedColors();

  bool operator==(const Bitmap&) const = default;

 private:
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

/// Smooth noise in 0..1 that tiles over the unit square: `cells` bumps across, and finer ones for each further octave.
float TilingNoise(Vec2 uv, int cells, int octaves = 1, uint32_t seed = 0);

}  // namespace carbox
