/*
 * Makes the meshes, hinges and colliders of a car's exchangeable parts and of the body that
 * carries them, and lists the variants that fit a car. Shapes start out as the right half from the
 * Shell, get their fittings or kit, and are then either mirrored into a separate left panel or
 * joined with their mirror image into one. The listing and MakePart walk the same tables of doors,
 * panel kits and roof kits, so a new row there shows up in both.
 */
#include "content/cars/car_geometry.h"

#include <algorithm>
#include <stdexcept>

#include "content/cars/body/fittings.h"
#include "content/cars/parts/body_kits.h"
#include "content/cars/parts/wheels.h"
#include "engine/geometry/shapes.h"

namespace carbox::content {
namespace {

struct DoorStyle {
  std::string_view variant, title;
  int grade;
  Vec3 hinge;  ///< of a right door, as shares of its bounds
  Vec3 turn;
  Vec3 slide{0};
};
// The plain door has to stay first: Doors falls back on it by index, and PartsOf takes the first
// of a category as the factory part unless the car names another. The variants are keys that
// factoryParts and MakePart compare by text.
const DoorStyle kDoorStyles[] = {
    {"Normal", "平开门", 1, {0.85f, 0.35f, 1}, {0, -62, 0}},
    {"Sideslip", "侧滑门", 1, {0.85f, 0.35f, 1}, {0, -2, 0}, {0.3f, 0, -0.85f}},
    {"Opposite", "对开门", 2, {0.85f, 0.35f, 0}, {0, 62, 0}},
    {"Scissors", "剪刀门", 3, {0.85f, 0.45f, 0.97f}, {68, -7, 0}, {0.05f, 0, 0}},
    {"Wing", "鸥翼门", 3, {0, 1, 0.5f}, {0, 0, 100}},
    {"Butterfly", "蝴蝶门", 3, {0.6f, 0.55f, 0.97f}, {52, -30, -18}, {0.06f, 0, 0}},
};

/// The outermost points of a mesh in a few directions, on a ball's faces: enough for a convex collider, and light.
MeshData HullOf(Path points) {
  // Points below the limit are lifted onto it, not dropped, so the hull keeps its outline. At
  // least one point is needed, as the search below dereferences its result.
  for (Vec3& point : points) point.y = std::max(point.y, kLowestCollider);
  MeshData hull = SphereMesh(1, 12);
  // The sphere lends only its corners and faces; its other attributes would not suit the moved
  // corners.
  hull.normals.clear();
  hull.uvs.clear();
  hull.colors.clear();
  Bounds bounds;
  for (const Vec3& point : points) bounds.Include(point);
  for (Vec3& corner : hull.positions) {
    // Scaling by the size spreads the directions over a long or flat shape instead of bunching
    // them on its broad side. The lower limit of 1 cm avoids dividing by zero when all points lie
    // in a plane.
    const Vec3 direction = corner / glm::max(bounds.Size(), Vec3(0.01f));
    // Picks the point furthest along the direction. Neighbouring corners often pick the same one,
    // which leaves duplicates for Welded.
    corner = *std::max_element(points.begin(), points.end(), [&](Vec3 a, Vec3 b) { return Dot(a - b, direction) < 0; });
  }
  return Welded(hull);
}

/// A skin has no thickness, so its collider is given some behind it.
MeshData PanelHull(const MeshData& skin) {
  constexpr float thickness = 0.04f;
  Path points = skin.positions;
  // Adds a second point 4 cm behind each one. Near the lower limit it is raised as well, because
  // HullOf would otherwise lift both onto the same height and flatten an underside to nothing.
  for (size_t i = 0; i < skin.positions.size(); ++i)
    points.push_back(skin.positions[i] - skin.normals[i] * thickness +
                     kUp * (skin.positions[i].y < kLowestCollider + thickness ? thickness : 0));
  return HullOf(points);
}

PanelGeometry LeftTwin(const PanelGeometry& right) {
  // Points change sign in x, but rotations in y and z: a door turning by (68, -7, 0) on the right
  // turns by (68, 7, 0) on the left.
  const Vec3 acrossPoint(-1, 1, 1), acrossTurn(1, -1, -1);
  const Hinge& hinge = right.hinge;
  return {right.name + "Left",
          right.area,
          Mirrored(right.piece),
          MirroredX(right.hull),
          {hinge.position * acrossPoint, hinge.axis * acrossTurn, hinge.opens, hinge.turn * acrossTurn,
           hinge.slide * acrossPoint}};
}

void AddPair(PartGeometry& part, PanelGeometry right) {
  // The twin is made before the suffix is added, since it appends its own to the bare name.
  part.panels.push_back(LeftTwin(right));
  right.name += "Right";
  part.panels.push_back(std::move(right));
}

PartGeometry Doors(const Shell& shell, const DoorStyle& style) {
  PartGeometry part;
  const bool fourDoors = shell.car.panels.doors.size() > 1;
  for (const PanelId door : {PanelId::FrontDoor, PanelId::RearDoor}) {
    const bool front = door == PanelId::FrontDoor;
    if (!front && !fourDoors) break;
    Piece piece = shell.Half(door);
    // Measured before the fittings go on, so that they cannot shift the hinge.
    const Bounds bounds = piece.Merged().ComputeBounds();
    piece.Add(DoorFittings(shell, door));
    // Of two doors that open against each other, the front one is an ordinary door.
    const DoorStyle& own = front && fourDoors && style.variant == "Opposite" ? kDoorStyles[0] : style;
    // The shares run from the least to the greatest corner of the bounds: with z from -0.5 and a
    // length of 1.2, a share of 1 puts the hinge at 0.7, the front edge.
    const Hinge hinge{bounds.min + own.hinge * bounds.Size(), Normalized(own.turn), true, own.turn, own.slide};
    AddPair(part, {front ? "Door" : "RearDoor", CarArea::Door, std::move(piece), PanelHull(shell.SkinOf(door).ToMesh()),
                   hinge});
  }
  return part;
}

// Whatever is not listed counts as a skirt, so pass only categories from PanelKits.
PanelId PanelOf(std::string_view category) {
  return category == "Hood"          ? PanelId::Bonnet
         : category == "Tail"        ? PanelId::Boot
         : category == "BumperFront" ? PanelId::FrontBumper
         : category == "BumperRear"  ? PanelId::RearBumper
                                     : PanelId::Skirt;
}

PartGeometry Panel(const Shell& shell, const KitVariant& kit) {
  const PanelId id = PanelOf(kit.category);
  const float outward = id == PanelId::FrontBumper ? 1 : id == PanelId::RearBumper ? -1 : 0;
  Piece half = shell.Half(id);
  if (outward != 0 && shell.car.panels.chromeBumpers && !kit.dress) half.Add(ChromeBumper(shell, outward));
  if (kit.dress) kit.dress(shell, half);
  // Collider and hinge come from the bare skin, so they stay the same whichever kit is fitted.
  const MeshData skin = shell.SkinOf(id).ToMesh();
  const Bounds bounds = skin.ComputeBounds();
  PartGeometry part;
  if (id == PanelId::Skirt) {
    AddPair(part, {"Skirt", CarArea::BumperSide, std::move(half), PanelHull(skin), {bounds.max, kRight * -1.f}});
    return part;
  }
  PanelGeometry& panel = part.panels.emplace_back();
  panel.piece = BothHalves(half);
  panel.hull = PanelHull(Symmetric(skin));
  if (id == PanelId::Bonnet) {
    panel.name = "Bonnet", panel.area = CarArea::Hood;
    panel.hinge = {{0, bounds.max.y, bounds.min.z}, -kRight, true, {-50, 0, 0}};
  } else if (id == PanelId::Boot) {
    panel.name = "Boot", panel.area = CarArea::Trunk;
    // The boot hangs by its front upper edge. A lid taller than it is long opens by 75 degrees, a
    // flatter one by 45.
    panel.hinge = {{0, bounds.max.y, bounds.max.z}, kRight, true, {bounds.Size().y > bounds.Size().z ? 75 : 45, 0, 0}};
  } else {
    panel.name = "Bumper", panel.area = outward > 0 ? CarArea::BumperFront : CarArea::BumperBack;
    panel.hinge = {{bounds.max.x, bounds.max.y, bounds.Center().z}, kForward};
  }
  const PanelsDescription& cuts = shell.car.panels;
  const float plateHeight = shell.car.plateHeights.y;
  // The rear plate goes on the bumper if it lies below the bumper's edge, and on the boot if it
  // lies above the boot's sill; MakeBody takes the heights between. With edge 0.55 and sill 0.8, a
  // plate at 0.7 belongs to the body. Both conditions must change together, or a car ends up with
  // two plates or none.
  const bool rearPlate = id == (plateHeight < cuts.rearBumper.y ? PanelId::RearBumper : PanelId::Boot) &&
                         (plateHeight < cuts.rearBumper.y || plateHeight > cuts.bootSill);
  if (outward > 0 || rearPlate) panel.piece.Add(LicencePlate(shell, outward > 0 ? 1 : -1));
  return part;
}

std::vector<CarPartInfo> AllVariants(const CarDescription& car) {
  std::vector<CarPartInfo> parts = WheelVariants();
  const auto add = [&](std::string_view category, const auto& row, bool empty) {
    parts.push_back({std::string(category), std::string(row.variant), std::string(row.title), row.grade, empty});
  };
  // Only kits made for the other kind of car are left out; those that suit both stay in.
  const auto unfit = car.IsOffRoader() ? KitVariant::Fits::Road : KitVariant::Fits::OffRoad;
  for (const KitVariant& kit : PanelKits())
    if (kit.fits != unfit) add(kit.category, kit, false);
  for (const DoorStyle& style : kDoorStyles) add("Door", style, false);
  for (const KitVariant& kit : RoofKits()) add(kit.category, kit, kit.dress == nullptr);
  return parts;
}

}  // namespace

// Goes through the list one run of equal categories at a time, so each category has to be
// contiguous in AllVariants.
std::vector<CarPartInfo> PartsOf(const CarDescription& car) {
  std::vector<CarPartInfo> parts = AllVariants(car);
  for (auto first = parts.begin(); first != parts.end();) {
    // A copy, because the rotation below moves the strings of the entries around.
    const std::string category = first->category;
    const auto end =
        std::find_if(first, parts.end(), [&](const CarPartInfo& part) { return part.category != category; });
    if (const auto chosen = car.factoryParts.find(category); chosen != car.factoryParts.end()) {
      const auto factory =
          std::find_if(first, end, [&](const CarPartInfo& part) { return part.variant == chosen->second; });
      // Brings the factory part to the front and keeps the others in order: A B C D with C chosen
      // becomes C A B D.
      if (factory != end) std::rotate(first, factory, factory + 1);
    }
    // What the car comes with has grade 0, whatever its table says: a factory "Wing" door drops
    // from 3.
    first->grade = 0;
    first = end;
  }
  return parts;
}

PartGeometry MakePart(const Shell& shell, std::string_view category, std::string_view variant) {
  for (const DoorStyle& style : kDoorStyles)
    if (category == "Door" && style.variant == variant) return Doors(shell, style);
  for (const KitVariant& kit : PanelKits())
    if (kit.category == category && kit.variant == variant) return Panel(shell, kit);
  for (const KitVariant& kit : RoofKits()) {
    if (kit.category != category || kit.variant != variant) continue;
    Piece half;
    // A kit without a dress function gives an empty piece, which is how a bare roof is made.
    if (kit.dress) kit.dress(shell, half);
    return {BothHalves(half)};
  }
  throw std::invalid_argument("No " + std::string(category) + " is called " + std::string(variant));
}

Piece MakeBody(const Shell& shell) {
  Piece half = shell.Half(PanelId::Body);
  half.Add(ChassisHalf(shell));
  Piece body = BothHalves(half);
  // Wipers and plate are added after the halves are joined; added to the half, they would appear
  // twice.
  body.Add(Wipers(shell));
  const float plateHeight = shell.car.plateHeights.y;
  if (plateHeight >= shell.car.panels.rearBumper.y && plateHeight <= shell.car.panels.bootSill)
    body.Add(LicencePlate(shell, -1));
  return body;
}

std::vector<MeshData> MakeBodyHulls(const Shell& shell) {
  constexpr float shrink = 0.03f;  // so that the panels' own colliders are hit first
  const auto hull = [&](const Volume& volume, float from, float to) {
    Path points;
    for (const SheetVertex& vertex : volume.ToSheet(0).vertices) {
      const Vec3 point = vertex.position - vertex.normal * shrink;
      // The volume covers only the right side, so each point brings its mirror image along.
      if (point.z >= from && point.z <= to) points.insert(points.end(), {point, point * Vec3(-1, 1, 1)});
    }
    return HullOf(points);
  };
  // A single convex hull would bridge the hollows along the body, so it is cut into three that
  // overlap. For a wheelbase of 2.6 the split is 0.78: the front starts at 0.62, the middle spans
  // -0.78 to 0.78, and the rear ends at -0.62.
  const float split = shell.car.AxleZ(0) * 0.6f, overlap = 0.16f;
  return {hull(shell.body, split - overlap, kInfinity), hull(shell.body, -split, split),
          hull(shell.body, -kInfinity, overlap - split), hull(shell.cabin, -kInfinity, kInfinity)};
}

}  // namespace carbox::content
