/*
 * Makes the meshes and collision hulls of a car model from its description and keeps them, so that
 * all cars of that model share them. The shell is made with the kit, while the body and each part
 * become meshes when first asked for and come from the store afterwards. Filling the store takes
 * no lock, so calls on one kit must not overlap.
 */
#include "content/cars/car_kit.h"

#include "content/cars/body/fittings.h"
#include "content/cars/car_materials.h"
#include "content/cars/parts/wheels.h"
#include "engine/core/resources.h"
#include "engine/geometry/mesh_ops.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace carbox::content {
namespace {

CarKit::Hull Share(MeshData hull) { return std::make_shared<const MeshData>(std::move(hull)); }

CarLook LookOf(const CarDescription& car, const Bounds& bounds) {
  // Brings the car's middle to the origin, then scales x and z to run from -1 to 1 and the height
  // to 1. On a car 4 m long, z is halved.
  const Mat4 toPattern = Trs(kZero, kIdentity, Vec3(2, 1, 2) / bounds.Size()) * Trs(-Flat(bounds.Center()));
  return {MaterialFor(Surface::Paint, car.color), CarColorMaterial(car.id), toPattern};
}

}  // namespace

std::shared_ptr<Material> CarColorMaterial(std::string_view carId) {
  return Resources::Cached<Material>("Materials/CarColor/" + std::string(carId),
                                     [&] { return MaterialFor(Surface::Accent, DescriptionOf(carId).color); });
}

CarKit& CarKit::Of(std::string_view carId) {
  return *Resources::Cached<CarKit>(carId, [&] { return std::make_shared<CarKit>(DescriptionOf(carId)); });
}

// Fields are initialised in the order the header declares them, and later ones read earlier ones:
// the cockpit and bounds need the shell, the look needs the bounds.
CarKit::CarKit(const CarDescription& description)
    : shell(description, Detail::Full), cockpit(shell), bounds(shell.Extent()), look(LookOf(description, bounds)) {}

const CarKit::Body& CarKit::BodyMeshes() {
  if (body) return *body;
  const Piece outside = MakeBody(shell);
  body = std::make_unique<Body>(Body{PieceMeshes(outside), PieceMeshes(Interior(shell, cockpit)),
                                     PieceMeshes(Engine(shell)), PieceMeshes(SteeringWheel(shell.car)),
                                     PieceMeshes(Needle())});
  for (size_t i = 0; i < kSurfaceCount; ++i)
    if (const auto surface = static_cast<Surface>(i); IsLamp(surface) && !outside[surface].indices.empty())
      body->lamps.push_back({surface, Mesh::Create(outside[surface])});
  for (MeshData& hull : MakeBodyHulls(shell)) body->hulls.push_back(Share(std::move(hull)));
  return *body;
}

const CarKit::Part& CarKit::PartMeshes(std::string_view category, std::string_view variant) {
  const std::string key = std::string(category) + "/" + std::string(variant);
  // References handed out earlier stay valid as parts are added, because a map does not move its
  // entries.
  if (const auto known = parts.find(key); known != parts.end()) return known->second;
  Part part;
  if (IsWheelCategory(category)) {
    const WheelPart wheel = MakeWheelPart(shell.car.wheels, category, variant);
    part.wheel = DetailLevels({wheel.mesh});
    part.wheelSurface = wheel.surface;
    for (const MeshPtr& level : part.wheel.Meshes())
      level->blendShapes = {{"Thickness", ThicknessShape(level->Data(), shell.car.wheels.radius)}};
  } else {
    const PartGeometry geometry = MakePart(shell, category, variant);
    part.fixed = PieceMeshes(geometry.fixed);
    for (const PanelGeometry& panel : geometry.panels) {
      // Mesh and hull are made relative to the panel's centre, where AddPanel puts its object. The
      // hinge stays in the car's space until AddPanel subtracts the centre.
      const Vec3 center = panel.hull.ComputeBounds().Center();
      part.panels.push_back({panel.name, panel.area, center, PieceMeshes(panel.piece, center),
                             Share(Moved(panel.hull, -center)), panel.hinge});
    }
  }
  return parts[key] = std::move(part);
}

}  // namespace carbox::content
