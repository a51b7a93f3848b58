#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/render/bitmap.h"

namespace carbox {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

/// A surface over the bitmap's own pixels, for reading only.
Surface View(const Bitmap& bitmap) {
  return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Pixels().data()), bitmap.Width(),
                                                bitmap.Height(), 32, bitmap.Width() * 4, SDL_PIXELFORMAT_RGBA32));
}

Bitmap FromSurface(SDL_Surface& loaded) {
  const Surface rgba = Own(SDL_ConvertSurfaceFormat(&loaded, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return {};
  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    std::copy_n(reinterpret_cast<const Pixel*>(row), rgba->w, &bitmap.At(0, y));
  }
  return bitmap;
}

/// Reads and closes `source`.
Bitmap Read(SDL_RWops* source, int width, int height) {
  if (!source) return {};
  const Surface loaded = Own(IMG_isSVG(source) ? IMG_LoadSizedSVG_RW(source, width, height) : IMG_Load_RW(source, 0));
  SDL_RWclose(source);
  return loaded ? FromSurface(*loaded) : Bitmap();
}

/// The width and height that a PNG or JPEG declares in its header, before anything is decoded.
std::optional<std::pair<uint32_t, uint32_t>> DeclaredSize(std::string_view bytes) {
  const auto at = [&](size_t i) -> uint32_t { return static_cast<uint8_t>(bytes[i]); };
  const auto word = [&](size_t i) { return at(i) << 8 | at(i + 1); };
  if (bytes.size() >= 24 && bytes.starts_with("\x89PNG\r\n\x1a\n") && bytes.substr(12, 4) == "IHDR") {
    // Every chunk must lie whole within the bytes, up to the last one: the decoder, handed a PNG cut short, can read
    // the same chunk again for ever.
    for (size_t i = 8; i + 12 <= bytes.size();) {
      const uint32_t length = word(i) << 16 | word(i + 2);
      if (length > bytes.size() - i - 12) return {};
      if (bytes.substr(i + 4, 4) == "IEND") return std::pair{word(16) << 16 | word(18), word(20) << 16 | word(22)};
      i += 12 + length;
    }
    return {};
  }
  if (bytes.size() < 4 || at(0) != 0xFF || at(1) != 0xD8) return {};
  // A JPEG is a run of segments, each a marker and its length; the frame header gives the size.
  for (size_t i = 2; i + 4 <= bytes.size();) {
    if (at(i) != 0xFF) return {};
    const uint32_t marker = at(i + 1);
    if (marker == 0xFF) {  // padding
      ++i;
      continue;
    }
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) return i + 9 <= bytes.size() ? std::optional(std::pair{word(i + 7), word(i + 5)}) : std::nullopt;
    if (word(i + 2) < 2) return {};
    i += 2 + word(i + 2);
  }
  return {};
}

}  // namespace

Bitmap Bitmap::Load(const std::string& file, int width, int height) {
  Bitmap bitmap = Read(SDL_RWFromFile(file.c_str(), "rb"), width, height);
  if (bitmap.Empty()) throw std::runtime_error(file + ": not a readable picture (" + SDL_GetError() + ")");
  return bitmap;
}

Bitmap Bitmap::Decode(std::string_view bytes, int width, int height) {
  return Read(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), width, height);
}

Bitmap Bitmap::DecodeDownload(std::string_view bytes, int largest) {
  const auto size = DeclaredSize(bytes);
  const auto limit = static_cast<uint32_t>(std::max(largest, 0));
  if (!size || size->first == 0 || size->second == 0 || size->first > limit || size->second > limit) return {};
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return {};
  // The header decides the decoder, so that no other one ever sees these bytes.
  const Surface loaded = Own(bytes.starts_with("\x89PNG") ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source));
  SDL_RWclose(source);
  if (!loaded || loaded->w != static_cast<int>(size->first) || loaded->h != static_cast<int>(size->second)) return {};
  return FromSurface(*loaded);
}

bool Bitmap::SavePng(const std::string& file) const {
  const Surface surface = View(*this);
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

bool Bitmap::SaveJpeg(const std::string& file, int quality) const {
  const Surface surface = View(*this);
  return surface && IMG_SaveJPG(surface.get(), file.c_str(), quality) == 0;
}

}  // namespace carbox
