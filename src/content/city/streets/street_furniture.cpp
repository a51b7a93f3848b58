/*
 * Sets up what stands along the roads. Each side of a block gets one row of evenly spaced places,
 * where the place's number, the land use and the kind of road decide between tree, lamp, bus stop
 * and smaller things. Highways get their lamps along the centre line instead, with a barrier and a
 * sign bridge for each direction. The lettering comes from `city.signs`, which returns the part of
 * the sheet to show.
 */
#include "content/city/kit/furniture.h"
#include "content/city/kit/palette.h"
#include "content/city/kit/plants.h"
#include "content/city/streets/streets.h"

namespace carbox::content {
namespace {

using namespace palette;

constexpr float kFromKerb = 1.2f;     ///< where the row of trees and lamps stands
constexpr float kCornerClear = 15;    ///< metres left free at each junction
constexpr float kSlotSpacing = 9.5f;  ///< between neighbours in the row

std::optional<Tree> StreetTreeOf(LandUse use, RoadKind road) {
  switch (use) {
    case LandUse::Waterfront: return Tree::Palm;
    case LandUse::Villas: return Tree::Blossom;
    case LandUse::Plaza: return Tree::Golden;
    case LandUse::Downtown: return road == RoadKind::Avenue ? Tree::Leafy : Tree::Golden;
    // One branch has to be wrapped in `std::optional`, because a `Tree` and `std::nullopt` have no
    // common type.
    case LandUse::OldTown: return road == RoadKind::Avenue ? std::optional(Tree::Leafy) : std::nullopt;
    case LandUse::Park:
    case LandUse::Shops:
    case LandUse::Flats: return Tree::Leafy;
    default: return std::nullopt;
  }
}

bool IsBusy(LandUse use) {
  return use == LandUse::Downtown || use == LandUse::Shops || use == LandUse::OldTown || use == LandUse::Plaza ||
         use == LandUse::Waterfront || use == LandUse::Flats;
}

void PlaceOddment(CityDraft& city, const Site& site) {
  // Numbers above 3 match no case and leave the place empty, so that the row does not look
  // crowded.
  switch (city.random.Range(0, 7)) {
    case 0: return BuildBench(site);
    case 1: return BuildBins(site);
    case 2: return BuildHydrant(site);
    case 3: return BuildPlanter(site, Color::Hex(0xF07C9A));
  }
}

void PlaceNameSign(CityDraft& city, const Site& site, const std::string& name) {
  const Site post = site.On(Surface::Plain, Reach::Near);
  post.Bar(kZero, {0, 3.3f, 0}, 0.09f, kSteel);
  // The quarter turn sets the board across the kerb, to be read by those coming along the road. At
  // 2.2 by 0.55 m it has the four to one shape of `SignSheet::Board`, so the letters are not
  // stretched.
  HangSign(site.At(kZero, 90), {-1.1f, 2.75f}, {1.1f, 3.3f}, city.signs.Board(name, kSignBlue), 0.12f);
}

/// Lamps take every fourth place of the row, and trees every other.
void FurnishSide(CityDraft& city, const Block& block, const BlockSide& side) {
  const Road& road = city.graph.Roads()[side.way.road];
  const LandUse use = city.UseOf(block);
  const RoadKind kind = road.profile.kind;
  const Polyline row = side.kerb.Shifted(kind == RoadKind::Highway ? 3.5f : kFromKerb);
  // The kerb has its block on the right, so a quarter turn from its direction makes the front of
  // each site face the road.
  const auto siteAt = [&](const LinePoint& point) { return city.Land(point.position, YawOf(point.direction) + 90); };
  const std::optional<Tree> tree = StreetTreeOf(use, kind);
  if (kind != RoadKind::Highway) PlaceNameSign(city, siteAt(row.At(kCornerClear - 3.5f)), road.name);

  int slot = 0;
  for (const LinePoint& point : row.Slice(kCornerClear, row.Length() - kCornerClear).Spread(kSlotSpacing)) {
    const Site site = siteAt(point);
    // Counted before the check for free ground, so that a skipped place does not swap trees and
    // lamps further on.
    const int place = slot++;
    if (!city.IsFree({point.position, {2, 2}})) continue;
    if (place % 2 == 1) {
      if (tree) PlantTree(site, *tree, city.random);
    } else if (kind == RoadKind::Highway) {
      // The lamps of a highway stand on its centre line, where `FurnishHighway` puts them.
      continue;
    } else if (use == LandUse::OldTown && kind == RoadKind::Street) {
      BuildLanternPost(site, Color::Hex(0xFFC27A));
    } else if (place % 4 == 0) {
      // On a busy avenue the places run lamp, tree, bus stop, tree, lamp, tree, oddment, tree, and
      // after that lamp and oddment keep alternating between the trees.
      BuildStreetLamp(site, kind == RoadKind::Avenue ? 3 : 2);
    } else if (IsBusy(use) && kind == RoadKind::Avenue && place == 2) {
      // Just place 2 qualifies, so a side has one bus stop at most, and none if that place is
      // taken.
      BuildBusStop(site, city.signs.Poster("绿色出行", "城市因你更美好", kJade));
    } else if (IsBusy(use)) {
      PlaceOddment(city, site);
    }
  }
}

void BuildMedianBarrier(CityDraft& city, const Polyline& line) {
  // A line of more than two points may bend, so its pieces are half as long to follow the curve.
  const std::vector<LinePoint> joints = line.Spread(line.Points().size() > 2 ? 12 : 24);
  for (size_t i = 1; i < joints.size(); ++i) {
    const Site piece =
        Site(city.scenery).OnWall(joints[i - 1].position, joints[i].position).On(Surface::Plain, Reach::Far);
    const float half = Distance(joints[i - 1].position, joints[i].position) / 2;
    const Outline top = Footprint({-half, -0.14f}, {half, 0.14f});
    // The first and last pieces are yellow to mark the barrier's ends, and those between alternate
    // in shade so that the joints show.
    const bool end = i == 1 || i + 1 == joints.size();
    const Color color = end ? kRoadYellow : kConcrete * (i % 2 ? 1.08f : 1.f);
    piece.Band(Footprint({-half, -0.42f}, {half, 0.42f}), 0, top, 0.9f, color * 0.8f, color);
    piece.Floor(top, 0.9f, color);
    piece.Solid({-half, 0, -0.35f}, {half, 1, 0.35f});
  }
}

/// A sign bridge before the junction at the end of `way`, naming the street and the district there.
void BuildGantry(CityDraft& city, Way way) {
  const Polyline centre = city.graph.Centre(way);
  // Measured back from the end of the road, which puts the boards 85 m ahead of the junction for
  // those driving along `way`.
  const LinePoint point = centre.At(centre.Length() - 85);
  const float span = city.graph.Roads()[way.road].profile.HalfWidth() + 1;
  const Site site(city.scenery, AtHeight(point.position), YawOf(point.direction));
  for (float x : {0.f, span}) site.Bar({x, 0, 0}, {x, 8, 0}, 0.4f, kSteel);
  for (float y : {6.6f, 7.8f}) site.Bar({0, y, 0}, {span, y, 0}, 0.22f, kSteel);
  // Just the outer post gets a solid here; the inner one stands on the centre line, along which
  // `BuildMedianBarrier` sets its own.
  site.Solid({span - 0.2f, 0, -0.2f}, {span + 0.2f, 8, 0.2f});
  for (Way exit : city.graph.Exits(way)) {
    const Road& road = city.graph.Roads()[exit.road];
    const float turn = Leftward(centre.End().direction, city.graph.ArmOf(exit).direction);
    const bool onward = road.profile.kind == RoadKind::Highway;
    const std::string text = onward ? "↑ " + road.name : turn > 0 ? "← " + road.name : road.name + " →";
    // The board for the highway goes to the side away from the city's middle at (0, 0), which
    // leaves the other side to a road that turns inwards. Other boards hang on the side they turn
    // to.
    const bool left = onward ? Leftward(point.direction, -point.position) < 0 : turn > 0;
    // There are two places along the beam, from 0.7 to 7.3 m and from 7.8 to 14.4 m off the centre
    // line.
    const Vec2 min{left ? 0.7f : 7.8f, 6.35f}, max = min + Vec2(6.6f, 1.7f);
    site.On(Surface::Signs).Panel(min, max, -0.2f, kWhite, city.signs.Board(text, kSignGreen));
    // Swapping the x ends makes this panel look the other way: it is the board's steel back, 5 cm
    // behind the lettering.
    site.Panel({max.x, min.y}, {min.x, max.y}, -0.15f, kSteel);
  }
}

void FurnishHighway(CityDraft& city, int road) {
  const Polyline line = city.graph.BetweenMouths({road, true});
  BuildMedianBarrier(city, line);
  for (const LinePoint& point : line.Slice(6, line.Length() - 6).Spread(44)) {
    BuildStreetLamp(city.Land(point.position, YawOf(point.direction) + 90), 3.5f, true);
  }
  // The barrier and lamps serve both directions and are built once, while each direction needs its
  // own bridge ahead of its own junction.
  for (bool forward : {true, false}) BuildGantry(city, {road, forward});
}

}  // namespace

void FurnishStreets(CityDraft& city) {
  // The lamps at a junction's corners together light its middle.
  for (const Junction& junction : city.graph.Junctions()) {
    city.Land(junction.position).LightPool({0, 0}, 19, kLampLight.WithAlpha(0.22f));
  }
  for (const Block& block : city.graph.Blocks()) {
    for (const BlockSide& side : block.sides) FurnishSide(city, block, side);
  }
  for (int road = 0; road < std::ssize(city.graph.Roads()); ++road) {
    if (city.graph.Roads()[road].profile.kind == RoadKind::Highway) FurnishHighway(city, road);
  }
}

}  // namespace carbox::content
