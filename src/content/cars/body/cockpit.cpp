/*
 * Builds the inside of a car from its shell: seats, dashboard, instruments, mirror, console and
 * pedals, and as separate pieces the steering wheel, needle and warning lights. CockpitLayout
 * comes first and fixes the driver's eye and the controls relative to the hip and the windscreen;
 * Interior then places its parts at those points, so a change of layout moves the matching parts
 * together. Lengths are in metres, with x across the car, y up and z forward. Parts that are alike
 * on both sides are modelled as one half and mirrored.
 */
#include "content/cars/body/cockpit.h"

#include "content/cars/car_materials.h"
#include "engine/geometry/shapes.h"

namespace carbox::content {
namespace {

// An upright rectangle around the origin that faces backward, toward the occupants. `area` is the
// part of the print sheet it shows; plain finishes pass an empty one.
MeshData Picture(Vec2 size, Rect area) {
  const Vec2 half = size / 2.f;
  return MappedTo(QuadMesh({-half, 0}, {-half.x, half.y, 0}, {half, 0}, {half.x, -half.y, 0}), area);
}

/// Around its occupant's hip joint.
Piece Seat(const CabinFittings& interior, float width, bool headrest) {
  const Finish cloth{Surface::Matte, interior.upholstery};
  const float height = headrest ? 0.58f : 0.46f;
  Piece back;
  // The back starts 9 cm below the hip whatever its height: 0.58 spans -0.09 to 0.49, which is
  // exactly where the headrest begins.
  back.Add(cloth, Moved(BevelledBoxMesh({width, height, 0.11f}, 0.045f), {0, height / 2 - 0.09f, -0.17f}));
  if (headrest) {
    back.Add(cloth, Moved(BevelledBoxMesh({0.22f, 0.16f, 0.08f}, 0.035f), {0, 0.57f, -0.15f}));
    // Turned by 180 degrees to face forward, and set 3 mm in front of the backrest's surface at
    // -0.115 so that the two do not flicker.
    back.Add(finish::kAccent, Placed(Picture({width * 0.42f, 0.42f}, {}), {0, 0.21f, -0.112f}, {0, 180, 0}));
  }
  // Only the back reclines, about the hip joint at the origin. The cushion is added afterwards and
  // keeps its own slight tilt.
  Piece seat = Rotated(back, {-interior.recline, 0, 0});
  seat.Add(cloth, Placed(BevelledBoxMesh({width, 0.11f, 0.5f}, 0.04f), {0, -0.115f, 0.13f}, {-7, 0, 0}));
  return seat;
}

Piece Dashboard(const Shell& shell, const CockpitLayout& layout) {
  const CarDescription& car = shell.car;
  const float face = layout.dials.z + 0.02f, top = layout.dashboardTop;
  const float width = Profile(car.cabin.halfWidth)(face) - 0.07f;

  // Its far edge follows the foot of the windscreen.
  std::vector<Path> sections;
  // Walks along the windscreen's foot from the middle outward and makes one cross-section at each
  // point. The first point must lie at least 6 cm ahead of the face, since the code below reads
  // the last section.
  for (const Vec3& foot : shell.cabin.Ring(0)) {
    // Stops where the glass comes too close to the face, or once a section has already reached the
    // full width.
    if (foot.z < face + 0.06f || (!sections.empty() && sections.back()[0].x >= width)) break;
    const float x = std::min(foot.x, width);
    sections.push_back({{x, top - 0.28f, face + 0.12f},
                        {x, top - 0.15f, face},
                        {x, top - 0.035f, face - 0.012f},
                        {x, top, face + 0.04f},
                        {x, foot.y - 0.004f, foot.z}});
  }
  Piece dashboard;
  dashboard.Add(finish::kPlastic, Symmetric(Flipped(Loft(sections, {.rings = Ends::Open}))));
  dashboard.Add({Surface::Matte, car.interior.upholstery},
                Placed(BevelledBoxMesh({2 * sections.back()[0].x, 0.11f, 0.1f}, 0.03f), {0, top - 0.2f, face + 0.055f},
                       {-20, 0, 0}));
  // The outermost section may end short of `width`, so the caps, the trim and the outer vents are
  // measured from where it really ends.
  const float edge = sections.back()[0].x;
  // Closes the side that the open loft leaves. The outline is given as z and y, and the extrusion
  // runs across the car for the last 2 cm.
  dashboard.Add(finish::kBlack, Symmetric(Extrude({{face + 0.12f, top - 0.28f},
                                                   {face, top - 0.15f},
                                                   {face, top - 0.035f},
                                                   {sections.back()[4].z, top - 0.035f},
                                                   {sections.back()[4].z, top - 0.28f}},
                                                  Axis::X, edge - 0.02f, edge)));
  dashboard.Add(finish::kAccent, Moved(BoxMesh({2 * edge, 0.022f, 0.02f}), {0, top - 0.135f, face - 0.004f}));
  for (const float x : {-edge + 0.1f, edge - 0.1f, 0.3f})
    dashboard.Add(finish::kPrint, Moved(Picture({0.13f, 0.055f}, prints::kVent), {x, top - 0.08f, face - 0.016f}));
  // Cars with chrome bumpers count as classics and get no screen; the same flag gives them a
  // wooden steering wheel.
  if (!car.panels.chromeBumpers) {
    dashboard.Add(finish::kPiano, Placed(BoxMesh({0.25f, 0.135f, 0.016f}), {0, top - 0.045f, face - 0.03f}, {8, 0, 0}));
    // The slab is 16 mm thick and the print lies 11 mm behind its middle, so it clears the surface
    // by 3 mm.
    dashboard.Add(finish::kPrint,
                  Placed(Picture({0.23f, 0.115f}, prints::kScreen), {0, top - 0.045f, face - 0.041f}, {8, 0, 0}));
  }
  return dashboard;
}

/// The middle of the windscreen's upper edge.
Vec3 HeaderOf(const Shell& shell) { return shell.cabin.Ring(shell.car.cabin.section.size() - 2).front(); }

Piece InsideMirror(const Shell& shell) {
  const Vec3 header = HeaderOf(shell), center = header + Vec3(0, -0.035f, -0.03f);
  const Outline glass = RoundCorners(RectOutline({0.15f, 0.04f}), 0.012f, 2);
  Piece mirror;
  mirror.Add(finish::kBlack, Moved(Extrude(glass, Axis::Z, 0, 0.02f), center));
  // PolygonMesh lies flat, so the glass is turned upright to face backward. Shrinking it by 5 mm
  // leaves a black rim, and the 2 mm offset keeps it clear of the housing.
  mirror.Add(finish::kChrome, Placed(PolygonMesh(Grown(glass, -0.005f)), center - kForward * 0.002f, {-90, 0, 0}));
  mirror.Add(finish::kBlack, Tube({center + kForward * 0.012f, header - kForward * 0.02f}, 0.007f, 3));
  return mirror;
}

Piece Instruments(const CockpitLayout& layout) {
  constexpr float radius = CockpitLayout::kDialRadius, spacing = CockpitLayout::kDialSpacing;
  // Leaves a margin of 1.5 cm around the pair of dials.
  const Outline pod = RoundCorners(RectOutline({2 * (spacing + radius) + 0.03f, 2 * radius + 0.03f}), 0.06f, 2);
  Piece cluster;
  // Begins 3 mm ahead of the dials, which lie at z = 0, so their faces stay visible in front of
  // the pod.
  cluster.Add(finish::kBlack, Extrude(pod, Axis::Z, 0.003f, 0.13f));
  for (const float side : {-1.f, 1.f}) {
    const MeshData dial = Rotated(PolygonMesh(EllipseOutline(Vec2(radius), 20)), {-90, 0, 0});
    cluster.Add(finish::kPrint,
                Moved(MappedTo(dial, side < 0 ? prints::kRevCounter : prints::kSpeedometer), {side * spacing, 0, 0}));
  }
  // Tilting before moving turns the cluster about the point midway between the dials, and that
  // point ends up at `layout.dials`.
  return Moved(Rotated(cluster, {CockpitLayout::kDialTilt, 0, 0}), layout.dials);
}

}  // namespace

// The order of the assignments matters: the eye needs the hip, the dashboard's top needs the eye,
// the dials need that top, the wheel needs the dials, and the pedals need the floor.
CockpitLayout::CockpitLayout(const Shell& shell) {
  const CarDescription& car = shell.car;
  // Mirrors the described seat to the driver's side; Interior puts the second seat at the opposite
  // x.
  hip = car.interior.seat * Vec3(-1, 1, 1);
  // The eye is where the windscreen frames the road best, which is a little ahead of a leaning head.
  const Vec3 cowl = shell.cabin.Ring(0).front(), header = HeaderOf(shell);
  // The height is 64% of the way up the windscreen, but at most 27 cm above its foot. With the
  // foot at 0.9 and the upper edge at 1.3 the eye is at 1.156; with the edge at 1.4 the cap gives
  // 1.17 instead of 1.22.
  eye = {hip.x, std::min(Lerp(cowl.y, header.y, 0.64f), cowl.y + 0.27f), hip.z - 0.1f};
  floor = Profile(car.body.bottom)(0) + 0.05f;
  // Follows the bodywork but stays 18 to 25 cm below the eye, so a high bonnet cannot block the
  // view and a low one does not leave the dashboard out of sight.
  dashboardTop = Clamp(shell.body.TopAt(hip.x, car.cabin.front.z - 0.1f), eye.y - 0.25f, eye.y - 0.18f);
  // Normally 5 cm below the dashboard's top. If that top is 22 cm below the eye, the dials would
  // be 27 cm below it, and the clamp lifts them to 25.
  dials = {hip.x, Clamp(dashboardTop - 0.05f, eye.y - 0.25f, eye.y - 0.21f), hip.z + 0.53f};
  steeringWheel = {hip.x, dials.y - 0.03f, hip.z + 0.35f};
  gearKnob = {0, hip.y + 0.17f, hip.z + 0.3f};
  // In a low car the floor decides: the pedals stay at least 9 cm above it.
  pedals = {hip.x, std::max(floor + 0.09f, hip.y - 0.2f), hip.z + 0.74f};
}

Piece Interior(const Shell& shell, const CockpitLayout& layout) {
  const CarDescription& car = shell.car;
  const Vec3 hip = layout.hip;
  Piece interior = Dashboard(shell, layout);
  interior.Add(Instruments(layout));
  interior.Add(InsideMirror(shell));
  // The front wall of the footwell stands 16 cm ahead of the pedals, or 1 cm behind the front
  // wheel arch if that is nearer, so the arch does not cut into it.
  const float toeBoard = std::min(layout.pedals.z + 0.16f, car.AxleZ(0) - shell.ArchRadius() - 0.01f);
  const Vec2 footwell(2 * Profile(car.cabin.halfWidth)(toeBoard) - 0.04f, layout.dashboardTop - 0.06f - layout.floor);
  interior.Add(finish::kBlack, Moved(Picture(footwell, {}), {0, layout.floor + footwell.y / 2, toeBoard}));
  for (const float x : {hip.x, -hip.x}) interior.Add(Moved(Seat(car.interior, 0.47f, true), {x, hip.y, hip.z}));

  // The rear wall stands 35 cm behind the hip point of the rear bench, or half a metre behind the
  // front seats in a car without one.
  const float behind = car.interior.rearSeats ? hip.z - 1.17f : hip.z - 0.5f;
  const float width = Profile(car.cabin.halfWidth)(behind) - 0.04f, shelf = shell.body.TopAt(width, behind) - 0.05f;
  if (car.interior.rearSeats) interior.Add(Moved(Seat(car.interior, 1.08f, false), {0, hip.y + 0.06f, hip.z - 0.82f}));
  interior.Add(finish::kBlack,
               Moved(BoxMesh({1.08f, shelf - layout.floor, 0.03f}), {0, (shelf + layout.floor) / 2, behind}));
  // Half the shelf, seen from above: it starts on the centre line at the rear wall, goes out to
  // the side and then follows the foot of the glass backward. Mirroring completes it.
  Outline parcelShelf{{0, behind}, {width, behind}};
  for (const Vec3& foot : shell.cabin.Ring(0))
    if (foot.z < behind) parcelShelf.emplace_back(foot.x, foot.z);
  interior.Add(finish::kBlack, Symmetric(Moved(PolygonMesh(parcelShelf), {0, shelf, 0})));

  const float consoleTop = hip.y + 0.06f;
  // The side view of the console in z and y, extruded to a width of 20 cm. It rises toward the
  // dashboard and then runs down to the floor at the pedals.
  interior.Add(finish::kPlastic, Extrude({{hip.z - 0.2f, layout.floor},
                                          {hip.z - 0.2f, consoleTop},
                                          {hip.z + 0.42f, consoleTop},
                                          {layout.dials.z + 0.06f, layout.dashboardTop - 0.17f},
                                          {layout.pedals.z, layout.floor}},
                                         Axis::X, -0.1f, 0.1f));
  // The lever stands 11 cm out of the console and leans back by 2 cm.
  interior.Add(finish::kSteel, Tube({{0, consoleTop, layout.gearKnob.z + 0.02f}, layout.gearKnob}, 0.009f, 4));
  interior.Add(finish::kPiano, Moved(SphereMesh(0.027f, 6), layout.gearKnob));
  // The steering column runs from the wheel to a point below and just ahead of the dials, where
  // the dashboard hides its end.
  interior.Add(finish::kBlack, Tube({layout.steeringWheel, layout.dials + Vec3(0, -0.11f, 0.05f)}, 0.032f, 5));
  for (const float side : {-0.08f, 0.08f})
    interior.Add(finish::kSteel,
                 Placed(Picture({0.06f, 0.09f}, {}), layout.pedals + Vec3(side, 0.02f, 0.08f), {30, 0, 0}));
  return interior;
}

// Modelled around its own centre and not at `layout.steeringWheel`, so it can be placed and turned
// apart from the interior.
Piece SteeringWheel(const CarDescription& car) {
  constexpr float radius = CockpitLayout::kWheelRadius;
  const bool classic = car.panels.chromeBumpers;
  const Finish wood{Surface::Gloss, Color::Hex(0x8A4A1E)}, leather = finish::Grey(Surface::Gloss, 0.13f);
  Piece wheel;
  wheel.Add(classic ? wood : leather, Rotated(TorusMesh(radius, classic ? 0.011f : 0.015f, 24, 5), {90, 0, 0}));
  // The right half of a T: one spoke to the side and half of the one that points down.
  const Outline spokes{{0, -0.01f},      {0.06f, -0.012f},  {radius, -0.012f}, {radius * 0.98f, -0.036f},
                       {0.06f, -0.052f}, {0.024f, -0.085f}, {0.014f, -radius}, {0, -radius}};
  wheel.Add(classic ? finish::kSteel : finish::kGunmetal, Symmetric(Extrude(spokes, Axis::Z, 0, 0.008f)));
  const Vec3 hub(0, -0.032f, -0.004f);
  wheel.Add(leather,
            Placed(Lathe({{0.05f, -0.03f}, {0.048f, 0.008f}, {0.03f, 0.02f}, {0, 0.02f}}, 12), hub, {-90, 0, 0}));
  // The hub's face lies 20 mm behind its origin, so 21 mm puts the emblem 1 mm in front of it.
  wheel.Add(finish::kAccent,
            Placed(PolygonMesh(EllipseOutline(Vec2(0.017f), 12)), hub - kForward * 0.021f, {-90, 0, 0}));
  return wheel;
}

// The origin is the pivot. The needle starts 1 cm below it, ends at 82% of the dial's radius, and
// narrows from 5.6 mm to 2 mm.
Piece Needle() {
  constexpr float length = CockpitLayout::kDialRadius * 0.82f;
  Piece needle;
  needle.Add(finish::kPrint,
             MappedTo(QuadMesh({-0.0028f, -0.01f, 0}, {-0.001f, length, 0}, {0.001f, length, 0}, {0.0028f, -0.01f, 0}),
                      prints::kNeedle));
  return needle;
}

// With `side` 0 the light is round; with 1 or -1 it is an arrow whose tip points along x in the
// direction of that sign.
MeshData TellTale(float side) {
  constexpr float size = 0.008f;
  const Outline shape = side == 0 ? EllipseOutline(Vec2(size * 0.8f), 8)
                                  : Outline{{side * size, 0}, {-side * size, size}, {-side * size, -size}};
  return Rotated(PolygonMesh(shape), {-90, 0, 0});
}

}  // namespace carbox::content
