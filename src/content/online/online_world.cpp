#include "content/cars/car_models.h"
#include "content/cars/traffic_models.h"
#include "content/city/city.h"
#include "content/city/city_sky.h"
#include "content/garage/catalogue.h"
#include "content/levels/level_catalogue.h"
#include "content/levels/prop_models.h"
#include "content/online/online.h"
#include "content/online/online_widgets.h"
#include "content/scenes/scenes.h"
#include "engine/core/scenes.h"
#include "engine/geometry/mesh_ops.h"
#include "engine/geometry/shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui.h"
#include "online/freeroam/car_network_sync.h"
#include "online/freeroam/duidui_check_point.h"
#include "online/freeroam/free_mode_des_duobao.h"
#include "online/freeroam/free_mode_server.h"
#include "online/freeroam/free_mode_server_duobao.h"
#include "online/online_resources.h"
#include "vehicle/assembly/item_combine_factory.h"
#include "vehicle/catalogue/car_data.h"
#include "world/roads/road_graph.h"

namespace carbox::content {
namespace {

using namespace ui;

constexpr Color kCrateGreen = Color::Hex(0x4F6B3A), kStrap = Color::Hex(0x2B2F24), kCanopy = Color::Hex(0xFF7A2A),
                kCanopyStripe = Color::Hex(0xF4F1EA), kBeacon = Color::Hex(0xFFC640);
constexpr Vec3 kCrateSize{1.4f, 1.1f, 1.4f};

MeshPtr Cached(const std::string& name, const std::function<MeshData()>& make) {
  return Resources::Cached<Mesh>("Online/" + name, [&] { return Mesh::Create(make()); });
}

MeshData CrateModel() {
  MeshData crate = Tinted(Moved(BevelledBoxMesh(kCrateSize, 0.06f, 2), {0, kCrateSize.y / 2, 0}), kCrateGreen);
  for (const float x : {-0.42f, 0.42f})
    Append(crate, Tinted(Moved(BoxMesh({0.16f, kCrateSize.y + 0.04f, kCrateSize.z + 0.04f}), {x, kCrateSize.y / 2, 0}),
                         kStrap));
  Append(crate, Tinted(Moved(BoxMesh({0.9f, 0.36f, 0.02f}), {0, 0.62f, kCrateSize.z / 2 + 0.01f}), kCanopyStripe));
  return crate;
}

MeshData ParachuteModel() {
  constexpr int kLines = 8;
  MeshData canopy = Tinted(Lathe({{3.2f, 6.2f}, {2.7f, 7.2f}}, 2 * kLines), kCanopyStripe);
  Append(canopy, Tinted(Lathe({{2.7f, 7.2f}, {1.6f, 8.1f}, {0.01f, 8.4f}}, 2 * kLines), kCanopy));
  for (int i = 0; i < kLines; ++i) {
    const float angle = i * 2 * kPi / kLines;
    Append(canopy,
           Tinted(Beam({0, kCrateSize.y, 0}, {3.1f * std::cos(angle), 6.2f, 3.1f * std::sin(angle)}, {0.03f, 0.03f}),
                  kStrap));
  }
  return canopy;
}

MeshData BeaconModel() { return Tinted(Moved(CylinderMesh(0.6f, 60, 12), {0, 30, 0}), kBeacon.WithAlpha(0.35f)); }

MeshData MarkerModel() {
  MeshData marker = Tinted(Moved(BevelledBoxMesh({0.5f, 0.4f, 0.5f}, 0.04f), {0, 0.2f, 0}), kCrateGreen);
  Append(marker, Tinted(Moved(ConeMesh(0.18f, 0, 0.3f, 8), {0, -0.35f, 0}), kBeacon));
  return marker;
}

void BuildCrate(GameObject& root) {
  root.Add<MeshRenderer>(Cached("Crate", CrateModel), Material::Lit()).maxDistance = 400;
  root.Add<BoxCollider>(kCrateSize, Vec3(0, kCrateSize.y / 2, 0));
  auto& body = root.Add<Rigidbody>(60);
  body.drag = 1.5f;  // a parachute
  root.Add<FreeMode_Des_Duobao>();
  root.AddChild("Parachute").Add<MeshRenderer>(Cached("Parachute", ParachuteModel), Material::Lit()).maxDistance = 500;
  root.AddChild("Landed").Add<MeshRenderer>(Cached("Crate", CrateModel), Material::Emissive(kWhite, kBeacon * 0.25f));
  root.AddChild("Beacon").Add<MeshRenderer>(Cached("Beacon", BeaconModel), Material::Additive()).maxDistance = 1000;
}

void BuildHolderMarker(GameObject& root) {
  GameObject& sign = root.AddChild("Sign", {0, 3.2f, 0});
  sign.Add<MeshRenderer>(Cached("Marker", MarkerModel), Material::Emissive(kWhite, kBeacon * 0.4f));
  root.AddChild("Glow", {0, 0.05f, 0})
      .Add<MeshRenderer>(Cached("Ring", [] { return Tinted(TorusMesh(2.6f, 0.08f, 32, 6), kBeacon); }),
                         Material::Additive());
}

Node OperatorStart() {
  return Widget<FreeMode_Server>("FreeMode_Server", [](FreeMode_Server&) {
    return Dialog("空投管理员", {},
                  {Caption("创建所有玩家共享的自由联机房间“ServerRm”，并在其中按时举办空投活动。"),
                   Label("未连接").Name("StatusText").Tint(theme::kGold),
                   Row({SecondaryButton("ExitBtn", "关闭"), PrimaryButton("CreateRoom", "开放房间", {}, "play")})
                       .Gap(theme::kGap)});
  });
}

void BuildOperatorScene(SceneBuilder& scene) {
  AddLastingObjects(scene);
  AddLevelCatalogue(scene);
  scene.Add("Camera").Add<Camera>();
  GameObject& canvas = scene.Add("OperatorCanvas");
  AddCanvas(canvas);
  OperatorStart().Build(canvas);
}

/// A walled yard with a row of numbered checkpoints: the start of the bump-mode course.
void BuildDuiDuiScene(SceneBuilder& scene) {
  AddCitySky(scene);
  GameObject& yard = scene.Add("DuiDuiArena");
  constexpr float kHalf = 40;
  yard.Add<MeshRenderer>(Cached("Yard",
                                [] {
                                  return Tinted(PlaneMesh({2 * kHalf, 2 * kHalf}, 8, 8), Color::Hex(0x5B6270));
                                }),
                         Material::Lit());
  yard.Add<BoxCollider>(Vec3(2 * kHalf, 1, 2 * kHalf), Vec3(0, -0.5f, 0));
  for (int side = 0; side < 4; ++side) {
    GameObject& wall =
        yard.AddChild("Wall", Euler(0, 90.f * side, 0) * Vec3(0, 0, kHalf), Euler(0, 90.f * side + 90, 0));
    for (float along = -kHalf + 1; along < kHalf; along += kBarrierLength)
      BuildBarrier(wall.AddChild("Barrier", {0, 0, along}), kBarrierLength, static_cast<int>(along) % 4 == 0);
  }
  GameObject& course = yard.AddChild("CheckPoints");
  for (int i = 1; i <= 3; ++i) {
    GameObject& gate = course.AddChild(fmt::format("CheckPoint{}", i), {0, 1.5f, -20.f + 20 * (i - 1)});
    gate.Add<DuiDui_CheckPoint>().index = static_cast<float>(i);
    gate.Add<BoxCollider>(Vec3(20, 3, 1)).SetTrigger();
    BuildGuideArrow(gate.AddChild("Arrow", {0, -1.45f, 0}), false);
  }
  AddOnlineGamePanels(scene, AddGameShell(scene, FirstLevelOf(LevelType::DuiDui)));
}

constexpr Vec2 kCrowdFrom{0, -172};       ///< on the avenue, just ahead of where free roam starts
constexpr float kCrowdSpacing = 7.5f;     ///< m from one parked car to the next
constexpr Vec2 kParkedCar{2.2f, 4.9f};    ///< m; the ground that one takes, a little more than the largest car
constexpr float kPavementParking = 2.4f;  ///< m from the kerb: behind the lamps and trees, before the footpath
constexpr float kDropHeight = 0.6f;       ///< m; the car settles onto its wheels

/// Makes the other cars once the scene is awake: cars are assembled by components that must have woken first.
class Crowd : public Component {
 public:
  void Start() override {
    static constexpr uint32_t kPaints[] = {0xD8342C, 0xF2F2F0, 0x1F2A44, 0xF3B82E, 0x2E7D5B, 0x8A8F98, 0x3C6FD8};
    const auto& cars = CatalogueCars();
    const std::vector<Pose> places = CrowdPlaces(20);
    for (size_t i = 0; i < places.size(); ++i) {
      const auto& car = cars[i % cars.size()];
      BlueprintRuntimeData blueprint;
      blueprint.Init(*car->vehicleData->blueprintConfigData, "0");
      for (auto& row : blueprint.itemBlueprintRowDatas) row.materialDisplayData.colors = {Color::Hex(kPaints[i % 7])};
      GameObject* built = ItemCombineFactory::Instance()->Create(BlueprintCombineData().Init(blueprint), false,
                                                                 places[i].position, places[i].rotation, true);
      if (!built) continue;
      CarNetworkSync::UseStandIn(*built);  // first, so that the name is seen from as far as the stand-in
      // Every name faces up the avenue, where the player looks from.
      GameObject& label = built->AddChild("NickName TextMesh", {0, 2, 0}, glm::inverse(places[i].rotation));
      label.SetLocalScale(Vec3(0.25f));
      label.Add<TextMesh>(fmt::format("车手{}", i + 2), 2.2f).outlined = true;
    }
  }
};

/// A full free-roam room as one player sees it: the city, the player's car and twenty more parked along the avenue
/// ahead, each with its name. Only to measure and to look at; the other cars stand still.
void BuildCrowdScene(SceneBuilder& scene) {
  AddCitySky(scene);
  AddCity(scene);
  AddGameShell(scene, FirstLevelOf(LevelType::Free));
  // Last, so that the player's car is made first and stays the one that the game follows.
  scene.Add("Crowd").Add<Crowd>();
}

constexpr float kCoarseStandIn = 40;  ///< m; from here on, about 400 triangles

/// About 1,300 triangles in the car's own colour, where the full car has some 12,000.
GameObject* BuildStandIn(GameObject& car, std::string_view blueprintId, Color paint) {
  const std::string id(blueprintId.substr(blueprintId.find('_') + 1));
  const auto& models = CarModels();
  if (std::none_of(models.begin(), models.end(), [&](const auto& model) { return model.id == id; })) return nullptr;
  const auto model = [&](float detail) {
    return Resources::Cached<Mesh>(
        fmt::format("Online/StandIn/{}/{:.3f},{:.3f},{:.3f}/{}", id, paint.r, paint.g, paint.b, detail),
        [&] { return Mesh::Create(ParkedCarMesh(id, paint, detail)); });
  };
  GameObject& standIn = car.AddChild("StandIn");
  auto& renderer = standIn.Add<MeshRenderer>(
      model(1), Resources::Cached<Material>("Props/Car", [] { return Material::Shiny(kWhite, 0.55f); }));
  renderer.AddLod(kCoarseStandIn, model(0.3f));
  return &standIn;
}

}  // namespace

std::vector<Pose> CrowdPlaces(size_t count) {
  const RoadGraph& graph = RoadGraph::City();
  const RoadPlace avenue = graph.NearestRoad(kCrowdFrom);
  const float out = graph.Roads()[avenue.road].profile.HalfWidth() + kPavementParking;
  const Vec2 along = avenue.onCentre.direction, right = RightOf(along);
  const auto onLand = [&](Vec2 centre, Vec2 forward) {
    for (const float x : {-0.5f, 0.5f})
      for (const float z : {-0.5f, 0.5f})
        if (!graph.BlockAt(centre + RightOf(forward) * (x * kParkedCar.x) + forward * (z * kParkedCar.y))) return false;
    return true;
  };
  constexpr float kFarthest = 1000;  // m; the avenue runs out before this
  std::vector<Pose> places;
  for (float distance = 0; places.size() < count && distance < kFarthest; distance += kCrowdSpacing) {
    for (const float side : {1.f, -1.f}) {  // facing the way that traffic runs on that side
      const Vec2 centre = avenue.onCentre.position + along * distance + right * (side * out), forward = along * side;
      if (places.size() == count || !onLand(centre, forward)) continue;
      places.push_back({AtHeight(centre, graph.GroundHeight(centre) + kDropHeight), Euler(0, YawOf(forward), 0)});
    }
  }
  return places;
}

void RegisterOnline() {
  CarNetworkSync::makeStandIn = BuildStandIn;
  online::InstallResolvers();
  RegisterRoomScreens();
  RegisterDuobaoScreens();
  Resources::Register(std::string(online::kCratePrefab), BuildCrate);
  Resources::Register("Duobao_WinnerAni", BuildHolderMarker);
  Resources::Register("Server_Duobao", [](GameObject& root) { root.Add<FreeMode_Server_Duobao>(); });
  Scenes::Register("OperatorScene", BuildOperatorScene);
  Scenes::Register("DuiDuiScene", BuildDuiDuiScene);
  Scenes::RegisterDev("OnlineCrowdScene", BuildCrowdScene);
}

}  // namespace carbox::content
