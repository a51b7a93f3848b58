#pragma once

namespace carbox::content {

/// `--dev` scenes of the world's parts that no game scene holds: "RoadChunksScene" (a road laid chunk by chunk around
/// the car), "TileMapScene" (the endless tile map) and "PathAuthoringScene" (drawing a walk path).
void RegisterWorldScenes();

}  // namespace carbox::content
