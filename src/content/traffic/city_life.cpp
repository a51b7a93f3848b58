/*
 * Fills the streets with standing people, park riders, a staged breakdown and a car park barrier,
 * built in code from simple shapes. AddCityLife gives each part a holder of its own under
 * `streets`, and the parts draw their meshes through the same two helpers. Crowds and riders are
 * spawned during the build, while the breakdown and the guide arrows are registered as prefabs and
 * handed to the components that use them. Two orders matter: a prefab is registered before it is
 * looked up, and a placer gets its settings before the calls that fill it.
 */
#include "content/traffic/city_life.h"
#include "content/traffic/block_loop.h"
#include "content/cars/traffic_models.h"
#include "content/traffic/traffic_tuning.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/spline.h"
#include "engine/geometry/mesh_ops.h"
#include "engine/geometry/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "world/environment/world_props.h"
#include "world/roads/road_graph.h"
#include "world/traffic/crowds.h"
#include "world/traffic/highway_emergency.h"
#include "world/traffic/riders.h"
#include "world/traffic/traffic_tags.h"

namespace carbox::content {
namespace {

constexpr Color kConeOrange = Color::Hex(0xF26B1D), kWhiteStripe = Color::Hex(0xF4F4F0);

// The name is the cache key, so two different shapes must never share one: the second would get
// the first one's mesh.
MeshPtr Shared(const char* name, const std::function<MeshData()>& make) {
  return Resources::Cached<Mesh>(std::string("Meshes/CityLife/") + name, [&] { return Mesh::Create(make()); });
}

MeshRenderer& Show(GameObject& object, const char* mesh, const std::function<MeshData()>& make, float far = 160) {
  auto& renderer = object.Add<MeshRenderer>(Shared(mesh, make), Material::Lit());
  renderer.maxDistance = far;
  renderer.castShadows = false;
  return renderer;
}

// The origin is at the foot, so a cone is placed by the point it stands on. The stripe is a wider
// ring over the body: at its lower edge, 0.32 up, the body's radius is about 0.13 and the ring's
// 0.15, which keeps the two surfaces from coinciding.
MeshData ConeMeshData() {
  MeshData cone = Tinted(Moved(ConeMesh(0.2f, 0.03f, 0.7f, 10), {0, 0.37f, 0}), kConeOrange);
  Append(cone, Tinted(Moved(ConeMesh(0.15f, 0.11f, 0.12f, 10), {0, 0.38f, 0}), kWhiteStripe));
  Append(cone, Tinted(Moved(BoxMesh({0.44f, 0.04f, 0.44f}), {0, 0.02f, 0}), Color::Gray(0.12f)));
  return cone;
}

/// A cone that a car can send flying, and that settles where it lands.
void AddCone(GameObject& parent, Vec3 at) {
  GameObject& cone = parent.AddChild("Cone");
  cone.SetLocalPosition(at);
  Show(cone, "Cone", ConeMeshData);
  // The box's centre is at half its height, so its underside is level with the foot of the mesh.
  cone.Add<BoxCollider>(Vec3(0.42f, 0.75f, 0.42f), Vec3(0, 0.375f, 0));
  cone.AddWith<DynamicCollider>([](DynamicCollider& prop) { prop.mass = 4; });
}

// ---- Crowds

void AddCrowds(GameObject& holder) {
  const std::vector<Prefab> people = StandingPeopleTemplates();
  // An audience at the plaza's fountain.
  GameObject& audience = holder.AddChild("Audience");
  audience.SetPosition({18, RoadGraph::kKerbHeight, -52});
  auto& concert = audience.AddWith<StandingPeopleConcert>([&](StandingPeopleConcert& placer) {
    placer.peoplePrefabs = people;
    placer.planeSize = {9, 6};
    placer.peopleCount = 12;
  });
  // The target is a bare marker object, set before the audience is populated.
  concert.target = holder.AddChild("Fountain", {30, 1, -30});
  concert.SpawnRectangleSurface();
  concert.PopulateButton();
  // People talking on the pavements of the shopping street.
  for (const Vec3& at : {Vec3(-12.5f, RoadGraph::kKerbHeight, -150), Vec3(12.5f, RoadGraph::kKerbHeight, -95)}) {
    GameObject& spot = holder.AddChild("Talking people");
    spot.SetPosition(at);
    auto& street = spot.AddWith<StandingPeopleStreet>([&](StandingPeopleStreet& placer) {
      placer.peoplePrefabs = people;
      placer.planeSize = {2.6f, 14};
      placer.peopleCount = 7;
    });
    street.SpawnRectangleSurface();
    street.PopulateButton();
  }
}

// ---- Riders

void AddRiders(GameObject& holder, const RoadGraph& graph) {
  const std::vector<Prefab> riders = RiderTemplates();
  for (const Block& block : graph.Blocks()) {
    // A negative district means that the block belongs to none, so this test must come before the
    // index into Districts().
    if (block.district < 0 || graph.Districts()[block.district].use != LandUse::Park) continue;
    auto& path = AddBlockLoop<BcycleGyroPath>(holder, "RiderPath", block, block.Inset(4.2f), 1.2f, EnumDir::HugRight);
    path.Density = 0.008f;
    path.moveSpeed = 5;
    path.walkingPrefabs = riders;
    // The loop's points, density, speed and prefabs are all in place by now. The riders have no
    // helper to start them by distance, as the footpaths do, so they are spawned here.
    path.PathStartInit();
    path.SpawnPeople();
  }
}

// ---- A breakdown on the ring highway

MeshData ArrowBoardMesh(bool lit) {
  MeshData board = Tinted(Moved(BoxMesh({1.6f, 1.1f, 0.08f}), {0, 1.6f, 0}), Color::Gray(0.1f));
  Append(board, Tinted(Moved(BoxMesh({0.06f, 1.1f, 0.06f}), {0, 0.55f, 0}), Color::Gray(0.3f)));
  const Color amber = lit ? Color::Hex(0xFFC23A) : Color::Hex(0x4A3A18);
  // Five lamps run from x = -0.5 to 0.5, on the board's front face at z = -0.04. The second and
  // fourth sit 0.12 higher, which makes a zigzag.
  for (int i = 0; i < 5; ++i)
    Append(board,
           Tinted(Moved(BoxMesh({0.16f, 0.16f, 0.02f}), {-0.5f + 0.25f * i, 1.6f + (i % 2) * 0.12f, -0.05f}), amber));
  return board;
}

void AddBreakdown(GameObject& holder) {
  // The east side of the ring runs north; its outer lanes and shoulder lie to the east of x = 520.
  constexpr float kShoulder = 520 + 1 + 3 * 3.75f + 1.1f;
  // kShoulder comes to 520 + 1 + 11.25 + 1.1 = 533.35. What follows is placed relative to this
  // point, with negative z being the side from which the northbound traffic comes.
  GameObject& controllerObject = holder.AddChild("HighWayEmergency", {kShoulder, 0, -195});
  auto& controller = controllerObject.Add<HighWayEmergencyController>();
  controller.needCheckAngle = false;  // the site is beside one carriageway only
  GameObject& siteObject = controllerObject.AddChild("Site");
  auto& site = siteObject.Add<EmergencyWayUnit>();
  site.showParent = siteObject.AddChild("Show");
  site.warningParent = siteObject.AddChild("Warning");
  // Both lists hold the same site, and further down the same prefab, so the one-way and two-way
  // cases give the same scene.
  controller.oneWayList = controller.twoWayList = {site};
  Resources::Register("CityLife/Breakdown", [](GameObject& root) {
    BuildTrafficCar(root.AddChild("BrokenCar", {0.3f, 0, 0}, Euler(0, 8, 0)), "pebble", Color::Hex(0x8A8F96));
    // The cones run from (-1.6, -6) back to (-2.1, -21) in x and z, so oncoming cars meet the one
    // farthest out first, just after the arrow board at z = -22.
    for (int i = 0; i < 6; ++i) AddCone(root, {-1.6f - 0.1f * i, 0, -6 - 3.f * i});
    GameObject& board = root.AddChild("ArrowBoard", {0.4f, 0, -22});
    auto& blink = board.Add<NodeAnimation>();
    blink.clock.changeTime = 0.5f;
    // Emptied first, so that the blink alternates between just the two faces added below.
    blink.nodeList.clear();
    for (const bool lit : {true, false}) {
      GameObject& face = board.AddChild(lit ? "Lit" : "Dark");
      // The two faces differ in lamp colour alone, yet need separate mesh names because the cache
      // goes by name.
      Show(face, lit ? "ArrowBoardLit" : "ArrowBoardDark", [lit] { return ArrowBoardMesh(lit); });
      blink.nodeList.emplace_back(face);
    }
  });
  controller.oneWayShowPrefabList = controller.twoWayShowPrefabList = {Resources::FindPrefab("CityLife/Breakdown")};
  // Traffic keeps to its least speed from 60 m before the site, and is told to change lanes at its end.
  GameObject& zone = controllerObject.AddChild("SlowDown", {-6, 0, -30});
  zone.SetLayer(LayerEnum::IgnoreRaycast);
  // In the controller's space the box covers x from -12 to 0 and z from -65 to 5, which is x from
  // 521.35 to 533.35 in the world: the lanes beside the site.
  zone.Add<BoxCollider>(Vec3(12, 4, 70), Vec3(0, 2, 0)).SetTrigger();
  // The site is on the right of northbound cars, so the lanes clear of it are to their left.
  zone.Add<EmergencyCollider>().changeSide = NpcLaneChangeSide::Left;
  GameObject& end = controllerObject.AddChild("SlowDownEnd", {-6, 0, 8});
  end.SetLayer(LayerEnum::IgnoreRaycast);
  // This box covers z from 7 to 9, beyond the end of the slow zone at z = 5, so a car reaches it
  // after passing the site.
  end.Add<BoxCollider>(Vec3(12, 4, 2), Vec3(0, 2, 0)).SetTrigger();
  end.Add<EmergencyFinishCollider>();
  holder.AddChild("EmergencyGate").Add<HighWayEmergencyCreater>();
}

// ---- Props

MeshData BarrierPostMesh() {
  MeshData post = Tinted(Moved(BoxMesh({0.4f, 1.1f, 0.4f}), {0, 0.55f, 0}), Color::Hex(0xE6E6E0));
  Append(post, Tinted(Moved(BoxMesh({0.44f, 0.12f, 0.44f}), {0, 1.1f, 0}), Color::Hex(0xC8302A)));
  return post;
}

// Six pieces of 0.7 reach from x = 0 to 4.2, red first and then white by turns. The origin is at
// the end by the post, so turning the arm swings it about that end.
MeshData BarrierArmMesh() {
  MeshData arm;
  for (int i = 0; i < 6; ++i)
    Append(arm, Tinted(Moved(BoxMesh({0.7f, 0.1f, 0.08f}), {0.35f + 0.7f * i, 0, 0}),
                       i % 2 ? kWhiteStripe : Color::Hex(0xC8302A)));
  return arm;
}

/// The barrier at the car park by the start, which lifts for the player's car.
void AddGate(GameObject& holder) {
  GameObject& gate = holder.AddChild("CarParkGate");
  gate.SetPose({13, RoadGraph::kKerbHeight, -205}, Euler(0, 90, 0));
  Show(gate, "BarrierPost", BarrierPostMesh);
  GameObject& arm = gate.AddChild("Arm", {0, 1.0f, 0});
  Show(arm, "BarrierArm", BarrierArmMesh);
  auto& player = gate.Add<ClipPlayer>();
  // The clip moves the part called "Arm", which must match the child's name above. A turn of 80
  // degrees about z raises the far end by about 4.1.
  player.AddClip(
      std::make_shared<PartClip>(PartClip{"Open", 1.2f, false, {{"Arm", {{0, {0, 0, 0}}, {1, {0, 0, 80}}}}}}));
  // In the gate's own axes the box spans x from 1 to 7 and z from -4 to 4, so a car enters it up
  // to 4 m before the arm, from either side.
  gate.Add<BoxCollider>(Vec3(6, 3, 8), Vec3(4, 1.5f, 0)).SetTrigger();
  gate.SetLayer(LayerEnum::IgnoreRaycast);
  gate.Add<Door>().AnimSpeed = 1;
  // A sign turning over the entrance, and arrows on the ground that lead in.
  GameObject& sign = gate.AddChild("Sign", {0, 3.2f, 0});
  // The strokes are 0.1 thick against the plate's 0.08, so they stand 0.01 proud of both faces and
  // show as the sign turns.
  Show(sign, "ParkingSign", [] {
    MeshData sign = Tinted(BoxMesh({1.1f, 1.1f, 0.08f}), Color::Hex(0x2F6FD6));
    Append(sign, Tinted(Moved(BoxMesh({0.16f, 0.7f, 0.1f}), {-0.16f, 0, 0}), kWhiteStripe));
    Append(sign, Tinted(Moved(BoxMesh({0.36f, 0.32f, 0.1f}), {0.04f, 0.19f, 0}), kWhiteStripe));
    return sign;
  });
  sign.Add<RotateSelf>().rotateSpeedMax = {0, 45, 0};
  // The pole hangs from the gate and not from the sign, so it does not turn with it.
  gate.AddChild("SignPole", {0, 1.2f, 0})
      .Add<MeshRenderer>(Shared("SignPole",
                                [] {
                                  return Tinted(Moved(CylinderMesh(0.05f, 1.5f, 8), {0, 0.75f, 0}), Color::Gray(0.35f));
                                }),
                         Material::Lit());

  Resources::Register("CityLife/GuideArrow", [](GameObject& root) {
    Show(
        root, "GuideArrow",
        [] {
          MeshData arrow = Tinted(QuadMesh({-0.35f, 0, -0.6f}, {-0.35f, 0, 0.2f}, {0.35f, 0, 0.2f}, {0.35f, 0, -0.6f}),
                                  Color::Hex(0xFFD24A));
          // A quad with two corners at the tip makes the triangular head, so the arrow points
          // along +z.
          Append(arrow,
                 Tinted(QuadMesh({-0.8f, 0, 0.2f}, {0, 0, 1}, {0, 0, 1}, {0.8f, 0, 0.2f}), Color::Hex(0xFFD24A)));
          return arrow;
        },
        120);
  });
  GameObject& trail = holder.AddChild("GuideArrows");
  // The points below are relative to this place: the last, (40, 0, -45), comes to (48, 0, -205),
  // level in z with the gate.
  trail.SetPosition({8, 0, -160});
  for (const Vec3& point : {Vec3(0, 0, 0), Vec3(0, 0, -25), Vec3(4, 0, -40), Vec3(14, 0, -45), Vec3(40, 0, -45)})
    trail.AddChild("Point", point);
  trail.Add<Spline>();
  auto& guide = trail.Add<NavigationSpline>();
  guide.arrowPrefab = Resources::FindPrefab("CityLife/GuideArrow");
  // The arrows get a holder beside the trail, which leaves the trail's children as its points
  // alone.
  guide.root = holder.AddChild("Arrows");
}

}  // namespace

// AddCityTraffic calls this while `streets` is switched off; CityTrafficSwitch decides at the
// start of a level whether to wake it. The graph is needed for the riders alone, as the other
// parts stand at fixed places that must be moved by hand if the roads change.
void AddCityLife(GameObject& streets, const RoadGraph& graph) {
  AddCrowds(streets.AddChild("Crowds"));
  AddRiders(streets.AddChild("Riders"), graph);
  AddBreakdown(streets.AddChild("Incidents"));
  AddGate(streets.AddChild("Props"));
}

}  // namespace carbox::content
