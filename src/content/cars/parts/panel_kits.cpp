/*
 * Dresses plain bonnets, boot lids, bumpers and skirts with add-on shapes. A table row names a kit
 * and points to a function that reads surface heights and outlines from the `Shell`, builds meshes
 * on them and adds each to the `Piece` under a finish. The shapes are cut for the right half, so
 * many start at x = 0, the middle of the car, while z grows toward the nose. Painted shapes also
 * pass through `Unwrapped`, which gives them their place in the paint atlas. Fancier kits call
 * simpler ones first and add to the result, as the tow bar does with the rear guard.
 */
#include <utility>

#include "content/cars/body/fittings.h"
#include "content/cars/body/paint_atlas.h"
#include "content/cars/body/seams.h"
#include "content/cars/parts/body_kits.h"
#include "engine/geometry/shapes.h"

namespace carbox::content {
namespace {

// The skin is turned into a mesh just to measure it. min.z is the cabin end and max.z the nose, so
// a share between them runs forward.
Bounds BonnetBounds(const Shell& shell) { return shell.SkinOf(PanelId::Bonnet).ToMesh().ComputeBounds(); }

// Lofts a hump that rises from nothing at 22% of the bonnet's length to 7.5 cm at 64%, where it
// stops short and leaves a mouth facing forward.
void Scoop(const Shell& shell, Piece& half) {
  const Bounds bonnet = BonnetBounds(shell);
  std::vector<Path> sections;
  for (const Vec2& station : {Vec2(0.22f, 0), Vec2(0.36f, 0.6f), Vec2(0.5f, 0.9f), Vec2(0.64f, 1)}) {
    const float z = Lerp(bonnet.min.z, bonnet.max.z, station.x), height = 0.075f * station.y;
    // The height is sampled at each x, so the hump follows the curve of the bonnet. It sits 3 mm
    // low, which buries the outer edge, whose lift is 0, in the skin and leaves no gap there.
    const auto over = [&](float x, float lift) { return Vec3(x, shell.body.TopAt(x, z) + lift - 0.003f, z); };
    sections.push_back({over(0, height), over(0.17f, height), over(0.22f, height * 0.75f), over(0.27f, 0)});
  }
  half.Add(finish::kPaint, Unwrapped(Loft(sections, {.rings = Ends::Open, .creaseAngle = 70}), AtlasCell::Bonnet));
  // The mouth is filled by the last section's own points plus one in the middle, 2 cm below its
  // outer end. The grille is set 8 mm behind the rim so that the edge of the hump stays visible.
  Outline mouth{{0, sections.back().back().y - 0.02f}};
  for (const Vec3& point : sections.back()) mouth.emplace_back(point);
  const float z = sections.back()[0].z - 0.008f;
  half.Add({Surface::Grille}, Flipped(Placed(PolygonMesh(mouth), {0, 0, z}, {-90, 0, 0})));
}

// Cuts the vent out of the bonnet's own skin rather than modelling it flat, so that the opening
// and its slats keep the bonnet's curve.
void Louvres(const Shell& shell, Piece& half) {
  const Bounds bonnet = BonnetBounds(shell);
  const Sheet skin = shell.SkinOf(PanelId::Bonnet);
  const float from = Lerp(bonnet.min.z, bonnet.max.z, 0.36f), length = bonnet.Size().z * 0.32f, x = bonnet.max.x * 0.5f;
  const Outline vent{{x - 0.1f, from}, {x + 0.12f, from}, {x + 0.06f, from + length}, {x - 0.1f, from + length}};
  // The 5 mm lift keeps the dark patch from flickering against the paint below it.
  const Sheet opening = Shifted(skin.Patch(shell.View("top"), vent), kUp * 0.005f);
  half.Add(finish::kShadow, opening.ToMesh());
  constexpr int slats = 5;
  for (int i = 0; i < slats; ++i) {
    const float z = from + length * (static_cast<float>(i) + 0.5f) / slats;
    // The rectangle is made wider than the vent on purpose: patching it out of the opening trims
    // it to the slanted sides. The slat then lies 12 mm above the opening, and the flange below
    // closes exactly that gap.
    const Sheet slat = Shifted(opening.Patch(shell.View("top"), RectOutline({1, length * 0.1f}, {x, z})), kUp * 0.012f);
    half.Add(finish::kGunmetal, slat.ToMesh());
    half.Add(finish::kBlack, Flange(slat.Border(), -kUp * 0.012f));
  }
}

void CarbonBonnet(const Shell& shell, Piece& half) {
  // Takes the painted mesh out of the half and puts it back under another finish. The exchange
  // leaves the paint entry empty, so the same surface is not drawn twice.
  half.Add(finish::kPiano, std::exchange(half[Surface::Paint], {}));
  Louvres(shell, half);
  const Bounds bonnet = BonnetBounds(shell);
  const Vec2 pin(bonnet.max.x * 0.55f, Lerp(bonnet.min.z, bonnet.max.z, 0.82f));
  half.Add(finish::kChrome, Moved(CylinderMesh(0.024f, 0.02f, 6), shell.At("top", pin).position));
}

// `spoiler.x` is a position along the car and `spoiler.y` half the spoiler's width. An edge ahead
// of the cabin's rear end belongs to a roof spoiler, otherwise it lies on the boot.
bool SpoilerIsOnRoof(const CarDescription& car) { return car.spoiler.x > car.cabin.rear.z; }

/// The edge that carries a spoiler, from the middle outward; it curves as the tail does.
Path SpoilerEdge(const Shell& shell) {
  const CarDescription& car = shell.car;
  // The bow shifts the outer points along z with the square of their share: at the outer end by
  // Square(0.8) = 0.64 of it, at share 0.35 by only about 0.08.
  const float bow = SpoilerIsOnRoof(car) ? car.cabin.rear.bow * 0.7f : car.body.rear.bow;
  Path edge;
  for (const float share : {0.f, 0.35f, 0.7f, 0.93f, 1.f})
    edge.push_back(shell.At("top", {car.spoiler.y * share, car.spoiler.x + bow * Square(share * 0.8f)}).position);
  // The first point must lie exactly on the middle plane, or the two halves would not meet.
  edge[0].x = 0;
  return edge;
}

void Lip(const Shell& shell, Piece& half) {
  const bool onRoof = SpoilerIsOnRoof(shell.car);
  // On a roof the lip reaches 24 cm back and stays almost level; on a boot it is a short kick, 6
  // cm up and 8 cm back.
  const Vec3 tip = onRoof ? Vec3(0, 0.004f, -0.24f) : Vec3(0, 0.06f, -0.08f);
  const Path edge = SpoilerEdge(shell);
  std::vector<Path> sections;
  for (const Vec3& point : edge) {
    // Compares addresses to find the outermost point, so the loop has to go by reference. The lip
    // shrinks to 55% there and tapers off toward the side.
    const float size = &point == &edge.back() ? 0.55f : 1;
    const Vec3 root = shell.At("top", {point.x, point.z + 0.13f}).position;
    sections.push_back({{point.x, root.y - 0.003f, root.z},
                        point + Vec3(0, onRoof ? 0.014f : 0.02f, 0),
                        point + tip * size,
                        point + (tip - kUp * 0.018f) * size,
                        point + Vec3(0, onRoof ? -0.07f : -0.025f, -0.04f)});
  }
  half.Add(finish::kPaint, Unwrapped(Loft(sections), AtlasCell::Boot));
}

// Builds a blade over the spoiler edge, an end plate and a foot. `height` is measured from the
// middle of that edge, `chord` scales the airfoil, and `overhang` is how far the blade goes beyond
// the spoiler's half width.
void AddWing(const Shell& shell, Piece& half, Finish blade, float height, float chord, float overhang) {
  const Path edge = SpoilerEdge(shell);
  // On a roof the wing stands lower and is narrower: a height of 0.27 becomes 0.135 and a chord of
  // 0.33 about 0.28.
  if (SpoilerIsOnRoof(shell.car)) height *= 0.5f, chord *= 0.85f;
  const Vec3 middle = edge[0] + Vec3(0, height, -0.02f);
  const float span = shell.car.spoiler.y + overhang;
  const Outline airfoil{{0.5f, -0.08f}, {0.38f, -0.03f}, {0, -0.01f}, {-0.5f, 0.13f}, {-0.1f, -0.09f}, {0.3f, -0.14f}};
  std::vector<Path> sections;
  // The last term below sweeps the blade forward with the square of the share, 1.8 cm at 0.6 and 5
  // cm at the tip. The end plate is moved by the same 5 cm, so the two have to be changed
  // together.
  for (const float share : {0.f, 0.6f, 1.f}) {
    sections.emplace_back();
    for (const Vec2& point : airfoil)
      sections.back().push_back(middle + Vec3(span * share, point.y * chord, point.x * chord + 0.05f * share * share));
  }
  const MeshData wing = Loft(sections, {.creaseAngle = 70});
  half.Add(blade, blade.surface == Surface::Paint ? Unwrapped(wing, AtlasCell::Boot) : wing);
  // The outline is in shares of the chord, along the car and then up. Scaling leaves x alone, so
  // the plate stays 12 mm thick whatever the chord.
  const Outline plate{{0.55f, -0.2f}, {0.4f, 0.06f}, {-0.6f, 0.25f}, {-0.5f, -0.22f}};
  half.Add(finish::kCarbon,
           Moved(Scaled(Extrude(plate, Axis::X, 0, 0.012f), {1, chord, chord}), middle + Vec3(span, 0, 0.05f)));
  // The foot stands on the skin 10 cm ahead of the edge's third point and leans to the blade. Its
  // lower corners are sunk by 1 and 3 cm, since the surface may slope between them.
  const Vec3 foot = shell.At("top", {shell.car.spoiler.y * 0.6f, edge[2].z + 0.1f}).position;
  half.Add(finish::kPiano, Extrude({{foot.z + 0.07f, foot.y - 0.01f},
                                    {middle.z + 0.06f, middle.y - 0.015f},
                                    {middle.z - 0.03f, middle.y - 0.015f},
                                    {foot.z - 0.06f, foot.y - 0.03f}},
                                   Axis::X, foot.x - 0.008f, foot.x + 0.008f));
}

void SportWing(const Shell& shell, Piece& half) { AddWing(shell, half, finish::kPaint, 0.13f, 0.24f, 0.04f); }
void RaceWing(const Shell& shell, Piece& half) { AddWing(shell, half, finish::kCarbon, 0.27f, 0.33f, 0.2f); }

// The sign of `outward` picks the end here and in the functions below: positive for the nose,
// negative for the tail.
float EndBottom(const Shell& shell, float outward) {
  return Profile(shell.car.body.bottom)(outward > 0 ? shell.car.body.front.z : shell.car.body.rear.z);
}

void AddBlade(const Shell& shell, Piece& half, float outward, float reach) {
  const Profile bottom(shell.car.body.bottom);
  // The line is the blade's centre, so half its 14 cm width comes off the reach. A reach of 0.07
  // puts the centre on the body's end line, and 0.04 puts it 3 cm inside.
  Path line = EndLine(shell, outward, 0, reach - 0.07f);
  // Replaces the heights from `EndLine` with the body's underside, so the blade hugs it where it
  // rises toward the corners.
  for (Vec3& point : line) point.y = bottom(point.z) - 0.008f;
  half.Add(finish::kCarbon, Sweep(RectOutline({0.14f, 0.024f}), line));
}

void Splitter(const Shell& shell, Piece& half) { AddBlade(shell, half, 1, 0.07f); }

void RaceNose(const Shell& shell, Piece& half) {
  AddBlade(shell, half, 1, 0.13f);
  const float low = EndBottom(shell, 1);
  for (const float height : {0.12f, 0.21f}) {
    Path corner = EndLine(shell, 1, low + height, 0.012f);
    // Keeps at most four points, from the sixth on, which are those near the corner of the bumper.
    // The end is limited to the length of the line.
    corner = Path(corner.begin() + 5, corner.begin() + std::min<std::ptrdiff_t>(9, std::ssize(corner)));
    // Curls the fin upward toward its outer end: the four points rise by 0, 7, 28 and 63 mm.
    for (size_t i = 0; i < corner.size(); ++i) corner[i].y += 0.007f * static_cast<float>(i * i);
    half.Add(finish::kCarbon, Sweep(RectOutline({0.1f, 0.008f}), corner));
  }
  // A stay from the bumper down to the blade. It ends 11 cm out, within the blade's reach of 13
  // cm, and keeps its x so that it stands upright seen from ahead.
  const Vec3 anchor = shell.At("front", {0.36f, low + 0.19f}).position;
  half.Add(finish::kChrome, Tube({anchor, {anchor.x, low, EndLine(shell, 1, 0, 0.11f)[2].z}}, 0.006f, 4));
}

// Bends a plate from the bumper's face down and 30 cm back under the car. Multiplying by `outward`
// turns the same profile round for the tail.
void SkidPlate(const Shell& shell, Piece& half, float outward) {
  const float low = EndBottom(shell, outward), z = EndLine(shell, outward, low + 0.08f, 0.025f)[0].z;
  half.Add(finish::kSteel, Extrude({{z, low + 0.09f},
                                    {z - outward * 0.01f, low + 0.01f},
                                    {z - outward * 0.3f, low - 0.07f},
                                    {z - outward * 0.3f, low + 0.02f},
                                    {z - outward * 0.1f, low + 0.09f}},
                                   Axis::X, 0, 0.42f));
}

void Guard(const Shell& shell, Piece& half, float outward) {
  SkidPlate(shell, half, outward);
  half.Add(finish::kBlack, Tube(EndLine(shell, outward, EndBottom(shell, outward) + 0.11f, 0.04f), 0.035f, 5));
}

void FrontGuard(const Shell& shell, Piece& half) { Guard(shell, half, 1); }
void RearGuard(const Shell& shell, Piece& half) { Guard(shell, half, -1); }

void BullBar(const Shell& shell, Piece& half) {
  SkidPlate(shell, half, 1);
  // The hoop stands 10 cm ahead of the nose. Its top is therefore measured 20 cm further back,
  // where there is body below it, and kept 6 cm lower so that the bar does not rise above the
  // bonnet's front.
  const float z = shell.car.body.front.z + 0.1f, low = EndBottom(shell, 1) + 0.05f,
              top = shell.body.TopAt(0, z - 0.2f) - 0.06f;
  const float middle = Lerp(low, top, 0.5f);
  half.Add(finish::kCarbon, Tube({{0, top, z},
                                  {0.34f, top, z},
                                  {0.42f, top - 0.08f, z},
                                  {0.42f, low + 0.1f, z + 0.02f},
                                  {0.42f, low, z - 0.2f}},
                                 0.032f));
  half.Add(finish::kCarbon, Tube({{0, middle, z + 0.01f}, {0.6f, middle, z}, {0.82f, middle, z - 0.14f}}, 0.026f));
  half.Add(finish::kBlack, Placed(ConeMesh(0.05f, 0.085f, 0.07f, 10), {0.2f, middle + 0.11f, z + 0.01f}, {90, 0, 0}));
  half.Add(finish::kAmber, Placed(ConeMesh(0.075f, 0.04f, 0.012f, 10), {0.2f, middle + 0.11f, z + 0.05f}, {90, 0, 0}));
}

void Diffuser(const Shell& shell, Piece& half) {
  AddBlade(shell, half, -1, 0.04f);
  const float low = EndBottom(shell, -1);
  const Path line = EndLine(shell, -1, low + 0.03f, 0.06f);
  // The fins hang from the second to fourth points of the end line, so they spread with the width
  // of the car. Forward is inward at the tail, hence the +0.45.
  for (const size_t i : {1, 2, 3}) {
    const Vec3 at = line[i] - kRight * 0.06f;
    half.Add(finish::kCarbon, Extrude({{at.z + 0.05f, low + 0.08f},
                                       {at.z - 0.01f, low - 0.07f},
                                       {at.z + 0.45f, low - 0.08f},
                                       {at.z + 0.45f, low}},
                                      Axis::X, at.x, at.x + 0.012f));
  }
}

void RaceTail(const Shell& shell, Piece& half) {
  Diffuser(shell, half);
  const Vec3 corner = EndLine(shell, -1, EndBottom(shell, -1) + 0.035f, 0)[4];
  // Two pipes on this half make four on the car. The outer one sits 11 cm further out and 2.2 cm
  // further forward, to follow the rounded corner.
  for (const float x : {0.f, 0.11f}) {
    const Outline pipe{{0.045f, -0.1f}, {0.05f, 0.14f}, {0.04f, 0.14f}};
    const Vec3 at = corner + Vec3(x, 0, x * 0.2f);
    // A turn of -90 degrees would point the pipe straight back; stopping at -80 tips its mouth
    // slightly up. The dark disc below uses the same turn and closes the pipe 5 mm inside its
    // mouth.
    half.Add({Surface::Metal, Color::Hex(0x7C8CF0)}, Placed(Lathe(pipe, 10), at, {-80, 0, 0}));
    half.Add(finish::kShadow, Placed(Lathe({{0.042f, 0.135f}, {0, 0.135f}}, 10), at, {-80, 0, 0}));
  }
}

void TowBar(const Shell& shell, Piece& half) {
  RearGuard(shell, half);
  const Vec3 base = EndLine(shell, -1, EndBottom(shell, -1) + 0.02f, 0)[0];
  half.Add(finish::kGunmetal, Tube({base, base + Vec3(0, -0.02f, -0.16f), base + Vec3(0, 0.07f, -0.2f)}, 0.02f, 5));
  half.Add(finish::kChrome, Moved(SphereMesh(0.032f, 6), base + Vec3(0, 0.09f, -0.2f)));
  // Just behind the rear wheel arch, where the mud flap hangs.
  const float z = shell.car.AxleZ(1) - shell.ArchRadius() - 0.02f;
  half.Add(finish::kRed, Moved(BoxMesh({0.26f, 0.26f, 0.012f}), {shell.WheelX(1), base.y - 0.14f, z}));
}

/// The lower edge of the flank between the arches, front to back.
Path SillLine(const Shell& shell, Vec2 offset) {
  // Both ends are measured from the front axle, which works because the car's origin lies midway
  // between the axles. The 4 cm keep the line clear of the arches.
  const float reach = shell.car.AxleZ(0) - shell.ArchRadius() - 0.04f, y = Profile(shell.car.body.bottom)(0) + 0.02f;
  Path line;
  for (const float share : {1.f, 0.8f, 0.3f, -0.3f, -0.8f, -1.f})
    line.push_back(shell.At("side", {reach * share, y}).position + Vec3(offset, 0));
  return line;
}

void SideBlade(const Shell& shell, Piece& half) {
  const Path line = SillLine(shell, {0.025f, -0.025f});
  half.Add(finish::kCarbon, Sweep(RectOutline({0.13f, 0.022f}), line));
  // The line runs front to back, so its last point is the one by the rear wheel. The upright fin
  // there stands near the blade's outer edge and slopes down toward the front.
  const Vec3 end = line.back();
  half.Add(finish::kCarbon, Extrude({{end.z, end.y}, {end.z, end.y + 0.12f}, {end.z + 0.26f, end.y}}, Axis::X,
                                    end.x + 0.05f, end.x + 0.062f));
}

void SidePipes(const Shell& shell, Piece& half) {
  Path line = SillLine(shell, {0.06f, 0.01f});
  // Tucks the front end under the body so that the pipe seems to come from there, and turns the
  // rear end out as its outlet.
  line.front().x -= 0.13f;
  line.back().x += 0.03f;
  half.Add(finish::kChrome, Tube(line, 0.04f));
  half.Add(finish::kGunmetal, Tube({line[2], line[3], line[4]}, 0.053f));
}

void SideStep(const Shell& shell, Piece& half) {
  Path line = SillLine(shell, {0.07f, -0.04f});
  half.Add(finish::kBlack, Sweep(RectOutline({0.17f, 0.03f}), line));
  // Half the step's width of 17 cm moves the rail to its outer edge. The ends then go back in by 9
  // cm, which bends the rail round both ends of the step.
  for (Vec3& point : line) point.x += 0.085f;
  line.front().x -= 0.09f;
  line.back().x -= 0.09f;
  half.Add(finish::kChrome, Tube(line, 0.026f, 5));
}

using enum KitVariant::Fits;
// Rows of a category stay together with the plain one first. A row that ends after the title takes
// the defaults: grade 1, no function and a fit for all cars.
constexpr KitVariant kPanelKits[] = {
    {"Hood", "Plain", "标准前盖"},
    {"Hood", "Scoop", "进气口前盖", 1, Scoop},
    {"Hood", "Vented", "散热前盖", 2, Louvres},
    {"Hood", "Carbon", "碳纤维前盖", 3, CarbonBonnet},
    {"Tail", "Plain", "标准后盖"},
    {"Tail", "Lip", "扰流尾翼", 1, Lip},
    {"Tail", "Sport", "运动尾翼", 2, SportWing},
    {"Tail", "Race", "赛道大尾翼", 3, RaceWing},
    {"BumperFront", "Plain", "标准前包围"},
    {"BumperFront", "Splitter", "运动前唇", 1, Splitter, Road},
    {"BumperFront", "Race", "赛道风刀前包围", 3, RaceNose, Road},
    {"BumperFront", "Guard", "越野护板", 1, FrontGuard, OffRoad},
    {"BumperFront", "BullBar", "越野防撞杠", 3, BullBar, OffRoad},
    {"BumperRear", "Plain", "标准后包围"},
    {"BumperRear", "Diffuser", "扩散器后包围", 1, Diffuser, Road},
    {"BumperRear", "Race", "四出排气后包围", 3, RaceTail, Road},
    {"BumperRear", "Guard", "越野后护板", 1, RearGuard, OffRoad},
    {"BumperRear", "TowBar", "拖车钩后杠", 2, TowBar, OffRoad},
    {"BumperSide", "Plain", "标准侧裙"},
    {"BumperSide", "Blade", "碳纤维侧裙", 1, SideBlade, Road},
    {"BumperSide", "Step", "侧踏板", 1, SideStep, OffRoad},
    {"BumperSide", "Pipes", "侧出排气管", 2, SidePipes},
};

}  // namespace

// The span views a constant table, so it stays valid for the whole run and can be kept.
std::span<const KitVariant> PanelKits() { return kPanelKits; }

}  // namespace carbox::content
