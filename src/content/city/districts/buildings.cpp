/*
 * Turns a lot into a finished building of one of several kinds. Each builder works in the lot's
 * own frame, with x along the front, z running back from it and y up, and stacks its parts by
 * passing the height reached by one on to the next. Street-facing ground floors are filled with
 * shops drawn from the draft, and Settle makes the main volume solid. All choices come from the
 * draft's single random sequence, so adding, dropping or reordering a draw changes whatever is
 * generated after it.
 */
#include "content/city/districts/buildings.h"

#include "content/city/kit/architecture.h"
#include "content/city/kit/furniture.h"
#include "content/city/kit/palette.h"
#include "content/city/kit/plants.h"

namespace carbox::content {
namespace {

using namespace palette;

// Builders with shops start their upper walls from this height, so it has to match the band and
// the shop fronts.
constexpr float kShopHeight = 4.2f;
// A point on the world plan, not in a lot; BuildTower measures from it how tall to build.
constexpr Vec2 kDowntownCore{90, 120};

constexpr uint32_t kPlasters[] = {0xF3E3C3, 0xE9C49A, 0xD98F72, 0xF1EEE6, 0xBFD3CF,
                                  0xC97B63, 0xE6D089, 0xAFC0D4, 0xDDB7A8};
constexpr uint32_t kOfficeStones[] = {0xF1EEE6, 0xE3D5BC, 0xC7CDD4, 0xD7B9A0, 0x9CA8B5};
constexpr uint32_t kGlassTints[] = {0xFFFFFF, 0xA9D4FF, 0xA8E6DC, 0x8FA6CC, 0xF2DFC0};
constexpr uint32_t kPastels[] = {0xFFFFFF, 0xFCE3C4, 0xF8CFC4, 0xCDE8E2, 0xFAEDB8, 0xCFE0F5};
constexpr uint32_t kRoofTiles[] = {0xC9623F, 0xB04E3A, 0x5E7085, 0xD4824E};
constexpr uint32_t kSheetMetals[] = {0x6F9AC2, 0xD9DBD8, 0x7FA89A, 0xD9A35B};

Color Pick(const Lot& lot, const auto& colors) { return Color::Hex(lot.city.random.Pick(colors)); }

// The last value is a random multiple of four. The draw happens on each call, so two calls with
// the same arguments can give different storeys.
Storeys Floors(const Lot& lot, Facade facade, Color color, int floors, float height = 3.2f) {
  return {facade, color, floors, height, 4 * lot.city.random.Range(0, 4)};
}

/// Makes the building solid and shades the ground around it.
void Settle(const Site& site, const Rect& area, float height) {
  site.Solid(AtHeight(area.min), AtHeight(area.max, height));
  site.ShadeAround(Footprint(area.min, area.max), 2.6f);
}

void HangAwning(const Site& site, float half, Color color) {
  constexpr int kStripes = 5;
  for (int i = 0; i < kStripes; ++i) {
    // Splits the width from -half to half into five equal stripes. With half = 2.5, stripe 0 runs
    // from -2.5 to -1.5 and stripe 4 from 1.5 to 2.5; both outer stripes take the shop's colour.
    const float left = half * (2.f * i / kStripes - 1), right = left + 2 * half / kStripes;
    const Color cloth = i % 2 ? kChalk : color;
    site.Quad({{{left, 2.35f, -1.4f}, {left, 2.8f, -0.1f}, {right, 2.8f, -0.1f}, {right, 2.35f, -1.4f}}}, cloth);
    site.Panel({left, 2.15f}, {right, 2.35f}, -1.4f, cloth);
  }
  site.Patch({half, -1.4f}, {-half, 0}, 2.3f, color * 0.7f);
}

// Fills one stretch of wall, `half` metres to either side of the site, with a shop front, its
// light on the pavement and perhaps an awning or hanging sign.
void OpenShop(CityDraft& city, const Site& front, float half, bool traditional) {
  const Shop* shop = nullptr;
  // Draws until the style matches, but gives up after 30 tries and keeps the last shop drawn, so a
  // style missing from the list still leaves no blank front.
  for (int tries = 0; tries < 30 && (!shop || shop->traditional != traditional); ++tries)
    shop = &city.random.Pick(city.shops);
  if (!shop) return;
  front.On(Surface::Signs, Reach::Middle)
      .Panel({-half, 0}, {half, kShopHeight}, -0.08f, kWhite, city.signs.ShopFront(*shop));
  front.On(Surface::Glow, Reach::Near)
      .Patch({-half - 2, -5}, {half + 2, 5}, 0.05f, kLampLight.WithAlpha(0.3f), {{0, 0}, {1, 1}});
  const Site near = front.On(Surface::Plain, Reach::Near);
  // Traditional shops get lanterns and skip the awning draw altogether, so the style also affects
  // the random sequence.
  if (traditional) {
    for (float x : {-0.8f, 0.8f}) HangLantern(near, {x * half, 3.3f, -0.7f}, 0.38f);
  } else if (city.random.Chance(0.35f)) {
    HangAwning(near, half - 0.4f, shop->board);
  }
  if (city.random.Chance(0.45f)) {
    // Turned by 90 degrees, the sign sticks out over the pavement to be read by those coming along
    // the street.
    HangSign(front.On(Surface::Signs, Reach::Middle).At({half - 0.3f, 0, -0.95f}, 90), {-0.65f, 5}, {0.65f, 7.6f},
             city.signs.Upright(shop->trade, shop->board, shop->letters), 0.15f);
  }
}

/// A ground floor with shops wherever it meets a street.
void RaiseShops(const Lot& lot, const Site& site, Color wall, bool traditional = false) {
  const Outline walls = lot.Walls();
  // The plain band runs round all four sides; shop fronts are hung 0.08 m before it, so the sides
  // without a street stay bare wall.
  site.Band(walls, 0, walls, kShopHeight, wall * 0.7f, wall * 0.86f);
  for (int side = 0; side < 4; ++side) {
    if (!lot.onStreet[side]) continue;
    // Side i runs from corner i to the next, in the order of onStreet: front, right, back, left.
    // The two orders have to stay in step.
    const Vec2 left = walls[side], right = walls[(side + 1) % 4];
    // Aims at fronts of about 8.4 m. A 20 m wall gives 2.38, so two shops of 10 m; a 4 m wall
    // rounds to 0 and is raised to one.
    const int shops = std::max(1.f, std::round(Distance(left, right) / 8.4f));
    for (int i = 0; i < shops; ++i) {
      const Vec2 from = Lerp(left, right, 1.f * i / shops), to = Lerp(left, right, (i + 1.f) / shops);
      OpenShop(lot.city, site.OnWall(from, to), Distance(from, to) / 2, traditional);
    }
  }
}

/// A stair head and a water tank.
void ClutterRoof(const Lot& lot, const Rect& roof, float y, Color wall) {
  const Site site = lot.site.On(Surface::Plain, Reach::Middle);
  // The hut is 4 m across and its middle stays 3 m from each edge, which leaves at least 1 m of
  // roof around it. The braces fix the order of the two draws, so the place is repeatable.
  const Vec2 hut = glm::mix(roof.min + 3.f, roof.max - 3.f, Vec2{lot.city.random.Value(), lot.city.random.Value()});
  site.Box(AtHeight(hut - 2.f, y), AtHeight(hut + 2.f, y + 3.6f), wall);
  // The tank stands on top of the hut, which is 3.6 m high.
  if (lot.city.random.Chance(0.4f)) site.Prism(RoundFootprint(1.2f, 6, hut), y + 3.6f, y + 5.4f, kSteel);
}

// Stands a 9 m wide advert on two posts, 1.5 m behind the front edge of the roof.
void RaiseRoofPoster(const Lot& lot, float y) {
  struct Advert {
    const char *headline, *line;
    uint32_t color;
  };
  static constexpr Advert kAdverts[] = {{"汽车沙盒", "造你想造的车", 0xF07A22},
                                        {"冰爽一夏", "海盐汽水 全新上市", 0x1F9BD1},
                                        {"抓地之王", "疾风轮胎 弯道更稳", 0xC8322B},
                                        {"海湾之夜", "每晚八点 灯光秀", 0x6E4AB8}};
  const Advert& advert = lot.city.random.Pick(kAdverts);
  const Site site = lot.site.At({0, y, 1.5f}).On(Surface::Plain, Reach::Middle);
  for (float x : {-3.f, 3.f}) site.Bar({x, 0, 0}, {x, 2, 0}, 0.25f, kIron);
  HangSign(site, {-4.5f, 2}, {4.5f, 6.5f},
           lot.city.signs.Poster(advert.headline, advert.line, Color::Hex(advert.color)));
}

// Finishes a tower with a lit parapet, a roof level with its top and one of three crowns: a
// pyramid, a mast on a box, or the box alone.
void CrownTower(const Lot& lot, const Site& site, const Outline& top, float y, Color color) {
  const Vec2 middle = lot.Area().Center();
  const Outline inner = Grown(top, -2.f);
  site.On(Surface::Lamp).Band(top, y, top, y + 1.2f, color, color);
  site.Floor(top, y + 1.2f, kSlate);
  switch (lot.city.random.Range(0, 6)) {
    // The upper outline repeats the middle once for each lower corner, so the band closes to a
    // point with matching corner counts.
    case 0: return site.Band(inner, y, Outline(inner.size(), middle), y + 15, kSteel, kChalk);
    case 1:
      // The mast is a three-sided spike 28 m high. The case then falls through to add the box at
      // its foot.
      site.Band(RoundFootprint(0.7f, 3, middle), y, Outline(3, middle), y + 28, kChalk, kVermilion);
      [[fallthrough]];
    default: site.Prism(inner, y, y + 5, kSteel);
  }
}

}  // namespace

void BuildTower(const Lot& lot) {
  Random& random = lot.city.random;
  const Site site = lot.site.On(Surface::Plain, Reach::Always), podium = site.On(Surface::Plain, Reach::Far);
  const Color stone = Pick(lot, kOfficeStones);
  RaiseShops(lot, podium, stone);
  float y = RaiseWalls(podium, lot.Walls(), kShopHeight, Floors(lot, Facade::Ribbon, stone, random.Range(1, 4), 3.8f));
  LayFlatRoof(podium, lot.Walls(), y, stone);
  // The solid box is a fixed 60 m, as the tower's height is not settled yet at this point.
  Settle(site, lot.Area(), 60);
  // A narrow lot ends here as a low block: a shaft set in by 3 m on both sides would be under 16 m
  // wide.
  if (lot.width < 22) return ClutterRoof(lot, lot.Area(), y, stone);

  static constexpr Facade kFacades[] = {Facade::Curtain, Facade::Curtain, Facade::Piers, Facade::Ribbon};
  const Facade facade = random.Pick(kFacades);
  const Color color = facade == Facade::Curtain ? Pick(lot, kGlassTints) : stone;
  // Is 1 at the core and falls evenly to 0 at 280 m, where it stays.
  const float centrality = 1 - Clamp01(Distance(OnPlan(site.ToWorld(kZero)), kDowntownCore) / 280);
  // Floors come in groups of four. At the core a draw of 1 gives Lerp = 8, so 32 floors; beyond
  // 280 m it gives 1.6, rounded to 2, so 8 floors.
  int floors = 4 * std::round(Lerp(1.6f, 8.f, centrality * random.Range(0.25f, 1.15f)));
  const float cut = random.Chance(0.3f) ? 4 : 0;
  // Raises one tier per turn, each 2.2 m further in than the last. Without a setback the tier
  // takes all the floors that are left, which ends the loop.
  for (float inset = 3;; inset += 2.2f) {
    // Cut corners shrink as the shaft narrows: 4 at an inset of 3, about 2.3 at 5.2.
    const Outline shaft = Footprint(lot.Area().min + inset, lot.Area().max - inset, cut * 3 / inset);
    const bool setback = floors >= 16 && lot.width - 2 * inset > 17 && random.Chance(0.7f);
    // Takes roughly two thirds of the floors and keeps both parts multiples of four: 32 gives 32 /
    // 6 * 4 = 20 and leaves 12, too few for another setback.
    const int tier = setback ? floors / 6 * 4 : floors;
    y = RaiseWalls(site, shaft, y, Floors(lot, facade, color, tier, 3.8f));
    floors -= tier;
    if (floors == 0) return CrownTower(lot, site, shaft, y, Lerp(Pick(lot, kGlassTints), stone, 0.3f));
    LayFlatRoof(site, shaft, y, stone);
  }
}

void BuildTownHouse(const Lot& lot) {
  static constexpr Facade kFacades[] = {Facade::Plaster,  Facade::Plaster, Facade::Balconies,
                                        Facade::Shutters, Facade::Ribbon,  Facade::Piers};
  Random& random = lot.city.random;
  const Site site = lot.site.On(Surface::Plain, Reach::Far);
  const Color color = Pick(lot, kPlasters);
  const Facade facade = random.Pick(kFacades);
  const int floors = random.Range(2, 7);
  RaiseShops(lot, site, color);
  const float y = RaiseWalls(site, lot.Walls(), kShopHeight, Floors(lot, facade, color, floors));
  Settle(site, lot.Area(), y);
  // A pitched roof has no room for a hut or poster, so this kind returns before them.
  if (facade == Facade::Shutters) return LayPitchedRoof(site, lot.Area(), y, 3.5f, 4, Pick(lot, kRoofTiles), kChalk);
  LayFlatRoof(site, lot.Walls(), y, Lerp(color, kChalk, 0.6f));
  ClutterRoof(lot, lot.Area(), y, color);
  // The width test leaves at least 1.5 m of roof on either side of the 9 m poster.
  if (floors < 5 && lot.width > 12 && random.Chance(0.25f)) RaiseRoofPoster(lot, y);
}

void BuildOldShop(const Lot& lot) {
  static constexpr uint32_t kWalls[] = {0xFFFFFF, 0xFFFFFF, 0xF4E8D0, 0xC9CDD0};
  const Site site = lot.site.On(Surface::Plain, Reach::Far);
  const Color wall = Pick(lot, kWalls), tiles = kSlate * lot.city.random.Range(0.9f, 1.25f);
  const Outline walls = lot.Walls();
  RaiseShops(lot, site, wall, true);
  const int floors = lot.city.random.Chance(0.3f) ? 2 : 1;
  const float y = RaiseWalls(site, walls, kShopHeight + 0.7f, Floors(lot, Facade::Lattice, wall, floors));
  // This skirt of tiles climbs from 1.1 m outside the walls to 4.95 m on them, hiding the 0.7 m
  // gap left between the shops and the upper walls, which start at 4.9 m.
  LayTiles(site, Grown(walls, 1.1f), kShopHeight, walls, kShopHeight + 0.75f, tiles);
  site.On(Surface::Plain, Reach::Near)
      .Band(walls, kShopHeight - 0.02f, Grown(walls, 1.1f), kShopHeight, kTimber * 0.6f, kTimber);
  // The ridge runs along the middle of the depth and stops 1.5 m short of each side. A 12 m wide
  // shop has it from -4.5 to 4.5.
  const Vec2 left{1.5f - lot.width / 2, lot.depth / 2}, right{-left.x, left.y};
  // One ridge point is given for each wall corner, in the same order, so front and back slopes
  // meet along the ridge and the ends slope in to its tips.
  LaySweptRoof(site, Grown(walls, 1.2f), y, {left, right, right, left}, 3.8f, tiles);
  site.On(Surface::Plain, Reach::Middle).Bar(AtHeight(left, y + 3.9f), AtHeight(right, y + 3.9f), 0.4f, tiles * 0.7f);
  Settle(site, lot.Area(), y);
}

void BuildFlats(const Lot& lot) {
  const Site site = lot.site.On(Surface::Plain, Reach::Always);
  const Color color = Pick(lot, kPastels), base = Pick(lot, kRoofTiles);
  const int floors = 4 * lot.city.random.Range(1, 4);
  // Flats have no shops, so the walls start at the ground, with two darker storeys as a base.
  float y = RaiseWalls(site, lot.Walls(), 0, Floors(lot, Facade::Plaster, Lerp(base, kStone, 0.5f), 2));
  y = RaiseWalls(site, lot.Walls(), y, Floors(lot, Facade::Balconies, color, floors, 3));
  site.On(Surface::Plain, Reach::Near).Slab({-2.4f, 2.9f, -2}, {2.4f, 3.2f, 0}, base);
  site.On(Surface::Plain, Reach::Near).Panel({-1.6f, 0}, {1.6f, 2.9f}, -0.06f, kIron);
  Settle(site, lot.Area(), y);
  if (floors == 4) return LayPitchedRoof(site, lot.Area(), y, 3.4f, 5, base, kChalk);
  LayFlatRoof(site, lot.Walls(), y, base);
  ClutterRoof(lot, lot.Area(), y, color);
}

void BuildVilla(const Lot& lot) {
  const Site site = lot.site.On(Surface::Plain, Reach::Far), near = site.On(Surface::Plain, Reach::Near);
  const Color color = Pick(lot, kPastels), tiles = Pick(lot, kRoofTiles);
  const float half = lot.width / 2;
  // The garage takes 4.5 m on the right and the house the rest, 2 m further back. At 15 m wide the
  // house spans -7.5 to 3 and the garage 3 to 7.5.
  const Rect house{{-half, 2}, {half - 4.5f, lot.depth}}, garage{{house.max.x, 0}, {half, lot.depth - 3}};
  const float y = RaiseWalls(site, Footprint(house.min, house.max), 0, Floors(lot, Facade::Shutters, color, 2));
  LayPitchedRoof(site, house, y, 3, lot.city.random.Chance(0.5f) ? 3 : 0, tiles, color);
  site.On(Surface::Plain, Reach::Middle).Box(AtHeight(garage.min), AtHeight(garage.max, 3), color * 0.92f);
  near.Panel({garage.min.x + 0.6f, 0}, {half - 0.6f, 2.4f}, -0.05f, tiles * 0.8f);
  // The drive reaches 5 m out, which is the setback of the villas in the zoning table, so it meets
  // the pavement.
  near.Patch({garage.min.x + 0.4f, -5}, {half - 0.4f, 0}, 0.012f, kConcrete);
  near.Box({-half + 2, y + 1, 5}, {-half + 3, y + 3.8f, 6}, kStone);
  // The hedge stops 0.5 m before the garage to keep the drive open; the Solid below repeats its
  // box and has to change with it.
  near.Box({-half - 1, 0, -4.4f}, {garage.min.x - 0.5f, 1.1f, -3.5f}, Color::Hex(0x4F8F45));
  site.Solid({-half - 1, 0, -4.4f}, {garage.min.x - 0.5f, 1.1f, -3.5f});
  site.Solid(AtHeight(garage.min), AtHeight(garage.max, 3));
  Settle(site, house, y);
}

void BuildHotel(const Lot& lot) {
  static constexpr const char* kNames[] = {"听涛酒店", "蓝湾假日", "白鸥公寓", "海风旅馆"};
  const Site site = lot.site.On(Surface::Plain, Reach::Always);
  const Color color = Pick(lot, kPastels);
  RaiseShops(lot, site, color);
  // Terraces step back from the front.
  Rect area = lot.Area();
  float y = kShopHeight;
  for (int tiers = lot.city.random.Range(2, 4); tiers > 0; --tiers) {
    const Outline walls = Footprint(area.min, area.max);
    // The top tier has two floors and those under it three.
    y = RaiseWalls(site, walls, y, Floors(lot, Facade::Balconies, color, tiers == 1 ? 2 : 3));
    LayFlatRoof(site, walls, y, kWhite);
    // Each terrace moves in 2.5 m at the front and sides but only 0.5 m at the back.
    area = {area.min + 2.5f, area.max - Vec2(2.5f, 0.5f)};
  }
  // The loop has shrunk the area once more after the top tier, so the sign stands on that roof,
  // 2.5 m behind its front edge.
  HangSign(site.On(Surface::Signs, Reach::Middle).At({0, y + 1, area.min.y}), {-5, 0}, {5, 2.5f},
           lot.city.signs.Board(lot.city.random.Pick(kNames), Color::Hex(0x1B8FB0)));
  Settle(site, lot.Area(), y);
}

void BuildWarehouse(const Lot& lot) {
  static constexpr const char* kNames[] = {"港湾物流", "一号仓库", "疾风修车厂", "远帆冷链"};
  const Site site = lot.site.On(Surface::Plain, Reach::Far), front = site.On(Surface::Plain, Reach::Middle);
  const Color color = Pick(lot, kSheetMetals);
  float y = RaiseWalls(site, lot.Walls(), 0, Floors(lot, Facade::Ribbed, color, 2));
  y = RaiseWalls(site, lot.Walls(), y, Floors(lot, Facade::Ribbon, kChalk, 1, 2.6f));
  LayPitchedRoof(site, lot.Area(), y, 2.8f, 0, kSteel, color);
  // Doors repeat every 9 m, starting 3 m from the left corner, while 7 m remain to the right. A 30
  // m front gets three, at -12, -3 and 6.
  for (float x = 3 - lot.width / 2; x + 7 < lot.width / 2; x += 9) {
    front.Panel({x - 0.3f, 0}, {x + 5.3f, 4.5f}, -0.05f, kRoadYellow);
    // Being 0.05 m further out than the larger yellow panel, the door leaves just a yellow frame
    // showing.
    front.Panel({x, 0}, {x + 5, 4.2f}, -0.1f, kSlate);
  }
  front.On(Surface::Signs)
      .Panel({-4, 4.9f}, {4, 6.9f}, -0.1f, kWhite, lot.city.signs.Board(lot.city.random.Pick(kNames), kIron, kGold));
  Settle(site, lot.Area(), y);
}

void BuildMall(const Lot& lot, const std::string& name) {
  const Site site = lot.site.On(Surface::Plain, Reach::Always);
  RaiseShops(lot, site, kStone);
  const float y = RaiseWalls(site, lot.Walls(), kShopHeight, Floors(lot, Facade::Piers, Color::Hex(0xF0D9B8), 3, 3.8f));
  LayFlatRoof(site, lot.Walls(), y, kVermilion);
  // The atrium juts out 0.6 m at front and back, so its glass stands clear of the mall's own
  // walls.
  const Outline atrium = Footprint({-13, -0.6f}, {13, lot.depth + 0.6f});
  const float top = RaiseWalls(site, atrium, kShopHeight, Floors(lot, Facade::Curtain, kWhite, 4, 4));
  LayFlatRoof(site, atrium, top, kChalk);
  // The sign is centred in the depth and 1.6 m thicker than the lot, so it goes right through the
  // atrium and reaches 0.2 m past the glass at both ends.
  HangSign(site.At({0, top - 5.5f, lot.depth / 2}), {-10, 0}, {10, 5}, lot.city.signs.Board(name, kVermilion),
           lot.depth + 1.6f);
  Settle(site, lot.Area(), y);
}

}  // namespace carbox::content
