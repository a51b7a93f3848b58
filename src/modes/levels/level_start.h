#pragma once

#include "modes/levels/level_data.h"

// What every button that starts a run does: charge the level's energy, float the cost up from `button`, and leave two
// seconds later. Both give false, having charged nothing, when energy is short or a start is already under way.
namespace carbox {

bool StartLevel(const LevelDataPtr& level, GameObject* button);
/// Starts the current level over.
bool ReplayLevel(GameObject* button);

}  // namespace carbox
