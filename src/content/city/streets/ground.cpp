/*
 * Lays the city's ground block by block: the near half of the surrounding roads, the kerb, the
 * pavement and the lot, and then the land outside. The rings lie between copies of a block's
 * outline moved inwards, turned round first so that their faces look up. Kerbs, blocks and outer
 * land are added once to be seen and once for wheels, and the two have to agree in shape and
 * height. The roads are merely drawn; `LayGround` puts one large solid beneath them.
 */
#include "content/city/kit/palette.h"
#include "content/city/streets/streets.h"

namespace carbox::content {
namespace {

constexpr float kTop = RoadGraph::kKerbHeight;
constexpr float kKerbRun = 0.4f;  ///< metres over which the kerb rises, gently enough to drive up
constexpr Color kPavement = Color::Hex(0xC9C3B8);

struct Flooring {
  Surface surface;
  Color color;
  Color pavement = kPavement;
};

Flooring FlooringOf(LandUse use) {
  switch (use) {
    case LandUse::Downtown: return {Surface::Paving, Color::Hex(0xB4B6B8), Color::Hex(0xC6C7C6)};
    case LandUse::Plaza: return {Surface::Paving, Color::Hex(0xE2D5BE), Color::Hex(0xC6C7C6)};
    case LandUse::Shops: return {Surface::Paving, Color::Hex(0xB9B2A6), Color::Hex(0xD2BBA8)};
    case LandUse::OldTown: return {Surface::Paving, Color::Hex(0x9A9C9C), Color::Hex(0xAEB0AE)};
    case LandUse::Waterfront: return {Surface::Grass, kWhite, Color::Hex(0xE0D0B4)};
    case LandUse::Park:
    case LandUse::Flats:
    case LandUse::Villas: return {Surface::Grass, kWhite};
    default: return {Surface::Asphalt, kWhite};
  }
}

/// Outlines that have their land to the right, turned to run as `Site` expects.
Outline Turned(const Outline& outline) { return {outline.rbegin(), outline.rend()}; }

// Takes its corners in the same order as `Site::Band`, so that wheels climb the very slope that is
// drawn.
void DrivableBand(const Site& site, const Outline& lower, float lowerY, const Outline& upper, float upperY) {
  for (size_t i = 0; i < lower.size(); ++i) {
    const size_t next = (i + 1) % lower.size();
    site.Drivable({AtHeight(lower[i], lowerY), AtHeight(upper[i], upperY), AtHeight(upper[next], upperY),
                   AtHeight(lower[next], lowerY)});
  }
}

/// The block's half of the roads around it, and its kerb. Returns the top edge of the kerb.
Outline LayRoadsAround(const Site& site, const Block& block) {
  const Outline kerb = Turned(block.kerb);
  Outline top = Turned(block.Inset(kKerbRun));
  // Both edges lie at height 0, and the colour darkens from the middle of the road to the kerb.
  // The outlines are paired point by point, so an inset must not change their number.
  site.On(Surface::Asphalt, Reach::Ground).Band(Turned(block.midRoad), 0, kerb, 0, kWhite, Color::Gray(0.86f));
  site.On(Surface::Plain, block.district < 0 ? Reach::Ground : Reach::Far)
      .Band(kerb, 0, top, kTop, palette::kConcrete * 0.8f, palette::kChalk);
  DrivableBand(site, kerb, 0, top, kTop);
  return top;
}

void LayBlock(CityDraft& city, const Block& block) {
  // Coordinates stay the world's, while the pieces are batched with the block's centre.
  const Site site = Site(city.scenery).Around(block.Centre());
  const Flooring flooring = FlooringOf(city.UseOf(block));
  const Outline top = LayRoadsAround(site, block), lot = Turned(block.Inset(RoadGraph::kPavementWidth));
  site.On(Surface::Paving, Reach::Ground).Band(top, kTop, lot, kTop, flooring.pavement, flooring.pavement);
  site.On(flooring.surface, Reach::Ground).Floor(lot, kTop, flooring.color);
  // One polygon inwards from the kerb's top edge carries both pavement and lot, since they are
  // level.
  site.Drivable(top, kTop);
}

/// Grass from the ring out to the horizon, and the promenade where it runs along the bay.
void LayOutside(CityDraft& city) {
  constexpr float kSpread = 4;
  const Site site(city.scenery);
  const Block& outside = city.graph.Outside();
  const Outline top = LayRoadsAround(site, outside);
  const auto onBay = [&](Vec2 point) { return point.y < outside.min.y; };
  const auto beyond = [&](Vec2 point) {
    // Landward points move out to four times their distance, (300, 200) to (1200, 800). Points on
    // the bay keep their x and go straight out, and `max` stops both kinds at `kQuayZ`, so that no
    // land reaches over the water.
    return Vec3(onBay(point) ? point.x : point.x * kSpread, kTop, std::max(point.y * kSpread, kQuayZ));
  };
  for (size_t i = 0; i < top.size(); ++i) {
    const Vec2 a = top[i], b = top[(i + 1) % top.size()];
    const std::array corners{AtHeight(a, kTop), beyond(a), beyond(b), AtHeight(b, kTop)};
    // Both ends must be on the bay; the edges that lead round to it are still grass.
    const bool promenade = onBay(a) && onBay(b);
    site.On(promenade ? Surface::Paving : Surface::Grass, Reach::Ground)
        .Quad(corners, promenade ? Color::Hex(0xE3D2B4) : kWhite);
    site.Drivable(corners);
  }
}

}  // namespace

void LayGround(CityDraft& city) {
  for (const Block& block : city.graph.Blocks()) LayBlock(city, block);
  LayOutside(city);
  const Block& outside = city.graph.Outside();
  // Its top is level with the roads at height 0 and gives them something solid underneath, up to
  // 100 m past the outside block's bounds.
  Site(city.scenery).Solid(AtHeight(outside.min - 100.f, -10), AtHeight(outside.max + 100.f, 0));
}

}  // namespace carbox::content
