/*
 * Paints the reflection and cloud textures in code, each on first use, and keeps them for the rest
 * of the run. The reflection looks are functions of a direction, which `Stereographic` lays out on
 * a disc.
 */
#include "engine/render/passes/sky_maps.h"

namespace carbox {
namespace {

constexpr int kMapSize = 256;

/// 1 within `reach` of 0, fading out over `softness`.
float Band(float value, float reach, float softness) { return SmoothStep((reach - std::abs(value)) / softness + 0.5f); }

/// Blocks of differing height along the horizon, and clouds above them.
Color City(Vec3 ray, Vec2 uv) {
  constexpr float kBlocks = 36;
  const float block = std::floor((std::atan2(ray.z, ray.x) / (2 * kPi) + 0.5f) * kBlocks);
  // Noise that repeats after `kBlocks` cells closes the seam where the angle wraps. Squaring
  // favours low blocks: noise of 0.5 gives a height of 0.085.
  const float height = 0.34f * Square(TilingNoise({block / kBlocks, 0}, static_cast<int>(kBlocks), 1, 5));
  const float skyline = SmoothStep((height - ray.y) / 0.03f + 0.5f);
  const float clouds = SmoothStep((TilingNoise(uv, 5, 4, 2) - 0.5f) / 0.2f);
  return {skyline * 0.85f, clouds * (1 - skyline), 0};
}

/// A softbox overhead, and a band of lit panels around the walls that is brightest at its foot.
Color Studio(Vec3 ray, Vec2) {
  // Meets the ray with a plane at height 1; the limit avoids dividing by zero at the horizon.
  const Vec2 ceiling = Vec2(ray.x, ray.z) / std::max(ray.y, 0.05f);
  const float softbox = Band(ceiling.x, 0.55f, 0.08f) * Band(ceiling.y, 1.3f, 0.3f);
  const float around = SmoothStep(std::cos(4 * std::atan2(ray.z, ray.x)) * 4 + 3);
  const float panels = SmoothStep((ray.y - 0.13f) / 0.03f) * InverseLerp(0.56f, 0.13f, ray.y) * around;
  return {0, std::min(0.8f * softbox + 0.62f * panels, 1.f), 0};
}

TexturePtr Stereographic(Color (*look)(Vec3 ray, Vec2 uv)) {
  const auto shade = [=](Vec2 uv) {
    // The centre of the map looks straight up and the unit circle is the horizon; corners beyond
    // it repeat the horizon. The point (0.5, 0) gives the ray (0.8, 0.6, 0), already of unit
    // length.
    const Vec2 point = ClampLength(uv * 2.f - 1.f, 1);
    const float squared = SqrLength(point);
    return look(Vec3(2 * point.x, 1 - squared, 2 * point.y) / (1 + squared), uv);
  };
  // Captures by value, since the texture receives `draw` itself and may call it after this
  // function has returned.
  const auto draw = [=] { return Bitmap::Generate(kMapSize, kMapSize, shade); };
  return Texture::Made(draw(), draw, Sampling::Sprite());
}

Color Clouds(Vec2 uv) {
  const auto density = [](Vec2 at) { return (TilingNoise(at, 5, 5, 11) - 0.5f) * 1.7f + 0.5f; };
  return {density(uv), density(uv + Vec2(0.012f, 0.008f)), 0};
}

}  // namespace

Texture& ReflectionMap(Reflections kind) {
  if (kind == Reflections::Studio) {
    static const TexturePtr studio = Stereographic(Studio);
    return *studio;
  }
  static const TexturePtr city = Stereographic(City);
  return *city;
}

Texture& CloudMap() {
  static const TexturePtr clouds = [] {
    const auto draw = [] { return Bitmap::Generate(2 * kMapSize, 2 * kMapSize, Clouds); };
    return Texture::Made(draw(), draw, {.mipmaps = false});
  }();
  return *clouds;
}

}  // namespace carbox
