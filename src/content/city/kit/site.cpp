/*
 * Turns shapes given in a place's own axes into triangles in shared scenery batches, and into
 * solids, boundaries and terrain for wheels. The compound shapes come down to `Quad` and `Floor`,
 * which look up a batch by home, surface and reach, append indices and then pass each corner to
 * `AddVertex` for the move into world space. `On`, `At`, `OnWall` and `Around` return changed
 * copies, so calls can be chained while the original site stays as it was. The geometry piles up
 * in `Scenery`, which a site merely points to and which must outlive it.
 */
#include "content/city/kit/site.h"

namespace carbox::content {
namespace {

constexpr float kFootShade = 0.8f;    ///< how much light reaches the foot of a wall
constexpr float kShadeLift = 0.025f;  ///< metres above the ground, clear of its markings
constexpr Rect kWholePicture{{0, 0}, {1, 1}};

/// Metres to one repeat of a ground texture; 0 for surfaces that bring their own UVs.
float TileSize(Surface surface) {
  switch (surface) {
    case Surface::Asphalt: return 14;
    case Surface::Paving: return 6;
    case Surface::Grass: return 22;
    case Surface::Water: return 36;
    default: return 0;
  }
}

// Corners are counted from the mesh's present end, so this has to run before their vertices are
// appended. A triangle with two neighbouring corners in one spot is left out, which lets a quad
// collapse into a single triangle: with corners 1 and 2 equal, just 0, 2, 3 remains.
void AddQuadIndices(MeshData& mesh, const std::array<Vec3, 4>& corners) {
  const uint32_t first = mesh.positions.size();
  if (corners[0] != corners[1] && corners[1] != corners[2]) {
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2});
  }
  if (corners[2] != corners[3] && corners[3] != corners[0]) {
    mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 3});
  }
}

void AddFloorIndices(MeshData& mesh, const Outline& footprint) {
  std::vector<uint32_t> indices = Triangulate(footprint);
  // Reversing the whole list turns each triangle's winding around, so the floor faces up whichever
  // way the footprint runs.
  if (SignedArea(footprint) > 0) std::ranges::reverse(indices);
  for (uint32_t index : indices) mesh.indices.push_back(mesh.positions.size() + index);
}

}  // namespace

Outline Footprint(Vec2 min, Vec2 max, float cut) {
  if (cut <= 0) return {min, {max.x, min.y}, max, {min.x, max.y}};
  // Each corner becomes two: from (0, 0) to (10, 6) with a cut of 1 the outline begins (1, 0), (9,
  // 0), (10, 1). A cut above half the shorter side would make it cross itself.
  return {{min.x + cut, min.y}, {max.x - cut, min.y}, {max.x, min.y + cut}, {max.x, max.y - cut},
          {max.x - cut, max.y}, {min.x + cut, max.y}, {min.x, max.y - cut}, {min.x, min.y + cut}};
}

Outline RoundFootprint(float radius, int sides, Vec2 centre) {
  Outline footprint;
  // The half step puts the first two points on either side of yaw 180, so that a flat side faces
  // the front: four sides give yaws 225, 135, 45 and -45. The radius reaches the corners, not the
  // middles of the sides.
  for (int i = 0; i < sides; ++i) footprint.push_back(centre + DirectionOfYaw(180 - (i - 0.5f) * 360 / sides) * radius);
  return footprint;
}

Site::Site(Scenery& scenery, Vec3 position, float yaw)
    : scenery(&scenery), origin(position), rotation(Euler(0, yaw, 0)), home(OnPlan(position)) {}

Site Site::On(Surface newSurface, Reach newReach) const {
  Site site = *this;
  site.surface = newSurface;
  site.reach = newReach;
  return site;
}

Site Site::At(Vec3 position, float yaw) const {
  Site site = *this;
  site.origin = ToWorld(position);
  site.rotation = rotation * Euler(0, yaw, 0);
  // Home moves along, so what is modelled here is batched where it stands and not with the parent.
  site.home = OnPlan(site.origin);
  return site;
}

// A wall running along +x has yaw 90, and taking 90 off leaves a site whose front looks towards -z
// as usual. The wall's length is not kept, so callers measure it themselves.
Site Site::OnWall(Vec2 left, Vec2 right) const { return At(AtHeight((left + right) / 2.f), YawOf(right - left) - 90); }

