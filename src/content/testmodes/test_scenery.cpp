/*
 * Builds the two places where cars are tested out of generated meshes. Functions returning
 * MeshData gather coloured pieces with Append, and AddCrashHall and AddTestStrip turn the results
 * into scene objects with materials. Collision is separate from looks: cars are stopped by the
 * boxes added in those two functions, whose sizes have to match the models. In both places a test
 * runs along +Z, distances count from z = 0 and the floor is at y = 0. Constants such as kHallBack
 * and kStripEnd are shared by models, paint and colliders and move them together, while numbers
 * written out, such as the impact zone's 100, stay where they are.
 */
#include "content/testmodes/test_modes.h"

#include "engine/core/scenes.h"
#include "engine/geometry/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"

// The crash room, a hall lit from above with its lane and impact zone painted on the floor, and the test strip, a
// long runway with two lanes, distance boards and a ramp beside it.
namespace carbox::content {
namespace {

constexpr Color kLine = Color::Hex(0xF2F4F7), kAmber = Color::Hex(0xFFB81C), kInk = Color::Hex(0x15181E);
// Flat layers are told apart by small steps in height, since surfaces at the same height flicker
// through one another. Hall slabs and grass lie at 0, seams at 0.004, tarmac at 0.006, paint at
// 0.012, the bars of Hatching at 0.014 and the line before the impact zone at 0.016.
constexpr float kPaint = 0.012f;  ///< m above the floor

/// A flat patch on the floor, from `from` to `to` in (x, z).
MeshData FloorPatch(Vec2 from, Vec2 to, Color color, float lift = kPaint) {
  MeshData patch = Tinted(PlaneMesh(to - from), color);
  return Moved(std::move(patch), {(from.x + to.x) / 2, lift, (from.y + to.y) / 2});
}

/// Slanted stripes of two colours across an area, as on a warning band.
MeshData Hatching(Vec2 from, Vec2 to, float stripe, Color a, Color b) {
  // The whole area is laid in the second colour first, and the bars of the first colour go 2 mm
  // above it.
  MeshData band = FloorPatch(from, to, b, kPaint);
  // A bar shifts sideways by as much as the area is deep, which makes the stripes run at 45
  // degrees.
  const float slant = to.y - from.y;
  // The first bar starts a full slant to the left, so that the far left corner is striped too. For
  // the impact zone, from -14 to 14 and 16 deep, that is x = -30, with a new bar every 1.8 m.
  for (float x = from.x - slant; x < to.x; x += 2 * stripe) {
    const float left = std::max(x, from.x - slant);
    Outline bar{{left, from.y}, {left + stripe, from.y}, {left + stripe + slant, to.y}, {left + slant, to.y}};
    for (Vec2& point : bar) point.x = Clamp(point.x, from.x, to.x);
    // Clamping can squeeze a bar at the edge to almost no width. Such a bar is dropped, as it has
    // no area to build a polygon from.
    if (std::abs(SignedArea(bar)) > 1e-4f) Append(band, Moved(Tinted(PolygonMesh(bar), a), kUp * (kPaint + 0.002f)));
  }
  return band;
}

// Returns the object so that the caller can add to it, as the strip's median does with its
// collider.
GameObject& AddShape(GameObject& parent, const char* name, MeshData mesh, MaterialPtr material, bool shadows = true) {
  GameObject& object = parent.AddChild(name);
  object.Add<MeshRenderer>(Mesh::Create(std::move(mesh)), std::move(material)).castShadows = shadows;
  return object;
}

// With the default facing, the text reads correctly for someone looking along +Z, the way a car
// drives. A sign on a side wall has to be turned like that wall.
void AddSign(GameObject& parent, std::string text, Vec3 position, float size, Color color, Quat facing = kIdentity) {
  auto& sign = parent.AddChild("Sign", position, facing).Add<TextMesh>(std::move(text), size);
  sign.SetColor(color);
}

// ---- The crash room

constexpr float kHallHalfWidth = 30, kHallFront = -30, kHallBack = 190, kHallHeight = 16;

MeshData HallFloor() {
  constexpr float tile = 5;
  MeshData floor;
  for (float x = -kHallHalfWidth; x < kHallHalfWidth; x += tile)
    for (float z = kHallFront; z < kHallBack; z += tile) {
      // Alternates the slabs like a chessboard. The offset of 100 is 20 whole tiles on each axis
      // and does not change the pattern: the corner at (-30, -30) gives 14 + 14 = 28, even, and
      // its neighbour at x = -25 gives 29, odd.
      const bool odd = static_cast<int>((x + 100) / tile + (z + 100) / tile) % 2;
      Append(floor, FloorPatch({x, z}, {x + tile, z + tile}, Color::Hex(odd ? 0x7C828C : 0x858B95), 0));
    }
  // Seams between the slabs.
  for (float x = -kHallHalfWidth; x <= kHallHalfWidth; x += tile)
    Append(floor, FloorPatch({x - 0.02f, kHallFront}, {x + 0.02f, kHallBack}, Color::Hex(0x5C626C), 0.004f));
  return floor;
}

MeshData HallMarkings() {
  MeshData paint;
  // The test lane, its centre line and the distance ticks.
  for (const float side : {-1.f, 1.f})
    Append(paint, FloorPatch({side * 3 - 0.08f, -20}, {side * 3 + 0.08f, 99}, kLine));
  for (float z = -18; z < 96; z += 6) Append(paint, FloorPatch({-0.05f, z}, {0.05f, z + 3}, kLine * 0.85f));
  for (float z = 0; z <= 90; z += 10) {
    // Of the ticks from 0 to 90, those at 0 and 50 are long. AddCrashHall hangs its distance signs
    // at the same two places, so the steps should change together.
    const float reach = static_cast<int>(z) % 50 == 0 ? 1.4f : 0.7f;
    for (const float side : {-1.f, 1.f})
      Append(paint, FloorPatch({side * 3, z - 0.1f}, {side * (3 + reach), z + 0.1f}, kLine));
  }
  // The impact zone, with the line of the obstacles' faces.
  Append(paint, Hatching({-14, 100}, {14, 116}, 0.9f, kAmber, kInk));
  Append(paint, FloorPatch({-14, 99.6f}, {14, 100}, kLine, kPaint + 0.004f));
  // The side-impact box, where a car waits to be struck from the left.
  for (const float z : {96.f, 104.f}) Append(paint, FloorPatch({-26, z - 0.1f}, {-2.6f, z + 0.1f}, kAmber * 0.9f));
  // Parking bays along the right wall, for the look of a place that is used.
  for (float z = 10; z < 90; z += 4) Append(paint, FloorPatch({19, z - 0.06f}, {26, z + 0.06f}, kLine * 0.8f));
  return paint;
}

/// Concrete to the height of a door, then ribbed metal cladding with windows of light.
MeshData HallWall(float length) {
  // The wall is modelled upright around x = 0, with the hall on its -Z side, and AddCrashHall
  // turns it into place. A positive `out` brings a face toward the hall, which keeps the band,
  // ribs and windows clear of the cladding behind them.
  MeshData wall;
  const auto face = [&](Rect area, Color bottom, Color top, float out = 0) {
    MeshData quad = QuadMesh({area.min.x, area.min.y, -out}, {area.min.x, area.max.y, -out}, {area.max.x, area.max.y, -out},
                             {area.max.x, area.min.y, -out});
    // One colour for each corner, in the order of the corners above: bottom, top, top, bottom. The
    // shades between them form the gradient.
    quad.colors = {bottom, top, top, bottom};
    Append(wall, quad);
  };
  const float half = length / 2;
  face({{-half, 0}, {half, 3.2f}}, Color::Hex(0x6C737E), Color::Hex(0x8C939E));
  face({{-half, 3.2f}, {half, 3.5f}}, kAmber, kAmber, 0.02f);
  face({{-half, 3.5f}, {half, kHallHeight}}, Color::Hex(0x4E5A6C), Color::Hex(0x2C3442));
  // A bay is 8 m wide and its window ends 6.5 m after its rib. With the lengths in use, 60 and
  // 220, the last window ends 1.5 m before the wall does. A length that is not 4 more than a
  // multiple of 8 spaces the end differently and may push a window past the edge.
  for (float x = -half + 4; x < half - 2; x += 8) {
    face({{x, 3.5f}, {x + 0.3f, kHallHeight}}, Color::Hex(0x3A4354), Color::Hex(0x232A36), 0.05f);
    face({{x + 1.5f, 8.5f}, {x + 6.5f, 12.5f}}, Color::Hex(0xBFDCF8), Color::Hex(0xF2F8FF), 0.03f);
    face({{x + 1.5f, 4.6f}, {x + 6.5f, 5}}, Color::Hex(0x1C222C), Color::Hex(0x1C222C), 0.03f);
  }
  return wall;
}

MeshData HallCeiling() {
  // FloorPatch faces up, so the ceiling and its light panels are flipped to be seen from below.
  MeshData ceiling = Flipped(FloorPatch({-kHallHalfWidth, kHallFront}, {kHallHalfWidth, kHallBack}, Color::Hex(0x2A303B),
                                        kHallHeight));
  // Panels start at z = -20 and trusses at z = -26, both repeating every 12 m, so a truss hangs
  // midway between two rows of panels. Changing one step alone would let them run into each other.
  for (float z = kHallFront + 10; z < kHallBack - 5; z += 12)
    for (const float x : {-16.f, 0.f, 16.f})
      Append(ceiling, Flipped(FloorPatch({x - 5, z - 1.2f}, {x + 5, z + 1.2f}, Color::Hex(0xF4FAFF), kHallHeight - 0.3f)));
  // Trusses under the roof.
  for (float z = kHallFront + 4; z < kHallBack; z += 12)
    Append(ceiling, Tinted(Beam({-kHallHalfWidth, kHallHeight - 1, z}, {kHallHalfWidth, kHallHeight - 1, z}, {0.4f, 1}),
                           Color::Hex(0x2A303A)));
  return ceiling;
}

/// A floodlight on a stand, turned toward the impact zone.
MeshData Floodlight(float height) {
  MeshData stand = Tinted(Moved(CylinderMesh(0.06f, height, 8), {0, height / 2, 0}), Color::Hex(0x30343C));
  for (const float angle : {0.f, 120.f, 240.f})
    Append(stand, Tinted(Rotated(Beam({0, 0.02f, 0}, {0.9f, 0.02f, 0}, {0.08f, 0.04f}), {0, angle, 0}),
                         Color::Hex(0x30343C)));
  Append(stand, Tinted(Moved(BevelledBoxMesh({1.1f, 0.7f, 0.35f}, 0.05f), {0, height, 0}), Color::Hex(0x22262E)));
  // The bright face looks along the model's +Z and stands 15 mm proud of the housing, whose front
  // is at 0.175. AddCrashHall aims the lamp by this axis.
  Append(stand, Tinted(Moved(BoxMesh({0.95f, 0.55f, 0.02f}), {0, height, 0.18f}), Color::Hex(0xFFF6D8)));
  return stand;
}

// A single directional light shines down through the roof. This works because the ceiling and the
// walls are added without shadows; if they cast any, the hall would lie in their shade.
void AddHallLight(GameObject& root) {
  Atmosphere air = Atmosphere::Studio();
  air.skyAmbient = Color::Hex(0xCBD3E0);
  air.groundAmbient = Color::Hex(0x7A7C84);
  air.horizon = Color::Hex(0x9AA6BA);
  root.Add<Environment>(air);
  auto& light = root.AddChild("Overhead", kZero, Euler(68, 24, 0)).Add<Light>(LightType::Directional);
  light.intensity = 0.85f;
  light.shadows = LightShadows::Soft;
  light.shadowStrength = 0.7f;
}

// ---- The test strip

constexpr float kStripStart = -40, kStripEnd = 1500, kLaneX = 5;
constexpr float kApronX = 48;  ///< the centre of the ramp's run-up

// Lays the ground in pieces of 50 m that alternate in brightness, so that movement shows.
// `contrast` multiplies every second piece: 1.04 lightens it slightly, and the grass uses 0.92 to
// darken it. The last piece is cut to fit: the sand, 120 m long, gets 50, 50 and 20.
MeshData Tarmac(Vec2 from, Vec2 to, Color color, float lift = 0.006f, float contrast = 1.04f) {
  MeshData ground;
  constexpr float piece = 50;
  for (float z = from.y; z < to.y; z += piece) {
    const bool odd = static_cast<int>((z - from.y) / piece) % 2;
    Append(ground, FloorPatch({from.x, z}, {to.x, std::min(z + piece, to.y)}, odd ? color * contrast : color, lift));
  }
  return ground;
}

/// Lamps along both edges of the runway, lit by day too, as an airfield's are.
MeshData EdgeLights() {
  MeshData lights;
  // The lamps stand 0.6 m outside the runway, whose edge is at 14. The first pair, at z = -30, is
  // green, and from z = 0 on they are warm white.
  for (float z = kStripStart + 10; z < kStripEnd; z += 30)
    for (const float x : {-14.6f, 14.6f}) {
      Append(lights, Tinted(Moved(CylinderMesh(0.05f, 0.35f, 6), {x, 0.17f, z}), Color::Hex(0x3A3F48)));
      Append(lights, Tinted(Moved(SphereMesh(0.11f, 6), {x, 0.4f, z}), z < 0 ? Color::Hex(0x6CFF8A) : Color::Hex(0xFFE9A8)));
    }
  return lights;
}

/// A hangar with a rounded roof whose doors face +X, at the origin.
MeshData Hangar() {
  constexpr Color shell = Color::Hex(0xC9CED6), door = Color::Hex(0x56606E), trim = Color::Hex(0x3C6AC8);
  // The outline goes up the right wall to 8 m, over the roof in 12 steps to a crest of 17 m, and
  // down the left wall.
  Outline arch{{22, 0}};
  for (int i = 0; i <= 12; ++i) {
    const float angle = kPi * static_cast<float>(i) / 12;
    arch.emplace_back(std::cos(angle) * 22, 8 + std::sin(angle) * 9);
  }
  arch.emplace_back(-22, 0);
  MeshData hangar = Tinted(Extrude(arch, Axis::Z, -35, 35), shell);
  // The door stands just outside the end of the shell at z = 35, or it would be hidden in it. It
  // is 8.5 m high, and the trim begins where it stops.
  Append(hangar, Tinted(Moved(BoxMesh({40, 8.5f, 0.2f}), {0, 4.25f, 35.05f}), door));
  Append(hangar, Tinted(Moved(BoxMesh({44, 1, 0.3f}), {0, 9, 35.1f}), trim));
  // The doors are built facing +Z, and the quarter turn brings them to +X. AddTestStrip places the
  // hangars at x = -90, so they open toward the runway.
  return Rotated(std::move(hangar), {0, 90, 0});
}

MeshData Tower() {
  // Meshes are centred, so a part's position is its base plus half its height: the shaft reaches
  // from 0 to 16, and the cab, 3.4 high at 17.7, begins at 16.
  MeshData tower = Tinted(Moved(CylinderMesh(2.4f, 16, 12), {0, 8, 0}), Color::Hex(0xE2E5EA));
  Append(tower, Tinted(Moved(ConeMesh(3.2f, 4.2f, 3.4f, 12), {0, 17.7f, 0}), Color::Hex(0x6FA8D8)));
  Append(tower, Tinted(Moved(CylinderMesh(4.5f, 0.5f, 12), {0, 19.6f, 0}), Color::Hex(0x3A3F48)));
  Append(tower, Tinted(Moved(CylinderMesh(0.08f, 4, 4), {0, 22, 0}), Color::Hex(0x3A3F48)));
  return tower;
}

/// Rows of trees far off on both sides, so that speed shows against something.
MeshData Treeline() {
  MeshData trees;
  for (float z = -120; z < kStripEnd + 200; z += 38)
    for (const float side : {-1.f, 1.f}) {
      // The scatter is computed from z, so it is the same on every run and mirrored on the two
      // sides. At z = -120 the remainder of 876 by 30 is 6, which puts the trees at 146 m, and the
      // next line makes them 9 m high. The absolute value keeps the remainder from turning
      // negative before the start line.
      const float x = side * (140 + std::fmod(std::abs(z) * 7.3f, 30.f));
      const float height = 7 + std::fmod(std::abs(z) * 3.1f, 5.f);
      Append(trees, Tinted(Moved(CylinderMesh(0.35f, 2, 5), {x, 1, z}), Color::Hex(0x5A4030)));
      Append(trees, Tinted(Moved(ConeMesh(2.6f, 0, height, 7), {x, 1.5f + height / 2, z}), Color::Hex(0x3F6B3A)));
    }
  return trees;
}

MeshData StripMarkings() {
  MeshData paint;
  // Each lane is 8 m wide around kLaneX, which puts the lines at -9, -1, 1 and 9. The 2 m left in
  // the middle hold the median.
  for (const float x : {-kLaneX - 4, -kLaneX + 4, kLaneX - 4, kLaneX + 4})
    Append(paint, FloorPatch({x - 0.1f, kStripStart + 10}, {x + 0.1f, kStripEnd - 10}, kLine));
  for (const float lane : {-kLaneX, kLaneX}) {
    for (float z = 20; z < kStripEnd - 20; z += 12)
      Append(paint, FloorPatch({lane - 0.08f, z}, {lane + 0.08f, z + 5}, kLine * 0.8f));
    // The start line and the grid box.
    Append(paint, FloorPatch({lane - 4, -0.3f}, {lane + 4, 0.3f}, kLine));
  }
  // The ramp's run-up.
  for (const float x : {kApronX - 5, kApronX + 5}) Append(paint, FloorPatch({x - 0.1f, -10}, {x + 0.1f, 110}, kAmber));
  for (float z = 0; z < 104; z += 8) {
    // The outline's y becomes z, so the tip at 1.2 points along the run-up to the ramp. The last
    // chevron is at z = 96, short of the ramp's foot at 110.
    const Outline chevron{{0, 1.2f}, {2.2f, -0.6f}, {2.2f, -1.4f}, {0, 0.4f}, {-2.2f, -1.4f}, {-2.2f, -0.6f}};
    Append(paint, Moved(Tinted(PolygonMesh(chevron), kAmber * 0.9f), {kApronX, kPaint, z}));
  }
  return paint;
}

/// A board beside the strip with a distance on it, lit from within.
void AddDistanceBoard(GameObject& root, float z, float x, bool major) {
  // The place along the strip is also the number shown, so a board is right only while the start
  // line stays at z = 0.
  GameObject& board = root.AddChild("DistanceBoard", {x, 0, z});
  const float height = major ? 4.2f : 3, width = major ? 3.4f : 2.4f;
  MeshData model = Tinted(Moved(BoxMesh({0.12f, height - 1, 0.12f}), {-width / 2 + 0.3f, (height - 1) / 2, 0}),
                          Color::Hex(0x3A3F48));
  // The posts end 1 m below the nominal height, and the panel, 1.4 m tall, overlaps them by 0.2 m.
  // On a large board the posts reach 3.2 and the panel begins at 3.0.
  Append(model, Tinted(Moved(BoxMesh({0.12f, height - 1, 0.12f}), {width / 2 - 0.3f, (height - 1) / 2, 0}),
                       Color::Hex(0x3A3F48)));
  Append(model, Tinted(Moved(BevelledBoxMesh({width, 1.4f, 0.14f}, 0.04f), {0, height - 0.5f, 0.02f}),
                       major ? kAmber : Color::Hex(0x1E2530)));
  board.Add<MeshRenderer>(Mesh::Create(std::move(model)), Material::Shiny(kWhite, 0.3f));
  // The panel's front is at z = -0.05, and the text floats 1 cm before it on the side that an
  // approaching driver sees.
  AddSign(board, fmt::format("{} m", static_cast<int>(z)), {0, height - 0.5f, -0.06f}, major ? 0.95f : 0.7f,
          major ? kInk : kLine);
}

/// The kicker: a slope of `length` up to `height`, with flanks, and a deck to take off from.
MeshData RampModel(float width, float length, float height) {
  // The outline's first coordinate runs along z and its second is the height. The 3 m added at the
  // top form the deck, for which AddTestStrip has a collider of the same length.
  const Outline side{{0, 0}, {length, height}, {length + 3, height}, {length + 3, 0}};
  MeshData ramp = Tinted(Extrude(side, Axis::X, -width / 2, width / 2), Color::Hex(0x9BA3AE));
  // In degrees, as the rotation expects. A rise of 5 over 30 gives about 9.5, and the minus sign
  // below tips the far end of a stripe upward.
  const float slope = std::atan2(height, length) / kDegToRad;
  // A stripe's height follows the slope by proportion: 2 m along, it is 2 / 30 * 5 = 0.33 m, plus
  // 2 cm to lie on the surface.
  for (float along = 2; along < length; along += 3)
    Append(ramp, Tinted(Placed(BoxMesh({width - 0.4f, 0.03f, 0.3f}), {0, along / length * height + 0.02f, along},
                               {-slope, 0, 0}),
                        kInk));
  for (const float x : {-width / 2 - 0.1f, width / 2 + 0.1f}) {
    Append(ramp, Tinted(Extrude({{0, 0}, {length, height + 0.5f}, {length + 3, height + 0.5f}, {length + 3, 0}}, Axis::X,
                                x - 0.1f, x + 0.1f),
                        kAmber));
  }
  return ramp;
}

}  // namespace

void AddCrashHall(SceneBuilder& scene) {
  GameObject& root = scene.Add("CrashRoom");
  AddHallLight(root);
  AddShape(root, "Floor", HallFloor(), Material::Shiny(kWhite, 0.35f), false);
  AddShape(root, "Markings", HallMarkings(), Material::Lit(), false);
  AddShape(root, "Ceiling", HallCeiling(), Material::Unlit(), false);
  const float length = kHallBack - kHallFront, middle = (kHallBack + kHallFront) / 2;
  const struct {
    Vec3 position;
    float yaw, length;
  } walls[] = {{{-kHallHalfWidth, 0, middle}, -90, length},
               {{kHallHalfWidth, 0, middle}, 90, length},
               {{0, 0, kHallBack}, 0, 2 * kHallHalfWidth},
               {{0, 0, kHallFront}, 180, 2 * kHallHalfWidth}};
  // The yaw turns a wall's -Z side toward the middle of the hall. The two long walls span 220 m
  // and the end walls 60 m.
  for (const auto& [position, yaw, span] : walls) {
    GameObject& wall = root.AddChild("Wall", position, Euler(0, yaw, 0));
    wall.Add<MeshRenderer>(Mesh::Create(HallWall(span)), Material::Unlit()).castShadows = false;
    // The box is 1 m thick and lies wholly behind the wall, so its inner face is flush with the
    // one drawn. Centred on the wall, it would stop cars half a metre early.
    wall.Add<BoxCollider>(Vec3(span, kHallHeight, 1), Vec3(0, kHallHeight / 2, 0.5f));
  }
  // The box is 2 m thick with its top at y = 0, and it covers the hall's full length around
  // middle, which is 80.
  root.AddChild("Ground").Add<BoxCollider>(Vec3(2 * kHallHalfWidth, 2, length), Vec3(0, -1, middle));
  // The stands are 6 m beyond the impact zone, which ends at z = 116. Turned by 160 and 200
  // degrees, they look back toward -Z and inward. They are models only and carry no Light.
  for (const float x : {-12.f, 12.f}) {
    GameObject& lamp = root.AddChild("Floodlight", {x, 0, 122}, Euler(0, x < 0 ? 160 : 200, 0));
    lamp.Add<MeshRenderer>(Mesh::Create(Floodlight(3.2f)), Material::Shiny(kWhite, 0.4f));
  }
  AddSign(root, "碰撞实验室", {0, 10.5f, kHallBack - 0.6f}, 3.2f, kLine);
  AddSign(root, "CARBOX  SAFETY  LAB", {0, 7.6f, kHallBack - 0.6f}, 1.1f, kAmber);
  for (float z = 0; z <= 90; z += 50)
    AddSign(root, fmt::format("{} m", static_cast<int>(z)), {-kHallHalfWidth + 0.7f, 2, z}, 0.8f, kLine,
            Euler(0, -90, 0));
}

void AddTestStrip(SceneBuilder& scene) {
  GameObject& root = scene.Add("TestStrip");
  Atmosphere air;
  air.fogStart = 120;
  air.fogEnd = 1400;
  root.Add<Environment>(air);
  auto& sun = root.AddChild("Sun", kZero, Euler(40, 150, 0)).Add<Light>(LightType::Directional);
  sun.shadows = LightShadows::Soft;

  // The grass covers the same area as the Ground box below, 800 m wide and from z = -300 to 1900.
  // Resize both together, or a car could drive off the collider while still on grass.
  AddShape(root, "Grass", Tarmac({-400, -300}, {400, 1900}, Color::Hex(0x6F8F4E), 0, 0.92f), Material::Lit(), false);
  AddShape(root, "EdgeLights", EdgeLights(), Material::Unlit(), false);
  AddShape(root, "Trees", Treeline(), Material::Lit());
  for (const float z : {30.f, 125.f})
    root.AddChild("Hangar", {-90, 0, z}).Add<MeshRenderer>(Mesh::Create(Hangar()), Material::Shiny(kWhite, 0.3f, 0.3f));
  root.AddChild("Tower", {-58, 0, -40}).Add<MeshRenderer>(Mesh::Create(Tower()), Material::Shiny(kWhite, 0.4f));
  AddShape(root, "Runway", Tarmac({-14, kStripStart}, {14, kStripEnd}, Color::Hex(0x4B4F56)), Material::Shiny(kWhite, 0.2f),
           false);
  AddShape(root, "Apron", Tarmac({kApronX - 9, -30}, {kApronX + 9, 200}, Color::Hex(0x53575E)), Material::Lit(), false);
  AddShape(root, "Markings", StripMarkings(), Material::Lit(), false);
  root.AddChild("Ground").Add<BoxCollider>(Vec3(800, 2, 2200), Vec3(0, -1, 800));

  // The lanes are kept apart by a wall along the middle.
  MeshData median =
      Tinted(Extrude({{-0.3f, 0}, {-0.12f, 0.9f}, {0.12f, 0.9f}, {0.3f, 0}}, Axis::Z, -20, kStripEnd), Color::Hex(0x9EA4AD));
  for (float z = -20; z < kStripEnd; z += 4)
    Append(median, Tinted(Moved(BoxMesh({0.26f, 0.2f, 2}), {0, 0.65f, z + 1}), Color::Hex(0xD8402C)));
  GameObject& wall = AddShape(root, "Median", std::move(median), Material::Shiny(kWhite, 0.3f));
  // Runs from -20 to kStripEnd like the mesh: 1520 m long, centred at z = 740. It is as wide as
  // the wall's foot, 0.6 m.
  wall.Add<BoxCollider>(Vec3(0.6f, 1, kStripEnd + 20), Vec3(0, 0.5f, (kStripEnd - 20) / 2));

  for (float z = 100; z <= 1000; z += 100) {
    // The large boards mark the distances offered in the test menu. Comparing floats with == works
    // here because z moves in whole hundreds, which a float holds exactly.
    const bool major = z == 200 || z == 400 || z == 800;
    AddDistanceBoard(root, z, -16, major);
    AddDistanceBoard(root, z, 16, major);
  }
  // Sand at the end of the player's run-off, and tyre walls behind it. The opponent's lane runs on, since nothing
  // slows an opponent.
  AddShape(root, "Sand", Tarmac({-14, kStripEnd}, {0, kStripEnd + 120}, Color::Hex(0xC9B27C)), Material::Lit(), false);
  GameObject& stop = root.AddChild("EndWall", {-7, 0, kStripEnd + 120});
  MeshData tyres;
  // The step is twice the radius of 0.36, so neighbours touch, and a row holds 19 tyres. The rows
  // rise by 0.3 m and stay below the top of the collider, which is 1 m high.
  for (float x = -6.5f; x < 7; x += 0.72f)
    for (int row = 0; row < 3; ++row)
      Append(tyres, Tinted(Moved(CylinderMesh(0.36f, 0.28f, 10), {x, 0.14f + row * 0.3f, 0}),
                           row == 1 ? Color::Hex(0xE8EAEE) : Color::Hex(0x1B1C1F)));
  stop.Add<MeshRenderer>(Mesh::Create(std::move(tyres)), Material::Shiny(kWhite, 0.2f));
  stop.Add<BoxCollider>(Vec3(14, 1, 0.8f), Vec3(0, 0.5f, 0));

  constexpr float kRampWidth = 9, kRampLength = 30, kRampHeight = 5, kRampFoot = 110;
  // The slope, the deck and the model hang below this object and use its coordinates, so moving
  // kRampFoot shifts them together. The painted run-up in StripMarkings ends at a written 110 and
  // has to follow by hand.
  GameObject& ramp = root.AddChild("Ramp", {kApronX, 0, kRampFoot});
  ramp.Add<MeshRenderer>(Mesh::Create(RampModel(kRampWidth, kRampLength, kRampHeight)), Material::Shiny(kWhite, 0.25f));
  const float slope = std::atan2(kRampHeight, kRampLength) / kDegToRad;
  // The length of the slope itself, about 30.4 m, which is longer than the 30 m it covers on the
  // ground.
  const float slab = std::hypot(kRampLength, kRampHeight);
  // The pivot is the middle of the sloping surface. The box, 0.6 m thick, is pushed down by 0.3 so
  // that its top face, not its centre, lies on the slope that is drawn.
  ramp.AddChild("Slope", {0, kRampHeight / 2, kRampLength / 2}, Euler(-slope, 0, 0))
      .Add<BoxCollider>(Vec3(kRampWidth, 0.6f, slab), Vec3(0, -0.3f, 0));
  // A solid block from z = 30 to 33 in the ramp's coordinates, level with the top of the slope, so
  // that a car rolls onto it without a step.
  ramp.AddChild("Deck").Add<BoxCollider>(Vec3(kRampWidth, kRampHeight, 3), Vec3(0, kRampHeight / 2, kRampLength + 1.5f));
  AddSign(root, "爬坡测试", {kApronX, 7.5f, kRampFoot + kRampLength + 3.2f}, 1.6f, kAmber);
}

}  // namespace carbox::content
