#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "world/roads/polyline.h"
#include "world/roads/road_graph.h"
#include "world/traffic/walk_path.h"

namespace carbox::content {

/// A path of two lanes, one each way, that runs round and round a block along `loop`, at the height of its pavement.
template <class Path>
Path& AddBlockLoop(GameObject& holder, const char* name, const Block& block, const std::vector<Vec2>& loop,
                   float lineSpacing, EnumDir direction) {
  GameObject& object = holder.AddChild(name, AtHeight(block.Centre()));
  auto& path = object.Add<Path>();
  for (const Vec2& point : loop) path.pathPoint.push_back(AtHeight(point, RoadGraph::kKerbHeight));
  path.numberOfWays = 2;
  path.lineSpacing = lineSpacing;
  path.direction = direction;
  path.loopPath = true;
  return path;
}

}  // namespace carbox::content
