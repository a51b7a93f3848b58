/*
 * Models the showroom's furniture, each piece as one mesh with its colours baked in by Tinted, so
 * the parts need no materials of their own. Heights are measured from the floor at y = 0, and the
 * pieces extend from about z = 0 towards negative z, with their backs to the wall. AddBox and
 * AddFace do most of the work; lathed, lofted and bevelled shapes fill in the rest.
 */
#include "content/showroom/showroom_props.h"

#include "engine/geometry/shapes.h"
#include "engine/math/random.h"

namespace carbox::content {
namespace {

constexpr Color kRed = Color::Hex(0xC8281E), kSteel = Color::Hex(0xAAB2BE), kDark = Color::Hex(0x23272F);
constexpr Color kOak = Color::Hex(0xA9743F), kAmber = Color::Hex(0xF09A22);

/// `foot` is the middle of the box's bottom rear edge.
void AddBox(MeshData& mesh, Vec3 size, Vec3 foot, Color color) {
  // Half the height up and half the depth forward: a box 1 high and 0.6 deep with its foot at y
  // 0.06 fills y 0.06 to 1.06 and z 0 to -0.6.
  Append(mesh, Tinted(Moved(BoxMesh(size), foot + Vec3(0, size.y, -size.z) / 2.f), color));
}

// Stands a flat plane upright, so size.y becomes its height. Unlike AddBox it takes the centre.
// Callers put it about 0.01 in front of the surface behind, or the two would flicker.
void AddFace(MeshData& mesh, Vec2 size, Vec3 center, Color color) {
  Append(mesh, Tinted(Placed(PlaneMesh(size), center, {-90, 0, 0}), color));
}

}  // namespace

MeshData ToolChest() {
  MeshData chest;
  for (const float x : {-0.78f, 0.78f}) {
    AddBox(chest, {1.45f, 1, 0.6f}, {x, 0.06f, 0}, kRed);
    AddBox(chest, {1.5f, 0.05f, 0.64f}, {x, 1.06f, 0}, kDark);
    AddBox(chest, {1.45f, 0.7f, 0.35f}, {x, 1.9f, 0}, kRed);
    AddFace(chest, {1.2f, 0.03f}, {x, 2, -0.36f}, kSteel);
    // The strips lie at heights 0.26 to 0.98, within the lower box, which ends at 1.06.
    for (int drawer = 1; drawer <= 5; ++drawer)
      AddFace(chest, {1.25f, 0.03f}, {x, 0.08f + 0.18f * static_cast<float>(drawer), -0.61f}, kSteel);
  }
  return chest;
}

MeshData Workbench() {
  MeshData bench;
  AddBox(bench, {2.9f, 0.08f, 0.75f}, {0, 0.92f, 0}, kOak);
  for (const float x : {-1.1f, 1.1f}) AddBox(bench, {0.6f, 0.92f, 0.68f}, {x, 0, 0}, kDark);
  AddBox(bench, {0.55f, 0.24f, 0.28f}, {-0.8f, 1, -0.2f}, kAmber);
  AddFace(bench, {2.9f, 1.3f}, {0, 1.85f, -0.03f}, Color::Hex(0x566070));
  for (int i = 0; i < 12; ++i) {
    const float step = static_cast<float>(i), length = 0.2f + 0.05f * static_cast<float>(i % 6);
    // Half the length is taken off so that the tools hang from one line at 2.35, whatever their
    // length of 0.2 to 0.45.
    AddFace(bench, {0.045f, length}, {-1.25f + 0.225f * step, 2.35f - length / 2, -0.05f}, kSteel * 1.3f);
    AddFace(bench, {0.06f, 0.22f}, {-1.25f + 0.225f * step, 1.5f, -0.05f}, i % 3 == 0 ? kAmber : kRed);
  }
  return bench;
}

MeshData TireRack() {
  MeshData rack;
  // The profile is turned round the y axis, then tipped by 90 degrees so that the axle lies along
  // x and the tire can roll in its rack.
  const MeshData tire =
      Tinted(Rotated(Lathe({{0.18f, -0.11f}, {0.33f, -0.11f}, {0.33f, 0.11f}, {0.18f, 0.11f}}, 10), {0, 0, 90}),
             Color::Gray(0.17f));
  for (const float x : {-1.3f, 1.3f}) AddBox(rack, {0.07f, 2.7f, 0.6f}, {x, 0, 0}, kAmber);
  for (const float y : {0.15f, 1.f, 1.85f}) {
    AddBox(rack, {2.6f, 0.06f, 0.6f}, {0, y, 0}, kSteel * 0.7f);
    // The limit shrinks with height, so the shelves hold 7, 6 and 5 tires from the bottom up. The
    // lift of 0.38 is just under the board's 0.06 plus the radius of 0.33, so no gap shows.
    for (float x = -1.05f; x < 1.15f - y * 0.3f; x += 0.34f) Append(rack, Moved(tire, {x, y + 0.38f, -0.36f}));
  }
  return rack;
}

MeshData RollerDoor() {
  MeshData door;
  constexpr int slats = 11;
  // Slats 0.28 high at steps of 0.3 leave dark gaps of 0.02; the last ends at 3.29, just under the
  // box across the top.
  for (int i = 0; i < slats; ++i)
    AddFace(door, {2.9f, 0.28f}, {0, 0.15f + 0.3f * static_cast<float>(i), -0.04f}, i == 3 ? kAmber : kSteel * 0.62f);
  for (const float x : {-1.52f, 1.52f}) AddBox(door, {0.14f, 3.3f, 0.16f}, {x, 0, 0}, kAmber);
  AddBox(door, {3.2f, 0.3f, 0.3f}, {0, 3.3f, 0}, kDark);
  return door;
}

MeshData Sofa() {
  constexpr Color leather = Color::Hex(0xB5682C);
  MeshData sofa;
  // Takes the cushion's centre, where AddBox takes its foot.
  const auto cushion = [&](Vec3 size, Vec3 center) {
    Append(sofa, Tinted(Moved(BevelledBoxMesh(size, 0.07f), center), leather));
  };
  cushion({2.2f, 0.6f, 0.24f}, {0, 0.55f, -0.14f});
  for (const float side : {-1.f, 1.f}) {
    cushion({1, 0.32f, 0.75f}, {side * 0.5f, 0.28f, -0.56f});
    cushion({0.22f, 0.54f, 0.9f}, {side * 1.11f, 0.37f, -0.47f});
  }
  // The plinth's top at 0.12 is where the seat cushions begin: 0.28 less half of 0.32.
  AddBox(sofa, {2.2f, 0.12f, 0.75f}, {0, 0, -0.1f}, kDark);
  return sofa;
}

MeshData Planter() {
  MeshData planter = Tinted(Moved(ConeMesh(0.24f, 0.34f, 0.7f, 10), {0, 0.35f, 0}), Color::Gray(0.85f));
  Random random(3);
  for (int i = 0; i < 16; ++i) {
    const float length = random.Range(0.8f, 1.5f);
    MeshData leaf = Loft({{{0, 0, 0}, {0.01f, 0, 0}},
                          {{-0.1f, length * 0.6f, 0.08f}, {0.1f, length * 0.6f, 0.08f}},
                          {{0, length, 0.35f}, {0.01f, length, 0.35f}}},
                         {.rings = Ends::Open});
    // The blade is a single sheet, so a flipped copy makes it visible from behind too.
    Append(leaf, Flipped(leaf));
    const Color green = Color::Hex(0x3F9448) * random.Range(0.7f, 1.15f);
    // Turning by 137.5 degrees, the golden angle, keeps leaves from lining up. They start at 0.66,
    // a little below the pot's rim at 0.7.
    Append(planter,
           Tinted(Placed(leaf, {0, 0.66f, 0}, {random.Range(0.f, 26.f), 137.5f * static_cast<float>(i), 0}), green));
  }
  // Brings the pot, at most 0.34 in radius, clear of the wall plane at z = 0.
  return Moved(planter, {0, 0, -0.5f});
}

}  // namespace carbox::content
