/*
 * Builds what sits under the skin and what is bolted to it, out of boxes, tubes and lofts. Sizes
 * come from the car description and heights from the body's surface, so the shell must already
 * have its shape. The chassis and the chrome bumper cover the right half only, while the engine
 * mirrors itself and then adds its one-sided parts. Nose and tail share code through `outward`, a
 * sign that multiplies z.
 */
#include "content/cars/body/fittings.h"

#include <algorithm>

#include "content/cars/car_materials.h"
#include "engine/geometry/shapes.h"

namespace carbox::content {
namespace {

// Takes any two opposite corners, in either order, because the size is made absolute. ChassisHalf
// relies on this when it builds the tail with negated z values.
MeshData BoxBetween(Vec3 a, Vec3 b) { return Moved(BoxMesh(glm::abs(b - a)), (a + b) / 2.f); }

}  // namespace

Piece ChassisHalf(const Shell& shell) {
  const CarDescription& car = shell.car;
  const Profile bottom(car.body.bottom), halfWidth(car.body.halfWidth);
  const float floor = bottom(0), inner = shell.WheelX(0) - car.wheels.width / 2 - 0.125f;
  // `sill` is a distance along z: the floor ends 0.01 short of the front wheel arch and reaches
  // equally far behind the origin.
  const float sill = car.AxleZ(0) - shell.ArchRadius() - 0.01f, width = halfWidth(0) - car.body.section[0].y - 0.01f;
  Piece half;
  half.Add(finish::kBlack, BoxBetween({0, floor + 0.005f, -sill}, {width, floor + 0.05f, sill}));
  // At coarse detail one dark box fills the space between the wheels, and none of the parts below
  // are built.
  if (shell.detail == Detail::Coarse) {
    half.Add(finish::kShadow,
             BoxBetween({0, floor + 0.05f, car.body.rear.z + 0.4f}, {inner, floor + 0.25f, car.body.front.z - 0.4f}));
    return half;
  }
  half.Add(finish::kPlastic,
           BoxBetween({width - 0.13f, floor + 0.02f, -sill}, {width - 0.02f, car.panels.sill - 0.005f, sill}));
  if (car.panels.doors.size() > 1) {
    const float z = car.glazing.sideWindows[0].x - 0.035f, x = Profile(car.cabin.halfWidth)(z) - 0.005f;
    half.Add(finish::kPlastic,
             BoxBetween({x - 0.04f, floor + 0.05f, z - 0.04f}, {x, shell.body.TopAt(x, z), z + 0.04f}));
  }
  for (const float outward : {1.f, -1.f}) {
    const VolumeEnd& end = outward > 0 ? car.body.front : car.body.rear;
    // The tip lies inside the end by half its bow plus 0.27. With a bow of 0.2, a nose at z = 2.2
    // gives 1.83 and a tail at -2.1 gives -1.73.
    const float tip = end.z - outward * (end.bow * 0.5f + 0.27f), low = bottom(tip) + 0.01f;
    const float deck = std::min(car.wheels.radius + 0.1f, shell.body.TopAt(0, tip) - 0.16f);
    const float bulkhead = outward > 0 ? std::max(sill, car.cabin.front.z - car.cabin.front.bow) : car.AxleZ(1) + 0.15f;
    half.Add(finish::kBlack,
             BoxBetween({0, floor + 0.01f, outward * sill}, {inner, floor + 0.06f, outward * car.AxleZ(0)}));
    // Under a low body `deck` can come out below `low`. The maximum keeps the box at least 0.05
    // tall and growing upward.
    half.Add(finish::kBlack, BoxBetween({0, low, bulkhead}, {inner, std::max(deck, low + 0.05f), tip}));
    half.Add(finish::kSteel, BoxBetween({0, low + 0.1f, tip}, {inner + 0.06f, low + 0.19f, tip + outward * 0.06f}));
    if (outward < 0) continue;
    // The bulkhead has a flat top, so it takes the lower of two body heights, at the middle and at
    // `inner`, to stay under a skin that falls away sideways.
    const float cowl = std::min(shell.body.TopAt(0, bulkhead), shell.body.TopAt(inner, bulkhead)) - 0.05f;
    half.Add(finish::kBlack, BoxBetween({0, floor + 0.02f, bulkhead}, {width - 0.26f, cowl, bulkhead + 0.03f}));
    const float radiatorTop = std::min(shell.body.TopAt(inner * 0.8f, tip), shell.body.TopAt(0, tip)) - 0.09f;
    half.Add({Surface::Grille}, BoxBetween({0, low + 0.02f, tip - 0.04f}, {inner * 0.8f, radiatorTop, tip + 0.01f}));
  }
  return half;
}

Vec3 EnginePivot(const Shell& shell) {
  const float z = shell.car.body.front.z - 0.5f;
  return {0, shell.body.TopAt(0, z) - 0.26f, z};
}

Piece Engine(const Shell& shell) {
  const Vec3 pivot = EnginePivot(shell);
  // `middle` puts the front face of the block 0.05 ahead of the pivot, whatever the length. At a
  // length of 0.6 it is -0.25, so the block runs from -0.55 to 0.05.
  const float length = Clamp(pivot.z - shell.car.cabin.front.z, 0.3f, 0.7f), middle = 0.05f - length / 2;
  // Subtracting the pivot's height makes `top` local to the engine. Under a level bonnet it is
  // 0.26 - 0.07 = 0.19.
  const float top = shell.body.TopAt(0, pivot.z + 0.05f) - pivot.y - 0.07f;
  Piece half;
  half.Add(finish::kGunmetal, Moved(BoxMesh({0.24f, 0.2f, length}), {0.12f, top - 0.18f, middle}));
  half.Add(finish::kRed,
           Placed(BevelledBoxMesh({0.15f, 0.08f, length * 0.92f}, 0.02f), {0.19f, top - 0.07f, middle}, {0, 0, -20}));
  for (int i = 0; i < 3; ++i) {
    const float z = middle + length * 0.28f * static_cast<float>(i - 1);
    half.Add(finish::kChrome, Tube({{0, top - 0.03f, z}, {0.07f, top - 0.02f, z}, {0.13f, top - 0.07f, z}}, 0.024f, 5));
  }
  // Mirroring comes first, since the two parts added after it differ from side to side and would
  // otherwise be doubled.
  Piece engine = BothHalves(half);
  engine.Add(finish::kPlastic, Moved(BoxMesh({0.13f, 0.14f, 0.2f}), {-0.37f, top - 0.13f, middle}));
  engine.Add(finish::kAmber, Moved(CylinderMesh(0.05f, 0.14f, 6), {0.37f, top - 0.12f, middle}));
  return engine;
}

Piece DoorFittings(const Shell& shell, PanelId door) {
  const CarDescription& car = shell.car;
  const Bounds skin = shell.SkinOf(door).ToMesh().ComputeBounds();
  const bool front = door == PanelId::FrontDoor;
  // The trim starts behind the door's rear edge or the rear wheel arch, whichever lies further
  // forward, so that it stays out of the arch.
  const float rear = std::max(skin.min.z + 0.06f, car.AxleZ(1) + shell.ArchRadius() + 0.06f),
              ahead = skin.max.z - 0.12f;
  const float middle = (rear + ahead) / 2, x = Profile(car.cabin.halfWidth)(middle) - 0.045f;
  const float belt = std::min(shell.body.TopAt(x, ahead), shell.body.TopAt(x, rear)) - 0.012f, low = skin.min.y + 0.05f;
  Piece fittings;
  fittings.Add(finish::kPlastic, BoxBetween({x - 0.02f, low, rear}, {x + 0.03f, belt, ahead}));
  fittings.Add({Surface::Matte, car.interior.upholstery},
               BoxBetween({x - 0.065f, Lerp(low, belt, 0.5f), rear + 0.05f},
                          {x, Lerp(low, belt, 0.64f), Lerp(rear, ahead, 0.75f)}));
  if (!front) return fittings;

  // The mirror stands 0.16 behind the front pillar's first point, but never closer than 0.1 to the
  // front edge of the door.
  const float z = std::min(shell.cabin.FrontPillar()[0].x - 0.16f, skin.max.z - 0.1f);
  const float side = Profile(car.cabin.halfWidth)(z);
  const Vec3 foot(side, shell.body.TopAt(side, z), z),
      head = foot + Vec3(car.panels.chromeBumpers ? 0.09f : 0.135f, 0.07f, -0.02f);
  const bool classic = car.panels.chromeBumpers;
  const Vec2 radii = classic ? Vec2(0.06f, 0.045f) : Vec2(0.092f, car.IsOffRoader() ? 0.068f : 0.05f);
  const Outline face =
      classic
          ? EllipseOutline(radii, 8)
          : RoundCorners(
                {{-radii.x, -radii.y}, {radii.x * 0.85f, -radii.y * 0.65f}, radii, {-radii.x * 0.9f, radii.y * 0.85f}},
                0.035f, 2);
  std::vector<Path> housing;
  // Each pair is a scale of the outline and a z. The housing is full size at its rear rim and
  // narrows to 0.45 at the front; a classic mirror 0.06 in radius ends at 0.027.
  for (const Vec2& ring : {Vec2(1, -0.03f), Vec2(0.92f, 0.03f), Vec2(0.45f, 0.062f)}) {
    housing.emplace_back();
    for (const Vec2& point : face) housing.back().emplace_back(point * ring.x, ring.y);
  }
  fittings.Add(classic ? finish::kChrome : finish::kAccent,
               Placed(Loft(housing, {.creaseAngle = 65}), head, {0, 12, 0}));
  fittings.Add(finish::kChrome, Placed(Extrude(Grown(face, -0.009f), Axis::Z, -0.033f, -0.03f), head, {0, 12, 0}));
  fittings.Add(classic ? finish::kChrome : finish::kPiano,
               Beam(foot - Vec3(0, 0.01f, 0), head - Vec3(0.03f, 0.03f, -0.015f), {classic ? 0.018f : 0.05f, 0.02f}));
  return fittings;
}

Piece Wipers(const Shell& shell) {
  const float front = shell.car.cabin.front.z, bow = shell.car.cabin.front.bow;
  // Finds a point just above the surface, `back` behind the curved front line of the cabin. The
  // lookup uses the absolute x, and the sign is put back in the result. At x = -0.5 the line has
  // already receded by 0.44 of the bow.
  const auto onGlass = [&](float x, float back) {
    const Vec3 point = shell.At("top", {std::abs(x), front - back - bow * Square(x / 0.75f)}).position;
    return Vec3(x, point.y + 0.01f, point.z);
  };
  Piece wipers;
  for (const float pivot : {-0.5f, 0.02f})
    wipers.Add(finish::kBlack,
               Tube({onGlass(pivot, -0.02f), onGlass(pivot + 0.22f, 0), onGlass(pivot + 0.46f, 0.008f)}, 0.007f, 3));
  return wipers;
}

Vec3 PlatePosition(const Shell& shell, float outward) {
  const float y = shell.car.plateHeights[outward > 0 ? 0 : 1];
  float reach = 0;
  // Probes three heights and keeps the one that stands out furthest, so an upright plate does not
  // sink into a sloping or curved panel.
  for (const float dy : {-0.05f, 0.f, 0.05f})
    reach = std::max(reach, outward * shell.At(outward > 0 ? "front" : "rear", {0.01f, y + dy}).position.z);
  return {0, y, outward * (reach + 0.008f)};
}

Piece LicencePlate(const Shell& shell, float outward) {
  constexpr float x = 0.19f, y = 0.058f;
  Piece plate;
  plate.Add(finish::kBlack, Moved(BoxMesh({2 * x + 0.014f, 2 * y + 0.014f, 0.05f}), {0, 0, 0.028f}));
  plate.Add({Surface::Print, Color::Gray(0.85f)},
            MappedTo(QuadMesh({-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}), prints::kPlate));
  // The plate is built with its print facing -Z and its backing behind that, which suits the tail;
  // the nose needs half a turn. Turning before moving keeps the turn about the plate's own centre.
  return Moved(Rotated(plate, {0, outward > 0 ? 180 : 0, 0}), PlatePosition(shell, outward));
}

Path EndLine(const Shell& shell, float outward, float y, float proud) {
  Path ring = shell.body.RingAt(y);
  if (outward < 0) std::reverse(ring.begin(), ring.end());
  const float arch = shell.car.AxleZ(0) + shell.ArchRadius() + 0.02f;
  Path line;
  // The walk starts at the middle of the chosen end, hence the reversal for the tail, and stops at
  // the arch. The ring must reach past the arch, because that is what ends the loop and it also
  // reads the point after the current one.
  for (size_t i = 0; ring[i].z * outward > arch; ++i) {
    // The first point has no predecessor, so it takes a sideways tangent. It is then pushed
    // straight along z and stays on the centre line, where the halves meet.
    const Vec3 along = i == 0 ? kRight : ring[i + 1] - ring[i - 1];
    line.push_back(ring[i] + Normalized(Cross(along, kUp)) * outward * proud);
  }
  return line;
}

Piece ChromeBumper(const Shell& shell, float outward) {
  const float y = (outward > 0 ? shell.car.panels.frontBumper.y : shell.car.panels.rearBumper.y) - 0.035f;
  const Path line = EndLine(shell, outward, y, 0.018f);
  Piece bumper;
  bumper.Add(finish::kChrome, Sweep(EllipseOutline({0.04f, 0.042f}, shell.detail == Detail::Full ? 6 : 4), line));
  if (shell.detail == Detail::Coarse) return bumper;
  // The upright block sits on the fourth point of the line, so at full detail the line needs at
  // least four points ahead of the arch.
  bumper.Add(finish::kChrome,
             Moved(BevelledBoxMesh({0.045f, 0.16f, 0.07f}, 0.018f), line[3] + Vec3(0, 0, outward * 0.025f)));
  return bumper;
}

}  // namespace carbox::content
