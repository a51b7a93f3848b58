/*
 * Builds the right half of a car's skin as one sheet, cuts it up and turns it into a mesh piece
 * for each panel. The constructor runs the whole job in a fixed order: arches, then the cabin
 * opening and panels at full detail, then windows and features, with the finishing last. The steps
 * pass their results on as marks on the faces of `sheet`: `volume` tells body from cabin, `piece`
 * names the panel, and `inlay` says whether a face is still skin. `uncut` keeps the skin whole, to
 * look places up on.
 */
#include "content/cars/body/shell.h"

#include <fmt/format.h>

#include "content/cars/body/seams.h"
#include "engine/core/json.h"
#include "engine/geometry/shapes.h"

namespace carbox::content {
namespace {

constexpr float kFar = 5;  // beyond any car
constexpr float kGapWidth = 0.012f, kGapLift = 0.002f;

Volume::Options BodyOptions(const CarDescription& car, Detail detail) {
  const auto flare = [&car](float z, float y) {
    constexpr float reach = 0.3f;
    // Below hub height the vertical part is zero, so the flare runs straight down to the sill
    // instead of closing in under the wheel.
    const float distance = Length(Vec2(std::abs(z) - car.AxleZ(0), std::max(y - car.wheels.radius, 0.f)));
    // Full up to one wheel radius from the hub and gone 0.3 further out; at 0.15 half of it is
    // left.
    return car.wheels.flare * SmoothStep(1 - (distance - car.wheels.radius) / reach);
  };
  if (detail == Detail::Coarse) return {.spacing = 0.42f, .endColumns = 2, .coarse = true, .flare = flare};
  return {.spacing = 0.145f, .endColumns = 5, .flare = flare};
}

// The options point at `body`, so it must be built before the cabin; the order of the members in
// Shell sees to that.
Volume::Options CabinOptions(const Volume& body, Detail detail) {
  if (detail == Detail::Coarse) return {.spacing = 0.6f, .endColumns = 2, .coarse = true, .standsOn = &body};
  return {.spacing = 0.22f, .endColumns = 3, .standsOn = &body};
}

/// Less of the sky reaches the sills, and showing so seats the car on the road.
void DarkenTowardGround(MeshData& paint, float bottom) {
  constexpr float darkest = 0.74f, fadeHeight = 0.5f;
  for (size_t i = 0; i < paint.positions.size(); ++i)
    paint.colors[i] = Color::Gray(Lerp(darkest, 1, SmoothStep((paint.positions[i].y - bottom) / fadeHeight)));
}

}  // namespace

Shell::Shell(const CarDescription& description, Detail level)
    : car(description),
      detail(level),
      body(car.body, BodyOptions(car, level)),
      cabin(car.cabin, CabinOptions(body, level)) {
  uncut = body.ToSheet(kBody);
  uncut.Add(cabin.ToSheet(kCabin));
  sheet = uncut;
  CutArch(0);
  CutArch(1);
  if (detail == Detail::Full) {
    OpenCabin();
    CutPanels();
  }
  GlazeEnds();
  GlazeSides();
  // Features find their panel by `piece`, so they come after CutPanels. Each one cuts only what
  // earlier cuts have left as skin.
  for (const Feature& feature : car.features)
    for (int i = 0; i < feature.count; ++i) AddFeature(feature, feature.step * static_cast<float>(i));
  FinishPanels();
}

BodyView Shell::View(std::string_view name) const {
  const auto facing = [](Vec3 toward, auto project) {
    const auto sees = [toward](const SheetVertex& v) {
      constexpr float grazing = 0.03f, endZone = 1;
      return Dot(v.normal, toward) > grazing && (toward.z == 0 || v.position.z * Sign(toward.z) > endZone);
    };
    return BodyView{{[project](const SheetVertex& v) { return project(v.position); }, sees}, toward};
  };
  if (name == "side") return facing(kRight, [](Vec3 p) { return Vec2(p.z, p.y); });
  if (name == "top") return facing(kUp, [](Vec3 p) { return Vec2(p.x, p.z); });
  const bool front = name.starts_with("front");
  const float outward = front ? 1.f : -1.f, end = front ? car.body.front.z : car.body.rear.z;
  if (!name.ends_with("Corner")) return facing(kForward * outward, [](Vec3 p) { return Vec2(p); });
  // Around a corner, u goes on growing with the distance behind the end.
  return facing(Normalized(Vec3(1, 0, outward)), [=](Vec3 p) { return Vec2(p.x + (end - p.z) * outward, p.y); });
}

SheetVertex Shell::At(std::string_view view, Vec2 point) const {
  const BodyView from = View(view);
  if (const auto found = uncut.Probe(from, point, from.toward)) return *found;
  throw DataError(
      fmt::format("cars/{}.json: ({}, {}) is beside the body, seen from the {}", car.id, point.x, point.y, view));
}

Bounds Shell::Extent() const {
  Bounds extent;
  for (const SheetVertex& vertex : uncut.vertices) extent.Include(vertex.position);
  // The sheet has only the right half, so the left side of the box mirrors its largest x.
  extent.min = {-extent.max.x, 0, extent.min.z};
  return extent;
}

Sheet Shell::SkinOf(PanelId panel) const {
  return sheet.Subset(
      [&](const SheetFace& face) { return face.inlay == kSkin && face.piece == static_cast<int>(panel); });
}

Sheet Shell::TakeOut(const SheetView& view, const Outline& outline, const FaceFilter& chosen) {
  // kJustCut lives only within this call. It tells the new faces from those that earlier cuts
  // took, and becomes kTakenOut once they are copied. Taken faces stay in `sheet`, so whoever
  // wants skin must test `inlay`.
  sheet.Cut(
      view, outline, [&](const SheetFace& face) { return face.inlay == kSkin && (!chosen || chosen(face)); },
      [](SheetFace& face) { face.inlay = kJustCut; });
  Sheet taken = sheet.Subset([](const SheetFace& face) { return face.inlay == kJustCut; });
  for (SheetFace& face : sheet.faces)
    if (face.inlay == kJustCut) face.inlay = kTakenOut;
  return taken;
}

// Only the projection is passed on, so an outline goes right through the car and also takes faces
// turned away from the view. Unlike in TakeOut, `chosen` must not be empty.
void Shell::Assign(std::string_view view, const Outline& outline, PanelId panel, const FaceFilter& chosen) {
  sheet.Cut(
      {View(view).project}, outline, [&](const SheetFace& face) { return face.inlay == kSkin && chosen(face); },
      [&](SheetFace& face) { face.piece = static_cast<int>(panel); });
}

void Shell::OpenCabin() {
  constexpr float ledge = 0.012f;
  Outline opening;
  for (const Vec3& point : cabin.Ring(0)) opening.emplace_back(point.x, point.z);
  // These two points go past the centre plane, so that shrinking the outline by the ledge leaves
  // no strip of skin along x = 0.
  opening.front().x = opening.back().x = -0.1f;
  TakeOut(View("top"), Grown(opening, -ledge), [](const SheetFace& face) { return face.volume == kBody; });
}

void Shell::CutPanels() {
  const PanelsDescription& panels = car.panels;
  // Asking for piece 0 means that the first panel to claim a face keeps it, so the order of the
  // calls below decides overlaps: a door that dips into the skirt ends there.
  const auto uncutBody = [](const SheetFace& face) { return face.volume == kBody && face.piece == 0; };
  const auto bumper = [&](Vec2 heights, float outward) {
    const float arch = outward * car.AxleZ(0), end = outward > 0 ? car.body.front.z : car.body.rear.z;
    // With the arch at 1.3, its radius 0.35 and the end at 2.1, the seam starts to slope at 1.58
    // and levels out at about 1.87.
    const float from = arch + outward * ArchRadius() * 0.8f, to = Lerp(from, end, 0.55f);
    return Outline{{arch, 0},       {arch, heights.x},           {from, heights.x},
                   {to, heights.y}, {outward * kFar, heights.y}, {outward * kFar, 0}};
  };
  Assign("side", bumper(panels.frontBumper, 1), PanelId::FrontBumper, uncutBody);
  Assign("side", bumper(panels.rearBumper, -1), PanelId::RearBumper, uncutBody);
  Assign("side", RectOutline({car.wheels.wheelbase, 2 * panels.sill}), PanelId::Skirt, uncutBody);
  for (size_t door = 0; door < panels.doors.size(); ++door)
    Assign("side", panels.doors[door], door == 0 ? PanelId::FrontDoor : PanelId::RearDoor, uncutBody);
  Assign("top", panels.bonnet, PanelId::Bonnet, uncutBody);
  Assign("top", panels.boot, PanelId::Boot,
         [&](const SheetFace& face) { return face.piece == 0 && (panels.tailgate || face.volume == kBody); });
  // Gives the part of the boot below its sill back to the body.
  Assign("side", RectOutline({2 * kFar, 2 * panels.bootSill}), PanelId::Body,
         [](const SheetFace& face) { return face.piece == static_cast<int>(PanelId::Boot); });
}

void Shell::FinishPanels() {
  std::array<std::vector<SheetEdge>, static_cast<size_t>(PanelId::Count)> gaps;
  // An edge between two panels turns up twice, once from each face. Keeping it only where the own
  // id is higher draws the gap once, so Bonnet (4) carries its gap with FrontBumper (1) and Body
  // carries none. Borders of holes are left out by the test for skin.
  for (const SheetEdge& edge : sheet.Edges())
    if (edge.neighbour && edge.face->inlay == kSkin && edge.neighbour->inlay == kSkin &&
        edge.face->piece > edge.neighbour->piece)
      gaps[edge.face->piece].push_back(edge);

  for (size_t i = 0; i < halves.size(); ++i) {
    const auto panel = static_cast<PanelId>(i);
    const Sheet skin = SkinOf(panel);
    const Sheet below = skin.Subset([](const SheetFace& face) { return face.volume == kBody; });
    const Sheet above = skin.Subset([](const SheetFace& face) { return face.volume == kCabin; });
    const bool clad = panel == PanelId::Skirt && !car.panels.cladding.empty();
    halves[i].Add(clad ? FinishNamed(car.panels.cladding) : finish::kPaint, below.ToMesh());
    halves[i].Add(FinishNamed(car.glazing.roof), above.ToMesh());
    // Features are already in the piece, so trim in body paint darkens along with the skin around
    // it.
    DarkenTowardGround(halves[i][Surface::Paint], Profile(car.body.bottom)(0));
    if (detail == Detail::Coarse) continue;
    halves[i].Add(finish::kShadow, Ribbon(gaps[i], kGapWidth, kGapLift));
    halves[i].Add(panel == PanelId::Body ? finish::kBlack : finish::kPlastic, Backing(below, 0.03f));
    halves[i].Add(finish::kLining, Backing(above, 0.02f));
    if (panel == PanelId::FrontDoor || panel == PanelId::RearDoor)
      halves[i].Add(finish::kPlastic, Flange(below.Border(), {-0.05f, 0, 0}));
  }
}

}  // namespace carbox::content
