/*
 * Builds street furniture from bars, boxes, tapered bands and panels, all in the axes of the
 * `Site` it is given. Large parts are drawn at the reach of that site, and small ones go through
 * `Near`, so that they drop out first with distance. Lamps add a halo and a pool of light to their
 * shining surface. Collision is separate from what is drawn: a builder adds a few plain solids of
 * its own, simpler than the shape.
 */
#include "content/city/kit/furniture.h"

#include "content/city/kit/palette.h"
#include "content/city/kit/plants.h"

namespace carbox::content {

using namespace palette;

namespace {

// The mast narrows to 55% at the top and is darker at its foot. Its solid is 0.24 m square
// whatever the radius.
void Mast(const Site& site, float radius, float height, Color color) {
  site.Band(RoundFootprint(radius, 4), 0, RoundFootprint(radius * 0.55f, 4), height, color * 0.8f, color);
  site.Solid({-0.12f, 0, -0.12f}, {0.12f, height, 0.12f});
}

Site Near(const Site& site) { return site.On(Surface::Plain, Reach::Near); }

}  // namespace

void BuildStreetLamp(const Site& site, float arm, bool twin) {
  constexpr float kHeight = 8.6f;
  constexpr Color kSodium = Color::Hex(0xFFC078);
  Mast(site, 0.16f, kHeight - 0.7f, kSlate);
  // `twin` counts as 0 or 1, so there are one or two passes. The second turns the site by 180
  // degrees, and the same code then builds the arm to the back.
  for (int side = 0; side <= twin; ++side) {
    const Site head = site.At(kZero, side * 180);
    // The arm starts 0.1 m below the top of the mast, so that the two overlap, and climbs to the
    // full height at its end.
    head.Bar({0, kHeight - 0.8f, 0}, {0, kHeight, -arm}, 0.11f, kSlate);
    head.On(Surface::Lamp)
        .Band(Footprint({-0.05f, -arm - 0.7f}, {0.05f, -arm - 0.2f}), kHeight - 0.16f,
              Footprint({-0.24f, -arm - 1}, {0.24f, -arm + 0.1f}), kHeight + 0.06f, kChalk, kChalk);
    head.Halo({0, kHeight - 0.1f, -arm - 0.45f}, 1.5f, kLampLight.WithAlpha(0.75f));
    head.LightPool({0, -arm - 1}, 12, kSodium.WithAlpha(0.36f));
  }
}

void BuildLanternPost(const Site& site, Color lantern) {
  Mast(site, 0.11f, 3.4f, kIron);
  // Each part starts where the one below ends: the mast stops at 3.4, the lantern at 4.05. Change
  // these heights together.
  site.On(Surface::Lamp).Band(RoundFootprint(0.2f, 4), 3.4f, RoundFootprint(0.36f, 4), 4.05f, lantern, lantern);
  site.Band(RoundFootprint(0.5f, 4), 4.05f, Outline(4), 4.4f, kIron, kIron);
  site.Halo({0, 3.75f, 0}, 1.2f, lantern.WithAlpha(0.6f));
  site.LightPool({0, 0}, 7, kLampLight.WithAlpha(0.28f));
}

void BuildFloodlight(const Site& site) {
  const Site mast = site.On(Surface::Plain, Reach::Far);
  Mast(mast, 0.3f, 15, kSteel);
  mast.Slab({-1.5f, 15, -0.2f}, {1.5f, 16.2f, 0.2f}, kIron);
  // One panel for each face of the slab, 0.02 m in front of it so that the surfaces do not
  // coincide. `side` swaps the x ends for the back one, which turns it to face outwards.
  for (float z : {-0.22f, 0.22f}) {
    const float side = Sign(z);
    site.On(Surface::Lamp).Panel({1.35f * side, 15.15f}, {-1.35f * side, 16.05f}, z, kChalk);
  }
  site.Halo({0, 15.6f, 0}, 3.5f, kChalk.WithAlpha(0.6f));
  site.LightPool({0, 0}, 30, kChalk.WithAlpha(0.24f));
}

void BuildBench(const Site& site) {
  Near(site).Box({-0.9f, 0.4f, -0.25f}, {0.9f, 0.48f, 0.25f}, kTimber * 1.2f);
  Near(site).Box({-0.9f, 0.56f, 0.22f}, {0.9f, 0.92f, 0.28f}, kTimber * 1.2f);
  // Each leg leans back as it rises, from z -0.15 to 0.32, so that a single bar carries both the
  // seat and the backrest.
  for (float x : {-0.7f, 0.7f}) Near(site).Bar({x, 0, -0.15f}, {x, 0.75f, 0.32f}, 0.09f, kIron);
  site.Solid({-0.9f, 0, -0.25f}, {0.9f, 0.9f, 0.3f});
}

void BuildBins(const Site& site) {
  Near(site).Box({-0.48f, 0, -0.22f}, {-0.02f, 0.9f, 0.22f}, kJade);
  Near(site).Box({0.02f, 0, -0.22f}, {0.48f, 0.9f, 0.22f}, kSignBlue);
  Near(site).Box({-0.52f, 0.9f, -0.26f}, {0.52f, 1, 0.26f}, kIron);
  site.Solid({-0.5f, 0, -0.25f}, {0.5f, 1, 0.25f});
}

void BuildHydrant(const Site& site) {
  Near(site).Band(RoundFootprint(0.14f, 5), 0, RoundFootprint(0.14f, 5), 0.62f, kVermilion * 0.8f, kVermilion);
  Near(site).Band(RoundFootprint(0.18f, 5), 0.62f, Outline(5), 0.8f, kVermilion, kVermilion);
  Near(site).Bar({-0.24f, 0.45f, 0}, {0.24f, 0.45f, 0}, 0.1f, kGold);
}

void BuildPlanter(const Site& site, Color flowers) {
  Near(site).Box({-1.2f, 0, -0.45f}, {1.2f, 0.5f, 0.45f}, kStone);
  // The bushes start 0.15 m below the rim, so that they seem to grow out of the box. Only the
  // first takes the flower colour; the second is green and turned, to look less like a copy.
  PlantBush(site.At({-0.5f, 0.35f, 0}), flowers, 0.6f);
  PlantBush(site.At({0.5f, 0.35f, 0}, 30), Color::Hex(0x6FAE4E), 0.65f);
  site.Solid({-1.2f, 0, -0.45f}, {1.2f, 0.6f, 0.45f});
}

void BuildBusStop(const Site& site, const Rect& poster) {
  site.Slab({-2.8f, 2.6f, -0.7f}, {2.8f, 2.76f, 0.9f}, kJade);
  for (float x : {-2.4f, 2.4f}) site.Bar({x, 0, 0.7f}, {x, 2.6f, 0.7f}, 0.14f, kIron);
  HangSign(site.At({0, 0, 0.7f}), {-2.1f, 0.4f}, {2.1f, 2.5f}, poster);
  Near(site).Box({-1.5f, 0.42f, 0.1f}, {1.5f, 0.5f, 0.5f}, kTimber);
  site.ShadeSpot({0, 0.2f}, 3, 0.35f);
  // Only the strip with the seat, poster and posts is solid; the front half under the roof stays
  // open.
  site.Solid({-2.5f, 0, 0.3f}, {2.5f, 2.7f, 0.8f});
}

void HangSign(const Site& site, Vec2 min, Vec2 max, const Rect& picture, float thickness) {
  const Site sign = site.On(Surface::Signs);
  sign.Panel(min, max, -thickness / 2, kWhite, picture);
  // Swapping the x ends turns the second panel round, so that the picture reads the right way from
  // behind too.
  sign.Panel({max.x, min.y}, {min.x, max.y}, thickness / 2, kWhite, picture);
}

void HangLantern(const Site& site, Vec3 centre, float radius) {
  constexpr Color kPaper = Color::Hex(0xF0452E);
  const Site lantern = site.At(centre).On(Surface::Lamp);
  // Two bands share the waist, so the lantern is 1.6 radii high: a radius of 0.5 spans -0.4 to 0.4
  // around `centre`.
  const Outline waist = RoundFootprint(radius, 5), end = RoundFootprint(radius * 0.45f, 5);
  lantern.Band(end, -radius * 0.8f, waist, 0, kGold, kPaper);
  lantern.Band(waist, 0, end, radius * 0.8f, kPaper, kPaper * 0.8f);
}

void BuildRailing(const Site& site, const Polyline& line, Color color) {
  const auto& points = line.Points();
  // Starts at the second point, so a line of fewer than two points builds nothing.
  for (size_t i = 1; i < points.size(); ++i) {
    const std::vector<LinePoint> ends = Polyline({points[i - 1], points[i]}).Spread(24);
    for (size_t end = 1; end < ends.size(); ++end) {
      // Each piece has a site of its own with its origin midway, so bars and solid run from -half
      // to half along the wall.
      const Site piece = site.OnWall(ends[end - 1].position, ends[end].position);
      const float half = (ends[end].along - ends[end - 1].along) / 2;
      piece.Bar({-half, 1, 0}, {half, 1, 0}, 0.14f, color);
      Near(piece).Bar({-half, 0.55f, 0}, {half, 0.55f, 0}, 0.08f, color);
      const int posts = std::ceil(half / 2);
      for (int post = 0; post < posts; ++post) {
        // Posts stand at most 4 m apart. A half of 12 gives 6 posts, at -12, -8 and so on to 8;
        // the one at 12 belongs to the next piece, which starts there.
        const float x = half * (2.f * post / posts - 1);
        Near(piece).Bar({x, 0, 0}, {x, 1, 0}, 0.14f, color * 0.9f);
      }
      piece.Solid({-half, 0, -0.2f}, {half, 1.3f, 0.2f});
    }
  }
}

}  // namespace carbox::content
