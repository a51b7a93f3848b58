/*
 * Builds three opponent models out of primitive meshes and registers each as a prefab that can
 * race. Each builder merges the fixed parts into one tinted mesh on the object it is given, and
 * hangs the wheels under that object as children of their own. The registered prefab wraps such a
 * model in a box collider, a rigid body, a contact shadow and the AI controller, then hands the
 * controller the wheels it finds. Pictures run the same builders without any of that wrapping.
 * Names, builders and bulks are parallel arrays joined by index, so a new opponent needs an entry
 * in each, in the same place.
 */
#include "content/testmodes/test_modes.h"
#include "engine/core/resources.h"
#include "engine/geometry/shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/effects/contact_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "modes/testmodes/line_speed.h"

// The race's opponents: a sports motorbike with its rider, a formula car and a fighter plane on its wheels. Each
// faces +Z with its wheels on the ground at the origin.
namespace carbox::content {

// The position in this list is the opponent's identity: BuildRace pairs the prefab found under
// name i with OpponentPicture(i). Reordering the names alone would give an opponent another one's
// model, picture and mass.
const char* const kOpponentNames[3] = {"Motorbike", "F1", "FighterPlane"};

namespace {

constexpr Color kTyre = Color::Hex(0x1B1C1F), kMetal = Color::Hex(0xA8AEB6), kDark = Color::Hex(0x23262C);

/// A rounded section across the body at `z`: `halfWidth` wide, from `bottom` to `top`; `square` above 2 flattens it.
Path Section(float z, float halfWidth, float bottom, float top, float square = 2.6f, int points = 16) {
  // Sections that are lofted together here share one point count and start on the +X side, so
  // point i of one ring corresponds to point i of the next.
  Path ring;
  const float middle = (bottom + top) / 2, half = (top - bottom) / 2;
  for (int i = 0; i < points; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / points;
    const float c = std::cos(angle), s = std::sin(angle);
    // A superellipse: the exponent 2 / square is 1 for an ellipse and shrinks as `square` grows,
    // pushing the diagonals outwards. At 45 degrees the point lies at 0.71 of the half width for
    // 2, and at 0.79 for 3. The power is taken of the absolute value, because a negative base with
    // a fractional exponent gives NaN; Sign then puts the point back in its quadrant.
    const float x = std::pow(std::abs(c), 2 / square) * Sign(c), y = std::pow(std::abs(s), 2 / square) * Sign(s);
    ring.emplace_back(x * halfWidth, middle + y * half, z);
  }
  return ring;
}

/// A wheel whose axle runs along X: tyre, rim and spokes.
MeshData Wheel(float radius, float width, Color rim, int spokes = 5) {
  // The cylinder stands along Y, so a quarter turn about Z lays its axle along X. The mesh stays
  // centred on the origin, which becomes the hub it turns about. The tyre must remain the largest
  // part, as RegisterOpponents reads the wheel's radius from the mesh's bounds.
  MeshData wheel = Tinted(Rotated(CylinderMesh(radius, width, 20), {0, 0, 90}), kTyre);
  const float hub = radius * 0.62f;
  for (const float side : {-1.f, 1.f}) {
    Append(wheel, Tinted(Moved(Rotated(TorusMesh(hub, radius * 0.07f, 20, 6), {0, 0, 90}), {side * width / 2, 0, 0}), rim));
    for (int i = 0; i < spokes; ++i) {
      const float angle = 2 * kPi * static_cast<float>(i) / spokes;
      const Vec3 out(0, std::cos(angle) * hub, std::sin(angle) * hub);
      // Spokes run from the axle to the rim's ring, 4 mm outside the tyre's side, so that they
      // stand proud of that flat face.
      Append(wheel, Tinted(Beam({side * (width / 2 + 0.004f), 0, 0}, out + Vec3(side * (width / 2 + 0.004f), 0, 0),
                                {0.02f, radius * 0.12f}),
                           rim));
    }
    Append(wheel, Tinted(Moved(Rotated(CylinderMesh(radius * 0.14f, 0.02f, 10), {0, 0, 90}), {side * width / 2, 0, 0}),
                         rim));
  }
  return wheel;
}

/// A wheel on an object of its own at its hub, so that it can turn.
void AddWheel(GameObject& root, MeshData wheel, Vec3 hub) {
  // RegisterOpponents finds wheels by the name "Wheel" among the direct children of the model.
  // Renaming them or nesting them deeper would leave the racer with none to turn.
  root.AddChild("Wheel", hub).Add<MeshRenderer>(Mesh::Create(std::move(wheel)), Material::Shiny(kWhite, 0.5f, 0.2f));
}

// ---- Motorbike

void BuildMotorbikeModel(GameObject& root) {
  constexpr Color paint = Color::Hex(0xE0282E), trim = Color::Hex(0xF3F3F3), suit = Color::Hex(0x1C2433);
  constexpr float radius = 0.31f, front = 0.72f, rear = -0.68f;
  MeshData body;
  for (const float z : {front, rear}) {
    // The sign of z tells the axles apart: the front tyre is 0.12 wide, the rear one 0.18.
    MeshData wheel = Wheel(radius, z > 0 ? 0.12f : 0.18f, kDark, 3);
    Append(wheel, Tinted(Moved(Rotated(CylinderMesh(0.16f, 0.012f, 16), {0, 0, 90}), {0.07f, 0, 0}), kMetal));
    AddWheel(root, std::move(wheel), {0, radius, z});
  }
  // Fairing, tank, seat and tail as one lofted shell.
  const std::vector<Path> shell = {
      Section(1.02f, 0.05f, 0.72f, 0.86f), Section(0.92f, 0.18f, 0.52f, 0.98f), Section(0.6f, 0.22f, 0.42f, 1.06f),
      Section(0.3f, 0.2f, 0.45f, 1.05f),   Section(0.02f, 0.16f, 0.5f, 0.9f),   Section(-0.3f, 0.13f, 0.62f, 0.88f),
      Section(-0.62f, 0.1f, 0.72f, 0.92f), Section(-0.86f, 0.03f, 0.8f, 0.88f)};
  Append(body, Tinted(Loft(shell, {.creaseAngle = 70}), paint));
  // The stripe is slightly wider than the shell it wraps, 0.225 against 0.22 near z = 0.6, so it
  // shows through the paint by about 5 mm. Widening the shell there means widening the stripe too.
  Append(body, Tinted(Loft({Section(0.62f, 0.225f, 0.74f, 0.8f), Section(0.32f, 0.205f, 0.74f, 0.8f)}), trim));
  Append(body, Tinted(Moved(BevelledBoxMesh({0.22f, 0.05f, 0.44f}, 0.02f), {0, 0.9f, -0.22f}), kDark));
  // Fork, swing arm, exhaust and bars.
  for (const float x : {-0.075f, 0.075f}) Append(body, Tinted(Tube({{x, radius, front}, {x, 0.95f, 0.56f}}, 0.025f), kMetal));
  for (const float x : {-0.1f, 0.1f}) Append(body, Tinted(Beam({x, radius, rear}, {x, 0.5f, -0.05f}, {0.04f, 0.08f}), kDark));
  Append(body, Tinted(Tube({{0.14f, 0.35f, 0.2f}, {0.16f, 0.42f, -0.4f}, {0.15f, 0.7f, -0.78f}}, 0.05f, 10), kMetal));
  Append(body, Tinted(Tube({{-0.3f, 0.98f, 0.5f}, {0.3f, 0.98f, 0.5f}}, 0.015f), kDark));
  // The rider, crouched behind the screen.
  Append(body, Tinted(Moved(SphereMesh(0.14f, 12), {0, 1.28f, 0.22f}), Color::Hex(0xF2F2F0)));
  // The visor is a flattened sphere set 0.07 ahead of the helmet's centre. It reaches z = 0.29 +
  // 0.142 * 0.8 = 0.40, past the helmet's 0.36, so it shows in front and sinks into the helmet
  // behind.
  Append(body, Tinted(Moved(Scaled(SphereMesh(0.142f, 12), {1, 0.45f, 0.8f}), {0, 1.28f, 0.29f}), kDark));
  Append(body, Tinted(Tube({{0, 0.98f, -0.3f}, {0, 1.08f, -0.05f}, {0, 1.16f, 0.12f}}, 0.15f, 10), suit));
  // Scaling x by each joint's factor mirrors the limbs and spreads them together. The hands end at
  // 0.17 * 1.6 = 0.27, just inside the handlebar's end at 0.3 and at its height of 0.98, so moving
  // the bar means moving them.
  for (const float x : {-0.17f, 0.17f}) {
    Append(body, Tinted(Tube({{x, 1.12f, 0.08f}, {x * 1.4f, 1.02f, 0.3f}, {x * 1.6f, 0.98f, 0.48f}}, 0.045f, 8), suit));
    Append(body, Tinted(Tube({{x * 0.8f, 0.96f, -0.3f}, {x * 1.3f, 0.86f, 0.05f}, {x * 1.2f, 0.5f, -0.2f}}, 0.065f, 8), suit));
  }
  // The screen.
  Append(body, Tinted(Loft({Section(0.88f, 0.16f, 0.96f, 1.0f), Section(0.7f, 0.15f, 1.06f, 1.16f)}), Color::Hex(0x9CC6E8, 0.6f)));
  // The material is white so that the parts' own tints give the colours. This comes last because
  // the mesh data is moved out of `body`.
  root.Add<MeshRenderer>(Mesh::Create(std::move(body)), Material::Shiny(kWhite, 0.7f, 0.1f));
}

// ---- Formula car

void BuildF1Model(GameObject& root) {
  constexpr Color paint = Color::Hex(0x12A4A8), second = Color::Hex(0xF4F5F7), accent = Color::Hex(0xFF7A1A);
  MeshData car;
  const std::vector<Path> tub = {
      Section(2.55f, 0.08f, 0.2f, 0.3f, 3),   Section(2.0f, 0.18f, 0.16f, 0.42f, 3), Section(1.2f, 0.28f, 0.12f, 0.58f, 3),
      Section(0.5f, 0.36f, 0.1f, 0.66f, 3),   Section(0.0f, 0.42f, 0.1f, 0.8f, 3),   Section(-0.8f, 0.36f, 0.1f, 0.86f, 3),
      Section(-1.6f, 0.22f, 0.12f, 0.68f, 3), Section(-2.15f, 0.12f, 0.18f, 0.46f, 3)};
  Append(car, Tinted(Loft(tub, {.creaseAngle = 70}), paint));
  // Sidepods.
  for (const float side : {-1.f, 1.f})
    Append(car, Tinted(Moved(Loft({Section(0.4f, 0.22f, 0.12f, 0.52f, 3.5f), Section(-0.3f, 0.3f, 0.1f, 0.5f, 3.5f),
                                   Section(-1.4f, 0.12f, 0.12f, 0.36f, 3.5f)}),
                             {side * 0.5f, 0, 0}),
                       second));
  Append(car, Tinted(Moved(BoxMesh({0.03f, 0.45f, 1.1f}), {0, 0.98f, -1.2f}), paint));
  Append(car, Tinted(Moved(BoxMesh({0.06f, 0.08f, 2.4f}), {0, 0.5f, 1.2f}), accent));
  // The opening of the cockpit, the driver's helmet and the halo over it.
  Append(car, Tinted(Moved(Scaled(SphereMesh(0.26f, 12), {1, 0.25f, 1.5f}), {0, 0.66f, 0.1f}), kDark));
  Append(car, Tinted(Moved(SphereMesh(0.13f, 12), {0, 0.74f, -0.02f}), Color::Hex(0xFFD21F)));
  Append(car, Tinted(Tube({{-0.3f, 0.68f, -0.25f}, {-0.25f, 0.9f, 0.1f}, {0, 0.94f, 0.4f}, {0.25f, 0.9f, 0.1f}, {0.3f, 0.68f, -0.25f}},
                          0.03f, 6),
                     kDark));
  Append(car, Tinted(Tube({{0, 0.94f, 0.4f}, {0, 0.7f, 0.55f}}, 0.03f, 6), kDark));
  // Wings.
  Append(car, Tinted(Moved(BevelledBoxMesh({1.9f, 0.04f, 0.48f}, 0.015f), {0, 0.1f, 2.35f}), paint));
  Append(car, Tinted(Moved(BevelledBoxMesh({1.7f, 0.03f, 0.22f}, 0.01f), {0, 0.2f, 2.3f}), second));
  for (const float side : {-1.f, 1.f}) {
    // The end plates overlap the wing tips slightly, which leaves no gap: the front wing ends at
    // 0.95 and its plate spans 0.945 to 0.975.
    Append(car, Tinted(Moved(BoxMesh({0.03f, 0.28f, 0.6f}), {side * 0.96f, 0.18f, 2.35f}), accent));
    Append(car, Tinted(Moved(BoxMesh({0.03f, 0.7f, 0.6f}), {side * 0.52f, 0.72f, -2.3f}), paint));
  }
  Append(car, Tinted(Moved(BevelledBoxMesh({1.05f, 0.05f, 0.36f}, 0.015f), {0, 0.98f, -2.3f}), accent));
  Append(car, Tinted(Moved(BevelledBoxMesh({1.05f, 0.04f, 0.22f}, 0.015f), {0, 0.82f, -2.38f}), second));
  Append(car, Tinted(Moved(BoxMesh({0.06f, 0.5f, 0.08f}), {0, 0.62f, -2.2f}), kDark));
  // Wheels on their wishbones.
  const struct {
    float z, radius, width;
  } axles[] = {{1.6f, 0.33f, 0.36f}, {-1.55f, 0.35f, 0.46f}};
  // Both axles centre their wheels at x = 0.8, so the wider rear tyres reach further out, to 1.03
  // against 0.98 in front.
  for (const auto& [z, radius, width] : axles)
    for (const float side : {-1.f, 1.f}) {
      const float x = side * 0.8f;
      MeshData wheel = Wheel(radius, width, Color::Hex(0x2A2D33), 6);
      // The coloured ring goes on the outer face alone, unlike the rim, which Wheel puts on both.
      // It lies 2 mm outside the tyre so that the two surfaces don't coincide.
      Append(wheel, Tinted(Moved(Rotated(TorusMesh(radius * 0.82f, 0.012f, 24, 4), {0, 0, 90}),
                                 {side * (width / 2 + 0.002f), 0, 0}),
                           Color::Hex(0xFFD21F)));
      AddWheel(root, std::move(wheel), {x, radius, z});
      // Two arms to a wheel, wide apart inboard and nearly meeting at the tyre's inner face. For
      // the front axle at z = 1.6 they start at 1.3 and 1.9 and end at 1.564 and 1.636.
      for (const float dz : {-0.12f, 0.12f})
        Append(car, Tinted(Beam({side * 0.3f, 0.3f, z + dz * 2.5f}, {x - side * width / 2, radius, z + dz * 0.3f},
                                {0.035f, 0.02f}),
                           kDark));
    }
  root.Add<MeshRenderer>(Mesh::Create(std::move(car)), Material::Shiny(kWhite, 0.8f, 0.15f));
}

// ---- Fighter plane

void BuildFighterModel(GameObject& root) {
  constexpr Color skin = Color::Hex(0x7F8B98), under = Color::Hex(0xA7B1BC), dark = Color::Hex(0x3A414B);
  constexpr float belly = 1.3f;  ///< the height of the fuselage's centre line
  MeshData plane;
  const std::vector<Path> fuselage = {
      Section(7.4f, 0.02f, belly - 0.02f, belly + 0.02f, 2), Section(6.6f, 0.32f, belly - 0.3f, belly + 0.3f, 2),
      Section(5.2f, 0.62f, belly - 0.55f, belly + 0.6f, 2),  Section(3.4f, 0.9f, belly - 0.62f, belly + 0.8f, 2.4f),
      Section(1.0f, 1.25f, belly - 0.66f, belly + 0.62f, 3), Section(-2.0f, 1.3f, belly - 0.62f, belly + 0.58f, 3),
      Section(-4.6f, 1.15f, belly - 0.55f, belly + 0.5f, 3), Section(-6.2f, 0.85f, belly - 0.45f, belly + 0.42f, 2.6f)};
  Append(plane, Tinted(Loft(fuselage, {.creaseAngle = 60}), skin));
  Append(plane, Tinted(Moved(Scaled(SphereMesh(0.34f, 12), {1, 1, 2.4f}), {0, belly, 6.6f}), dark));
  // The canopy.
  Append(plane, Tinted(Moved(Scaled(SphereMesh(0.5f, 16), {0.9f, 0.75f, 2.8f}), {0, belly + 0.72f, 3.6f}),
                       Color::Hex(0xC9A44A, 0.85f)));
  // Twin nozzles.
  for (const float x : {-0.55f, 0.55f}) {
    Append(plane, Tinted(Moved(Rotated(ConeMesh(0.5f, 0.44f, 1.2f, 16), {90, 0, 0}), {x, belly - 0.05f, -6.6f}), dark));
    // The disc begins where the nozzle ends, at -6.6 - 0.6 = -7.2, and is narrower than the
    // nozzle, so it reads as a dark opening inside a lip.
    Append(plane, Tinted(Moved(Rotated(CylinderMesh(0.38f, 0.02f, 16), {90, 0, 0}), {x, belly - 0.05f, -7.21f}),
                         Color::Hex(0x16181C)));
  }
  // Wings, tailplanes and fins, as flat plates.
  const auto plate = [&](const Outline& plan, float y, float thickness, Color color) {
    // For a plate along Y the outline's pairs are x and z. The thickness is split evenly about
    // `y`, so `y` is the plate's mid-plane.
    Append(plane, Tinted(Moved(Extrude(plan, Axis::Y, -thickness / 2, thickness / 2, thickness * 0.4f), {0, y, 0}), color));
  };
  plate({{1.2f, 1.5f}, {5.2f, -2.4f}, {5.2f, -3.6f}, {1.2f, -4.2f}}, belly - 0.15f, 0.16f, skin);
  // The left wing is the right one with x negated and its points listed in the opposite direction,
  // since mirroring alone would reverse the outline's winding. The tailplanes below follow the
  // same rule.
  plate({{-1.2f, 1.5f}, {-1.2f, -4.2f}, {-5.2f, -3.6f}, {-5.2f, -2.4f}}, belly - 0.15f, 0.16f, skin);
  plate({{1.0f, -4.6f}, {3.0f, -6.6f}, {3.0f, -7.2f}, {1.0f, -6.9f}}, belly - 0.1f, 0.1f, under);
  plate({{-1.0f, -4.6f}, {-1.0f, -6.9f}, {-3.0f, -7.2f}, {-3.0f, -6.6f}}, belly - 0.1f, 0.1f, under);
  for (const float side : {-1.f, 1.f}) {
    // Extruded along X, the pairs are z and height, with the foot at height 0. The tilt that
    // follows therefore pivots at the foot and leans each fin outwards, its tip by about 2.4 * sin
    // 14° = 0.58.
    MeshData fin = Tinted(Extrude({{-3.8f, 0}, {-6.4f, 2.4f}, {-7.1f, 2.4f}, {-6.8f, 0}}, Axis::X, -0.06f, 0.06f), skin);
    Append(plane, Placed(std::move(fin), {side * 0.75f, belly + 0.4f, 0}, {0, 0, -side * 14}));
    // This rail covers the wing tip's edge exactly: 1.2 long about z = -3.0 is -2.4 to -3.6, the
    // tip's two corners.
    Append(plane, Tinted(Moved(BoxMesh({0.05f, 0.02f, 1.2f}), {side * 5.2f, belly - 0.15f, -3.0f}), Color::Hex(0xD7DCE2)));
  }
  // Intakes under the wing roots.
  for (const float side : {-1.f, 1.f})
    Append(plane, Tinted(Moved(BevelledBoxMesh({0.6f, 0.8f, 2.6f}, 0.1f), {side * 1.1f, belly - 0.2f, 2.0f}), skin));
  Append(plane, Tinted(Moved(BoxMesh({0.04f, 0.03f, 5}), {0, belly + 0.62f, -1.5f}), dark));
  // Landing gear: a nose leg and two main legs.
  const struct {
    // The point on the ground below the wheel; the hub sits one radius above it, so legs with
    // different wheels all touch y = 0.
    Vec3 at;
    float radius;
  } legs[] = {{{0, 0, 4.2f}, 0.28f}, {{-1.5f, 0, -1.2f}, 0.42f}, {{1.5f, 0, -1.2f}, 0.42f}};
  for (const auto& [at, radius] : legs) {
    // The leg runs from the hub up into the fuselage, leaning inwards to 0.8 of its x: a main leg
    // goes from 1.5 to 1.2, while the nose leg stays upright at 0.
    Append(plane, Tinted(Tube({at + Vec3(0, radius, 0), Vec3(at.x * 0.8f, belly - 0.45f, at.z)}, 0.07f, 8), kMetal));
    AddWheel(root, Wheel(radius, 0.26f, Color::Hex(0x6A717B), 6), at + Vec3(0, radius, 0));
  }
  root.Add<MeshRenderer>(Mesh::Create(std::move(plane)), Material::Shiny(kWhite, 0.45f, 0.3f));
}

using Builder = void (*)(GameObject&);
constexpr Builder kModels[] = {BuildMotorbikeModel, BuildF1Model, BuildFighterModel};

// The full extents of the collision box, not half extents, and the mass of the rigid body.
struct Bulk {
  Vec3 size;
  float mass;
};
constexpr Bulk kBulks[] = {{{0.7f, 1.2f, 2.1f}, 200}, {{1.9f, 0.9f, 5}, 740}, {{4, 2, 14}, 12000}};

}  // namespace

ui::Sprite OpponentPicture(size_t index) {
  // An index past the last model gives an empty sprite instead of reading beyond the array.
  if (index >= std::size(kModels)) return {};
  return PictureOf([index](GameObject& root) { kModels[index](root); },
                   {.width = 512, .height = 288, .yaw = 222, .pitch = 9, .fill = 0.96f});
}

void RegisterOpponents() {
  for (size_t i = 0; i < std::size(kModels); ++i) {
    // The index is captured by value, so the builder still makes the right opponent when it runs
    // after the loop has moved on.
    Resources::Register(std::string("Prefabs/Opponents/") + kOpponentNames[i], [i](GameObject& root) {
      // The model has to be the first child, because the wheel search below takes it as Child(0).
      kModels[i](root.AddChild("Model"));
      const Bulk& bulk = kBulks[i];
      // The box floats a little, so that nothing rubs; the racer's speed is its controller's alone.
      root.Add<BoxCollider>(bulk.size, Vec3(0, bulk.size.y / 2 + 0.15f, 0));
      auto& body = root.Add<Rigidbody>(bulk.mass);
      // With gravity off and the height frozen, the box keeps its gap above the road: the
      // motorbike's spans 0.15 to 1.35. Frozen rotation keeps a knock from tipping or turning the
      // racer, while x and z stay free.
      body.useGravity = false;
      body.SetConstraints(Freeze::Rotation | Freeze::PositionY);
      root.Add<ContactShadow>(Vec2(bulk.size.x, bulk.size.z * 0.9f)).maxDistance = 120;
      auto& racer = root.Add<LineSpeedAIController>();
      // Half the height of a wheel's own mesh is its radius, so the rear wheel of the formula car
      // gives 0.7 / 2 = 0.35. Each wheel carries its own radius, as the axles differ.
      for (GameObject* wheel : root.Child(0)->Children())
        if (wheel->Name() == "Wheel")
          racer.wheels.push_back({*wheel, wheel->Get<MeshRenderer>()->SharedMesh()->LocalBounds().Size().y / 2});
    });
  }
}

}  // namespace carbox::content
