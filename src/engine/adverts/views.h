#pragma once

#include "engine/adverts/advert.h"
#include "engine/core/game_object.h"

namespace carbox::adverts {

/// Above every canvas of the game.
inline constexpr int kBannerSortOrder = 29000;
inline constexpr int kAdvertSortOrder = 30000;

/// Puts what the Presenter is playing on a canvas that outlives scene loads. `clipNumber` picks the clip, wrapping.
GameObject& CreateView(Form form, int clipNumber);

}  // namespace carbox::adverts
