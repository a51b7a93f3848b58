#pragma once

#include <vector>

#include "content/cars/body/shell.h"

/// The body and the parts as plain geometry in the car's space, before they become objects.
namespace carbox::content {

/// m above the ground; colliders end here, to stay clear of kerbs and ramps.
inline constexpr float kLowestCollider = 0.22f;

/// How a panel opens, or hangs when it is torn loose.
struct Hinge {
  Vec3 position{0};
  Vec3 axis{0, 1, 0};
  bool opens = false;
  Vec3 turn{0};   ///< Euler angles when open
  Vec3 slide{0};  ///< how far the hinge itself has moved by then
};

struct PanelGeometry {
  std::string name;
  CarArea area = CarArea::Body;
  Piece piece;
  MeshData hull;  ///< for its convex collider
  Hinge hinge;
};

struct PartGeometry {
  Piece fixed;
  std::vector<PanelGeometry> panels;
};

/// What fits a car, by category, each starting with its factory part.
std::vector<CarPartInfo> PartsOf(const CarDescription& car);
/// A part that is not of a wheel. Throws for an unknown one.
PartGeometry MakePart(const Shell& shell, std::string_view category, std::string_view variant);
/// All of the body that does not move and cannot be exchanged, but for interior and engine.
Piece MakeBody(const Shell& shell);
/// Convex pieces that fill the body: nose, middle, tail and cabin.
std::vector<MeshData> MakeBodyHulls(const Shell& shell);

}  // namespace carbox::content
