/*
 * Builds the table of materials that surfaces are drawn with, indexed by the value of the surface.
 * The ground textures come from painters that are passed on as functions, while the picture for
 * the signs is handed in by the caller. Painters that need chance seed their own generator with a
 * fixed number, so they give the same picture on every run. Facades, signs and lamps get emissive
 * materials, and shade and glow share the look of a soft dot.
 */
#include "content/city/kit/city_materials.h"

#include "content/city/kit/facade_sheet.h"
#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace carbox::content {
namespace {

constexpr int kTile = 256;  ///< pixels across a ground texture

Bitmap PaintAsphalt() {
  Random random(1);
  return Bitmap::Generate(kTile, kTile, [&](Vec2 uv) {
    return Color::Hex(0x60636A) * (0.9f + 0.16f * TilingNoise(uv, 4, 3) + random.Range(-0.03f, 0.03f));
  });
}

/// Slabs in staggered rows, near white to be tinted.
Bitmap PaintPaving() {
  constexpr int kSlab = kTile / 8;
  Bitmap picture(kTile, kTile, Color::Gray(0.8f));
  Random random(2);
  for (int row = 0; row < kTile / kSlab; ++row) {
    // Odd rows start half a slab in, at 16 of 32 pixels.
    for (int x = row % 2 * kSlab / 2; x < kTile; x += kSlab) {
      const Color slab = Color::Gray(random.Range(0.91f, 1.f));
      // The last slab of an odd row starts at 240 and crosses the right edge. Drawing it again 256
      // to the left fills the gap at the start of the row, so the texture tiles. Slabs are a pixel
      // smaller than their cell, which leaves the darker background as joints.
      for (int wrap : {0, kTile}) picture.SetRect(x - wrap, row * kSlab, kSlab - 1, kSlab - 1, slab);
    }
  }
  return picture;
}

Bitmap PaintGrass() {
  Random random(3);
  return Bitmap::Generate(kTile, kTile, [&](Vec2 uv) {
    return Lerp(Color::Hex(0x5C9446), Color::Hex(0x93B85A), TilingNoise(uv, 4, 3, 5)) * random.Range(0.95f, 1.05f);
  });
}

Bitmap PaintWater() {
  return Bitmap::Generate(kTile, kTile, [](Vec2 uv) {
    // Squeezes the noise along one axis into long ripples. The factor must be a whole number for
    // the texture to keep tiling.
    const float ripple = TilingNoise({uv.x, Repeat(uv.y * 3, 1)}, 7, 2, 9);
    const Color deep = Lerp(Color::Hex(0x2A78A0), Color::Hex(0x3F9DBB), ripple);
    return Lerp(deep, Color::Hex(0xB5E0EA), InverseLerp(0.68f, 0.9f, ripple));
  });
}

// Takes a plain function pointer, so a painter can't carry any state of its own.
MaterialPtr Tiled(Bitmap (*paint)()) { return Material::Lit(kWhite, Texture::Lazy(kTile, kTile, paint)); }

MaterialPtr ShiningAtNight(TexturePtr texture, Color light) {
  MaterialPtr material = Material::Emissive(kWhite, light, true);
  // The texture's alpha decides where the light shows, so a picture used here needs a meaningful
  // alpha.
  material->SetMainTexture(std::move(texture)).SetKeyword("_EMISSION_FROM_ALPHA", true);
  return material;
}

}  // namespace

SurfaceMaterials MakeCityMaterials(TexturePtr signs) {
  SurfaceMaterials materials;
  // Stores the material and returns a reference to it, so that keywords, floats and the queue can
  // be set in the same statement.
  const auto set = [&](Surface surface, MaterialPtr material) -> Material& {
    return *(materials[static_cast<size_t>(surface)] = std::move(material));
  };
  set(Surface::Plain, Material::Lit());
  set(Surface::Facade, ShiningAtNight(Texture::Lazy(FacadeSheet::kWidth, FacadeSheet::kHeight, FacadeSheet::Paint),
                                      Color::Hex(0xF2B865)));
  set(Surface::Signs, ShiningAtNight(std::move(signs), Color::Hex(0xE6CFA8))).SetKeyword("_EMISSION_TINTED", true);
  set(Surface::Lamp, Material::Emissive(kWhite, Color::Gray(0.9f), true)).SetKeyword("_EMISSION_TINTED", true);
  set(Surface::Shade, Material::Transparent(Color::Hex(0x0C1420), Texture::SoftDot()));
  set(Surface::Glow, Material::Additive(kWhite, Texture::SoftDot())).SetFloat("_NightOnly", 1);
  // The ground comes after what stands on it, so that none of its hidden pixels are shaded.
  for (const auto& [surface, paint] : {std::pair{Surface::Asphalt, &PaintAsphalt},
                                       {Surface::Paving, &PaintPaving},
                                       {Surface::Grass, &PaintGrass},
                                       {Surface::Water, &PaintWater}}) {
    set(surface, Tiled(paint)).queue = Material::kOpaqueQueue + 1;
  }
  return materials;
}

}  // namespace carbox::content
