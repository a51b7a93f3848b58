/*
 * Turns vehicle models, outfits and tuning values into prefabs for the city's traffic and people.
 * The functions ending in Templates register a builder under a path and return the prefab found
 * there; the builder fills the root it is given. Vehicles get a model first and then
 * RigTrafficVehicle, which needs its wheels, lamps and sizes. Walkers, standing people and riders
 * share BuildBody and BuildFigure, whose mesh, bones and clips are tied together by the order of
 * Bone and the names in kBoneNames.
 */
#include <string>

#include "content/cars/traffic_models.h"
#include "content/traffic/heavy_vehicles.h"
#include "content/traffic/traffic.h"
#include "content/traffic/traffic_tuning.h"
#include "engine/animation/clip_player.h"
#include "engine/core/resources.h"
#include "engine/driving/wheel_collider.h"
#include "engine/geometry/mesh_ops.h"
#include "engine/geometry/shapes.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/effects/contact_shadow.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/car_dressing.h"
#include "world/traffic/car_move.h"
#include "world/traffic/move_path.h"
#include "world/traffic/passersby.h"
#include "world/traffic/traffic_tags.h"

namespace carbox::content {
namespace {

constexpr float kCarMass = 1200;  // kg

void AddPlate(GameObject& car, Vec3 at, bool rear) {
  GameObject& plate = car.AddChild(rear ? "RearPlate" : "FrontPlate", at + Vec3(0, 0, rear ? -0.02f : 0.02f),
                                   rear ? Euler(0, 0, 0) : Euler(0, 180, 0));
  plate.Add<MeshRenderer>(Mesh::Create(Moved(BoxMesh({0.44f, 0.13f, 0.01f}), {0, 0, rear ? 0.006f : -0.006f})),
                          Material::Lit(Color::Hex(0xE8E4D0)));
  auto& text = plate.AddChild("Number", {0, -0.035f, rear ? -0.007f : 0.007f}).Add<TextMesh>("", 0.085f);
  text.SetColor(Color::Gray(0.08f));
}

/// Makes a vehicle's model drive in traffic: body, wheels, driver, plates and lamps.
void RigTrafficVehicle(GameObject& root, const TrafficCarModel& car, NPCCarType type, float mass) {
  // The body starts kinematic, so scripts move it and neither gravity nor collisions do; that goes
  // with wheel colliders that start switched off.
  root.Add<Rigidbody>(mass).SetKinematic();
  root.AddChild("Collider").Add<BoxCollider>(car.boxSize, car.boxCenter);
  root.Add<NPCCarInfo>().npcCarType = type;

  auto& wheels = root.Add<CarWheels>();
  wheels.useCustomCenterOfMass = true;
  wheels.centerOfMassOffset = {0, 0.45f, car.boxCenter.z};
  // Each wheel mesh gets a collider on a hub at the same local position. WheelColliders and
  // tireMeshes are filled in one pass, so that equal indices mean the same wheel.
  for (GameObject* mesh : car.wheels) {
    GameObject& hub = root.AddChild("WheelCollider", mesh->LocalPosition());
    auto& wheel = hub.Add<WheelCollider>();
    wheel.radius = car.wheelRadius;
    wheel.center = {0, wheel.RestExtension(), 0};
    // Spring and damper grow with mass, so heavy vehicles sink and bounce as a 1200 kg car does:
    // at 9000 kg the factor is 7.5, giving 262500 and 30000.
    wheel.suspensionSpring.spring = 35000 * mass / kCarMass;
    wheel.suspensionSpring.damper = 4000 * mass / kCarMass;
    // Wheel mass grows only with the square root of that factor: about 54.8 for a bus, not 150.
    wheel.mass = 20 * std::sqrt(mass / kCarMass);
    hub.SetActive(false);
    wheels.WheelColliders.emplace_back(wheel);
    wheels.tireMeshes.emplace_back(*mesh);
  }
  wheels.SetEnabled(false);
  root.Add<CarMove>();
  root.Add<MovePath>();
  root.Add<CarAIController>();

  GameObject& plates = root.AddChild("Plates");
  AddPlate(plates, car.frontPlate, false);
  AddPlate(plates, car.rearPlate, true);
  plates.Add<NPCLicensePlate>();
  plates.SetActive(false);

  auto& lamps = root.AddChild("Lamps").Add<NpcCarLightingController>();
  // The model has to supply all four lamp objects, each with a Renderer; these lists and the draw
  // distances below go through them.
  lamps.breakLights = {car.brakeLamps->Get<Renderer>()};
  lamps.leftIndicatorLights = {car.leftIndicators->Get<Renderer>()};
  lamps.rightIndicatorLights = {car.rightIndicators->Get<Renderer>()};
  lamps.headLights = {car.headLamps->Get<Renderer>()};
  // Lamps and plates are too small to see from afar.
  for (GameObject* lens : {car.headLamps, car.brakeLamps, car.leftIndicators, car.rightIndicators})
    lens->Get<Renderer>()->maxDistance = 90;
  for (GameObject* wheel : car.wheels) wheel->Get<Renderer>()->maxDistance = 70;
  root.Add<ShowHideWheels>().hideDistance = 100;
}

void BuildCar(GameObject& root, const std::string& model, Color paint) {
  root.SetLayer(traffic::kCarLayer);
  root.SetTag(std::string(traffic::kCarTag));
  RigTrafficVehicle(root, BuildTrafficCar(root, model, paint), NPCCarType::Car, kCarMass);
}

// ---- People

struct Outfit {
  Color skin, shirt, trousers, shoes, hair;
};

constexpr Outfit kOutfits[] = {
    {Color::Hex(0xE8C4A0), Color::Hex(0x3A6EA5), Color::Hex(0x2B2F38), Color::Hex(0x1A1A1A), Color::Hex(0x1C1410)},
    {Color::Hex(0xF0D2B4), Color::Hex(0xD9534F), Color::Hex(0x38404A), Color::Hex(0xF2F2F2), Color::Hex(0x3A2418)},
    {Color::Hex(0xD8AE88), Color::Hex(0xF2C14E), Color::Hex(0x4A5A6A), Color::Hex(0x2A2A2A), Color::Hex(0x101010)},
    {Color::Hex(0xEDCDAE), Color::Hex(0x5CA37A), Color::Hex(0xC8B8A0), Color::Hex(0x5A3A24), Color::Hex(0x6A4A30)},
    {Color::Hex(0xE2BC98), Color::Hex(0xEEEEEE), Color::Hex(0x1F2A44), Color::Hex(0x202020), Color::Hex(0x141414)},
    {Color::Hex(0xF3D6BC), Color::Hex(0x8E5EA2), Color::Hex(0x2E2E2E), Color::Hex(0xC04040), Color::Hex(0x2A1A10)},
};

/// The parts of a figure, in the order of its bones.
enum Bone : uint8_t { kHips, kSpine, kHead, kArmL, kArmR, kLegL, kLegR };
// Clip curves name their bones by these strings, so a renamed bone needs its curves renamed as
// well.
constexpr const char* kBoneNames[] = {"Hips", "Spine", "Head", "ArmL", "ArmR", "LegL", "LegR"};
// Joints in the space of a figure 1.75 tall standing at 0, not relative to the parent; BuildFigure
// subtracts the parent's position.
constexpr Vec3 kBoneAt[] = {{0, 0.93f, 0},      {0, 1.02f, 0},     {0, 1.5f, 0},    {-0.235f, 1.44f, 0},
                            {0.235f, 1.44f, 0}, {-0.1f, 0.92f, 0}, {0.1f, 0.92f, 0}};
// A parent comes before its children, since BuildFigure looks it up among the bones already made;
// -1 hangs the bone on the figure itself.
constexpr int kBoneParent[] = {-1, kHips, kSpine, kSpine, kSpine, kHips, kHips};

// Builds the figure from rigid parts, each following one bone at full weight, so limbs turn
// without bending. The weights must come in empty and end with one entry per vertex, in the mesh's
// order.
MeshData FigureMesh(const Outfit& outfit, std::vector<BoneWeight>& weights) {
  MeshData figure;
  const auto add = [&](MeshData part, Color color, Bone bone) {
    part = Tinted(part, color);
    weights.insert(weights.end(), part.positions.size(), BoneWeight{bone, bone, 1});
    Append(figure, part);
  };
  for (const float side : {-1.f, 1.f}) {
    const Bone leg = side < 0 ? kLegL : kLegR, arm = side < 0 ? kArmL : kArmR;
    // A leg spans 0.1 to 0.92, its top at the leg bone's joint, so it swings from the hip; the
    // shoe below fills 0 to 0.09.
    add(Moved(BoxMesh({0.15f, 0.82f, 0.17f}), {side * 0.1f, 0.51f, 0}), outfit.trousers, leg);
    add(Moved(BoxMesh({0.14f, 0.09f, 0.26f}), {side * 0.1f, 0.045f, 0.04f}), outfit.shoes, leg);
    add(Moved(BoxMesh({0.1f, 0.5f, 0.11f}), {side * 0.235f, 1.2f, 0}), outfit.shirt, arm);
    add(Moved(BoxMesh({0.08f, 0.1f, 0.09f}), {side * 0.235f, 0.9f, 0}), outfit.skin, arm);
  }
  add(Moved(BevelledBoxMesh({0.38f, 0.58f, 0.22f}, 0.05f, 1), {0, 1.2f, 0}), outfit.shirt, kSpine);
  add(Moved(BoxMesh({0.34f, 0.14f, 0.2f}), {0, 0.9f, 0}), outfit.trousers, kHips);
  add(Moved(SphereMesh(0.12f, 6), {0, 1.63f, 0}), outfit.skin, kHead);
  add(Moved(Scaled(SphereMesh(0.125f, 6), {1, 0.7f, 1}), {0, 1.69f, -0.015f}), outfit.hair, kHead);
  return figure;
}

// Key times are shares of the clip's length: the run is 0.62 long yet has a key at 0.75.
PartClipPtr Clip(std::string name, float length, std::vector<PartClip::Curve> curves) {
  return std::make_shared<PartClip>(PartClip{std::move(name), length, true, std::move(curves)});
}

/// A swing of `angle` degrees to and fro about X, half a cycle out of step on the other side.
std::vector<PartClip::Curve> Gait(float legs, float arms, float lean) {
  // The two keys are opposites, so starting at -angle is the same swing half a cycle later. In the
  // walk LegL starts at 24 and ArmL at -18, which sets each arm against the leg on its own side.
  const auto swing = [](const char* part, float angle, bool late) {
    const float a = late ? -angle : angle;
    return PartClip::Curve{part, {{0, {a, 0, 0}}, {0.5f, {-a, 0, 0}}}};
  };
  return {swing("LegL", legs, false),
          swing("LegR", legs, true),
          swing("ArmL", arms, true),
          swing("ArmR", arms, false),
          {"Spine", {{0, {lean, 0, 0}}, {0.25f, {lean + 2, 0, 0}}, {0.5f, {lean, 0, 0}}, {0.75f, {lean + 2, 0, 0}}}}};
}

const std::vector<PartClipPtr>& PeopleClips() {
  // Made once, on first use; figures are handed the same clip objects, so a clip must not be
  // altered for one person.
  static const std::vector<PartClipPtr> clips = [] {
    const auto still = [](float sway) {
      return std::vector<PartClip::Curve>{{"ArmL", {{0, {0, 0, -4}}, {0.5f, {sway, 0, -6}}}},
                                          {"ArmR", {{0, {0, 0, 4}}, {0.5f, {-sway, 0, 6}}}},
                                          {"LegL", {{0, kZero}}},
                                          {"LegR", {{0, kZero}}},
                                          {"Spine", {{0, kZero}, {0.5f, {1.5f, 0, 0}}}},
                                          {"Head", {{0, kZero}, {0.5f, {0, 8, 0}}}}};
    };
    // The arm rises with negative angles, as in the cheer, so hand is negated: 50 lifts it to -50
    // at 0.3. With hand at 0, as in listen, the arm drops to the side there instead.
    const auto talk = [](float nod, float hand) {
      return std::vector<PartClip::Curve>{
          {"ArmR", {{0, {-30, 0, 10}}, {0.3f, {-hand, 0, 20}}, {0.6f, {-35, 0, 5}}}},
          {"ArmL", {{0, {0, 0, -5}}}},
          {"LegL", {{0, kZero}}},
          {"LegR", {{0, kZero}}},
          {"Head", {{0, kZero}, {0.25f, {nod, 0, 0}}, {0.5f, kZero}, {0.75f, {nod, 5, 0}}}}};
    };
    return std::vector<PartClipPtr>{
        Clip("idle1", 3, still(3)),
        Clip("idle2", 4, still(6)),
        Clip("walk", 1.05f, Gait(24, 18, 2)),
        Clip("run", 0.62f, Gait(42, 45, 10)),
        Clip("talk1", 2, talk(8, 50)),
        Clip("talk2", 2.4f, talk(5, 70)),
        Clip("listen", 3, talk(10, 0)),
        Clip("cheer", 0.8f,
             {{"ArmL", {{0, {-160, 0, -15}}, {0.5f, {-175, 0, -25}}}},
              {"ArmR", {{0, {-175, 0, 25}}, {0.5f, {-160, 0, 15}}}},
              {"Head", {{0, {-10, 0, 0}}}}}),
        Clip(
            "claphands", 0.5f,
            {{"ArmL", {{0, {-70, 0, 20}}, {0.5f, {-70, 0, 8}}}}, {"ArmR", {{0, {-70, 0, -20}}, {0.5f, {-70, 0, -8}}}}}),
    };
  }();
  return clips;
}

/// The figure of a person under `root`: a skinned mesh on seven bones, and its clips.
GameObject& BuildFigure(GameObject& root, int outfit, float height, const std::vector<PartClipPtr>& clips) {
  GameObject& figure = root.AddChild("Figure");
  // Mesh and bones are laid out for a height of 1.75, and this scale covers both: 1.8 gives about
  // 1.029.
  figure.SetLocalScale(Vec3(height / 1.75f));
  std::vector<Ref<GameObject>> bones;
  for (int bone = 0; bone < 7; ++bone) {
    GameObject& parent = kBoneParent[bone] < 0 ? figure : *bones[kBoneParent[bone]];
    // Takes the joint from figure space to the parent's: Head at 1.5 under Spine at 1.02 becomes
    // 0.48 up.
    const Vec3 from = kBoneParent[bone] < 0 ? kZero : kBoneAt[kBoneParent[bone]];
    bones.emplace_back(parent.AddChild(kBoneNames[bone], kBoneAt[bone] - from));
  }
  std::vector<BoneWeight> weights;
  const MeshData mesh = FigureMesh(kOutfits[outfit % std::size(kOutfits)], weights);
  // Height is a scale on the figure and not in the mesh, so people of one outfit, walking,
  // standing or riding, share this one whatever their size. The weights go in with it, since both
  // come from the same FigureMesh call.
  const auto shared = Resources::Cached<Mesh>("Meshes/Person/" + std::to_string(outfit), [&] {
    auto made = Mesh::Create(mesh);
    made->boneWeights = weights;
    return made;
  });
  auto& renderer = figure.Add<MeshRenderer>(shared, Material::Lit());
  renderer.castShadows = false;
  renderer.maxDistance = 90;
  // BoneWeight holds Bone values, so this list must stand in the order of that enum.
  renderer.SetBones(bones);
  auto& animator = figure.Add<ClipPlayer>();
  for (const auto& clip : clips) animator.AddClip(clip);
  return figure;
}

void BuildBody(GameObject& root, int layer, std::string_view tag) {
  root.SetLayer(layer);
  root.SetTag(std::string(tag));
  auto& body = root.Add<Rigidbody>(70).SetKinematic();
  // Should the body stop being kinematic, these leave it free to turn about Y and slide along the
  // ground, but not to tip over or change height.
  body.SetConstraints(Freeze::RotationX | Freeze::RotationZ | Freeze::PositionY);
}

void BuildPerson(GameObject& root, int outfit, float height) {
  BuildBody(root, traffic::kPeopleLayer, traffic::kPeopleTag);
  root.Add<CapsuleCollider>(0.25f, 1.7f, Vec3(0, 0.85f, 0));
  BuildFigure(root, outfit, height, PeopleClips());
  root.AddChild("ContactShadow").Add<ContactShadow>(Vec2(0.6f, 0.5f));
  root.Add<MovePath>();
  root.Add<Passersby>();
}

/// Someone who stands about in a crowd; it takes its animations from the placer.
void BuildStandingPerson(GameObject& root, int outfit, float height) {
  BuildBody(root, traffic::kPeopleLayer, traffic::kPeopleTag);
  root.Add<CapsuleCollider>(0.25f, 1.7f, Vec3(0, 0.85f, 0));
  BuildFigure(root, outfit, height, PeopleClips());
  root.AddChild("ContactShadow").Add<ContactShadow>(Vec2(0.6f, 0.5f));
}

/// Riding: the legs go round the pedals, or stand still on a board with the body swaying.
const std::vector<PartClipPtr>& RiderClips() {
  static const std::vector<PartClipPtr> clips = [] {
    const auto pedal = [](const char* leg, float from) {
      return PartClip::Curve{leg, {{0, {from - 70, 0, 0}}, {0.5f, {-from - 35, 0, 0}}}};
    };
    return std::vector<PartClipPtr>{
        Clip("ride", 12,
             {pedal("LegL", 25),
              pedal("LegR", -25),
              {"ArmL", {{0, {-60, 0, -8}}}},
              {"ArmR", {{0, {-60, 0, 8}}}},
              {"Spine", {{0, {22, 0, 0}}}}}),
        Clip("board", 16,
             {{"Spine", {{0, {4, 0, -3}}, {0.5f, {6, 0, 3}}}},
              {"ArmL", {{0, {-10, 0, -18}}}},
              {"ArmR", {{0, {-10, 0, 18}}}},
              {"LegL", {{0, kZero}}},
              {"LegR", {{0, kZero}}}}),
    };
  }();
  return clips;
}

MeshData BicycleMesh() {
  MeshData bike;
  const auto tube = [&](Vec3 a, Vec3 b, float r, Color c) { Append(bike, Tinted(Beam(a, b, {r, r}), c)); };
  const Color frame = Color::Hex(0xD0402A), dark = Color::Gray(0.08f);
  for (const float z : {-0.52f, 0.52f})
    Append(bike, Tinted(Moved(Rotated(TorusMesh(0.33f, 0.025f, 14, 4), {0, 0, 90}), {0, 0.35f, z}), dark));
  tube({0, 0.35f, -0.52f}, {0, 0.55f, -0.1f}, 0.03f, frame);
  tube({0, 0.55f, -0.1f}, {0, 0.95f, -0.15f}, 0.03f, frame);
  tube({0, 0.55f, -0.1f}, {0, 0.9f, 0.38f}, 0.03f, frame);
  tube({0, 0.95f, -0.15f}, {0, 0.9f, 0.38f}, 0.03f, frame);
  tube({0, 0.9f, 0.38f}, {0, 0.35f, 0.52f}, 0.025f, frame);
  tube({-0.25f, 1.05f, 0.36f}, {0.25f, 1.05f, 0.36f}, 0.02f, dark);
  Append(bike, Tinted(Moved(BoxMesh({0.12f, 0.05f, 0.26f}), {0, 0.98f, -0.2f}), dark));
  return bike;
}

MeshData BoardMesh() {
  // The deck's top is at 0.175, and the wheels' centres are one radius up, at 0.12, so they touch
  // the ground.
  MeshData board = Tinted(Moved(BevelledBoxMesh({0.58f, 0.07f, 0.22f}, 0.02f), {0, 0.14f, 0}), Color::Gray(0.15f));
  for (const float x : {-0.34f, 0.34f})
    Append(board,
           Tinted(Moved(Rotated(CylinderMesh(0.12f, 0.09f, 12), {0, 0, 90}), {x, 0.12f, 0}), Color::Hex(0x2A9D8F)));
  return board;
}

/// A rider on a bicycle, or on a self-balancing board.
void BuildRider(GameObject& root, int outfit, bool bicycle) {
  BuildBody(root, traffic::kRiderLayer, traffic::kRiderTag);
  root.Add<BoxCollider>(Vec3(0.6f, 1.7f, bicycle ? 1.8f : 0.7f), Vec3(0, 0.85f, 0));
  auto vehicle = Resources::Cached<Mesh>(bicycle ? "Meshes/Bicycle" : "Meshes/Board",
                                         [&] { return Mesh::Create(bicycle ? BicycleMesh() : BoardMesh()); });
  auto& ride = root.AddChild("Ride").Add<MeshRenderer>(vehicle, Material::Lit());
  ride.castShadows = false;
  ride.maxDistance = 90;
  GameObject& figure = BuildFigure(root, outfit, 1.72f, RiderClips());
  // BuildFigure scales the hips' 0.93 by 1.72 / 1.75 to 0.914, so an offset of 0.086 brings them
  // to 1.0, about level with the saddle's top at 1.005. A new height above or a moved hips bone
  // has to change this sum too.
  if (bicycle) {
    // Seated: the hips on the saddle, the body leaning to the bars.
    figure.SetLocalPosition({0, 1.0f - 0.93f * 1.72f / 1.75f, -0.2f});
  } else {
    // The soles are at 0 in the figure, so 0.18 stands them on the deck, whose top is at 0.175.
    figure.SetLocalPosition({0, 0.18f, 0});
    figure.SetLocalEulerAngles({0, 90, 0});
  }
  root.AddChild("ContactShadow").Add<ContactShadow>(Vec2(0.6f, bicycle ? 1.6f : 0.7f));
}

}  // namespace

std::vector<Prefab> HeavyVehicleTemplates(NPCCarType type) {
  // The truck builders look trailers and goods up by path, so those have to be registered first.
  RegisterTrailers();
  std::vector<Prefab> templates;
  // Expects Bus or Truck: another type would get the truck's paints and paths but neither trailer
  // nor load.
  const auto paints =
      type == NPCCarType::Bus ? std::array{0x2F8F5B, 0xD9822B, 0x2E6DB4} : std::array{0xF2F2EE, 0x3A5A8C, 0xB03A2E};
  for (size_t i = 0; i < paints.size(); ++i) {
    const std::string path = fmt::format("Traffic/{}/{}", type == NPCCarType::Bus ? "Bus" : "Truck", i);
    const Color paint = Color::Hex(paints[i]);
    // The third truck pulls the box trailer; the first two carry a flatbed load instead.
    const bool trailer = type == NPCCarType::Truck && i == 2;
    Resources::Register(path, [type, paint, trailer](GameObject& root) {
      root.SetLayer(traffic::kCarLayer);
      root.SetTag(std::string(traffic::kCarTag));
      const TrafficCarModel model = BuildHeavyVehicle(root, type == NPCCarType::Bus, paint);
      RigTrafficVehicle(root, model, type, type == NPCCarType::Bus ? 9000 : 6500);
      if (trailer) {
        auto& hitch = root.Add<AddTrailer>();
        hitch.trailerPrefab = Resources::FindPrefab("Traffic/Trailer/Box");
        // Half the length behind the centre is the tail at -4.6; 4.2 more, the reach of the
        // trailer's chassis forward of its origin, gives -8.8, where the chassis just meets the
        // truck.
        hitch.trailerInitPosition = {0, 0, model.boxCenter.z - model.boxSize.z / 2 - 4.2f};
      } else if (type == NPCCarType::Truck) {
        auto& loads = root.AddChild("Load", {0, 0, model.boxCenter.z - model.boxSize.z / 2 + 3.2f});
        root.Add<NPCTrailerCreater>().trailerParent = loads;
        root.Get<NPCTrailerCreater>()->trailerPrefabList = {
            {Resources::FindPrefab("Traffic/Trailer/Flatbed"),
             {Resources::FindPrefab("Traffic/Goods/Crates"), Resources::FindPrefab("Traffic/Goods/Pipes")}}};
      }
    });
    templates.push_back(Resources::FindPrefab(path));
  }
  return templates;
}

std::vector<Prefab> TrafficCarTemplates() {
  const TrafficTuning& tuning = Tuning();
  std::vector<Prefab> templates;
  for (size_t i = 0; i < tuning.cars.models.size(); ++i) {
    // At most three paints per model; with no paints the inner loop does not run, so the modulo
    // below cannot divide by zero.
    for (size_t j = 0; j < 3 && j < tuning.cars.paints.size(); ++j) {
      const std::string& model = tuning.cars.models[i];
      // Steps three paints on for each model and wraps: of 8 paints, model 2 takes 6, 7 and 0.
      // Text that does not parse as a colour becomes white.
      const Color paint = Color::Parse(tuning.cars.paints[(i * 3 + j) % tuning.cars.paints.size()]).value_or(kWhite);
      const std::string path = "Traffic/Car/" + model + "/" + std::to_string(j);
      // The name is copied into the builder, although it is a reference here, so the builder does
      // not depend on the tuning data staying in place.
      Resources::Register(path, [model, paint](GameObject& root) { BuildCar(root, model, paint); });
      templates.push_back(Resources::FindPrefab(path));
    }
  }
  return templates;
}

std::vector<Prefab> PeopleTemplates() {
  std::vector<Prefab> templates;
  for (int outfit = 0; outfit < std::ssize(kOutfits); ++outfit) {
    for (const float height : {1.68f, 1.8f}) {
      // The two heights need paths of their own, and the test at 1.7 splits 1.68 from 1.8; a third
      // height would need a third word, or it would share a path.
      const std::string path = fmt::format("Traffic/People/{}/{}", outfit, height > 1.7f ? "tall" : "short");
      Resources::Register(path, [outfit, height](GameObject& root) { BuildPerson(root, outfit, height); });
      templates.push_back(Resources::FindPrefab(path));
    }
  }
  return templates;
}

std::vector<Prefab> StandingPeopleTemplates() {
  std::vector<Prefab> templates;
  for (int outfit = 0; outfit < std::ssize(kOutfits); ++outfit) {
    const std::string path = fmt::format("Traffic/Standing/{}", outfit);
    const float height = outfit % 2 ? 1.7f : 1.8f;
    Resources::Register(path, [outfit, height](GameObject& root) { BuildStandingPerson(root, outfit, height); });
    templates.push_back(Resources::FindPrefab(path));
  }
  return templates;
}

std::vector<Prefab> RiderTemplates() {
  std::vector<Prefab> templates;
  for (int outfit = 0; outfit < std::ssize(kOutfits); ++outfit) {
    // Outfits 2 and 5 ride boards, the other four bicycles.
    const bool bicycle = outfit % 3 != 2;
    const std::string path = fmt::format("Traffic/Rider/{}", outfit);
    Resources::Register(path, [outfit, bicycle](GameObject& root) { BuildRider(root, outfit, bicycle); });
    templates.push_back(Resources::FindPrefab(path));
  }
  return templates;
}

}  // namespace carbox::content
