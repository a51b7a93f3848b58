#pragma once

#include <string_view>
#include <vector>

#include "content/cars/car_description.h"
#include "content/cars/piece.h"

/// Hubs, tyres and calipers, around the wheel's centre with the outer face toward +X, and with the lowest sidewall.
namespace carbox::content {

struct WheelPart {
  MeshData mesh;
  Surface surface = Surface::Metal;
};

/// The three wheel categories, plainest first in each.
std::vector<CarPartInfo> WheelVariants();
bool IsWheelCategory(std::string_view category);
WheelPart MakeWheelPart(const WheelsDescription& size, std::string_view category, std::string_view variant);
/// How far each vertex moves as the rim shrinks and the sidewall grows to its tallest.
std::vector<Vec3> ThicknessShape(const MeshData& mesh, float wheelRadius);
/// A whole wheel in few triangles, coloured by its vertices.
MeshData PlainWheel(const CarDescription& car, int sides);

}  // namespace carbox::content
