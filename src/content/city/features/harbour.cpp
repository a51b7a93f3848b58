// The docks, and what floats in the bay or spans it.
#include "content/city/features/features.h"
#include "content/city/kit/architecture.h"
#include "content/city/kit/palette.h"
#include "content/city/streets/streets.h"

namespace carbox::content {

using namespace palette;

namespace {

constexpr Vec3 kContainer{12.2f, 2.6f, 2.5f};

/// Fills an area with containers that lie along x, up to `mostHigh` on top of each other.
void StackContainers(const Site& site, Vec2 size, int mostHigh, Random& random) {
  static constexpr uint32_t kPaints[] = {0xC8503C, 0x3473B5, 0xE59A35, 0x3F9677, 0xD8DAD6, 0x8A4A3C};
  // The conversion to whole numbers drops any part container, and the pitch then spreads the
  // remainder as gaps. An area of 76 by 12 holds 6 by 4 stacks at a pitch of 12.67 by 3. An area
  // too small for one container gets none, as the loop runs zero times.
  const glm::ivec2 count = size / OnPlan(kContainer);
  const Vec2 pitch = size / Vec2(count);
  for (int i = 0; i < count.x * count.y; ++i) {
    const Vec2 min = pitch * Vec2(i % count.x, i / count.x) - size / 2.f;
    const Outline footprint = Footprint(min, min + OnPlan(kContainer));
    float y = 0;
    Color paint;
    // Each layer starts at the height that the walls below it returned. The paint outlives the
    // loop because the lid takes a darker shade of the topmost container's colour; lower ones need
    // no lid.
    for (int high = random.Range(1, mostHigh + 1); high > 0; --high) {
      paint = Color::Hex(random.Pick(kPaints));
      y = RaiseWalls(site, footprint, y, {Facade::Ribbed, paint, 1, kContainer.y});
    }
    site.Floor(footprint, y, paint * 0.85f);
  }
}

// Moves the origin to sea level, so heights in what floats count from the water.
Site Afloat(const Site& site) { return site.At({0, kSeaLevel, 0}).On(Surface::Plain, Reach::Always); }

/// A hull that points along +x.
void LayHull(const Site& site, float length, float beam, float height, Color color, Color deck) {
  const float x = length / 2, z = beam / 2;
  const Outline top{{-x, -z}, {x * 0.65f, -z}, {x, 0}, {x * 0.65f, z}, {-x, z}};
  // The keel is a copy of the deck's outline because the band joins the two point by point. Its
  // bottom lies 0.3 under the water, so no gap shows at the waterline. A length of 130 puts the
  // bow at 65 on deck and at 58.5 on the keel.
  Outline keel = top;
  for (Vec2& point : keel) point *= Vec2(0.9f, 0.8f);
  site.Band(keel, -0.3f, top, height, color * 0.7f, color);
  site.Floor(top, height, deck);
}

}  // namespace

void BuildContainers(CityDraft& city, const Site& site, const Feature& feature) {
  StackContainers(site, feature.size, 3, city.random);
  // One box of two containers' height, 5.2, covers the whole area and its gaps, whatever heights
  // the stacks drew.
  site.Solid(AtHeight(-feature.size / 2.f), AtHeight(feature.size / 2.f, 2 * kContainer.y));
  site.ShadeAround(Footprint(-feature.size / 2.f, feature.size / 2.f), 2);
}

void BuildCrane(CityDraft&, const Site& place, const Feature&) {
  constexpr Color kPaint = Color::Hex(0xE2622F);
  constexpr float kDeck = 28;
  const Site site = place.On(Surface::Plain, Reach::Always);
  for (Vec2 foot : Footprint({-7, -8}, {7, 8})) {
    site.Bar(AtHeight(foot), AtHeight(foot, kDeck), 1.3f, kPaint);
    site.Bar(AtHeight(foot, kDeck), {0, kDeck + 17, -4}, 0.8f, kPaint);
    // The legs stand upright, so a narrow box around each is enough and cars can pass between
    // them.
    site.Solid(AtHeight(foot - 0.7f), AtHeight(foot + 0.7f, kDeck));
  }
  for (float side : {-1.f, 1.f}) {
    site.Bar({7 * side, 11, -8}, {7 * side, 11, 8}, 1, kPaint);
    site.Bar({7 * side, 11, -8}, {7 * side, kDeck, 8}, 0.7f, kPaint);
    // Here the sign picks an end along z; in the two bars above it picks a side along x.
    site.Bar({-7, kDeck, 8 * side}, {7, kDeck, 8 * side}, 1.3f, kPaint);
  }
  site.Slab({-1.6f, kDeck, -46}, {1.6f, kDeck + 2, 20}, kChalk);
  site.Slab({-3.5f, kDeck + 2, 8}, {3.5f, kDeck + 6, 18}, kSignBlue);
  for (float z : {-42.f, -24.f, 18.f}) site.Bar({0, kDeck + 17, -4}, {0, kDeck + 2, z}, 0.3f, kIron);
}

void BuildShip(CityDraft& city, const Site& place, const Feature&) {
  const Site site = Afloat(place);
  LayHull(site, 130, 20, 8, Color::Hex(0x27466E), Color::Hex(0x9A5A44));
  const Outline house = Footprint({-60, -8}, {-46, 8});
  // Five floors of 3 on a deck at 8 put the roof at 23, which is also where the funnel starts.
  // Keep the two in step.
  LayFlatRoof(site, house, RaiseWalls(site, house, 8, {Facade::Ribbon, kWhite, 5, 3}), kChalk);
  site.Prism(RoundFootprint(2.2f, 6, {-56, 0}), 23, 30, kVermilion);
  // The stacks stand on the deck at 8 and span x from -40 to 36, clear of the house, which ends at
  // -46, and of the bow, which narrows from 42.
  StackContainers(site.At({-2, 8, 0}).On(Surface::Plain, Reach::Far), {76, 12}, 3, city.random);
}

void BuildSailingBoat(CityDraft& city, const Site& place, const Feature&) {
  const Site site = Afloat(place);
  LayHull(site, 11, 3.4f, 1.1f, kChalk, kTimber * 1.3f);
  const Color jib = Color::FromHsv(city.random.Value(), 0.6f, 0.95f);
  constexpr Vec3 kHead{0.6f, 14, 0}, kTack{0.6f, 2, 0};
  for (const auto& [clew, cloth] : {std::pair{Vec3(-4.8f, 2.2f, 0.8f), kWhite}, {Vec3(5.2f, 1.4f, 0.3f), jib}}) {
    // Repeating the head turns the quad into a triangle. The second quad has the opposite winding,
    // so the sail shows from both sides.
    site.Quad({clew, kHead, kHead, kTack}, cloth);
    site.Quad({kTack, kHead, kHead, clew}, cloth);
  }
}

void BuildBridge(CityDraft&, const Site& place, const Feature& feature) {
  constexpr float kDeck = 26, kPylon = 120;
  const Site site = Afloat(place);
  const float half = feature.size.x / 2;
  site.Slab({-half, kDeck, -9}, {half, kDeck + 3.5f, 9}, kConcrete);
  // The pylons stand at 0.3 of the half length, and their outermost stays reach 0.28 further, so
  // the two fans stop just short of each other in the middle.
  for (float x : {-0.3f * half, 0.3f * half}) {
    for (float z : {-13.f, 13.f}) site.Bar({x, 0, z}, {x, kPylon, 0}, 6, kChalk);
    for (int stay = -5; stay <= 5; ++stay) {
      site.On(Surface::Lamp)
          .Bar({x, kPylon - 32 + 6.f * std::abs(stay), 0}, {x + stay * half * 0.056f, kDeck, 0}, 0.9f, kChalk);
    }
  }
  // The piers begin at 0.62, just past the last stay at 0.58.
  for (float share : {-0.9f, -0.76f, -0.62f, 0.62f, 0.76f, 0.9f}) {
    site.Bar({share * half, 0, 0}, {share * half, kDeck, 0}, 6, kConcrete);
  }
}

}  // namespace carbox::content
