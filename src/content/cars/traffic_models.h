#pragma once

#include <array>
#include <string_view>

#include "engine/geometry/mesh_data.h"

namespace carbox {
class GameObject;
}

/// Cheap versions of the car models, for traffic and parked cars.
namespace carbox::content {

struct TrafficCarModel {
  GameObject* body = nullptr;
  std::array<GameObject*, 4> wheels{};  ///< front left, front right, rear left, rear right; unrotated, spin about X
  float wheelRadius = 0;
  Vec3 boxCenter{0}, boxSize{0};  ///< a box around the body, clear of the ground
  /// Lenses, each with a material to itself whose emission lights it.
  GameObject *headLamps = nullptr, *brakeLamps = nullptr, *leftIndicators = nullptr, *rightIndicators = nullptr;
  Vec3 frontPlate{0}, rearPlate{0};  ///< where licence plates go
};

/// Builds one of `CarModels` in about 1,300 triangles under `root`, with a contact shadow but without colliders.
TrafficCarModel BuildTrafficCar(GameObject& root, std::string_view carId, Color paint);
/// Makes now the meshes that the first of these cars to be built would otherwise make then, in the middle of a drive.
void PrepareTrafficCar(std::string_view carId);

/// A whole car as one vertex-coloured mesh to merge into scenery: `detail` 1 is about 1,300 triangles, 0.3 about 400.
MeshData ParkedCarMesh(std::string_view carId, Color paint, float detail = 1);

}  // namespace carbox::content
