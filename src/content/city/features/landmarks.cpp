// The tall and the odd: what a player finds their way by.
#include "content/city/features/features.h"
#include "content/city/kit/architecture.h"
#include "content/city/kit/furniture.h"
#include "content/city/kit/palette.h"
#include "engine/geometry/shapes.h"

namespace carbox::content {

using namespace palette;

namespace {

Outline SquareFootprint(float half) { return Footprint(Vec2(-half), Vec2(half)); }

/// An upright disc that faces the front.
void Disc(const Site& site, Vec3 centre, float radius, Color color) {
  // Each slice is a quad with the centre given twice. Taking the next rim point before the current
  // one sets the winding that turns the disc to the front.
  const Outline rim = RoundFootprint(radius, 12);
  for (size_t i = 0; i < rim.size(); ++i) {
    site.Quad({centre + Vec3(rim[(i + 1) % rim.size()], 0), centre + Vec3(rim[i], 0), centre, centre}, color);
  }
}

}  // namespace

void BuildSkyTower(CityDraft&, const Site& place, const Feature&) {
  const Site site = place.On(Surface::Plain, Reach::Always), lit = site.On(Surface::Lamp);
  // The pieces are split by surface so that some can shine. Each starts at the radius and height
  // where the last one ended, such as 16 at 141, so a change to one end must be made to its
  // neighbour too.
  site.Add(Lathe({{7, 0}, {4.6f, 40}, {3.4f, 128}, {9, 137}, {16, 141}}, 12), kChalk);
  lit.Add(Lathe({{16, 141}, {17.5f, 146}, {16, 150}}, 12), Color::Hex(0x4FB2E8));
  site.Add(Lathe({{16, 150}, {13, 152.5f}, {3, 156}, {2.4f, 172}}, 12), kChalk);
  lit.Add(Lathe({{2.4f, 172}, {6.5f, 175}, {6.5f, 178}, {1.6f, 181}}, 12), Color::Hex(0xF2705A));
  site.Add(Lathe({{1.6f, 181}, {0.2f, 225}}, 5), kChalk);
  // The shaft narrows from about 4.4 at the lowest ring to 3.7 at the highest, so an inner radius
  // of 3.5 keeps the rings' open edges hidden inside it.
  for (float y : {58.f, 82.f, 106.f}) {
    lit.Add(Lathe({{3.5f, y - 1}, {6.4f, y}, {3.5f, y + 1}}, 12), Color::Hex(0x4FB2E8));
  }
  for (float yaw : {0.f, 120.f, 240.f}) {
    const Site leg = site.At(kZero, yaw);
    // The foot starts below the ground and the two bars overlap between 25 and 26, which hides
    // their ends.
    leg.Bar({0, -1, 21}, {0, 26, 10}, 3, kChalk);
    leg.Bar({0, 25, 10.4f}, {0, 62, 3}, 2.6f, kChalk);
    leg.Solid({-1.5f, 0, 18.5f}, {1.5f, 5, 22});
    // Built three times at 120 degrees, this box approximates the round shaft up to 40.
    leg.Solid({-5.5f, 0, -5}, {5.5f, 40, 5});
  }
  site.On(Surface::Paving, Reach::Far)
      .Band(RoundFootprint(30, 24), 0.012f, RoundFootprint(26, 24), 0.012f, Color::Hex(0xC47F62), Color::Hex(0xC47F62));
  site.ShadeSpot({0, 0}, 16, 0.5f);
}

void BuildClockTower(CityDraft&, const Site& place, const Feature&) {
  constexpr Color kBrick = Color::Hex(0xC97B5C);
  const Site site = place.On(Surface::Plain, Reach::Always);
  site.Prism(SquareFootprint(5.4f), 0, 5, kStone);
  // Seven floors of 3.8 on a base of 5 end at 31.6. The clock block, the roof and the faces are
  // all placed from this height.
  const float y = RaiseWalls(site, SquareFootprint(4.6f), 5, {Facade::Piers, kBrick, 7, 3.8f});
  site.Band(SquareFootprint(4.6f), y - 1, SquareFootprint(5.4f), y, kStone * 0.7f, kStone);
  site.Prism(SquareFootprint(5.4f), y, y + 9, kStone);
  site.Band(SquareFootprint(5.4f), y + 8.5f, SquareFootprint(6.2f), y + 9, kStone * 0.7f, kStone);
  // Four points in one place, as many as the eaves have corners, make the tiles a pyramid.
  LayTiles(site, SquareFootprint(6.2f), y + 9, Outline(4), y + 22, kJade);
  for (float yaw : {0.f, 90.f, 180.f, 270.f}) {
    const Site face = site.At({0, y + 4.3f, 0}, yaw);
    // The front is towards -z and the wall lies at -5.4. The iron, the dial and the hands each sit
    // a little further out so that they don't share a plane, and the smaller dial leaves an iron
    // rim of 0.5.
    Disc(face, {0, 0, -5.5f}, 3.9f, kIron);
    Disc(face.On(Surface::Lamp), {0, 0, -5.7f}, 3.4f, Color::Hex(0xFFF4D6));
    face.Bar({0, 0, -5.8f}, {-1.6f, 1.1f, -5.8f}, 0.4f, kIron);
    face.Bar({0, 0, -5.8f}, {2.5f, 1.6f, -5.8f}, 0.3f, kIron);
  }
  site.Solid({-5.4f, 0, -5.4f}, {5.4f, y, 5.4f});
  site.ShadeAround(SquareFootprint(5.4f), 3);
}

void BuildPagoda(CityDraft&, const Site& place, const Feature&) {
  constexpr int kSides = 8, kTiers = 6;
  const Site site = place.On(Surface::Plain, Reach::Always);
  site.Prism(RoundFootprint(11, kSides), 0, 1.8f, kStone);
  float y = 1.8f;
  for (int tier = 0; tier < kTiers; ++tier) {
    const float radius = 7.6f - 0.7f * tier;
    y = RaiseWalls(site, RoundFootprint(radius, kSides), y, {Facade::Lattice, Color::Hex(0xF08A62), 1, 4.4f, tier * 3});
    const bool last = tier + 1 == kTiers;
    // A roof narrows to the radius of the next tier and rises 2.2, while the next walls start 2
    // up, so the overlap leaves no gap. The last roof closes to 0.4 instead.
    LaySweptRoof(site, RoundFootprint(radius + 3, kSides), y, RoundFootprint(last ? 0.4f : radius - 0.7f, kSides),
                 last ? 5 : 2.2f, kJade);
    y += 2;
  }
  // After six tiers of 6.4 the height is 40.2, so the finial starts at 42.2, inside the last roof,
  // whose tip is at 43.2.
  site.On(Surface::Lamp).Add(Lathe({{0.4f, y + 2}, {1, y + 4}, {0.3f, y + 5}, {0, y + 11}}, 6), kGold);
  // Four long boxes at steps of 45 degrees together form an octagon that follows the stone base.
  for (float yaw : {0.f, 45.f, 90.f, 135.f}) site.At(kZero, yaw).Solid({-10.1f, 0, -4.2f}, {10.1f, 8, 4.2f});
  site.ShadeAround(RoundFootprint(11, kSides), 3);
}

void BuildGate(CityDraft& city, const Site& site, const Feature& feature) {
  // Lays a beam and the roof on top of it. The ridge stops 1 short of both ends, and its two
  // points are given twice to match the four corners of the eaves.
  const auto roof = [&](float from, float to, float y) {
    const Vec2 left{from + 1, 0}, right{to - 1, 0};
    site.Slab({from + 0.6f, y - 0.9f, -0.45f}, {to - 0.6f, y, 0.45f}, kJade);
    LaySweptRoof(site, Footprint({from, -1.7f}, {to, 1.7f}), y, {left, right, right, left}, 1.7f, kGold);
  };
  for (float x : {-9.6f, -6.3f, 6.3f, 9.6f}) {
    // The inner pair of posts is taller and carries the middle roof. All four block cars up to 6,
    // which leaves an opening 11.5 wide in the centre.
    site.Prism(RoundFootprint(0.42f, 6, {x, 0}), 0, std::abs(x) < 7 ? 8 : 6, kVermilion);
    site.Box({x - 0.55f, 0, -0.7f}, {x + 0.55f, 1.3f, 0.7f}, kStone);
    site.Solid({x - 0.55f, 0, -0.7f}, {x + 0.55f, 6, 0.7f});
  }
  site.Slab({-9.9f, 5.3f, -0.3f}, {9.9f, 5.9f, 0.3f}, kVermilion);
  site.Slab({-6.3f, 7.3f, -0.3f}, {6.3f, 7.9f, 0.3f}, kVermilion);
  roof(-7.6f, 7.6f, 8.8f);
  roof(-11, -6.2f, 6.8f);
  roof(6.2f, 11, 6.8f);
  // The sign fills the space between the two cross beams, from 5.9 to 7.3.
  HangSign(site, {-2.8f, 5.9f}, {2.8f, 7.3f}, city.signs.Board(feature.text, Color::Hex(0x1D3557), kGold), 0.5f);
}

void BuildLanternStrings(CityDraft&, const Site& place, const Feature& feature) {
  constexpr float kSpan = 10.5f, kSpacing = 16;
  // Both ends are included: a length of 64 gets strings at -32, -16, 0, 16 and 32.
  for (float z = -feature.size.y / 2; z <= feature.size.y / 2; z += kSpacing) {
    const Site site = place.At({0, 0, z}).On(Surface::Plain, Reach::Near);
    for (float side : {-1.f, 1.f}) site.Bar({side * kSpan, 7.8f, 0}, {0, 6.8f, 0}, 0.04f, kIron);
    // The string climbs by 1 over the span, and the lanterns climb at the same rate, so they all
    // hang 0.4 below it: at x 6 the string is at 7.37 and the lantern at 6.97.
    for (float x : {-6.f, -3.f, 0.f, 3.f, 6.f}) HangLantern(site, {x, 6.4f + std::abs(x) / kSpan, 0}, 0.5f);
  }
}

void BuildFerrisWheel(CityDraft&, const Site& place, const Feature&) {
  constexpr int kCabins = 16;
  constexpr float kRadius = 30;
  constexpr Vec3 kHub{0, kRadius + 6, 0};
  const Site site = place.On(Surface::Plain, Reach::Always), lit = site.On(Surface::Lamp);
  // Index 16 is a full turn and lands on index 0, so callers can ask for i + 1 without wrapping
  // it.
  const auto onWheel = [&](int index, float radius) {
    return kHub + Vec3(DirectionOfYaw(index * 360.f / kCabins) * radius, 0);
  };
  for (int i = 0; i < kCabins; ++i) {
    const Vec3 rim = onWheel(i, kRadius);
    const Color color = Color::FromHsv(static_cast<float>(i) / kCabins, 0.62f, 0.96f);
    lit.Bar(rim, onWheel(i + 1, kRadius), 0.8f, kChalk);
    lit.Bar(onWheel(i, 20), onWheel(i + 1, 20), 0.45f, color);
    lit.Bar(kHub, rim, 0.4f, Lerp(color, kChalk, 0.7f));
    // The cabin is offset along the site's axes and not along the spoke, which keeps it upright
    // all the way round. The lowest rim point is at 6, so that cabin's floor is at 2.6, above the
    // base at 1.6.
    lit.Slab(rim + Vec3(-1.4f, -3.4f, -1.2f), rim + Vec3(1.4f, -0.7f, 1.2f), color);
  }
  site.Bar(kHub - kForward * 3.f, kHub + kForward * 3.f, 2.6f, kVermilion);
  for (Vec2 foot : Footprint({-14, -6}, {14, 6})) {
    // Dividing by 2.4 brings the legs in from 6 to 2.5, where they meet the axle just inside its
    // ends. They lean, so the boxes below block them near the ground only.
    site.Bar(AtHeight(foot, -0.5f), kHub + kForward * (foot.y / 2.4f), 1.2f, kChalk);
    site.Solid(AtHeight(foot - 0.8f), AtHeight(foot + 0.8f, 3));
  }
  site.Box({-6, 0, -3}, {6, 1.6f, 3}, kVermilion);
  site.Solid({-6, 0, -3}, {6, 5, 3});
}

void BuildLighthouse(CityDraft&, const Site& place, const Feature&) {
  constexpr int kSides = 10, kRings = 5;
  const Site site = place.On(Surface::Plain, Reach::Always);
  for (int ring = 0; ring < kRings; ++ring) {
    // Each ring starts with the radius at which the one below it ends: 4 to 3.65, then 3.65 to
    // 3.3, up to 2.25 at 25. The gallery begins at 24 with 2.2, hidden inside the shaft.
    site.Add(Lathe({{4 - 0.35f * ring, 5.f * ring}, {3.65f - 0.35f * ring, 5.f * ring + 5}}, kSides),
             ring % 2 ? kVermilion : kChalk);
  }
  site.Add(Lathe({{2.2f, 24}, {3.6f, 25}, {3.6f, 25.8f}, {0, 25.8f}}, kSides), kIron);
  site.On(Surface::Lamp).Add(Lathe({{1.9f, 25.8f}, {1.9f, 28.6f}}, kSides), Color::Hex(0xFFF0B8));
  site.Add(Lathe({{0, 28.6f}, {2.6f, 28.6f}, {0, 31.5f}}, kSides), kVermilion);
  // Halfway up the lamp room, which runs from 25.8 to 28.6.
  site.Halo({0, 27.2f, 0}, 9, kLampLight);
  site.Solid({-3.4f, 0, -3.4f}, {3.4f, 25, 3.4f});
  site.ShadeSpot({0, 0}, 7, 0.5f);
}

}  // namespace carbox::content
