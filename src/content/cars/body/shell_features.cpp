/*
 * Turns the features of a description into geometry on the shell. AddFeature gives each one of
 * three forms: a pod that stands on the skin, a hole with its ground sunk behind it, or a copy of
 * the skin laid just above it. AddDetails then puts the nested details on the ground or copy that
 * results. Coarse cars get fewer points and no bezel ribbons or side walls, and do without small
 * things that give no light.
 */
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
  // Walks up one side of the line and back down the other, as a single loop. The line needs at
  // least two points, as the first direction is taken from line[1] - line[0].
  Outline left, right;
  for (size_t i = 0; i < line.size(); ++i) {
    const Vec2 in = Normalized(i > 0 ? line[i] - line[i - 1] : line[1] - line[0]);
    const Vec2 out = i + 1 < line.size() ? Normalized(line[i + 1] - line[i]) : in;
    // A mitre: dividing by 1 + Dot(in, out) keeps both edges half a width from the line on either
    // side of a bend. A right angle gives a corner 0.71 widths out. The floor of 0.4 shortens the
    // spike on turns sharper than about 127 degrees.
    const Vec2 side = Vec2(-in.y - out.y, in.x + out.x) * (width / 2 / std::max(1 + Dot(in, out), 0.4f));
    left.push_back(line[i] + side);
    right.push_back(line[i] - side);
  }
  left.insert(left.end(), right.rbegin(), right.rend());
  return left;
}

Outline ShapeOf(const Feature& feature, Vec2 offset, Detail detail) {
  const bool full = detail == Detail::Full;
  // A circle wins over a line, and a line over an outline, when a feature has more than one.
  Outline shape = feature.circle.z > 0    ? EllipseOutline(Vec2(feature.circle.z), full ? 10 : 6, Vec2(feature.circle))
                  : !feature.line.empty() ? Thickened(feature.line, feature.width)
                                          : RoundCorners(feature.outline, full ? feature.round : 0, 2);
  for (Vec2& point : shape) point += offset;
  return shape;
}

// Looks through the details at every depth, so a dark housing with a lamp somewhere in it counts
// as shining. Empty names are skipped before the lookup.
bool Shines(const Feature& feature) {
  const auto isLamp = [](const std::string& name) { return !name.empty() && IsLamp(FinishNamed(name).surface); };
  return isLamp(feature.finish) || isLamp(feature.bezel) ||
         std::any_of(feature.details.begin(), feature.details.end(), Shines);
}

bool IsTailPipe(const Feature& feature) { return feature.pod > 0 && feature.finish == "shadow"; }

/// A barrel along +Z with a rim, closed by a lens or left hollow.
Piece Pod(const Feature& feature, Detail detail) {
  // The profile is turned around the Y axis, and the rotation at the end lays it along +Z. `back`
  // is negative, so the barrel begins behind the skin: 0.08 behind for a radius of 0.05, and at
  // most 0.12.
  const float radius = feature.circle.z, length = feature.pod, inner = radius - feature.bezelWidth;
  const float back = -std::min(radius, 0.09f) - 0.03f, face = length - 0.005f, bevel = feature.bezelWidth * 0.35f;
  const float dome = IsTailPipe(feature) ? 0 : std::min(inner * 0.3f, 0.025f);
  const Finish rim = FinishNamed(feature.bezel.empty() ? "chrome" : feature.bezel), lens = FinishNamed(feature.finish);
  Piece pod;
  if (detail == Detail::Coarse) {
    constexpr int sides = 8;
    pod.Add(rim, Lathe({{radius, back}, {radius, length}}, sides));
    // When the rim is the lamp, the disc that closes the barrel takes its finish, so the light
    // still shows from the front.
    pod.Add(IsLamp(rim.surface) ? rim : lens, Moved(PolygonMesh(EllipseOutline(Vec2(radius), sides)), kUp * length));
    return Rotated(pod, {90, 0, 0});
  }
  const bool large = radius > 0.06f;
  const int sides = radius > 0.2f ? 20 : large ? 14 : 10;
  Outline barrel{{radius, back}, {radius, length - bevel}, {inner, length}};
  // Goes in before the last point, which gives the rim a crown between its outer wall and the
  // lens.
  if (large) barrel.insert(barrel.end() - 1, {radius - bevel, length + bevel / 2});
  pod.Add(rim, Lathe(barrel, sides, 100));
  if (radius > 0.2f) pod.Add(rim, Lathe({{0, back}, {radius, back}}, sides));
  MeshData glass = large ? Lathe({{inner + 0.002f, face},
                                  {inner * 0.7f, face + dome * 0.6f},
                                  {inner * 0.35f, face + dome * 0.9f},
                                  {0, face + dome}},
                                 sides)
                         : Lathe({{inner + 0.002f, face}, {0, face + dome}}, sides);
  // Rings of light and shade stand in for the reflector behind a headlamp's glass.
  constexpr float reflector[] = {0.3f, 0.8f, 0.5f, 1};
  // v times 3 rounds to one of the four rows of the large profile, so `reflector` needs one entry
  // for each row. Small lenses have two rows and are left alone.
  if (large && lens.surface == Surface::HeadLamp)
    for (size_t i = 0; i < glass.colors.size(); ++i)
      glass.colors[i] = Color::Gray(reflector[std::lround(glass.uvs[i].y * 3)]);
  pod.Add(lens, glass);
  return Rotated(pod, {90, 0, 0});
}

