#pragma once

#include "engine/geometry/mesh_data.h"

/// The layout of a car's paint texture. The skin lies in it like a hide seen from above: the nose at the top, the
/// centre line at u = 0.5, the flanks folded out to both sides. Below it is a row of cells for what is bolted on.
namespace carbox::content {

enum class AtlasCell { Body, Bonnet, Boot, FrontBumper, RearBumper, Skirt, Rack, Count };

/// The place of a point (x, z) of the flattened skin.
Vec2 HideUv(Vec2 flattened);
/// Lays out a mesh of the car's right half in a cell: six views of it, one from each direction.
MeshData Unwrapped(const MeshData& half, AtlasCell cell);

}  // namespace carbox::content
