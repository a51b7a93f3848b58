// Car parks and the places for playing with a car.
#include "content/city/features/features.h"
#include "content/city/kit/furniture.h"
#include "content/city/kit/palette.h"
#include "content/city/kit/plants.h"

namespace carbox::content {

using namespace palette;

namespace {

constexpr float kLift = 0.012f;  ///< of paint above the asphalt
// The width of a bay along x and its length along z, for one row.
constexpr Vec2 kBay{3, 5.6f};
constexpr Color kRampPaint = Color::Hex(0xF08A24);

/// A drivable slope through (z, y) points, with sides, chevrons and, if it ends in the air, a back.
void BuildSlope(const Site& site, float width, const Outline& profile) {
  const float x = width / 2;
  // Draws a face and makes it drivable from the same corners, so what a car touches matches what
  // is seen. The chevrons skip this, as they are paint.
  const auto face = [&](const std::array<Vec3, 4>& corners, Color color) {
    site.Quad(corners, color);
    site.Drivable(corners);
  };
  for (size_t i = 1; i < profile.size(); ++i) {
    // A profile point holds z in its x and the height in its y. Each pair of neighbours makes one
    // piece of the slope, so a profile needs at least two points.
    const Vec3 a{0, profile[i - 1].y, profile[i - 1].x}, b{0, profile[i].y, profile[i].x}, side = kRight * x;
    face({a - side, b - side, b + side, a + side}, kRampPaint * (i % 2 ? 1.f : 0.94f));
    // The sides reach from the slope down to the ground. Their corners run in opposite orders so
    // that both face outwards. Where the slope starts at height 0 they shrink to triangles.
    face({Flat(a) + side, a + side, b + side, Flat(b) + side}, kIron);
    face({Flat(b) - side, b - side, a - side, Flat(a) - side}, kIron);
    // Shares run along the piece and across it from the middle, so the chevron's tip points up the
    // profile. The 0.02 keeps the paint from flickering against the slope.
    const auto onTop = [&](float across, float share) { return Lerp(a, b, share) + Vec3(across * x, 0.02f, 0); };
    site.Quad({onTop(-0.6f, 0.1f), onTop(-0.6f, 0.4f), onTop(0, 0.9f), onTop(0, 0.6f)}, kChalk);
    site.Quad({onTop(0, 0.6f), onTop(0, 0.9f), onTop(0.6f, 0.4f), onTop(0.6f, 0.1f)}, kChalk);
  }
  const Vec2 end = profile.back();
  // A profile that comes back down to 0 has no open end to close.
  if (end.y > 0) face({{{x, 0, end.x}, {x, end.y, end.x}, {-x, end.y, end.x}, {-x, 0, end.x}}}, kIron);
  site.ShadeAround(Footprint({-x, profile.front().x + 2}, {x, end.x}), 1.5f);
}

/// A rise from (from, 0) to (to, height) that starts level, so that a fast car is not jolted.
Outline Kicker(float from, float to, float height) {
  constexpr int kSteps = 6;
  Outline profile;
  for (int i = 0; i <= kSteps; ++i) {
    const float share = static_cast<float>(i) / kSteps;
    // An exponent above 1 makes the start level and the end steepest. For a height of 2 the first
    // step reaches 0.11, the middle 0.66 and the end 2.
    profile.push_back({Lerp(from, to, share), height * std::pow(share, 1.6f)});
  }
  return profile;
}

void PaintRing(const Site& site, float radius, float width, Color color) {
  site.Band(RoundFootprint(radius + width / 2, 40), kLift, RoundFootprint(radius - width / 2, 40), kLift, color, color);
}

}  // namespace

// Two rows of bays, back to back along the middle line. The depth comes from the bay's length and
// not from the feature's size, and the islands stand 2.7 past each end of its width.
void BuildBays(CityDraft& city, const Site& place, const Feature& feature) {
  const Site site = place.On(Surface::Plain, Reach::Middle);
  const float half = feature.size.x / 2;
  site.On(Surface::Asphalt).Patch({-half, -kBay.y}, {half, kBay.y}, kLift / 2, {0.82f, 1, 0.94f});
  site.Stripe({-half, 0}, {half, 0}, 0.16f, kLift, kRoadWhite);
  // A width of 24 draws 9 lines for 8 bays in each row. A width that is not a multiple of 3 leaves
  // a strip at the far end.
  for (float x = -half; x <= half; x += kBay.x) site.Stripe({x, -kBay.y}, {x, kBay.y}, 0.16f, kLift, kRoadWhite);
  for (float side : {-1.f, 1.f}) {
    const Site island = site.At({side * (half + 1.5f), 0, 0});
    const Outline edge = Footprint({-1.2f, -kBay.y}, {1.2f, kBay.y}, 0.7f), lawn = Grown(edge, -0.3f);
    island.Band(edge, 0, lawn, 0.06f, kChalk, kChalk);
    island.On(Surface::Grass).Floor(lawn, 0.06f, kWhite);
    BuildStreetLamp(island.At(kZero, 90), 2, true);
    for (float z : {-3.4f, 3.4f}) PlantTree(island.At({0, 0.06f, z}), Tree::Leafy, city.random, 0.75f);
  }
  site.LightPool({0, 0}, 24, kLampLight.WithAlpha(0.16f));
}

void BuildRunway(CityDraft&, const Site& site, const Feature& feature) {
  constexpr float kArrowSpacing = 16;
  const Vec2 half = feature.size / 2.f;
  site.Patch(-half, half, kLift / 2, Color::Hex(0x3F7FA8));
  for (float x : {-half.x, half.x}) site.Stripe({x, -half.y}, {x, half.y}, 0.5f, kLift, kRoadWhite);
  // An arrow is 3 long, and the test keeps it off the far end. A length of 64 gets arrows at -28,
  // -12, 4 and 20.
  for (float z = 4 - half.y; z + 4 < half.y; z += kArrowSpacing) {
    site.On(Surface::Plain, Reach::Middle)
        .Stripe(Polyline({{-2.5f, z}, {0, z + 3}, {2.5f, z}}), 0.9f, kLift, kRoadWhite);
  }
}

void BuildRamp(CityDraft&, const Site& site, const Feature& feature) {
  BuildSlope(site, feature.size.x, Kicker(-feature.size.y / 2, feature.size.y / 2, feature.height));
}

void BuildTableTop(CityDraft&, const Site& site, const Feature& feature) {
  Outline profile = Kicker(-feature.size.y / 2, -feature.size.y / 8, feature.height);
  // Appends the rise mirrored, from its top back to its foot. The start index is taken before the
  // list grows, so only the original points are copied. For a length of 16 the rise runs from -8
  // to -2, the flat top to 2 and the descent to 8, where it ends on the ground without a back.
  for (int i = profile.size() - 1; i >= 0; --i) profile.push_back({-profile[i].x, profile[i].y});
  BuildSlope(site, feature.size.x, profile);
}

void BuildDriftCircle(CityDraft& city, const Site& site, const Feature& feature) {
  constexpr int kStones = 20;
  const float radius = feature.size.x / 2, hub = radius / 4;
  PaintRing(site, radius, 1.6f, kRoadYellow);
  // Starts where the yellow ring ends: for a radius of 20 the yellow covers 19.2 to 20.8 and the
  // blue 20.8 to 24.8, outside the feature's own size.
  PaintRing(site, radius + 2.8f, 4, kSignBlue);
  // Both outlines have the same number of points, so an index picks matching corners. An even
  // number also keeps the two colours alternating across the seam.
  const Outline outer = RoundFootprint(hub + 1.4f, kStones), inner = RoundFootprint(hub, kStones);
  site.Floor(inner, kLift, kSignBlue);
  for (int i = 0; i < kStones; ++i) {
    const int next = (i + 1) % kStones;
    site.Floor({outer[i], outer[next], inner[next], inner[i]}, kLift, i % 2 ? kVermilion : kChalk);
  }
  // Rubber left by earlier visitors.
  for (int mark = 0; mark < 7; ++mark) {
    const float start = city.random.Range(0.f, 360.f), from = city.random.Range(0.45f, 0.9f),
                to = city.random.Range(0.5f, 0.92f);
    Outline arc;
    // Thirteen points at steps of 11 degrees cover 132 degrees, while the distance drifts between
    // two shares of the radius, so the mark spirals in or out. The highest share, 0.92, stays
    // inside the rings.
    for (int i = 0; i <= 12; ++i) arc.push_back(DirectionOfYaw(start + i * 11) * radius * Lerp(from, to, i / 12.f));
    for (float wheel : {-0.8f, 0.8f}) {
      site.On(Surface::Asphalt, Reach::Middle)
          .Stripe(Polyline(arc).Shifted(wheel), 0.28f, kLift / 2, Color::Gray(0.68f));
    }
  }
}

void BuildTyreWall(CityDraft&, const Site& place, const Feature& feature) {
  const float half = feature.size.x / 2;
  // Rounding up keeps pieces at 4 or shorter and makes them fill the width exactly: a width of 10
  // gives 3 pieces of 3.33. The colours alternate by piece, but a single box does the blocking.
  const int pieces = std::ceil(half / 2);
  for (int i = 0; i < pieces; ++i) {
    const float from = half * (2.f * i / pieces - 1), to = from + 2 * half / pieces;
    place.On(Surface::Plain, Reach::Middle).Box({from, 0, -0.45f}, {to, 0.9f, 0.45f}, i % 2 ? kVermilion : kChalk);
  }
  place.Solid({-half, 0, -0.45f}, {half, 1.1f, 0.45f});
}

void BuildGrandstand(CityDraft& city, const Site& site, const Feature& feature) {
  constexpr int kRows = 6;
  const Vec2 half = feature.size / 2.f;
  for (int row = 0; row < kRows; ++row) {
    // The rows share the depth equally, and every step reaches down to the ground, so no gap opens
    // under the higher ones. Their tops go from 1.4 to 5.4.
    const float front = half.y * (2.f * row / kRows - 1), y = 1.4f + row * 0.8f;
    site.Box({-half.x, 0, front}, {half.x, y, front + 2 * half.y / kRows}, kConcrete);
    site.Box({1 - half.x, y, front + 0.4f}, {half.x - 1, y + 0.4f, front + 1}, row % 2 ? kSignBlue : kRampPaint);
  }
  for (float share : {-1.f, -0.33f, 0.33f, 1.f})
    site.Bar({share * half.x, 0, half.y}, {share * half.x, 10, half.y}, 0.5f, kSteel);
  site.Slab({-half.x - 1, 10, -half.y}, {half.x + 1, 10.4f, half.y + 0.5f}, kChalk);
  HangSign(site.At({0, 10.4f, -half.y}), {-8, 0}, {8, 4}, city.signs.Board(feature.text, kIron, kGold));
  site.Solid(AtHeight(-half), AtHeight(half, 5));
  site.ShadeAround(Footprint(-half, half), 2.5f);
}

void BuildArch(CityDraft& city, const Site& site, const Feature& feature) {
  const float half = feature.size.x / 2;
  for (float x : {-half, half}) {
    site.Box({x - 0.4f, 0, -0.4f}, {x + 0.4f, 6, 0.4f}, kRampPaint);
    // The posts block cars but the beam and the sign do not.
    site.Solid({x - 0.4f, 0, -0.4f}, {x + 0.4f, 6, 0.4f});
  }
  site.Slab({-half - 0.4f, 6, -0.4f}, {half + 0.4f, 7, 0.4f}, kRampPaint);
  HangSign(site, {-4.4f, 5.6f}, {4.4f, 7.8f}, city.signs.Board(feature.text, kIron, kGold), 0.9f);
}

}  // namespace carbox::content
