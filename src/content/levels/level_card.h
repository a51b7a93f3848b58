#pragma once

#include "engine/ui/sprite.h"

namespace carbox {
class Json;
}

namespace carbox::content {

/// The picture on a level's card in the grid: the map of its course, from start to goal, with what stands in the way.
/// It is drawn when the card is first shown.
ui::Sprite LevelCard(const Json& level);

}  // namespace carbox::content
