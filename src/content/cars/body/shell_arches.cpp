#include "content/cars/body/shell.h"
#include "engine/geometry/shapes.h"

namespace carbox::content {
namespace {

constexpr float kLipHeight = 0.016f;
constexpr float kSteeringRoom = 0.12f;  // between a tyre and the inner wall of its housing

/// An arc over a wheel in the side view, front to back, that ends at the lower edge of the body.
Outline ArchLine(const CarDescription& car, int axle, float radius, int steps) {
  const Vec2 hub(car.AxleZ(axle), car.wheels.radius);
  const Profile bottom(car.body.bottom);
  const auto foot = [&](float side) {
    constexpr float steepest = 0.6f;
    return std::asin(Clamp((bottom(hub.x + side * radius * 0.92f) - hub.y) / radius, -steepest, steepest));
  };
  Outline points;
  for (int i = 0; i <= steps; ++i) {
    const float angle = Lerp(foot(1), kPi - foot(-1), static_cast<float>(i) / static_cast<float>(steps));
    points.push_back(hub + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return points;
}

MeshData Strip(const Path& from, const Path& to) { return Loft({from, to}, {.rings = Ends::Open}); }

/// The dark hollow that a wheel stands in, as seen from the wheel.
MeshData Housing(const Path& opening, float innerX) {
  Path inner = opening;
  for (Vec3& point : inner) point.x = innerX;
  MeshData housing = Strip(opening, inner);
  Append(housing, Strip(inner, Path(inner.size(), (inner.front() + inner.back()) / 2.f)));
  return housing;
}

/// The raised band between the opening and the skin, with the places in the paint atlas of the skin that it replaces.
MeshData Lip(const std::vector<SheetVertex>& inner, const std::vector<SheetVertex>& outer) {
  struct Row {
    float across, height;
  };
  constexpr Row rows[] = {{1, 0}, {0.6f, kLipHeight}, {0, kLipHeight}, {-0.15f, -0.02f}};
  std::vector<Path> lines;
  for (const Row& row : rows) {
    Path& line = lines.emplace_back();
    for (size_t i = 0; i < inner.size(); ++i)
      line.push_back(Lerp(inner[i].position, outer[i].position, row.across) + kRight * row.height);
  }
  MeshData lip = Loft(lines, {.rings = Ends::Open, .creaseAngle = 70});
  for (Vec2& uv : lip.uvs) {
    const long i = std::lround(uv.x * static_cast<float>(inner.size() - 1));
    uv = LerpUnclamped(inner[i].uv, outer[i].uv, rows[std::lround(uv.y * 3)].across);
  }
  return lip;
}

Path Positions(const std::vector<SheetVertex>& vertices) {
  Path path;
  for (const SheetVertex& vertex : vertices) path.push_back(vertex.position);
  return path;
}

}  // namespace

std::vector<SheetVertex> Shell::OnFlank(const Outline& line) const {
  const BodyView side = View("side");
  std::vector<SheetVertex> vertices;
  for (const Vec2& point : line) {
    // The foot of an arch can be just under the skin's edge.
    constexpr float nudge = 0.01f, furthest = 0.1f;
    float rise = 0;
    while (rise < furthest && !uncut.Probe(side, point + Vec2(0, rise), kRight)) rise += nudge;
    vertices.push_back(At("side", point + Vec2(0, rise)));
    vertices.back().position.y = point.y;
  }
  return vertices;
}

void Shell::CutArch(int axle) {
  const bool full = detail == Detail::Full;
  const int steps = full ? 14 : 8;
  const float radius = ArchRadius(), outerRadius = radius + car.wheels.archLip;
  constexpr float overlap = 0.004f;
  Outline opening = ArchLine(car, axle, full ? outerRadius - overlap : radius, steps);
  opening.insert(opening.end(), {{opening.back().x, 0}, {opening.front().x, 0}});
  TakeOut(View("side"), opening, [](const SheetFace& face) { return face.volume == kBody; });

  const std::vector<SheetVertex> inner = OnFlank(ArchLine(car, axle, radius, steps));
  wheelX[axle] = inner[steps / 2].position.x + (full ? kLipHeight : 0) + overlap - car.wheels.width / 2;
  const MeshData housing = Housing(Positions(inner), wheelX[axle] - car.wheels.width / 2 - kSteeringRoom);
  Piece& fixed = halves[0];
  fixed.Add(finish::kShadow, housing);
  if (!full) return;
  const std::vector<SheetVertex> outer = OnFlank(ArchLine(car, axle, outerRadius, steps));
  fixed.Add(FinishNamed(car.wheels.archFinish), Lip(inner, outer));
  fixed.Add(finish::kBlack, Flipped(housing));
  fixed.Add(finish::kBlack, Strip(Positions(inner), Positions(outer)));
}

}  // namespace carbox::content