/// The panel that has most of a sheet.
int OwnerOf(const Sheet& patch) {
  // Sums each face as a fan of triangles from its first corner, which works because faces are
  // convex. The cross product is twice the area, but only the comparison counts. An empty patch
  // yields 0, the body.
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
  Sheet lifted = Shifted(patch, toward * lift);
  const Finish finish = FinishNamed(feature.finish);
  piece.Add(finish, lifted.ToMesh());
  if (detail == Detail::Coarse) return lifted;
  // Only what stands well clear of the skin gets side walls. They reach back by exactly the lift,
  // so a depth of -0.02 gives walls 0.02 deep that end on the skin.
  if (feature.depth < -2 * kLayer)
    piece.Add(finish.surface == Surface::Paint ? finish::kBlack : finish, Flange(lifted.Border(), -toward * lift));
  if (!feature.bezel.empty())
    piece.Add(FinishNamed(feature.bezel), Ribbon(lifted.Border(), feature.bezelWidth, kLayer));
  return lifted;
}

}  // namespace

void Shell::AddFeature(const Feature& feature, Vec2 offset) {
  const BodyView view = View(feature.view);
  const Outline shape = ShapeOf(feature, offset, detail);
  const bool full = detail == Detail::Full, shines = Shines(feature);
  // Lamps are spared whatever their size, so a coarse car keeps its lights.
  if (!full && !shines && std::abs(SignedArea(shape)) < 2 * kSmallestCoarse) return;
  const auto onBody = [&](const SheetFace& face) { return face.volume == kBody; };
  // Lamps stay on the body, so that they work whatever has been exchanged or lost.
  const auto pieceFor = [&](const Sheet& patch) -> Piece& { return HalfOf(shines ? 0 : OwnerOf(patch)); };

  if (feature.pod > 0) {
    // No filter here: a pod may stand where the skin has already been taken out, and still has to
    // find its panel.
    AddPod(feature, At(feature.view, Vec2(feature.circle) + offset).position, view.toward,
           pieceFor(sheet.Patch(view, shape)));
  } else if (feature.depth > 0 || !full) {
    // Coarse cars come here for flat and raised features too. With no sink, the cut faces just
    // change their finish in place, and nothing lies on top of anything.
    const Sheet hole = TakeOut(view, shape, onBody);
    const Vec3 sink = -view.toward * (full ? feature.depth : 0);
    const Sheet ground = Shifted(hole, sink);
    Piece& piece = pieceFor(hole);
    // From afar, a grille with bright bars is just bright.
    const bool barred = !full && !shines && feature.bezel == "chrome";
    piece.Add(barred ? finish::kGunmetal : FinishNamed(feature.finish), ground.ToMesh());
    if (full) piece.Add(finish::kShadow, Flipped(Flange(hole.Border(), sink)));
    if (full && !feature.bezel.empty())
      piece.Add(FinishNamed(feature.bezel), Ribbon(hole.Border(), feature.bezelWidth, kLayer));
    AddDetails(feature, view, ground, offset, piece);
  } else {
    const Sheet patch = sheet.Patch(view, shape, [](const SheetFace& face) { return face.inlay == kSkin; });
    // Unlike a hole, which goes whole to one panel, an overlay is shared out, so that a stripe
    // across a seam parts with its panels.
    for (int panel = 0; panel < static_cast<int>(PanelId::Count); ++panel) {
      const Sheet share = patch.Subset([&](const SheetFace& face) { return face.piece == panel; });
      Piece& piece = HalfOf(shines ? 0 : panel);
      AddDetails(feature, view, Overlay(share, feature, view.toward, std::max(kLayer, -feature.depth), detail, piece),
                 offset, piece);
    }
  }
}

void Shell::AddPod(const Feature& feature, Vec3 place, Vec3 toward, Piece& piece) {
  piece.Add(Moved(Rotated(Pod(feature, detail), EulerAngles(LookRotation(toward))), place));
  // Notes the mouth of the pipe, not its foot; `toward` has length 1, so `pod` is the distance
  // between them.
  if (IsTailPipe(feature)) exhausts.push_back(place + toward * feature.pod);
}

void Shell::AddDetails(const Feature& feature, const BodyView& view, const Sheet& ground, Vec2 offset, Piece& piece) {
  if (ground.faces.empty()) return;
  // The ground holds only faces that were already picked through the view, so no second test of
  // what is seen is needed.
  const SheetView everywhere{view.project};
  const float layer = detail == Detail::Full ? kLayer : 2 * kLayer;
  float lift = 0;
  for (const Feature& each : feature.details) {
    if (detail == Detail::Coarse && !Shines(each)) continue;
    // Each detail lies half a layer above the one before, so later ones cover earlier ones:
    // 0.0045, then 0.006 at full detail. Skipped details use up no height, and repeats of one
    // detail share theirs.
    lift += layer / 2;
    for (int i = 0; i < each.count; ++i) {
      const Vec2 at = offset + each.step * static_cast<float>(i);
      if (each.pod > 0) {
        // A pod that misses the ground is left out silently, whereas At throws for a feature
        // beside the body.
        if (const auto place = ground.Probe(everywhere, Vec2(each.circle) + at, view.toward))
          AddPod(each, place->position, view.toward, piece);
        continue;
      }
      const Sheet patch = ground.Patch(everywhere, ShapeOf(each, at, detail));
      Overlay(patch, each, view.toward, std::max(layer + lift, -each.depth), detail, piece);
    }
  }
}

}  // namespace carbox::content
