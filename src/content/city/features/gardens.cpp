// The park's and the plaza's features.
#include "content/city/features/features.h"
#include "content/city/kit/architecture.h"
#include "content/city/kit/furniture.h"
#include "content/city/kit/palette.h"
#include "content/city/kit/plants.h"
#include "engine/geometry/shapes.h"

namespace carbox::content {

using namespace palette;

namespace {

constexpr Color kGravel = Color::Hex(0xDCC9A4);

/// A stone edge that keeps cars out of the water inside `shore`.
void Embank(const Site& site, const Outline& shore, float height) {
  // The three bands run up the outside, across the top and down into the water. Every edge then
  // gets its own collision box, turned to match and 0.4 taller than the stone: a height of 0.5
  // blocks up to 0.9.
  const Outline outer = Grown(shore, 0.8f);
  site.Band(outer, 0, outer, height, kStone * 0.7f, kStone * 0.9f);
  site.Band(outer, height, shore, height, kStone, kStone);
  site.Band(shore, height, shore, 0, kStone * 0.8f, kStone * 0.5f);
  for (size_t i = 0; i < outer.size(); ++i) {
    const Vec2 left = outer[i], right = outer[(i + 1) % outer.size()];
    const float half = Distance(left, right) / 2;
    site.OnWall(left, right).Solid({-half, 0, 0}, {half, height + 0.4f, 0.8f});
  }
}

}  // namespace

// Works outwards from one shore outline. The verge and grove are grown from it and read with the
// same index, so the three must keep the same number of points.
void BuildPond(CityDraft& city, const Site& site, const Feature& feature) {
  constexpr float kPathWidth = 6;
  Outline shore = RoundFootprint(1, 28);
  for (Vec2& point : shore) {
    // The angle has to be taken before the point is scaled. Whole multiples of it make the wobble
    // close on itself. For a size of 60 by 60 the base radius is 24, which becomes 23.5 at angle 0
    // and 18.7 at 90 degrees.
    const float angle = std::atan2(point.y, point.x);
    point *= (feature.size / 2.f - kPathWidth) * (0.92f + 0.08f * std::sin(3 * angle) + 0.06f * std::cos(2 * angle));
  }
  site.On(Surface::Water, Reach::Ground).Floor(shore, 0.1f, Color::Hex(0xC8FFE0));
  site.On(Surface::Paving, Reach::Ground).Band(Grown(shore, kPathWidth), 0.03f, shore, 0.03f, kGravel, kGravel);
  Embank(site, shore, 0.5f);

  const Outline verge = Grown(shore, kPathWidth + 0.7f), grove = Grown(shore, kPathWidth + 4);
  for (size_t i = 0; i < verge.size(); ++i) {
    const Site beside = site.At(AtHeight(verge[i]), YawOf(verge[i]));
    // The city is asked in world coordinates, while the outlines are local to the site. One taken
    // spot, on the verge or in the grove, skips the whole index, lilies included.
    const auto isFree = [&](Vec2 spot) { return city.IsFree({OnPlan(site.ToWorld(AtHeight(spot))), {3, 3}}); };
    if (!isFree(verge[i]) || !isFree(grove[i])) continue;
    if (i % 4 == 1) BuildLanternPost(beside, kLampLight);
    if (i % 4 == 3) BuildBench(beside);
    // With all 28 points free this gives 7 lanterns, 7 benches and 14 trees, of which the 5 at
    // multiples of six are leafy.
    if (i % 2 == 0) PlantTree(site.At(AtHeight(grove[i])), i % 6 ? Tree::Blossom : Tree::Leafy, city.random, 1.15f);
    // Scaling towards the centre keeps the lilies inside the shore, and 0.13 lifts them just above
    // the water at 0.1.
    const Vec2 lilies = shore[i] * city.random.Range(0.7f, 0.92f);
    site.On(Surface::Plain, Reach::Near)
        .Floor(RoundFootprint(city.random.Range(0.6f, 1.5f), 6, lilies), 0.13f, Color::Hex(0x6DB05A));
  }
}

void BuildPavilion(CityDraft&, const Site& site, const Feature&) {
  constexpr int kSides = 6;
  site.Prism(RoundFootprint(6, kSides), 0, 0.8f, kStone);
  for (Vec2 post : RoundFootprint(4.2f, kSides))
    site.Bar(AtHeight(post, 0.8f), AtHeight(post, 5.1f), 0.42f, kVermilion);
  LaySweptRoof(site, RoundFootprint(6.4f, kSides), 5, RoundFootprint(2.4f, kSides), 2, kSlate * 1.2f);
  site.Prism(RoundFootprint(2.4f, kSides), 5, 8, kVermilion);
  // The upper roof starts where the drum ends, at 8. Its top is six points in one place, one for
  // each eave corner, so the slopes meet in a tip at 11.2.
  LaySweptRoof(site, RoundFootprint(4, kSides), 8, Outline(kSides), 3.2f, kSlate * 1.2f);
  HangLantern(site, {0, 4.2f, 0}, 0.7f);
  // One box fills the space between the posts too, so a car can't drive through.
  site.Solid({-4.5f, 0, -4.5f}, {4.5f, 5, 4.5f});
}

void BuildFountain(CityDraft&, const Site& site, const Feature& feature) {
  // The embankment adds 0.8 around the basin, so taking off 1 keeps it within the feature: a width
  // of 12 gives a radius of 5 and a rim at 5.8.
  const Outline basin = RoundFootprint(feature.size.x / 2 - 1, 14);
  Embank(site, basin, 0.6f);
  site.On(Surface::Water).Floor(basin, 0.4f, kWhite);
  site.Add(Lathe({{1.2f, 0}, {0.6f, 1.6f}, {3, 2.4f}, {0, 2.4f}}, 10), kStone);
  site.On(Surface::Lamp)
      .Add(Lathe({{0.25f, 2.4f}, {0.35f, 4.6f}, {1.2f, 5}, {0.7f, 5.8f}, {0, 6}}, 8), Color::Hex(0xCFEFFA));
  site.ShadeAround(Grown(basin, 0.8f), 1.5f);
}

void BuildGarden(CityDraft& city, const Site& site, const Feature& feature) {
  const Outline edge = Footprint(-feature.size / 2.f, feature.size / 2.f, 2), lawn = Grown(edge, -0.5f);
  site.Band(edge, 0, lawn, 0.06f, kChalk, kChalk);
  site.On(Surface::Grass).Floor(lawn, 0.06f, kWhite);
  // A quarter of the size puts the trees halfway between the centre and the sides.
  for (Vec2 corner : Footprint(-feature.size / 4.f, feature.size / 4.f)) {
    PlantTree(site.At(AtHeight(corner, 0.06f)), city.random.Chance(0.5f) ? Tree::Blossom : Tree::Leafy, city.random);
  }
  for (Vec2 corner : Grown(edge, -1.6f)) PlantBush(site.At(AtHeight(corner)), Color::Hex(0xF08CA8), 0.8f);
  BuildLanternPost(site, kLampLight);
}

void BuildPath(CityDraft&, const Site& site, const Feature& feature) {
  site.On(Surface::Paving, Reach::Ground).Patch(-feature.size / 2.f, feature.size / 2.f, 0.015f, kGravel);
  BuildLanternPost(site.At({feature.size.x / 2 + 0.5f, 0, 0}), kLampLight);
}

}  // namespace carbox::content
