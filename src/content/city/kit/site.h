#pragma once

#include "content/city/kit/scenery.h"
#include "engine/geometry/outline.h"
#include "world/roads/polyline.h"

namespace carbox::content {

/// A footprint (x, z) that runs anticlockwise from its front left corner, as `Site` expects of all of them.
Outline Footprint(Vec2 min, Vec2 max, float cutCorners = 0);
Outline RoundFootprint(float radius, int sides, Vec2 centre = {0, 0});

/// A place to model scenery at, with its own axes. Fronts face -z: someone looking at one has +x to their right.
///
///     const Site kiosk = Site(scenery, {40, 0, 12}, 90).On(Surface::Plain, Reach::Near);
///     kiosk.Box({-1, 0, 0}, {1, 2.4f, 2}, green);
class Site {
 public:
  /// The world's own axes.
  explicit Site(Scenery& scenery) : scenery(&scenery) {}
  Site(Scenery& scenery, Vec3 position, float yaw = 0);

  Site On(Surface newSurface) const { return On(newSurface, reach); }
  Site On(Surface newSurface, Reach newReach) const;
  /// A site placed in this one's axes.
  Site At(Vec3 position, float yaw = 0) const;
  /// A site in the middle of the wall from `left` to `right`, whose front is that wall.
  Site OnWall(Vec2 left, Vec2 right) const;
  /// The same axes, batched with what stands at `position`: for large things drawn in the world's axes.
  Site Around(Vec2 position) const;
  Vec3 ToWorld(Vec3 local) const { return origin + rotation * local; }

  /// Corners run clockwise from the bottom left; `foot` colours the first and the last.
  void Quad(const std::array<Vec3, 4>& corners, Color foot, Color head, const Rect& uv = {}) const;
  void Quad(const std::array<Vec3, 4>& corners, Color color) const { Quad(corners, color, color); }
  /// An upright rectangle (x, y) at depth `z`, facing the front.
  void Panel(Vec2 min, Vec2 max, float z, Color color, const Rect& uv = {}) const;
  /// A level rectangle (x, z).
  void Patch(Vec2 min, Vec2 max, float y, Color color, const Rect& uv = {}) const;
  /// A level strip.
  void Stripe(Vec2 from, Vec2 to, float width, float y, Color color) const;
  void Stripe(const Polyline& line, float width, float y, Color color) const;
  /// A level polygon, which may be concave.
  void Floor(const Outline& footprint, float y, Color color) const;
  /// The faces between two footprints of equally many points, at two heights.
  void Band(const Outline& lower, float lowerY, const Outline& upper, float upperY, Color foot, Color head) const;
  /// Walls, darker at their foot, and a top.
  void Prism(const Outline& footprint, float bottom, float top, Color color) const;
  void Box(Vec3 min, Vec3 max, Color color) const;
  /// A box with an underside, for what is seen from below.
  void Slab(Vec3 min, Vec3 max, Color color) const;
  /// A four-sided bar without ends.
  void Bar(Vec3 from, Vec3 to, float thickness, Color color) const;
  void Add(const MeshData& model, Color tint = kWhite, Vec3 scale = kOne) const;

  /// A soft shadow on the ground.
  void ShadeSpot(Vec2 centre, float radius, float strength) const;
  /// Darkens the ground around a footprint.
  void ShadeAround(const Outline& footprint, float width) const;
  /// A pool of light on the ground, and a halo in the air, at night.
  void LightPool(Vec2 centre, float radius, Color color) const;
  void Halo(Vec3 centre, float radius, Color color) const;

  void Solid(Vec3 min, Vec3 max) const;
  void Boundary(Vec3 min, Vec3 max) const;
  /// A quad that wheels roll on.
  void Drivable(const std::array<Vec3, 4>& corners) const;
  void Drivable(const Outline& footprint, float y) const;

 private:
  MeshData& Batch() const { return scenery->Batch(home, surface, reach); }
  void AddVertex(MeshData& mesh, Vec3 local, Vec3 normal, Color color, Vec2 uv) const;

  Scenery* scenery;
  Vec3 origin;
  Quat rotation;
  Vec2 home;
  Surface surface = Surface::Plain;
  Reach reach = Reach::Middle;
};

}  // namespace carbox::content
