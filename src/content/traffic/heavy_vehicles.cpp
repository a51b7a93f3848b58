/*
 * Builds buses and lorries from coloured boxes merged into one mesh, and registers the trailers
 * and goods that lorries take along. BuildHeavyVehicle hangs body, lamps, wheels and shadow under
 * the given root and returns their pointers and sizes, from which the caller adds physics and
 * driving. All shapes share one frame: Z forward, X to the right, Y up from the ground at 0. Lorry
 * builders find the trailers by path, so RegisterTrailers has to run before them.
 */
#include "content/traffic/heavy_vehicles.h"

#include "content/cars/car_materials.h"
#include "engine/core/resources.h"
#include "engine/geometry/mesh_ops.h"
#include "engine/geometry/shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/effects/contact_shadow.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "world/traffic/car_dressing.h"
#include "world/traffic/traffic_tags.h"

namespace carbox::content {
namespace {

constexpr Color kGlass = Color::Hex(0x1E2A36), kTyre = Color::Hex(0x151515), kChassis = Color::Hex(0x2A2C30);

// Turns two opposite corners, min below max on each axis, into a box moved to their midpoint: the
// bus shell's y 0.45 to 3.05 gives a height of 2.6 and a centre at 1.75.
MeshData Box(Vec3 min, Vec3 max, Color color, float bevel = 0) {
  const Vec3 size = max - min;
  return Tinted(Moved(bevel > 0 ? BevelledBoxMesh(size, bevel) : BoxMesh(size), (min + max) / 2.f), color);
}

MeshData WheelMesh(float radius) {
  // The quarter turn about Z lays the axis along X. The hub is 0.34 wide against the tyre's 0.32,
  // so it stands 0.01 proud on both sides.
  MeshData wheel = Tinted(Rotated(CylinderMesh(radius, 0.32f, 12), {0, 0, 90}), kTyre);
  Append(wheel,
         Tinted(Moved(Rotated(CylinderMesh(radius * 0.55f, 0.34f, 8), {0, 0, 90}), {0, 0, 0}), Color::Gray(0.7f)));
  return wheel;
}

MeshData BusBody(Color paint) {
  MeshData body = Box({-1.25f, 0.45f, -5.4f}, {1.25f, 3.05f, 5.4f}, paint, 0.12f);
  // Each pane is set through the wall: x 1.24 to 1.28 against a wall at 1.25 leaves 0.03 outside,
  // so the two faces do not fight for depth.
  for (const float x : {-1.26f, 1.26f}) Append(body, Box({x - 0.02f, 1.55f, -4.8f}, {x + 0.02f, 2.65f, 4.6f}, kGlass));
  Append(body, Box({-1.1f, 1.2f, 5.39f}, {1.1f, 2.75f, 5.43f}, kGlass));  // windscreen
  Append(body, Box({-1.0f, 1.9f, -5.43f}, {1.0f, 2.7f, -5.39f}, kGlass));
  Append(body, Box({-1.27f, 0.5f, -5.2f}, {1.27f, 0.75f, 5.2f}, Color::Gray(0.92f)));  // a pale band along the skirt
  Append(body, Box({-0.9f, 3.05f, -2.5f}, {0.9f, 3.3f, 1.5f}, Color::Gray(0.8f)));     // the roof unit
  Append(body, Box({0.7f, 2.8f, 5.42f}, {1.15f, 3.0f, 5.46f}, Color::Hex(0xFFB020)));  // route sign
  return body;
}

MeshData TruckBody(Color paint) {
  // BuildHeavyVehicle places lamps, plates and collider from its own front and back, so a change
  // to the cab's face at 4.4 or the chassis's end at -4.6 has to be made there too.
  MeshData body = Box({-1.2f, 0.5f, 2.2f}, {1.2f, 3.0f, 4.4f}, paint, 0.1f);  // cab
  Append(body, Box({-1.1f, 1.75f, 4.39f}, {1.1f, 2.75f, 4.43f}, kGlass));
  for (const float x : {-1.21f, 1.21f}) Append(body, Box({x - 0.02f, 1.8f, 3.2f}, {x + 0.02f, 2.7f, 4.2f}, kGlass));
  Append(body, Box({-1.0f, 0.45f, -4.6f}, {1.0f, 0.85f, 2.2f}, kChassis));  // chassis
  Append(body, Box({-1.22f, 0.85f, 1.9f}, {1.22f, 1.0f, 2.2f}, kChassis));
  Append(body, Box({-1.2f, 0.35f, 4.3f}, {1.2f, 0.65f, 4.5f}, Color::Gray(0.2f)));  // bumper
  return body;
}

/// A lamp with a material of its own, so that its emission lights it alone.
GameObject* Lamp(GameObject& body, const char* name, Surface surface, const std::vector<std::pair<Vec3, Vec3>>& boxes) {
  MeshData mesh;
  // Merging the boxes gives one renderer for the whole set, so a pair of lamps switches together.
  // White vertices leave the colour to the material.
  for (const auto& [min, max] : boxes) Append(mesh, Box(min, max, kWhite));
  GameObject& lens = body.AddChild(name);
  lens.Add<MeshRenderer>(Mesh::Create(mesh), MaterialFor(surface, {})).castShadows = false;
  return &lens;
}

}  // namespace

TrafficCarModel BuildHeavyVehicle(GameObject& root, bool bus, Color paint) {
  const float front = bus ? 5.4f : 4.45f, back = bus ? -5.4f : -4.6f;
  const float wheelRadius = 0.5f;
  const std::array axles = bus ? std::array{3.7f, -3.3f} : std::array{3.2f, -3.1f};
  // For a lorry the collision box is 9.05 long with its centre at z -0.075, and for both kinds its
  // underside is 0.4 above the road.
  TrafficCarModel model{.body = &root.AddChild("Body"),
                        .wheelRadius = wheelRadius,
                        .boxCenter = {0, bus ? 1.75f : 1.65f, (front + back) / 2},
                        .boxSize = {2.5f, bus ? 2.7f : 2.5f, front - back},
                        .frontPlate = {0, 0.5f, front + 0.02f},
                        .rearPlate = {0, 0.7f, back - 0.02f}};
  // The key names the two things the mesh depends on, so vehicles of one kind and paint share it;
  // anything new that alters the body must join the key.
  const auto mesh = Resources::Cached<Mesh>(fmt::format("Meshes/Heavy/{}/{}", bus, paint.ToHex()),
                                            [&] { return Mesh::Create(bus ? BusBody(paint) : TruckBody(paint)); });
  auto& renderer = model.body->Add<MeshRenderer>(mesh, Material::Lit());
  renderer.maxDistance = 400;
  const float lampY = bus ? 0.9f : 0.75f;
  model.headLamps = Lamp(*model.body, "HeadLamps", Surface::HeadLamp,
                         {{{-1.15f, lampY, front - 0.02f}, {-0.75f, lampY + 0.2f, front + 0.03f}},
                          {{0.75f, lampY, front - 0.02f}, {1.15f, lampY + 0.2f, front + 0.03f}}});
  model.brakeLamps = Lamp(*model.body, "BrakeLamps", Surface::BrakeLamp,
                          {{{-1.2f, 0.9f, back - 0.03f}, {-0.9f, 1.25f, back + 0.02f}},
                           {{0.9f, 0.9f, back - 0.03f}, {1.2f, 1.25f, back + 0.02f}}});
  model.leftIndicators = Lamp(*model.body, "LeftIndicators", Surface::LeftIndicator,
                              {{{-1.22f, lampY + 0.25f, front - 0.02f}, {-1.0f, lampY + 0.38f, front + 0.03f}},
                               {{-1.22f, 1.3f, back - 0.03f}, {-1.0f, 1.45f, back + 0.02f}}});
  model.rightIndicators = Lamp(*model.body, "RightIndicators", Surface::RightIndicator,
                               {{{1.0f, lampY + 0.25f, front - 0.02f}, {1.22f, lampY + 0.38f, front + 0.03f}},
                                {{1.0f, 1.3f, back - 0.03f}, {1.22f, 1.45f, back + 0.02f}}});
  // One wheel mesh serves buses and lorries. Its key leaves out the radius, which holds only while
  // wheelRadius is the same for both.
  const auto wheel =
      Resources::Cached<Mesh>("Meshes/Heavy/Wheel", [&] { return Mesh::Create(WheelMesh(wheelRadius)); });
  // Wheels go left then right, front axle first: i = 2 is the left wheel of axles[1]. Two axles
  // allow four wheels at most. The centre sits one radius up, so the tyre meets the ground at 0.
  for (size_t i = 0; i < model.wheels.size(); ++i) {
    model.wheels[i] = &root.AddChild("Wheel", {i % 2 == 0 ? -1.05f : 1.05f, wheelRadius, axles[i / 2]});
    auto& tyre = model.wheels[i]->Add<MeshRenderer>(wheel, Material::Lit());
    tyre.castShadows = false;
    tyre.maxDistance = 110;
  }
  root.AddChild("ContactShadow", {0, 0, model.boxCenter.z}).Add<ContactShadow>(Vec2(2.6f, front - back));
  return model;
}

void RegisterTrailers() {
  // HeavyVehicleTemplates calls this on each run, so the box trailer, registered first, marks the
  // work as done.
  if (Resources::FindPrefab("Traffic/Trailer/Box")) return;
  Resources::Register("Traffic/Trailer/Box", [](GameObject& root) {
    MeshData mesh = Box({-1.25f, 1.0f, -4.2f}, {1.25f, 3.6f, 4.0f}, Color::Hex(0xE8E8E2), 0.06f);
    Append(mesh, Box({-1.0f, 0.6f, -3.8f}, {1.0f, 1.0f, 4.2f}, kChassis));
    Append(mesh, Box({-1.27f, 2.0f, -3.0f}, {-1.26f, 2.8f, 2.6f}, Color::Hex(0x2E6DB4)));
    Append(mesh, Box({1.26f, 2.0f, -3.0f}, {1.27f, 2.8f, 2.6f}, Color::Hex(0x2E6DB4)));
    for (const float z : {-2.6f, -3.6f})
      for (const float x : {-1.05f, 1.05f}) Append(mesh, Moved(WheelMesh(0.5f), {x, 0.5f, z}));
    auto& renderer = root.AddChild("Body").Add<MeshRenderer>(Mesh::Create(mesh), Material::Lit());
    renderer.maxDistance = 400;
    root.SetLayer(traffic::kCarLayer);  // seen by the cars behind
    root.Add<Rigidbody>(3000).SetKinematic();
    root.AddChild("Collider").Add<BoxCollider>(Vec3(2.5f, 2.6f, 8.2f), Vec3(0, 2.3f, -0.1f));
    root.Add<ParentOfTrailer>();
    root.AddChild("ContactShadow", {0, 0, -0.1f}).Add<ContactShadow>(Vec2(2.6f, 8.2f));
  });
  Resources::Register("Traffic/Trailer/Flatbed", [](GameObject& root) {
    root.Add<MeshRenderer>(Mesh::Create(Box({-1.2f, 0.85f, -2.6f}, {1.2f, 1.05f, 2.6f}, Color::Hex(0x5A4634))),
                           Material::Lit());
  });
  Resources::Register("Traffic/Goods/Crates", [](GameObject& root) {
    MeshData crates;
    // Crates zigzag along the deck: i % 2 picks the side and i moves 1.25 forward, so i = 1 spans
    // x 0 to 1.05 and z -1.15 to -0.05. Their base at 1.05 is the flatbed's top.
    for (int i = 0; i < 4; ++i)
      Append(crates,
             Box({-1.1f + 1.1f * (i % 2), 1.05f, -2.4f + 1.25f * i}, {-0.05f + 1.1f * (i % 2), 2.1f, -1.3f + 1.25f * i},
                 Color::Hex(i % 2 ? 0xB98B52 : 0xA57640), 0.03f));
    root.Add<MeshRenderer>(Mesh::Create(crates), Material::Lit());
  });
  Resources::Register("Traffic/Goods/Pipes", [](GameObject& root) {
    MeshData pipes;
    for (int i = 0; i < 5; ++i)
      Append(pipes, Moved(Rotated(Tinted(CylinderMesh(0.22f, 5, 8), Color::Hex(0x9AA3AE)), {90, 0, 0}),
                          {-0.9f + 0.45f * i, 1.3f, 0}));
    root.Add<MeshRenderer>(Mesh::Create(pipes), Material::Lit());
  });
}

}  // namespace carbox::content
