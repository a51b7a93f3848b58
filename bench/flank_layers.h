#pragma once

#include <functional>
#include <string>

#include "vehicle/blueprint/blueprint_data.h"

namespace carbox {

/// Adds `count` mirrored layers of `picture(i)` in `color` to the blueprint, in three rows along the car's flanks from
/// nose to tail, each as the editing camera puts it on from the side.
inline void AddFlankLayers(BlueprintRuntimeData& blueprint, int count, const std::function<std::string(int)>& picture,
                           Color color) {
  const Quat atFlank = Euler(0, 270, 0);
  for (int i = 0; i < count; ++i) {
    const Vec3 point(0.85f, 0.45f + 0.15f * (i % 3), Lerp(-1.7f, 1.7f, (i + 0.5f) / count));
    blueprint.decalStoreData->rowDatas.push_back({.decalId = picture(i),
                                                 .position = point + kRight * 6.f,
                                                 .rotation = atFlank,
                                                 .cameraTargetPosition = point,
                                                 .cameraRotation = atFlank,
                                                 .color = color,
                                                 .decalSize = 0.9f,
                                                 .mirror = true});
  }
}

}  // namespace carbox
