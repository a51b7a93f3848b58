/*
 * Fills objects that the caller has already placed on the ground with the meshes, materials and
 * colliders of a level's props. Meshes of fixed shape and the materials are shared through the
 * resource cache, while a barrier gets a mesh of its own because its length varies. The cone alone
 * gets a Rigidbody, and the guide arrow has no collider, so cars drive over it.
 */
#include "content/levels/prop_models.h"

#include "content/cars/car_models.h"
#include "content/cars/traffic_models.h"
#include "engine/core/resources.h"
#include "engine/geometry/shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/effects/contact_shadow.h"
#include "engine/render/mesh_renderer.h"

namespace carbox::content {
namespace {

constexpr Color kOrange = Color::Hex(0xFF6A1F), kOffWhite = Color::Hex(0xF4F1EA);

// The name has to tell apart whatever changes the mesh: two shapes under one name would share the
// mesh that was made first.
MeshPtr SharedMesh(const std::string& name, const std::function<MeshData()>& make) {
  return Resources::Cached<Mesh>("Props/" + name, [&] { return Mesh::Create(make()); });
}

/// Glows a little at night, as reflective plastic does.
MaterialPtr Plastic() {
  // One white material serves cones and barriers alike, since their colours are tinted into the
  // meshes.
  return Resources::Cached<Material>("Props/Plastic", [] {
    MaterialPtr material = Material::Emissive(kWhite, Color::Gray(0.3f), true);
    material->SetKeyword("_EMISSION_TINTED", true);
    return material;
  });
}

MeshData ConeModel() {
  constexpr int kSides = 6;
  // The points are radius and height. Neighbouring bands repeat the ring where they meet, at 0.32
  // and 0.52, so the colours change without a gap.
  MeshData cone = Tinted(Lathe({{0.3f, 0.02f}, {0.18f, 0.06f}, {0.125f, 0.32f}}, kSides), kOrange);
  Append(cone, Tinted(Lathe({{0.125f, 0.32f}, {0.08f, 0.52f}}, kSides), kOffWhite));
  Append(cone, Tinted(Lathe({{0.08f, 0.52f}, {0, 0.82f}}, kSides), kOrange));
  return cone;
}

}  // namespace

void BuildCone(GameObject& object) {
  object.Add<MeshRenderer>(SharedMesh("Cone", ConeModel), Plastic()).maxDistance = 90;
  // The centre is at half the height, which puts the bottom of the box on the ground.
  object.Add<BoxCollider>(Vec3(0.32f, 0.72f, 0.32f), Vec3(0, 0.36f, 0));
  auto& body = object.Add<Rigidbody>(4);
  body.drag = 0.4f;
  body.SetCenterOfMass({0, 0.2f, 0});
}

void BuildBarrier(GameObject& object, float length, bool red) {
  const Outline section{{-0.24f, 0}, {-0.09f, 0.8f}, {0.09f, 0.8f}, {0.24f, 0}};
  // The mesh stops 4 cm short at both ends, so a 2 m barrier runs from -0.96 to 0.96 and
  // neighbours show a gap of 8 cm. The collider keeps the full length and closes it.
  const MeshData model = Extrude(section, Axis::Z, 0.04f - length / 2, length / 2 - 0.04f);
  object.Add<MeshRenderer>(Mesh::Create(Tinted(model, red ? Color::Hex(0xE2412F) : kOffWhite)), Plastic());
  object.Add<BoxCollider>(Vec3(0.36f, 0.9f, length), Vec3(0, 0.45f, 0));
}

void BuildParkedCar(GameObject& object, unsigned choice) {
  static constexpr uint32_t kPaints[] = {0xEDEEF0, 0x2F5FA8, 0xB8BDC4, 0xB9332C, 0x30343B, 0xE3B23C, 0x3E8A78};
  // The first models are the everyday ones.
  const std::string& id = CarModels()[choice % std::min<size_t>(CarModels().size(), 6)].id;
  // Model and paint come from the same number: with six models, choice 15 gives model 3 and paint
  // 1, and the pairs repeat after 42.
  const uint32_t paint = kPaints[choice % std::size(kPaints)];
  const auto model = [&](float detail) {
    return SharedMesh(id + std::to_string(paint) + std::to_string(detail),
                      [&] { return ParkedCarMesh(id, Color::Hex(paint), detail); });
  };
  const auto glossy = Resources::Cached<Material>("Props/Car", [] { return Material::Shiny(kWhite, 0.55f); });
  auto& renderer = object.Add<MeshRenderer>(model(1), glossy);
  renderer.AddLod(16, model(0.25f));
  renderer.maxDistance = 120;

  const Bounds bounds = renderer.SharedMesh()->LocalBounds();
  constexpr float kMirrors = 0.25f;  // they stick out, but nobody should fail a level on one
  object.Add<BoxCollider>(bounds.Size() - kRight * kMirrors, bounds.Center());
  object.Add<ContactShadow>(Vec2(bounds.Size().x - kMirrors, bounds.Size().z)).maxDistance = 45;
}

void BuildGuideArrow(GameObject& object, bool reverse) {
  // The colour is part of the mesh, so the two directions need two names in the cache. The lift of
  // 4.5 cm keeps the flat shape from sinking into the ground.
  const MeshPtr chevron = SharedMesh(reverse ? "ArrowBack" : "Arrow", [&] {
    const Outline outline{{0, 0.6f}, {0.7f, -0.1f}, {0.7f, -0.6f}, {0, 0.1f}, {-0.7f, -0.6f}, {-0.7f, -0.1f}};
    return Tinted(Moved(PolygonMesh(outline), kUp * 0.045f), Color::Hex(reverse ? 0xFFB02E : 0x45E0A0));
  });
  object.Add<MeshRenderer>(chevron, Resources::Cached<Material>("Props/Arrow", [] { return Material::Unlit(); }));
}

}  // namespace carbox::content
