#pragma once

#include "content/city/city_draft.h"

namespace carbox::content {

/// The line (z) where the land ends and the bay begins, and the height of its water.
inline constexpr float kQuayZ = -584;
inline constexpr float kSeaLevel = -1.6f;

/// Asphalt, kerbs, pavements and the floor of every block, with what wheels need of them.
void LayGround(CityDraft& city);
/// Lane lines, crossings, stop lines and arrows.
void PaintMarkings(CityDraft& city);
/// Lamps, trees, benches, bus stops and name signs along the kerbs; the highway's barrier and gantries.
void FurnishStreets(CityDraft& city);
/// All that lies beyond the ring: its fence, the promenade, the bay, the far skyline and the hills.
void BuildOutskirts(CityDraft& city);

}  // namespace carbox::content
