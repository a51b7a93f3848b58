/*
 * Turns outlines on the plan into walls and roofs, sent as coloured quads through the site that is
 * passed in. Walls return the height of their top, which callers hand on to a roof or to the next
 * storey. The pitched and swept roofs both lay their slopes with the same tiling function, which
 * joins two outlines by index, so the upper one needs a point for every point of the lower.
 * Nothing is kept between calls.
 */
#include "content/city/kit/architecture.h"

#include "content/city/kit/palette.h"

namespace carbox::content {
namespace {

constexpr float kBayWidth = 3.2f;

/// Streets get less of the sky's light than rooftops.
float SkyLightAt(float height) { return Lerp(0.84f, 1.f, std::sqrt(Clamp01(height / 30))); }

}  // namespace

float RaiseWalls(const Site& site, const Outline& footprint, float bottom, const Storeys& storeys) {
  int bay = storeys.firstBay;
  for (size_t i = 0; i < footprint.size(); ++i) {
    const Vec2 left = footprint[i], right = footprint[(i + 1) % footprint.size()];
    // Bays stretch to fill the wall: 10 wide gives 3 bays of 3.33, and a very short wall still
    // gets one.
    const int bays = std::max(1.f, std::round(Distance(left, right) / kBayWidth));
    // One quad can show no more floors than the sheet has, so taller walls are stacked in strips
    // and the last takes what remains.
    for (int floor = 0; floor < storeys.floors; floor += FacadeSheet::kFloors) {
      const int floors = std::min(FacadeSheet::kFloors, storeys.floors - floor);
      const float low = bottom + floor * storeys.floorHeight, high = low + floors * storeys.floorHeight;
      // Shifting by four bays keeps balconies above each other but changes which windows are lit.
      site.On(Surface::Facade)
          .Quad({AtHeight(left, low), AtHeight(left, high), AtHeight(right, high), AtHeight(right, low)},
                storeys.color * SkyLightAt(low), storeys.color * SkyLightAt(high),
                FacadeSheet::Uv(storeys.facade, bay + floor, bays, floors));
    }
    bay += 4;
  }
  return bottom + storeys.floors * storeys.floorHeight;
}

void LayFlatRoof(const Site& site, const Outline& footprint, float y, Color cornice) {
  // The cornice leans out by 0.35 and the roof lies on its upper edge, so the building ends 0.9
  // above `y`.
  const Outline edge = Grown(footprint, 0.35f);
  site.Band(footprint, y, edge, y + 0.9f, cornice, cornice * 1.1f);
  site.Floor(edge, y + 0.9f, Lerp(cornice, palette::kSlate, 0.55f));
}

void LayTiles(const Site& site, const Outline& eaves, float eavesY, const Outline& top, float topY, Color color) {
  for (size_t i = 0; i < eaves.size(); ++i) {
    const size_t next = (i + 1) % eaves.size();
    site.On(Surface::Facade)
        .Quad({AtHeight(eaves[i], eavesY), AtHeight(top[i], topY), AtHeight(top[next], topY),
               AtHeight(eaves[next], eavesY)},
              color, color * 0.9f, FacadeSheet::Uv(Facade::Ribbed, 0, Distance(eaves[i], eaves[next]) / 4, 1));
  }
}

void LayPitchedRoof(const Site& site, const Rect& area, float y, float rise, float hip, Color tiles, Color gable) {
  const Outline walls = Footprint(area.min, area.max), eaves = Grown(walls, 0.6f);
  // Without a hip the ridge runs 0.6 past the walls, as far as the eaves, and the end slopes stand
  // upright. For walls from 0 to 10 the ridge spans -0.6 to 10.6; a hip of 2 gives 2 to 8.
  const float middle = area.Center().y, inset = hip > 0 ? hip : -0.6f;
  const Vec2 left{area.min.x + inset, middle}, right{area.max.x - inset, middle};
  site.Band(walls, y - 0.15f, eaves, y, gable * 0.7f, gable);
  LayTiles(site, eaves, y, {left, right, right, left}, y + rise, tiles);
  if (hip > 0) return;
  for (const auto& [a, b, peak] : {std::array{eaves[1], eaves[2], right}, std::array{eaves[3], eaves[0], left}}) {
    // Moved 0.05 outwards so that the gable covers the upright tiles behind it.
    const Vec3 out = AtHeight(RightOf(Normalized(b - a)) * 0.05f), tip = AtHeight(peak, y + rise - 0.3f) + out;
    site.Quad({AtHeight(a, y) + out, tip, tip, AtHeight(b, y) + out}, gable);
  }
}

void LaySweptRoof(const Site& site, const Outline& eaves, float y, const Outline& top, float rise, Color tiles) {
  Outline knee;
  // The knee is 45% of the way in but only 27% of the way up, which makes the lower slope shallow
  // and the upper one steep.
  for (size_t i = 0; i < eaves.size(); ++i) knee.push_back(Lerp(eaves[i], top[i], 0.45f));
  const float kneeY = y + rise * 0.27f;
  LayTiles(site, eaves, y, knee, kneeY, tiles);
  LayTiles(site, knee, kneeY, top, y + rise, tiles * 0.9f);
  site.Band(knee, y - 0.1f, eaves, y, palette::kTimber * 0.6f, palette::kTimber);
  for (size_t i = 0; i < eaves.size(); ++i) {
    const Vec3 corner = AtHeight(eaves[i], y), inner = AtHeight(knee[i], kneeY);
    const Vec3 tip = corner + Normalized(Flat(corner - inner)) * 0.7f + kUp * 0.75f, heel = Lerp(corner, inner, 0.6f);
    // The upturned corner is a thin triangle, drawn with both windings to show from either side.
    site.Quad({corner, tip, tip, heel}, tiles * 0.8f);
    site.Quad({heel, tip, tip, corner}, tiles * 0.8f);
  }
}

}  // namespace carbox::content
