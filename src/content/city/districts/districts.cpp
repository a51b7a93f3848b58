/*
 * Fills each block of the road graph according to its land use. Plots are tried along every kerb,
 * and those that fit are marked as taken and handed to the builder of the zoning; trees are then
 * scattered over what is left. Both stages ask the draft for free land and add to it, so earlier
 * work keeps its place and buildings have to come before trees.
 */
#include "content/city/districts/buildings.h"
#include "content/city/kit/plants.h"

namespace carbox::content {
namespace {

/// How the streets of one kind of district are lined; lengths are in metres.
struct Zoning {
  void (*build)(const Lot&);
  LandUse use;
  // The least width also decides in BuildOn whether another side of a lot counts as facing a
  // street.
  float minWidth, maxWidth, depth;
  float setback = 0;  ///< from the pavement
  float gap = 0;      ///< between neighbours
};

constexpr Zoning kZonings[] = {
    {BuildTower, LandUse::Downtown, 16, 44, 31, 1.5f, 5},   {BuildTownHouse, LandUse::Shops, 9, 27, 16},
    {BuildOldShop, LandUse::OldTown, 9, 19, 11, 0, 0.6f},   {BuildFlats, LandUse::Flats, 24, 42, 13, 6, 12},
    {BuildVilla, LandUse::Villas, 15, 18, 11, 5, 12},       {BuildHotel, LandUse::Waterfront, 24, 40, 20, 0, 12},
    {BuildWarehouse, LandUse::Industry, 30, 52, 26, 9, 12},
};

/// What grows on the land that is left: so many trees to a hectare, of these kinds.
struct Planting {
  LandUse use;
  float perHectare;
  // A kind may be named more than once to fill more of the four slots.
  std::array<Tree, 4> trees;
};

constexpr Planting kPlantings[] = {
    {LandUse::Park, 30, {Tree::Leafy, Tree::Blossom, Tree::Golden, Tree::Pine}},
    {LandUse::Villas, 10, {Tree::Leafy, Tree::Leafy, Tree::Golden, Tree::Pine}},
    {LandUse::Flats, 7, {Tree::Leafy, Tree::Leafy, Tree::Blossom, Tree::Pine}},
    {LandUse::Waterfront, 6, {Tree::Palm, Tree::Palm, Tree::Palm, Tree::Leafy}},
};

float DistanceToKerb(const Block& block, Vec2 point) {
  float least = kInfinity;
  for (const BlockSide& side : block.sides) least = std::min(least, Distance(side.kerb.Nearest(point).position, point));
  return least;
}

bool IsInside(const Block& block, Vec2 point, float margin) {
  // Distance alone is the same on both sides of the kerb, so the point has to be enclosed as well.
  return Encloses(block.kerb, point) && DistanceToKerb(block, point) > margin;
}

/// The plot whose front runs `width` metres along `line` from `along`, if there is room for it.
std::optional<Plot> TryPlot(const CityDraft& city, const Block& block, const Zoning& zoning, const Polyline& line,
                            float along, float width) {
  if (along + width > line.Length()) return std::nullopt;
  const Vec2 from = line.At(along).position, to = line.At(along + width).position;
  // The block lies to the right of its kerb line, so this points away from the street.
  const Vec2 inward = RightOf(Normalized(to - from));
  // On the outside of a bend a straight front would cut across the pavement.
  const float bulge = std::max(0.f, Dot(line.At(along + width / 2).position - from, inward));
  const Plot plot{
      (from + to) / 2.f + inward * (bulge + zoning.depth / 2), {Distance(from, to), zoning.depth}, YawOf(inward)};
  // The gap widens the tested plot by half on each side, in depth too: 12 m for villas keeps 6 m
  // free all round.
  if (!city.IsFree({plot.centre, plot.size + zoning.gap, plot.yaw})) return std::nullopt;
  const auto inside = [&](Vec2 corner) {
    // The front corners lie just about on the setback line itself, and the 0.3 m of slack keeps
    // them from failing the strict comparison.
    return IsInside(block, corner, RoadGraph::kPavementWidth + zoning.setback - 0.3f);
  };
  return std::ranges::all_of(plot.Corners(), inside) ? std::optional(plot) : std::nullopt;
}

void BuildOn(CityDraft& city, const Block& block, const Zoning& zoning, const Plot& plot) {
  city.taken.Take(plot);
  const Vec2 front = plot.centre - DirectionOfYaw(plot.yaw) * (plot.size.y / 2);
  // Only the front is set here; the other sides start as false and are measured below.
  Lot lot{city, city.Land(front, plot.yaw), plot.size.x, plot.size.y, {true}};
  const Outline corners = plot.Corners();
  for (int side = 1; side < 4; ++side) {
    const Vec2 middle = (corners[side] + corners[(side + 1) % 4]) / 2.f;
    // A side faces a street if too little land lies between it and the kerb for another building.
    // For towers that is under 1.5 + 16 = 17.5 m beyond the pavement.
    lot.onStreet[side] = DistanceToKerb(block, middle) < RoadGraph::kPavementWidth + zoning.setback + zoning.minWidth;
  }
  zoning.build(lot);
}

void LineStreet(CityDraft& city, const Block& block, const Zoning& zoning, const BlockSide& side) {
  const Polyline line = side.kerb.Shifted(RoadGraph::kPavementWidth + zoning.setback);
  for (float along = 0; along < line.Length();) {
    std::optional<Plot> plot;
    // Starts in the upper part of the range, 25.8 to 44 m for towers; narrower plots come only
    // from shrinking to fit.
    float width = city.random.Range(Lerp(zoning.minWidth, zoning.maxWidth, 0.35f), zoning.maxWidth);
    for (; !plot && width >= zoning.minWidth; width -= 1) plot = TryPlot(city, block, zoning, line, along, width);
    if (plot) BuildOn(city, block, zoning, *plot);
    // The loop above takes off 1 m even after a plot has fitted, so it is added back here. Where
    // nothing fits, the search moves on by half a metre.
    along += plot ? width + 1 + zoning.gap : 0.5f;
  }
}

void Plant(CityDraft& city, const Block& block, const Planting& planting) {
  const Vec2 size = block.max - block.min;
  // Counts tries over the bounding box, not trees: a park of 200 by 150 m is 3 hectares, so 90
  // tries. Points that miss the free land are dropped, which keeps the density even.
  for (int tries = size.x * size.y / 10'000 * planting.perHectare; tries > 0; --tries) {
    const Vec2 point = block.min + size * Vec2{city.random.Value(), city.random.Value()};
    const Plot plot{point, {6, 6}};
    if (!IsInside(block, point, RoadGraph::kPavementWidth + 4) || !city.IsFree(plot)) continue;
    city.taken.Take(plot);
    // Noise picks the kind, so that like trees stand in groves.
    const int grove = PerlinNoise(point.x / 45, point.y / 45) * 9;
    PlantTree(city.Land(point), planting.trees[grove % planting.trees.size()], city.random, 1.3f);
  }
}

}  // namespace

void BuildDistricts(CityDraft& city) {
  for (const Block& block : city.graph.Blocks()) {
    const LandUse use = city.UseOf(block);
    // A use without a zoning, such as Park, gets no buildings but can still be planted.
    if (const auto zoning = std::ranges::find(kZonings, use, &Zoning::use); zoning != std::end(kZonings)) {
      for (const BlockSide& side : block.sides) LineStreet(city, block, *zoning, side);
    }
    if (const auto planting = std::ranges::find(kPlantings, use, &Planting::use); planting != std::end(kPlantings)) {
      Plant(city, block, *planting);
    }
  }
}

}  // namespace carbox::content
