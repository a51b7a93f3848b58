#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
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

/// Reads and closes `source`.
Bitmap Read(SDL_RWops* source, int width, int height) {
  if (!source) return {};
  const Surface loaded = Own(IMG_isSVG(source) ? IMG_LoadSizedSVG_RW(source, width, height) : IMG_Load_RW(source, 0));
  SDL_RWclose(source);
  if (!loaded) return {};
  const Surface rgba = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return {};
  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    std::copy_n(reinterpret_cast<const Pixel*>(row), rgba->w, &bitmap.At(0, y));
  }
  return bitmap;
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

bool Bitmap::SavePng(const std::string& file) const {
  const Surface surface = View(*this);
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

bool Bitmap::SaveJpeg(const std::string& file, int quality) const {
  const Surface surface = View(*this);
  return surface && IMG_SaveJPG(surface.get(), file.c_str(), quality) == 0;
}

}  // namespace carbox