Site Site::Around(Vec2 position) const {
  Site site = *this;
  site.home = OnPlan(ToWorld(AtHeight(position)));
  return site;
}

void Site::AddVertex(MeshData& mesh, Vec3 local, Vec3 normal, Color color, Vec2 uv) const {
  const Vec3 position = ToWorld(local);
  const float tile = TileSize(surface);
  mesh.positions.push_back(position);
  mesh.normals.push_back(rotation * normal);
  mesh.colors.push_back(color);
  // Tiled surfaces take their UVs from the world position, so pieces laid side by side continue
  // one pattern: asphalt 28 m along x is at u = 2. The `uv` passed in counts just for the others.
  mesh.uvs.push_back(tile > 0 ? OnPlan(position) / tile : uv);
}

void Site::Quad(const std::array<Vec3, 4>& corners, Color foot, Color head, const Rect& uv) const {
  MeshData& mesh = Batch();
  // Crossing the diagonals instead of two edges still gives a normal when two neighbouring corners
  // coincide.
  const Vec3 normal = Normalized(Cross(corners[2] - corners[0], corners[3] - corners[1]));
  AddQuadIndices(mesh, corners);
  AddVertex(mesh, corners[0], normal, foot, uv.min);
  AddVertex(mesh, corners[1], normal, head, {uv.min.x, uv.max.y});
  AddVertex(mesh, corners[2], normal, head, uv.max);
  AddVertex(mesh, corners[3], normal, foot, {uv.max.x, uv.min.y});
}

void Site::Panel(Vec2 min, Vec2 max, float z, Color color, const Rect& uv) const {
  Quad({{{min, z}, {min.x, max.y, z}, {max, z}, {max.x, min.y, z}}}, color, color, uv);
}

void Site::Patch(Vec2 min, Vec2 max, float y, Color color, const Rect& uv) const {
  Quad({{{min.x, y, min.y}, {min.x, y, max.y}, {max.x, y, max.y}, {max.x, y, min.y}}}, color, color, uv);
}

void Site::Stripe(Vec2 from, Vec2 to, float width, float y, Color color) const {
  const Vec2 half = RightOf(Normalized(to - from)) * (width / 2);
  Quad({AtHeight(from - half, y), AtHeight(to - half, y), AtHeight(to + half, y), AtHeight(from + half, y)}, color);
}

void Site::Stripe(const Polyline& line, float width, float y, Color color) const {
  const Outline left = line.Shifted(-width / 2).Points(), right = line.Shifted(width / 2).Points();
  for (size_t i = 1; i < std::min(left.size(), right.size()); ++i) {
    Quad({AtHeight(left[i - 1], y), AtHeight(left[i], y), AtHeight(right[i], y), AtHeight(right[i - 1], y)}, color);
  }
}

void Site::Floor(const Outline& footprint, float y, Color color) const {
  MeshData& mesh = Batch();
  AddFloorIndices(mesh, footprint);
  for (Vec2 point : footprint) AddVertex(mesh, AtHeight(point, y), kUp, color, {});
}

void Site::Band(const Outline& lower, float lowerY, const Outline& upper, float upperY, Color foot, Color head) const {
  // Point i below belongs to point i above, and the last joins the first. Along an anticlockwise
  // footprint the faces look outwards, and an upper outline with all its points in one spot gives
  // a cone.
  for (size_t i = 0; i < lower.size(); ++i) {
    const size_t next = (i + 1) % lower.size();
    Quad({AtHeight(lower[i], lowerY), AtHeight(upper[i], upperY), AtHeight(upper[next], upperY),
          AtHeight(lower[next], lowerY)},
         foot, head);
  }
}

void Site::Prism(const Outline& footprint, float bottom, float top, Color color) const {
  Band(footprint, bottom, footprint, top, color * kFootShade, color);
  Floor(footprint, top, color);
}

void Site::Box(Vec3 min, Vec3 max, Color color) const {
  Prism(Footprint(OnPlan(min), OnPlan(max)), min.y, max.y, color);
}

void Site::Slab(Vec3 min, Vec3 max, Color color) const {
  Box(min, max, color);
  // Swapping the x ends reverses the order of the corners, which makes this patch face down.
  Patch({max.x, min.z}, {min.x, max.z}, min.y, color * kFootShade);
}

