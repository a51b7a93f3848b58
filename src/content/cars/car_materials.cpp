/*
 * Supplies the materials of a car's surfaces and draws their textures in code: dials, map, plate
 * and vent share one picture, while grille and tyre are computed point by point. MaterialFor
 * decides whether a surface gets a shared material or a new one, and MakeMaterial creates it. The
 * picture's layout comes from the rectangles in the prints namespace, so meshes that use them and
 * the drawing here stay in step.
 */
#include "content/cars/car_materials.h"

#include <string>

#include "engine/core/resources.h"
#include "engine/render/font.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace carbox::content {
namespace {

constexpr int kPrintsSize = 512;
constexpr float kLensBrightness = 1.3f;  // a reflector gathers light, so a lens is bright even in the shade
constexpr Color kInk = Color::Hex(0xEAF2FF), kWarning = Color::Hex(0xFF4030), kGlow = Color::Hex(0x38B6FF);

/// An area of the prints in pixels, from the top left.
Rect InPixels(Rect uv) {
  // Texture coordinates count up from the bottom and pixels down from the top, so the two y limits
  // swap. The plate's v from 0.34375 to 0.5 becomes rows 256 to 336.
  constexpr float size = kPrintsSize;
  return {Vec2(uv.min.x, 1 - uv.max.y) * size, Vec2(uv.max.x, 1 - uv.min.y) * size};
}

// The inset is taken off every side, and a negative one makes the area grow.
void Fill(Bitmap& prints, Rect area, Color color, float inset = 0, float round = 0) {
  prints.FillRect(area.min.x + inset, area.min.y + inset, area.Width() - 2 * inset, area.Height() - 2 * inset, color,
                  round);
}

// Draws 33 ticks, every fourth with a number that is a multiple of the step. Red starts at a share
// of the scale: with 0.84, tick 27 of 32 is the first red one, which is 6.75 on the rev counter. A
// share above 1, as for the speedometer, leaves the scale without red.
void DrawDial(Bitmap& prints, Rect area, int step, std::string_view unit, float redFrom) {
  const Vec2 center = area.Center();
  const float radius = area.Width() / 2;
  Fill(prints, area, Color::Gray(0.6f));
  prints.FillCircle(center, radius * 0.95f, Color::Hex(0x0A0E16));
  prints.FillCircle(center, radius * 0.3f, kGlow * 0.6f);
  prints.FillCircle(center, radius * 0.27f, Color::Hex(0x0A0E16));
  constexpr int numbers = 8, ticksEach = 4;
  for (int tick = 0; tick <= numbers * ticksEach; ++tick) {
    const float share = static_cast<float>(tick) / (numbers * ticksEach);
    const float angle = Lerp(-prints::kDialStart, prints::kDialStart, share) * kDegToRad;
    // The angle is clockwise from the top, and the cosine is negated because rows count downwards.
    // Tick 0 at -120 degrees lies at the lower left, tick 16 straight up.
    const Vec2 outward = Vec2(std::sin(angle), -std::cos(angle)) * radius;
    const bool numbered = tick % ticksEach == 0;
    const Color color = share >= redFrom ? kWarning : kInk;
    prints.DrawLine(center + outward * (numbered ? 0.78f : 0.84f), center + outward * 0.91f, numbered ? 5 : 2.5f,
                    color);
    if (numbered)
      DrawText(prints, std::to_string(tick / ticksEach * step), center + outward * 0.61f,
               {step > 1 ? 21.f : 32.f, color});
  }
  DrawText(prints, unit, center + Vec2(0, radius * 0.62f), {24, kGlow});
}

void DrawMap(Bitmap& prints, Rect area) {
  const auto at = [&](float x, float y) { return area.min + area.Size() * Vec2(x, y); };
  Fill(prints, area, Color::Hex(0x101C2C));
  // The streets fan out towards the bottom around the middle: one at 0.15 ends at 0.115, one at
  // 0.85 at 0.885.
  for (const float x : {0.15f, 0.38f, 0.62f, 0.85f})
    prints.DrawLine(at(x, 0.04f), at(1.1f * x - 0.05f, 0.96f), 5, Color::Hex(0x2A4058));
  for (const float y : {0.3f, 0.62f}) prints.DrawLine(at(0.02f, y), at(0.98f, y), 5, Color::Hex(0x2A4058));
  // The route follows the second upright street and then the upper cross street, so its points
  // have to change along with theirs.
  prints.DrawLine(at(0.37f, 0.85f), at(0.376f, 0.3f), 7, kGlow);
  prints.DrawLine(at(0.376f, 0.3f), at(0.86f, 0.3f), 7, kGlow);
  prints.FillCircle(at(0.86f, 0.3f), 9, kWarning);
  const Vec2 arrow[] = {at(0.37f, 0.66f), at(0.42f, 0.9f), at(0.37f, 0.84f), at(0.32f, 0.9f)};
  prints.FillPolygon(arrow, kInk);
}

Bitmap DrawPrints() {
  Bitmap picture(kPrintsSize, kPrintsSize, Color::Gray(0.05f));
  DrawDial(picture, InPixels(prints::kRevCounter), 1, "x1000", 0.84f);
  DrawDial(picture, InPixels(prints::kSpeedometer), 40, "km/h", 2);
  DrawMap(picture, InPixels(prints::kScreen));
  const Rect plate = InPixels(prints::kPlate), vent = InPixels(prints::kVent);
  Fill(picture, plate, Color::Hex(0x1146B4));
  Fill(picture, plate, Color::Gray(0.85f), 4, 8);
  Fill(picture, plate, Color::Hex(0x1146B4), 7, 6);
  DrawText(picture, "沙A·BOX88", plate.Center(),
           {.size = 48, .color = Color::Gray(0.88f), .maxWidth = plate.Width() - 24});
  Fill(picture, vent, Color::Gray(0.3f), 0, 8);
  Fill(picture, vent, Color::Gray(0.02f), 4, 6);
  for (float y = vent.min.y + 14; y < vent.max.y - 8; y += 12)
    picture.DrawLine({vent.min.x + 6, y}, {vent.max.x - 6, y}, 3, Color::Gray(0.22f));
  // Grown by 20 pixels on each side, so that texture filtering at the needle's edge still finds
  // red and not the dark background.
  Fill(picture, InPixels(prints::kNeedle), kWarning, -20);
  return picture;
}

// One tile has a whole hexagon in the middle and a quarter of one at each corner, so it repeats
// without a seam. A point is on a rib where it is equally far from both, or where it is far from
// both, as at the middle of the top edge. Ribs are light and the holes nearly black.
Color Honeycomb(Vec2 uv) {
  const Vec2 cell = glm::abs(uv - 0.5f) * 2.f;
  const auto hexagon = [](Vec2 p) { return std::max(p.y * 1.1f, p.x * 1.3f + p.y * 0.55f); };
  const float fromEdge = std::abs(hexagon(cell) - hexagon(1.f - cell));
  const float fromFlat = std::min(hexagon(cell), hexagon(1.f - cell)) > 0.9f ? 0 : 1;
  return Color::Gray(Lerp(0.24f, 0.015f, SmoothStep(std::min(fromEdge * 2.4f, fromFlat))));
}

/// `uv.y` crosses a tyre in five bands: inner wall, tread, shoulder, outer wall and bead.
Color Rubber(Vec2 uv) {
  // The whole part of the row picks the pattern and the rest the band, scaled by the 0.98 that
  // TireArea uses. At uv.y = 0.6 the row is 2.4, so the pattern is Terrain and the band about
  // 2.04, just onto the shoulder.
  const float rows = uv.y * static_cast<float>(TirePattern::Count), band = Repeat(rows, 1) * 5 / 0.98f;
  const auto pattern = static_cast<TirePattern>(rows);
  const Color rubber = Color::Gray(0.15f), groove = Color::Gray(0.04f);
  if (band > 1 && band < 2.4f) {
    // The distance from the tread's middle bends the slanted cuts into a V. The 8 or 24 cuts per
    // texture width must stay whole numbers, or the pattern would break where u wraps.
    const float across = band - 1, slant = uv.x * (pattern == TirePattern::Terrain ? 8 : 24) + std::abs(across - 0.5f);
    if (pattern == TirePattern::Race)
      return across < 1 && std::abs(std::abs(across - 0.5f) - 0.16f) < 0.03f ? groove : rubber;
    const bool cut = Repeat(slant, 1) < 0.24f || (across < 1 && Repeat(across * 4 + 0.1f, 1) < 0.2f);
    return cut ? groove : rubber;
  }
  if (pattern == TirePattern::Whitewall && band > 3.4f) return Color::Gray(0.93f);
  // Eight blocks stand in for letters on the first 0.3 of the width; the yellow stripe of a race
  // tyre starts at 0.36 to leave them free.
  const bool lettered = band > 3.25f && band < 3.9f && uv.x < 0.3f && Repeat(uv.x * 26, 1) < 0.7f;
  if (pattern == TirePattern::Race && band > 3.45f && band < 3.8f && uv.x > 0.36f && uv.x < 0.94f)
    return Color::Hex(0xF2C414);
  if (!lettered) return band > 3 ? rubber * 0.85f : rubber;
  return pattern == TirePattern::Street ? Color::Gray(0.24f) : Color::Gray(0.8f);
}

TexturePtr Generated(int size, Color (*shade)(Vec2)) {
  return Texture::Lazy(size, size, [=] { return Bitmap::Generate(size, size, shade); });
}

/// Tinted from outside and not there from inside, so that the driver sees the road undimmed.
MaterialPtr OneWayGlass() {
  MaterialPtr glass = Material::Glass({0.03f, 0.06f, 0.09f, 0.55f});
  glass->state.cull = CullMode::Back;
  return glass;
}

MaterialPtr MakeMaterial(Surface surface, Color carColor) {
  switch (surface) {
    case Surface::Paint:
    case Surface::Accent: return Material::CarPaint(carColor);
    case Surface::Matte: return Material::Lit();
    case Surface::Gloss: return Material::Shiny(kWhite, 0.7f);
    case Surface::Metal: return Material::Shiny(kWhite, 1, 0.4f);
    case Surface::Chrome: return Material::CarPaint(kWhite, {.roughness = 0.1f, .chrome = 0.45f});
    case Surface::Piano: return Material::CarPaint(Color::Gray(0.04f), {.clearCoat = 0.7f});
    case Surface::Grille: return Material::Lit(kWhite, Generated(32, Honeycomb));
    case Surface::Rubber: return Material::Lit(kWhite, Generated(256, Rubber));
    case Surface::Print:
      // Clamped, because the dials and the plate touch the picture's border and would otherwise
      // pick up colour from the opposite side.
      return Material::Unlit(kWhite, Texture::Lazy(kPrintsSize, kPrintsSize, DrawPrints, Sampling::Clamped()));
    case Surface::Glow: return Material::Unlit();
    case Surface::Glass: return OneWayGlass();
    default: return Material::Shiny(Color::Gray(kLensBrightness), 0.8f);
  }
}

}  // namespace

// The shared materials keep whatever the first caller caused to be made, which is right only while
// MakeMaterial ignores the car's colour for them. A further surface that uses the colour has to
// join this condition, or all cars would get the colour of the first.
MaterialPtr MaterialFor(Surface surface, Color carColor) {
  if (surface == Surface::Paint || surface == Surface::Accent || IsLamp(surface))
    return MakeMaterial(surface, carColor);
  return Resources::Cached<Material>("Materials/Car/" + std::to_string(static_cast<int>(surface)),
                                     [=] { return MakeMaterial(surface, carColor); });
}

void KeepLampsReady() {
  [[maybe_unused]] static const bool kept = [] {
    // Every lamp has the same material, its own copy of it, dark or with a glow of some colour.
    Graphics::KeepReady(MaterialFor(Surface::HeadLamp, {}));
    // This is a second material, since lamps are not cached, so its glow leaves the dark one as it
    // was.
    MaterialPtr lit = MaterialFor(Surface::HeadLamp, {});
    lit->SetEmission(kWhite);
    Graphics::KeepReady(lit);
    return true;
  }();
}

}  // namespace carbox::content
