#pragma once

#include "content/city/kit/facade_sheet.h"
#include "content/city/kit/site.h"

/// The pieces that buildings are made of.
namespace carbox::content {

/// Some floors with the same facade.
struct Storeys {
  Facade facade = Facade::Plaster;
  Color color;
  int floors = 1;
  float floorHeight = 3.2f;
  int firstBay = 0;  ///< where in the sheet the windows start, so that neighbours light different ones
};

/// Walls with windows around a footprint, from `bottom` up. Returns the height of their top.
float RaiseWalls(const Site& site, const Outline& footprint, float bottom, const Storeys& storeys);
/// A flat roof behind a cornice.
void LayFlatRoof(const Site& site, const Outline& footprint, float y, Color cornice);
/// Tiled slopes between two footprints.
void LayTiles(const Site& site, const Outline& eaves, float eavesY, const Outline& top, float topY, Color color);
/// A roof over a rectangle whose ridge runs along x and ends `hip` short of each side. Without a hip it has gables.
void LayPitchedRoof(const Site& site, const Rect& area, float y, float rise, float hip, Color tiles, Color gable);
/// A roof that flares out at the eaves and turns up at its corners, rising to the footprint `top`.
void LaySweptRoof(const Site& site, const Outline& eaves, float y, const Outline& top, float rise, Color tiles);

}  // namespace carbox::content
