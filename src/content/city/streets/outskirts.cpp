/*
 * Closes the city off and fills the view beyond it: a railing with an unseen wall behind it, the
 * furnished promenade, the sea with its quay wall, a skyline on the far shore and two ranges of
 * hills. The bay lies towards -z and the hills curve around the other sides. Fence, promenade and
 * skyline all draw from `city.random`, so changing the order of the calls, or adding a draw,
 * changes what comes after.
 */
#include "content/city/kit/architecture.h"
#include "content/city/kit/furniture.h"
#include "content/city/kit/palette.h"
#include "content/city/kit/plants.h"
#include "content/city/streets/streets.h"

namespace carbox::content {
namespace {

using namespace palette;

constexpr float kHorizon = 2600;  ///< metres from the middle to the end of the sea
constexpr float kFarShoreZ = -1330;

/// The line that no car gets past: along the verge of the ring, and round the promenade.
Polyline CityLimit(const Block& outside) {
  const auto onBay = [&](size_t i) { return outside.kerb[i % outside.kerb.size()].y < outside.min.y + 0.01f; };
  const Outline verge = outside.Inset(2.5f);
  Outline limit;
  for (size_t i = 0; i < verge.size(); ++i) {
    // Adding the size before taking 1 away keeps the unsigned index from wrapping below zero at i
    // = 0; `onBay` brings it back into range.
    const bool first = onBay(i) && !onBay(i + verge.size() - 1), last = onBay(i) && !onBay(i + 1);
    // The first point on the bay is followed by its twin at the quay, the last is preceded by its
    // own, and those in between are dropped. With B, C and D on the bay, A B C D E becomes A B B'
    // D' D E.
    if (!onBay(i) || first) limit.push_back(verge[i]);
    if (first || last) limit.push_back({verge[i].x, kQuayZ + 0.5f});
    if (last) limit.push_back(verge[i]);
  }
  limit.push_back(limit.front());
  return Polyline(limit);
}

void FenceIn(CityDraft& city) {
  const Polyline limit = CityLimit(city.graph.Outside());
  const Site land = city.Land({0, 0});
  BuildRailing(land, limit, Color::Hex(0xDADFE2));
  for (size_t i = 1; i < limit.Points().size(); ++i) {
    const Vec2 from = limit.Points()[i - 1], to = limit.Points()[i];
    // The extra metre makes neighbouring walls overlap, so that no gap opens at a bend.
    const float half = Distance(from, to) / 2 + 1;
    // The outline has the land beyond it on its right, so passing `to` as the left end turns the
    // front to the city. The 6 m of depth then lie outside the railing.
    land.OnWall(to, from).Boundary({-half, -5, 0}, {half, 120, 6});
  }
  for (const LinePoint& point : limit.Spread(21)) {
    const Vec2 spot = point.Beside(city.random.Range(6.f, 34.f));
    // Leaves out trees that would stand at the quay's edge or in the water.
    if (spot.y < kQuayZ + 6) continue;
    PlantTree(city.Land(spot), city.random.Chance(0.55f) ? Tree::Pine : Tree::Leafy, city.random, 1.6f);
  }
}

void BuildParasol(const Site& place, Color color) {
  const Site site = place.On(Surface::Plain, Reach::Near);
  const Outline rim = RoundFootprint(1.9f, 8);
  site.Bar(kZero, {0, 2.8f, 0}, 0.07f, kChalk);
  // `Outline(8)` is eight points at the centre, one for each of the rim's. Every quad of the band
  // thus shrinks to a triangle, and together they form the canopy's cone.
  site.Band(rim, 2.3f, Outline(8), 3, color, Lerp(color, kWhite, 0.5f));
  // With the centre as the lower outline the faces look down, which gives the canopy an underside.
  site.Band(Outline(8), 2.6f, rim, 2.3f, color * 0.8f, color);
  site.Prism(RoundFootprint(0.6f, 6), 0.68f, 0.75f, kChalk);
  site.ShadeSpot({0, 0}, 2.2f, 0.3f);
  // Covers the pole and the middle of the table; the canopy and the table's edge reach beyond it.
  site.Solid({-0.4f, 0, -0.4f}, {0.4f, 2, 0.4f});
}

void FurnishPromenade(CityDraft& city) {
  constexpr float kWest = -408, kEast = 270;  // the docks' quay lies further east
  const float kerb = city.graph.Outside().min.y;
  int slot = 0;
  for (float x = kWest; x < kEast; x += 12, ++slot) {
    const Vec2 roadside{x, kerb - 5}, seaside{x, kQuayZ + 3}, between{x, kQuayZ + 11};
    // Roadside palms do not depend on the check below. They stand 24 m apart, and the one that
    // would be at x = 0 is left out.
    if (slot % 2 == 0 && std::abs(x) > 20) PlantTree(city.Land(roadside), Tree::Palm, city.random, 1.15f);
    // `slot` is advanced by the loop's header, so an occupied place does not shift the pattern of
    // those after it. Slot 9, for one, gets a lantern (9 % 3 is 0) and a parasol (9 % 8 is 1).
    if (!city.IsFree({between, {4, 20}})) continue;
    if (slot % 3 == 0) BuildLanternPost(city.Land(seaside), kLampLight);
    if (slot % 3 == 1) BuildBench(city.Land(seaside));
    if (slot % 8 < 3) BuildParasol(city.Land(between), Color::FromHsv(city.random.Value(), 0.6f, 0.95f));
    if (slot % 8 == 5) PlantTree(city.Land(between), Tree::Palm, city.random);
  }
  Site(city.scenery)
      .On(Surface::Paving, Reach::Ground)
      .Patch({kWest, kerb - 15}, {kEast, kerb - 10}, RoadGraph::kKerbHeight + 0.015f, Color::Hex(0xCB7F63));
}

void FillBay(CityDraft& city) {
  const Site world = Site(city.scenery).On(Surface::Water, Reach::Ground);
  world.Patch({-kHorizon, -kHorizon}, {kHorizon, kQuayZ}, kSeaLevel, kWhite);
  // The quay's wall looks towards -z, out to sea, and closes the step from the water up to the
  // promenade.
  world.On(Surface::Plain).Panel({-kHorizon, kSeaLevel}, {kHorizon, RoadGraph::kKerbHeight}, kQuayZ, kStone * 0.7f);
}

void RaiseFarSkyline(CityDraft& city) {
  const Site shore = Site(city.scenery).On(Surface::Plain, Reach::Ground);
  shore.Box({-760, kSeaLevel, kFarShoreZ - 200}, {160, 3, kFarShoreZ + 30}, Color::Hex(0x6E8F70));
  for (float x = -700; x < 100; x += city.random.Range(20.f, 38.f)) {
    const float swell = 1 - std::abs(x + 300) / 480;
    const Vec2 min{x, kFarShoreZ - city.random.Range(30.f, 130.f)};
    // Towers grow towards x = -300, where `swell` is 1 and they get 8 to 24 floors. At x = -700 it
    // is about 0.17, which leaves 4 or 8. The cast rounds down, so floors come in fours.
    const int floors = 4 * static_cast<int>(1.3f + 5 * swell * city.random.Range(0.3f, 1.f));
    const Facade facade = city.random.Chance(0.5f) ? Facade::Curtain : Facade::Piers;
    RaiseWalls(shore, Footprint(min, min + 28.f), 3, {facade, Color::Hex(0xC3D2E2), floors, 7});
  }
}

/// A horseshoe of hills around the landward sides, from `near` to `far` metres from the middle.
void RaiseHills(CityDraft& city, float near, float far, float peak, Color low, Color high) {
  constexpr uint32_t kColumns = 110, kRows = 4;
  constexpr float kSweep = 128;  // degrees to either side of north
  const auto point = [&](float column, float row) {
    const Vec2 way = DirectionOfYaw(kSweep * (2 * column / (kColumns - 1) - 1));
    // Pushes directions between the axes outwards, by 1 at yaw 0 and about 1.19 at 45 degrees,
    // which makes the horseshoe a rounded square.
    const float squared = 1 / std::pow(std::pow(way.x, 4.f) + std::pow(way.y, 4.f), 0.25f);  // follows the ring
    const Vec2 spot = way * squared * Lerp(near, far, row / (kRows - 1));
    // Lets the range sink to nothing over ten columns at either end.
    const float ends = SmoothStep(std::min(column, kColumns - 1 - column) / 10);
    const float relief =
        1.5f * PerlinNoise(spot.x / 330, spot.y / 330) + 0.4f * PerlinNoise(spot.x / 120, spot.y / 120);
    // Row 0 has a sine of 0 and so lies 2 m below zero, which hides the near edge in the ground.
    // Rows 1 to 3 rise to about 0.56, 0.93 and 0.97 of the full height.
    return AtHeight(spot, peak * ends * std::sin(row * 0.6f) * relief - 2);
  };
  MeshData hills;
  for (uint32_t i = 0; i < kColumns * kRows; ++i) {
    const uint32_t wholeColumn = i / kRows;
    const float column = static_cast<float>(wholeColumn), row = static_cast<float>(i % kRows);
    const Vec3 position = point(column, row);
    const float woods = PerlinNoise(position.x / 70, position.z / 70);
    hills.positions.push_back(position);
    // The slope is taken between points half a row and a whole column to either side, which is why
    // `point` accepts fractions and places off the grid.
    hills.normals.push_back(Normalized(
        Cross(point(column, row + 0.5f) - point(column, row - 0.5f), point(column + 1, row) - point(column - 1, row))));
    hills.colors.push_back(Lerp(low, high, position.y / peak + 1.6f * (woods - 0.4f)));
    // Vertices run column by column, so i - 1 is the previous row and i - `kRows` the previous
    // column. The first row and column have no such neighbours and start no quad.
    if (column > 0 && row > 0)
      hills.indices.insert(hills.indices.end(), {i - kRows - 1, i - kRows, i, i - kRows - 1, i, i - 1});
  }
  Site(city.scenery).On(Surface::Plain, Reach::Ground).Add(hills);
}

}  // namespace

void BuildOutskirts(CityDraft& city) {
  FenceIn(city);
  FurnishPromenade(city);
  FillBay(city);
  RaiseFarSkyline(city);
  RaiseHills(city, 590, 840, 58, Color::Hex(0x76A452), Color::Hex(0x38704A));
  RaiseHills(city, 900, 1250, 165, Color::Hex(0x46785A), Color::Hex(0x5A7F86));
}

}  // namespace carbox::content
