#pragma once

#include <vector>

#include "content/cars/body/sheet.h"

/// What runs along the edges of a cut sheet.
namespace carbox::content {

/// A narrow band that lies on the sheet over the edges: a panel gap, or a frame when it is wider and stands higher.
MeshData Ribbon(const std::vector<SheetEdge>& edges, float width, float lift);
/// The outside of the walls that reach from the edges to `offset` beyond them, behind their faces.
MeshData Flange(const std::vector<SheetEdge>& edges, Vec3 offset);
/// A light copy of a sheet that faces the other way, `distance` behind it.
MeshData Backing(const Sheet& sheet, float distance);
/// Moves a sheet, but leaves its seam on the plane x = 0.
Sheet Shifted(Sheet sheet, Vec3 offset);

}  // namespace carbox::content
