/*
 * Builds the object trees of cars from the meshes in CarKit and returns handles to what moves,
 * lights up or can be exchanged. BuildCarBody makes the fixed body, cockpit, wheels, colliders and
 * markers, and leaves empty slot objects. BuildCarPart fills one such slot, and BuildShowCar does
 * both for a complete car. Meshes and hulls mostly belong to the kit and are shared, while the
 * objects are made anew for each car.
 */
#include "content/cars/car_models.h"

#include "content/cars/body/fittings.h"
#include "content/cars/car_kit.h"
#include "content/cars/car_materials.h"
#include "engine/geometry/mesh_ops.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/contact_shadow.h"
#include "engine/render/mesh_renderer.h"

namespace carbox::content {
namespace {

constexpr float kInteriorDistance = 30, kDetailDistance = 10;  // m from which they are no longer drawn
const Quat kBackward = AngleAxis(180, kUp);

// Wheels are numbered front left, front right, rear left, rear right, so half the index is the
// axle and an odd index means the right side. The centre is one radius up, which lets the tyre
// touch the ground at y = 0.
void AddWheels(GameObject& root, const Shell& shell, CarBodyModel& model) {
  constexpr const char* wheelNames[] = {"FrontLeft", "FrontRight", "RearLeft", "RearRight"};
  constexpr int slotsPerWheel = 5;
  model.wheelRadius = shell.car.wheels.radius;
  GameObject& group = root.AddChild("Wheels");
  model.axles = {&group.AddChild("FrontAxle"), &group.AddChild("RearAxle")};
  for (int i = 0; i < 4; ++i) {
    const int axle = i / 2;
    const Vec3 center(shell.WheelX(axle) * (i % 2 == 0 ? -1.f : 1.f), model.wheelRadius, shell.car.AxleZ(axle));
    GameObject& wheel = model.axles[axle]->AddChild(wheelNames[i], center);
    model.wheels[i] = &wheel;
    // Each wheel reserves five ids and uses the first three: the rear left one, with index 2, gets
    // 10 for the hub, 11 for the tyre and 12 for the caliper. The slot names double as part
    // categories, which BuildShowCar compares, so they must not be changed on their own.
    int slotId = i * slotsPerWheel;
    for (const char* slot : {"WheelHub", "Tire", "Caliper"}) model.slots.push_back({slotId++, &wheel.AddChild(slot)});
  }
}

void AddLamps(GameObject& root, const CarKit::Body& meshes, CarBodyModel& model) {
  constexpr const char* names[] = {"Head", "Brake", "Reverse", "IndicatorLeft", "IndicatorRight"};
  GameObject& group = root.AddChild("Lamps");
  KeepLampsReady();
  for (const auto& [surface, mesh] : meshes.lamps) {
    // Relies on the lamp surfaces, the lamp kinds and the names above having the same order. The
    // surface two after HeadLamp gets kind 2 and the name Reverse.
    const int kind = static_cast<int>(surface) - static_cast<int>(Surface::HeadLamp);
    CarLamp& lamp = model.lamps.emplace_back(CarLamp{static_cast<CarLampKind>(kind), &group.AddChild(names[kind])});
    lamp.lens->Add<MeshRenderer>(mesh, MaterialFor(surface, {})).castShadows = false;
    std::array<Bounds, 4> corners;
    // Sorts the lens points into four corners of the car, with 1 added for the right and 2 for the
    // rear, so a point at x = -0.7, z = -2 goes to corner 2. Points within 0.25 m of the middle
    // are left out: a central strip gets no bulb and does not pull a corner's centre inwards.
    for (const Vec3& point : mesh->Data().positions)
      if (std::abs(point.x) > 0.25f) corners[(point.x > 0 ? 1 : 0) + (point.z < 0 ? 2 : 0)].Include(point);
    // A corner without points stays empty and gets no bulb, as the right corners do for a lens
    // that is only on the left.
    for (const Bounds& corner : corners)
      if (!corner.IsEmpty())
        lamp.bulbs.push_back(&group.AddChild("Bulb", corner.Center(), corner.Center().z > 0 ? kIdentity : kBackward));
  }
}

// Everything here hangs on one tilted object, so positions are in the plane of the dials. The
// small negative z values lift needles and tell-tales off the faces towards the driver, which
// keeps them from flickering against the print.
void AddInstruments(GameObject& parent, CarKit& kit, CarCockpit& cockpit) {
  GameObject& dials = parent.AddChild("Dials", kit.cockpit.dials, Euler(CockpitLayout::kDialTilt, 0, 0));
  const auto needle = [&](const char* name, float side) {
    // The needle starts turned to the zero of the printed scale, so kDialStart has to agree with
    // what DrawDial draws.
    GameObject& object =
        dials.AddChild(name, {side * CockpitLayout::kDialSpacing, 0, -0.004f}, Euler(0, 0, prints::kDialStart));
    kit.BodyMeshes().needle.AddTrim(object, kit.look, kDetailDistance);
    return &object;
  };
  cockpit.rpmNeedle = needle("RpmNeedle", -1);
  cockpit.speedNeedle = needle("SpeedNeedle", 1);
  const auto tellTale = [&](const char* name, float side, Color color) {
    // Side -1 or 1 places the light above the middle to the left or right, and 0 places it below.
    // Each starts switched off.
    GameObject& object = dials.AddChild(name, {side * 0.014f, side == 0 ? -0.05f : 0.052f, -0.002f});
    object.Add<MeshRenderer>(Mesh::Create(Tinted(TellTale(side), color)), MaterialFor(Surface::Glow, {}));
    object.SetActive(false);
    return &object;
  };
  cockpit.leftIndicator = tellTale("LeftIndicator", -1, Color::Hex(0x30FF60));
  cockpit.rightIndicator = tellTale("RightIndicator", 1, Color::Hex(0x30FF60));
  cockpit.headLight = tellTale("HeadLight", 0, Color::Hex(0x4090FF));
}

CarCockpit AddCockpit(GameObject& root, CarKit& kit) {
  const CockpitLayout& layout = kit.cockpit;
  GameObject& group = root.AddChild("Cockpit");
  kit.BodyMeshes().interior.AddTrim(group.AddChild("Interior"), kit.look, kInteriorDistance);
  CarCockpit cockpit;
  cockpit.driverSeat = &group.AddChild("DriverSeat", layout.hip);
  cockpit.copilotSeat = &group.AddChild("CopilotSeat", kit.shell.car.interior.seat);
  cockpit.seatRecline = kit.shell.car.interior.recline;
  cockpit.eyePoint = &group.AddChild("Eye", layout.eye);
  cockpit.gearPoint = &group.AddChild("GearPoint", layout.gearKnob + kUp * 0.03f);
  cockpit.leftFoot = &group.AddChild("LeftFoot", layout.pedals - kRight * 0.1f);
  cockpit.rightFoot = &group.AddChild("RightFoot", layout.pedals + kRight * 0.1f);

  // The column holds the tilt, so the wheel below it starts without a rotation of its own and can
  // be turned about its own axis. The hand and horn points are the wheel's children and turn with
  // it.
  GameObject& column = group.AddChild("SteeringColumn", layout.steeringWheel, Euler(CockpitLayout::kWheelTilt, 0, 0));
  GameObject& wheel = column.AddChild("SteeringWheel");
  kit.BodyMeshes().steeringWheel.AddTrim(wheel, kit.look, kDetailDistance);
  cockpit.steeringWheel = &wheel;
  cockpit.leftHand = &wheel.AddChild("LeftHand", {-CockpitLayout::kWheelRadius, 0.02f, -0.02f});
  cockpit.rightHand = &wheel.AddChild("RightHand", {CockpitLayout::kWheelRadius, 0.02f, -0.02f});
  cockpit.hornPoint = &wheel.AddChild("HornPoint", {0, -0.025f, -0.04f});
  AddInstruments(group, kit, cockpit);
  return cockpit;
}

/// Those of the flank start on the right, which the showroom shows first, and cross over as the car is turned.
std::vector<CarMarker> AddMarkers(GameObject& root, const CarKit& kit) {
  const Shell& shell = kit.shell;
  const CarDescription& car = shell.car;
  constexpr float clear = 0.06f;
  const float front = kit.bounds.max.z + clear, rear = kit.bounds.min.z - clear, flank = kit.bounds.max.x + clear;
  const float belt = shell.body.TopAt(flank, 0), hub = car.wheels.radius;
  // The marker sits 55% of the way from the cabin's front to just ahead of the nose: between z = 1
  // and z = 2 that is 1.55.
  const float bonnet = Lerp(car.cabin.front.z, front, 0.55f), cabin = car.interior.seat.z;
  const struct {
    CarArea area;
    Vec3 point;
    Vec2 angles;  ///< the camera's pitch and yaw
    float distance;
  } rows[] = {
      {CarArea::Body, {flank, belt - 0.05f, car.AxleZ(1) * 0.8f}, {8, -90}, 6},
      {CarArea::Roof, {0, kit.bounds.max.y + clear, cabin}, {24, -135}, 4},
      {CarArea::Trunk, {0, shell.body.TopAt(0, rear) + clear, rear}, {16, -32}, 3.4f},
      {CarArea::Hood, {0, shell.body.TopAt(0, bonnet) + 0.16f, bonnet}, {28, -150}, 3.4f},
      {CarArea::BumperFront, {0, car.plateHeights.x, front}, {8, -155}, 3.2f},
      {CarArea::BumperBack, {0, car.panels.rearBumper.y - 0.15f, rear}, {8, -25}, 3.2f},
      {CarArea::BumperSide, {flank, car.panels.sill - 0.05f, 0}, {10, -110}, 3.4f},
      {CarArea::WheelFront, {flank, hub, car.AxleZ(0)}, {8, -112}, 2.3f},
      {CarArea::WheelBack, {flank, hub, car.AxleZ(1)}, {8, -68}, 2.3f},
      {CarArea::Door, {flank, belt - 0.2f, cabin + 0.35f}, {10, -125}, 4.4f},
      // Ahead of the front wheel, clear of the body's and the door's markers along the belt.
      {CarArea::BodyColor, {flank, belt - 0.1f, Lerp(car.AxleZ(0), front, 0.5f)}, {12, -135}, 5},
  };
  GameObject& group = root.AddChild("Markers");
  std::vector<CarMarker> markers;
  for (const auto& [area, point, angles, distance] : rows) {
    const Quat view = Euler(angles.x, angles.y, 0);
    // The painting screen's list of wraps covers the lower part of the screen, so the body's view looks below the
    // car's middle, which stands the car above the list.
    const Vec3 target = area == CarArea::Body                                  ? kit.bounds.Center() - kUp * 0.7f
                        : area == CarArea::BodyColor || area == CarArea::Door ? kit.bounds.Center()
                                                                               : point;
    // The camera backs away from its target along its own view direction. The exact comparison
    // works because the rows on the flank copy that value unchanged; a row that computes its x
    // would not count as one of them.
    markers.push_back({area, &group.AddChild("PartPoint", point),
                       &group.AddChild("CameraPoint", target - view * kForward * distance, view), point.x == flank});
  }
  return markers;
}

// Gives the car two alternative shapes: convex hulls that are active from the start, and a single
// box that starts disabled and is handed out through the model.
void AddColliders(GameObject& root, CarKit& kit, CarBodyModel& model) {
  GameObject& group = root.AddChild("Colliders");
  for (const CarKit::Hull& hull : kit.BodyMeshes().hulls)
    group.AddChild("Hull").Add<MeshCollider>(hull, MeshCollider::Form::Convex);
  Bounds box = kit.bounds;
  // Only the bottom is raised, so size and centre must be taken afterwards. Bounds from 0 to 1.42
  // m give a box 1.2 m high with its centre at 0.82 m.
  box.min.y = kLowestCollider;
  model.boxCollider = &group.AddChild("Box");
  model.boxCollider->Add<BoxCollider>(box.Size(), box.Center()).SetEnabled(false);
}

// The group stands at the panel's centre, and its model carries both collider and meshes so that
// they move as one. The returned values are matched to the fields of CarPanel by position, so
// their order matters.
CarPanel AddPanel(GameObject& root, const CarKit::Panel& panel, const CarLook& look, CarPieces& handles) {
  GameObject& group = root.AddChild(panel.name, panel.center);
  GameObject& model = group.AddChild("Model");
  model.Add<MeshCollider>(panel.hull, MeshCollider::Form::Convex);
  panel.meshes.AddTo(model, look, handles);
  // From the car's space into the panel's: a hinge at x = 0.8 on a panel centred at 0.5 ends up at
  // 0.3. The open position adds the slide to this.
  const Vec3 hinge = panel.hinge.position - panel.center;
  return {panel.area,
          &group,
          &model,
          &group.AddChild("Hinge", hinge),
          panel.hinge.axis,
          panel.hinge.opens,
          hinge + panel.hinge.slide,
          panel.hinge.turn};
}

}  // namespace

CarBodyModel BuildCarBody(GameObject& root, std::string_view carId) {
  CarKit& kit = CarKit::Of(carId);
  const CarKit::Body& meshes = kit.BodyMeshes();
  CarBodyModel model;
  model.size = kit.bounds.Size();
  GameObject& body = root.AddChild("Body");
  meshes.outside.AddTo(body, kit.look, model);
  model.engine = &body.AddChild("Engine", EnginePivot(kit.shell));
  meshes.engine.AddTrim(*model.engine, kit.look, kInteriorDistance);
  // Each pipe is given for one side and mirrored, so one at x = 0.5 yields exits at -0.5 and 0.5,
  // both facing backwards.
  for (const Vec3& pipe : kit.shell.exhausts)
    for (const float side : {-1.f, 1.f})
      model.exhausts.push_back(&body.AddChild("Exhaust", pipe * Vec3(side, 1, 1), kBackward));
  model.rearPlate = &body.AddChild("RearPlate", PlatePosition(kit.shell, -1));
  AddLamps(body, meshes, model);
  model.cockpit = AddCockpit(body, kit);
  AddColliders(root, kit, model);
  AddWheels(root, kit.shell, model);
  // These slots get no position of their own, because the geometry of their parts is already in
  // the car's space. Wheel slots differ: they sit at the wheel's centre.
  GameObject& slots = root.AddChild("Slots");
  for (const auto& [category, slotId] : kCarPartSlots)
    model.slots.push_back({slotId, &slots.AddChild(std::string(category))});
  model.markers = AddMarkers(root, kit);
  model.contactShadow = &root.AddChild("ContactShadow", Flat(kit.bounds.Center()));
  model.contactShadow->Add<ContactShadow>(Vec2(model.size.x, model.size.z));
  return model;
}

// A part has either a wheel mesh or fixed pieces and panels, never both, so the steps for the
// other kind add nothing. The root is the slot object that is to hold the part.
CarPartModel BuildCarPart(GameObject& root, std::string_view carId, std::string_view category,
                          std::string_view variant) {
  CarKit& kit = CarKit::Of(carId);
  const CarKit::Part& part = kit.PartMeshes(category, variant);
  CarPartModel model;
  if (!part.wheel.Meshes().empty()) {
    model.wheelModel = &root.AddChild("Model");
    MeshRenderer& renderer = part.wheel.AddTo(*model.wheelModel, {MaterialFor(part.wheelSurface, {})});
    // Shape 0 is the Thickness shape that PartMeshes gives to each detail level; the shared mesh
    // stays as it is and the weight belongs to this renderer.
    renderer.SetBlendShapeWeight(0, kit.shell.car.tireThickness);
    renderer.castShadows = category == "Tire";
  }
  part.fixed.AddTo(root, kit.look, model);
  for (const CarKit::Panel& panel : part.panels) model.panels.push_back(AddPanel(root, panel, kit.look, model));
  return model;
}

// Fills every slot with a part picked by the same number, wrapped to how many fit: choice 5 among
// three parts takes index 2. The body has to come first, since it makes the slots.
CarBodyModel BuildShowCar(GameObject& root, std::string_view carId, size_t choice) {
  CarBodyModel car = BuildCarBody(root, carId);
  const std::vector<CarPartInfo> parts = CarParts(carId);
  for (const CarSlot& slot : car.slots) {
    std::vector<CarPartInfo> fitting;
    for (const CarPartInfo& part : parts)
      if (part.category == slot.object->Name()) fitting.push_back(part);
    // Needs at least one part for each slot's category, because the remainder is taken by their
    // count.
    const CarPartInfo& chosen = fitting[choice % fitting.size()];
    const CarPartModel part = BuildCarPart(*slot.object, carId, chosen.category, chosen.variant);
    // Wheel parts are modelled for the right side. Half a turn about z makes the outer face point
    // left, and unlike mirroring by a negative scale it keeps the triangles facing outwards.
    if (part.wheelModel && slot.object->Parent()->LocalPosition().x < 0)
      part.wheelModel->SetLocalEulerAngles({0, 0, 180});
    // The part's handles join those of the body, so that the caller reaches all paint, glass and
    // panels through the one returned model.
    car.paintable.insert(car.paintable.end(), part.paintable.begin(), part.paintable.end());
    car.glass.insert(car.glass.end(), part.glass.begin(), part.glass.end());
    car.panels.insert(car.panels.end(), part.panels.begin(), part.panels.end());
  }
  return car;
}

}  // namespace carbox::content