void Site::Bar(Vec3 from, Vec3 to, float thickness, Color color) const {
  const Vec3 axis = Normalized(to - from);
  // For a nearly upright bar the cross product with `kUp` would shrink towards zero, so `kForward`
  // takes its place.
  const Vec3 side = Normalized(Cross(axis, std::abs(axis.y) > 0.99f ? kForward : kUp)) * (thickness / 2);
  const Vec3 up = Cross(axis, side);
  const std::array edges{side + up, side - up, -side - up, up - side};
  for (int i = 0; i < 4; ++i) {
    const Vec3 left = edges[i], right = edges[(i + 1) % 4];
    Quad({from + left, to + left, to + right, from + right}, color);
  }
}

void Site::Add(const MeshData& model, Color tint, Vec3 scale) const {
  MeshData& mesh = Batch();
  for (uint32_t index : model.indices) mesh.indices.push_back(mesh.positions.size() + index);
  for (size_t i = 0; i < model.positions.size(); ++i) {
    // Dividing by the scale keeps normals at right angles to stretched faces: doubling x turns (1,
    // 1, 0) into (0.5, 1, 0) before it is normalized. No part of the scale may be zero.
    AddVertex(mesh, model.positions[i] * scale, Normalized(model.normals[i] / scale),
              model.colors.empty() ? tint : model.colors[i] * tint, model.uvs.empty() ? Vec2() : model.uvs[i]);
  }
}

void Site::ShadeSpot(Vec2 centre, float radius, float strength) const {
  On(Surface::Shade, Reach::Near)
      .Patch(centre - radius, centre + radius, kShadeLift, kWhite.WithAlpha(strength), kWholePicture);
}

void Site::ShadeAround(const Outline& footprint, float width) const {
  // The rim has to keep the footprint's points in number and order, as the loop pairs them by
  // index.
  const Outline rim = Grown(footprint, width);
  // The outer corners read the shade picture near its edge and the inner ones at its centre, so
  // the shade changes across the width and stays even along the wall.
  constexpr Rect kRimToCentre{{0.5f, 0.02f}, {0.5f, 0.5f}};
  const Color color = kWhite.WithAlpha(0.42f);
  for (size_t i = 0; i < rim.size(); ++i) {
    const size_t next = (i + 1) % rim.size();
    On(Surface::Shade, Reach::Near)
        .Quad({AtHeight(rim[i], kShadeLift), AtHeight(footprint[i], kShadeLift), AtHeight(footprint[next], kShadeLift),
               AtHeight(rim[next], kShadeLift)},
              color, color, kRimToCentre);
  }
}

void Site::LightPool(Vec2 centre, float radius, Color color) const {
  // Twice the lift of the shade, so that the two do not share a plane where they overlap.
  On(Surface::Glow, Reach::Middle).Patch(centre - radius, centre + radius, 2 * kShadeLift, color, kWholePicture);
}

void Site::Halo(Vec3 centre, float radius, Color color) const {
  // Two upright panels cross at right angles, so one still shows where the other is seen edge-on.
  for (float yaw : {0.f, 90.f}) {
    On(Surface::Glow).At(centre, yaw).Panel(Vec2(-radius), Vec2(radius), 0, color, kWholePicture);
  }
}

void Site::Solid(Vec3 min, Vec3 max) const { scenery->AddSolid({ToWorld((min + max) / 2.f), max - min, rotation}); }

void Site::Boundary(Vec3 min, Vec3 max) const {
  scenery->AddBoundary({ToWorld((min + max) / 2.f), max - min, rotation});
}

// Adds positions and indices to the terrain mesh and nothing to the batches, so whatever should be
// seen here needs a drawing call of its own.
void Site::Drivable(const std::array<Vec3, 4>& corners) const {
  MeshData& terrain = scenery->Terrain();
  AddQuadIndices(terrain, corners);
  for (Vec3 corner : corners) terrain.positions.push_back(ToWorld(corner));
}

void Site::Drivable(const Outline& footprint, float y) const {
  MeshData& terrain = scenery->Terrain();
  AddFloorIndices(terrain, footprint);
  for (Vec2 point : footprint) terrain.positions.push_back(ToWorld(AtHeight(point, y)));
}

}  // namespace carbox::content
