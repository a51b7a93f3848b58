/*
 * Drops a column of boxes, balls and cones onto a tiled floor to show materials, colliders and
 * shadows at work. Shape and finish are both derived from the loop index, while colours and poses
 * come from a random generator with a fixed seed. The pieces start above one another and fall
 * under physics, watched by a fixed camera. The same content serves as a scene of its own and as
 * the backdrop of another.
 */
#include "content/dev/shapes_scene.h"

#include "engine/core/scenes.h"
#include "engine/geometry/shapes.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace carbox::content {
namespace {

// 3 forms times 7 looks. As 3 and 7 share no factor, 21 pieces show every form in every look
// exactly once.
constexpr int kShapeCount = 21;
constexpr float kFloorSize = 1200;  ///< m
constexpr float kTileSize = 2;      ///< m

void AddFloor(SceneBuilder& scene) {
  Bitmap tile(128, 128, Color::Hex(0x70757E));
  tile.FillRect(1, 1, 126, 126, Color::Hex(0x969BA3), 3);
  const MaterialPtr tiles = Material::Lit(kWhite, Texture::Create(std::move(tile)));
  // 1200 / 2 gives 600 repeats each way, so a tile is 2 m wide.
  tiles->SetMainTextureScale(Vec2(kFloorSize / kTileSize));
  GameObject& floor = scene.Add("Floor");
  floor.Add<MeshRenderer>(Mesh::Create(PlaneMesh(Vec2(kFloorSize), 8, 8)), tiles).castShadows = false;
  // Centred 1 m down with a height of 2 m, so the top of the collider meets the plane at height 0.
  floor.Add<BoxCollider>(Vec3(kFloorSize, 2, kFloorSize), -kUp);
}

void AddShapes(SceneBuilder& scene) {
  const Vec3 boxSize(1.3f, 0.9f, 0.9f);
  const MeshPtr box = Mesh::Create(BevelledBoxMesh(boxSize, 0.12f, 2));
  const MeshPtr ball = Mesh::Create(SphereMesh(0.6f, 24));
  const auto cone = std::make_shared<const MeshData>(ConeMesh(0.6f, 0.25f, 1.1f, 20));
  const PaintFinish finishes[] = {PaintFinish::Gloss(), PaintFinish::Matte(),  PaintFinish::Metallic(),
                                  PaintFinish::Pearl(), PaintFinish::Chrome(), PaintFinish::Carbon()};
  // The fixed seed repeats the same sequence in each run; an added or removed draw changes all the
  // pieces after it.
  Random random(3);
  for (int i = 0; i < kShapeCount; ++i) {
    const Color color = Color::FromHsv(random.Value(), 0.8f, 0.9f);
    // Runs from 0 to 6. The six values below the array's size pick a car paint, and 6 means plain
    // lit material, as for pieces 6, 13 and 20.
    const size_t look = i % (std::size(finishes) + 1);
    const MaterialPtr material =
        look < std::size(finishes) ? Material::CarPaint(color, finishes[look]) : Material::Lit(color);
    GameObject& shape = scene.Add("Shape");
    // The factor 0 removes the vertical scatter, so the height depends on the index alone, from 2
    // m for the first piece to 28 m for the last. The step of 1.3 m keeps neighbours from starting
    // deep inside each other.
    shape.SetPose(random.InsideUnitSphere() * Vec3(2, 0, 2) + kUp * (2 + 1.3f * i),
                  Euler(random.InsideUnitSphere() * 90.f));
    shape.Add<Rigidbody>(10.f).angularDrag = 2;
    if (i % 3 == 0) {
      shape.Add<MeshRenderer>(box, material);
      shape.Add<BoxCollider>(boxSize);
    } else if (i % 3 == 1) {
      shape.Add<MeshRenderer>(ball, material);
      shape.Add<SphereCollider>(0.6f);
    } else {
      // Cones get a mesh each, made from the shared data that their convex colliders also hold.
      shape.Add<MeshRenderer>(Mesh::Create(*cone), material);
      shape.Add<MeshCollider>(cone, MeshCollider::Form::Convex);
    }
  }
}

void AddSunAndCamera(SceneBuilder& scene) {
  GameObject& sun = scene.Add("Sun");
  sun.SetEulerAngles({42, 60, 0});
  auto& light = sun.Add<Light>(LightType::Directional);
  light.color = Color::Hex(0xFFF2DC);
  light.shadows = LightShadows::Soft;
  light.shadowDistance = 28;

  GameObject& camera = scene.Add("Camera");
  camera.SetPosition({0, 4, -11});
  camera.LookAt({0, 1.6f, 0});
  camera.Add<Camera>().fieldOfView = 50;
}

}  // namespace

void AddTumblingShapes(SceneBuilder& scene) {
  AddFloor(scene);
  AddShapes(scene);
  AddSunAndCamera(scene);
}

void RegisterShapesScene() { Scenes::RegisterDev("ShapesScene", AddTumblingShapes); }

}  // namespace carbox::content
