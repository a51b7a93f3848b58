#pragma once

#include "content/city/kit/site.h"
#include "engine/math/random.h"

namespace carbox::content {

enum class Tree { Leafy, Golden, Blossom, Pine, Palm };

/// A tree with its shadow, a solid trunk and a stand-in for the distance.
void PlantTree(const Site& site, Tree tree, Random& random, float size = 1);
void PlantBush(const Site& site, Color color, float size = 1);

}  // namespace carbox::content
