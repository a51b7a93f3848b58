#pragma once

#include "content/levels/level_layout.h"

namespace carbox {
class GameObject;
}

namespace carbox::content {

/// Fills the root of a level's template.
void BuildLevel(GameObject& root, const LevelLayout& layout);

// ---- Its pieces. Each goal fills an object that already stands in its place.

void BuildParkingBay(GameObject& bay);
void BuildGate(GameObject& gate, float width, bool isLast);
void BuildKey(GameObject& key);
void AddLevelIntro(GameObject& root, const LevelLayout& layout);
/// After everything else, so that the air drop finds them as the last child.
void AddDropPoints(GameObject& root, const LevelLayout& layout);

}  // namespace carbox::content
