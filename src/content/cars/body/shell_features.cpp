#include <algorithm>

#include "content/cars/body/seams.h"
#include "content/cars/body/shell.h"
#include "engine/geometry/shapes.h"

namespace carbox::content {
namespace {

constexpr float kLayer = 0.003f;           // between things that lie on each other
constexpr float kSmallestCoarse = 0.005f;  // m²: traffic does without anything smaller

/// The outline of a band along a line.
Outline Thickened(const Outline& line, float width) {
  Outline left, right;
  for (size_t i = 0; i < line.size(); ++i) {
    const Vec2 in = Normalized(i > 0 ? line[i] - line[i - 1] : line[1] - line[0]);
    const Vec2 out = i + 1 < line.size() ? Normalized(line[i + 1] - line[i]) : in;
    const Vec2 side = Vec2(-in.y - out.y, in.x + out.x) * (width / 2 / std::max(1 + Dot(in, out), 0.4f));
    left.push_back(line[i] + side);
    right.push_back(line[i] - side);
  }
  left.insert(left.end(), right.rbegin(), right.rend());
  return left;
}

Outline ShapeOf(const Feature& feature, Vec2 offset, Detail detail) {
  const bool full = detail == Detail::Full;
  Outline shape = feature.circle.z > 0    ? EllipseOutline(Vec2(feature.circle.z), full ? 10 : 6, Vec2(feature.circle))
                  : !feature.line.empty() ? Thickened(feature.line, feature.width)
                                          : RoundCorners(feature.outline, full ? feature.round : 0, 2);
  for (Vec2& point : shape) point += offset;
  return shape;
}

bool Shines(const Feature& feature) {
  return IsLamp(FinishNamed(feature.finish).surface) ||
         std::any_of(feature.details.begin(), feature.details.end(), Shines);
}

bool IsTailPipe(const Feature& feature) { return feature.pod > 0 && feature.finish == "shadow"; }

/// A barrel along +Z with a bright rim, closed by a lens or left hollow.
Piece Pod(const Feature& feature, Detail detail) {
  const float radius = feature.circle.z, length = feature.pod, inner = radius - feature.bezelWidth;
  const int sides = detail == Detail::Coarse ? 6 : radius > 0.06f ? 14 : 10;
  const float dome = IsTailPipe(feature) ? 0 : inner * 0.3f, face = length - 0.005f;
  Piece pod;
  pod.Add(FinishNamed(feature.bezel.empty() ? "chrome" : feature.bezel),
          Lathe({{radius, -radius - 0.03f}, {radius, length}, {inner, length + 0.003f}}, sides, 100));
  pod.Add(FinishNamed(feature.finish),
          Lathe({{inner + 0.002f, face}, {inner * 0.6f, face + dome * 0.7f}, {0, face + dome}}, sides));
  return Rotated(pod, {90, 0, 0});
}

/// The panel that has most of a sheet.
int OwnerOf(const Sheet& patch) {
  std::array<float, static_cast<size_t>(PanelId::Count)> shares{};
  for (const SheetFace& face : patch.faces) {
    const auto at = [&](size_t i) { return patch.vertices[face.corners[i]].position; };
    for (size_t i = 2; i < face.corners.size(); ++i)
      shares[face.piece] += Length(Cross(at(i - 1) - at(0), at(i) - at(0)));
  }
  return static_cast<int>(std::max_element(shares.begin(), shares.end()) - shares.begin());
}

/// Lays a patch on what it was copied from, and returns it where it now lies.
Sheet Overlay(const Sheet& patch, const Feature& feature, Vec3 toward, float lift, Detail detail, Piece& piece) {
  const Sheet lifted = Shifted(patch, toward * lift);
  const Finish finish = FinishNamed(feature.finish);
  piece.Add(finish, lifted.ToMesh());
  if (detail == Detail::Coarse) return lifted;
  if (feature.depth < -2 * kLayer)
    piece.Add(finish.surface == Surface::Paint ? finish::black : finish, Flange(lifted.Border(), -toward * lift));
  if (!feature.bezel.empty())
    piece.Add(FinishNamed(feature.bezel), Ribbon(lifted.Border(), feature.bezelWidth, kLayer));
  return lifted;
}

}  // namespace

void Shell::AddFeature(const Feature& feature, Vec2 offset) {
  const BodyView view = View(feature.view);
  const Outline shape = ShapeOf(feature, offset, detail);
  const bool full = detail == Detail::Full, shines = Shines(feature);
  if (!full && !shines && std::abs(SignedArea(shape)) < 2 * kSmallestCoarse) return;
  const auto onBody = [&](const SheetFace& face) { return face.volume == kBody; };
  // Lamps stay on the body, so that they work whatever has been exchanged or lost.
  const auto pieceFor = [&](const Sheet& patch) -> Piece& { return HalfOf(shines ? 0 : OwnerOf(patch)); };

  if (feature.pod > 0) {
    const Vec3 place = At(feature.view, Vec2(feature.circle) + offset).position;
    pieceFor(sheet.Patch(view, shape))
        .Add(Moved(Rotated(Pod(feature, detail), EulerAngles(LookRotation(view.toward))), place));
    if (IsTailPipe(feature)) exhausts.push_back(place + view.toward * feature.pod);
  } else if (feature.depth > 0 || !full) {
    const Sheet hole = TakeOut(view, shape, onBody);
    const Vec3 sink = -view.toward * (full ? feature.depth : 0);
    const Sheet ground = Shifted(hole, sink);
    Piece& piece = pieceFor(hole);
    piece.Add(FinishNamed(feature.finish), ground.ToMesh());
    if (full) piece.Add(finish::shadow, Flipped(Flange(hole.Border(), sink)));
    if (full && !feature.bezel.empty())
      piece.Add(FinishNamed(feature.bezel), Ribbon(hole.Border(), feature.bezelWidth, kLayer));
    AddDetails(feature, view, ground, offset, piece);
  } else {
    const Sheet patch = sheet.Patch(view, shape, [](const SheetFace& face) { return face.inlay == kSkin; });
    for (int panel = 0; panel < static_cast<int>(PanelId::Count); ++panel) {
      const Sheet share = patch.Subset([&](const SheetFace& face) { return face.piece == panel; });
      Piece& piece = HalfOf(shines ? 0 : panel);
      AddDetails(feature, view, Overlay(share, feature, view.toward, std::max(kLayer, -feature.depth), detail, piece),
                 offset, piece);
    }
  }
}

void Shell::AddDetails(const Feature& feature, const BodyView& view, const Sheet& ground, Vec2 offset, Piece& piece) {
  if (ground.faces.empty()) return;
  const SheetView everywhere{view.project};
  const float layer = detail == Detail::Full ? kLayer : 2 * kLayer;
  float lift = 0;
  for (const Feature& each : feature.details) {
    if (detail == Detail::Coarse && !Shines(each)) continue;
    lift += layer / 2;
    for (int i = 0; i < each.count; ++i) {
      const Vec2 at = offset + each.step * static_cast<float>(i);
      if (each.pod > 0) {
        if (const auto place = ground.Probe(everywhere, Vec2(each.circle) + at, view.toward))
          piece.Add(Moved(Rotated(Pod(each, detail), EulerAngles(LookRotation(view.toward))), place->position));
        continue;
      }
      const Sheet patch = ground.Patch(everywhere, ShapeOf(each, at, detail));
      Overlay(patch, each, view.toward, std::max(layer + lift, -each.depth), detail, piece);
    }
  }
}

}  // namespace carbox::content
