#pragma once

#include <span>
#include <vector>

#include "engine/core/game_object.h"

namespace carbox {

/// The point at `t` of the Bezier curve of any degree over these control points; the origin when there are none.
Vec3 MyBezier(float t, std::vector<Vec3> points);

/// `count` points at even steps of t, from the first way point up to but without the last. Missing ones are left out.
std::vector<Vec3> SampleBezier(std::span<const Ref<GameObject>> wayPoints, int count);

}  // namespace carbox
