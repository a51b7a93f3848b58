#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "support/world_test.h"
#include "world/environment/sky_controller.h"
#include "world/proximity/player_point.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/car_dressing.h"
#include "world/traffic/move_path.h"
#include "world/traffic/traffic_managers.h"
#include "world/traffic/traffic_tags.h"

namespace carbox {
namespace {

/// A traffic car on a lane that runs straight north for 100 m and then bears left, watched from a player's car that
/// stands near enough for its lamps to work.
class TrafficLampsTest : public WorldTest {
 protected:
  TrafficLampsTest() {
    SkyController::IsNight = false;
    auto& settings = GameObject::Create("Traffic").Add<TrafficCarManager>();
    settings.targetMask = traffic::kCarRayMask;
    settings.CarList = {Prefab("Traffic/LampTest", [](GameObject& root) {
      root.SetLayer(traffic::kCarLayer);
      root.Add<Rigidbody>(1200).SetKinematic();
      root.Add<BoxCollider>(Vec3(1.8f, 1.4f, 4.2f), Vec3(0, 0.7f, 0));
      root.Add<MovePath>();
      root.Add<CarAIController>();
      auto& rig = root.AddChild("Lamps").Add<NpcCarLightingController>();
      const auto lamp = [&](const char* name) {
        return Ref<Renderer>(root.AddChild(name).Add<MeshRenderer>(nullptr, Material::Lit()));
      };
      rig.breakLights = {lamp("Brake")};
      rig.leftIndicatorLights = {lamp("Left")};
      rig.rightIndicatorLights = {lamp("Right")};
      rig.headLights = {lamp("Head")};
    })};
    player = GameObject::Create("PlayerCar");
    player->SetPosition({60, 0, 20});  // beyond the reach of physics, within that of the lamps
    player->Add<PlayerPoint>();
    lane = GameObject::Create("Lane").Add<CarWalkPath>();
    lane->pathPoint = {{0, 0, 0}, {0, 0, 50}, {0, 0, 100}, {-60, 0, 160}, {-120, 0, 160}};
    lane->PathStartInit();
    Step();
    lane->SpawnOnePeople(0, true);
    Step();
    car = CarAIController::All().back().Get();
  }

  /// The glow of one of the car's lamps, after the frame.
  float Glow(const char* lamp) const {
    const auto* renderer = car->Object().FindChild(lamp)->Get<Renderer>();
    const Color glow = renderer->SharedMaterial()->GetColor("_EmissionColor");
    return glow.r + glow.g + glow.b;
  }
  /// Whether a lamp lit in any frame of the next `seconds`, which spans an indicator's blink.
  bool LitWithin(const char* lamp, float seconds = 0.9f) {
    bool lit = false;
    for (float t = 0; t < seconds; t += kFrame) {
      Step();
      lit = lit || Glow(lamp) > 0;
    }
    return lit;
  }

  Ref<GameObject> player;
  Ref<CarWalkPath> lane;
  CarAIController* car = nullptr;
};

TEST_F(TrafficLampsTest, IndicatorsBlinkForTheBendAheadAndBrakeLampsLightWhenItStops) {
  ASSERT_TRUE(car);
  RunFor(0.5f);
  EXPECT_FALSE(LitWithin("Left")) << "on the straight";
  EXPECT_FALSE(LitWithin("Right"));
  EXPECT_EQ(Glow("Brake"), 0);
  EXPECT_EQ(Glow("Head"), 0) << "by day";

  // Past 50 m the point after the next lies to the left: the left indicator blinks, on and off.
  ASSERT_TRUE(RunUntil([&] { return car->Object().Position().z > 55; }, 10));
  EXPECT_EQ(car->nextDirection, CarAIController::NextDirection::Left);
  bool on = false, off = false;
  for (float t = 0; t < 0.9f; t += kFrame) {
    Step();
    (Glow("Left") > 0 ? on : off) = true;
  }
  EXPECT_TRUE(on && off) << "it blinks";
  EXPECT_FALSE(LitWithin("Right"));

  // Someone steps out ahead: the car brakes to a stand, brake lamps lit, and they stay lit while it waits.
  GameObject& person = GameObject::Create("Person");
  person.SetTag(std::string(traffic::kPeopleTag));
  person.SetLayer(traffic::kPeopleLayer);
  person.SetPosition(car->Object().Position() + Vec3(0, 1, 25));
  person.Add<BoxCollider>(Vec3(1, 2, 1));
  ASSERT_TRUE(RunUntil([&] { return car->isAIBreak; }, 2));
  Step();
  EXPECT_GT(Glow("Brake"), 0);
  ASSERT_TRUE(RunUntil([&] { return car->curMoveSpeed == 0; }, 10));
  RunFor(2);
  EXPECT_GT(Glow("Brake"), 0) << "waiting behind the person";
  // Once the way is clear it drives off and the lamps go dark.
  Destroy(person);
  ASSERT_TRUE(RunUntil([&] { return car->curMoveSpeed > 3; }, 5));
  EXPECT_TRUE(RunUntil([&] { return Glow("Brake") == 0; }, 3));
}

TEST_F(TrafficLampsTest, FarFromThePlayerEveryLampRestsButTailLampsGlowAtNight) {
  ASSERT_TRUE(car);
  ASSERT_TRUE(RunUntil([&] { return car->Object().Position().z > 55; }, 10));
  ASSERT_TRUE(LitWithin("Left"));
  SkyController::IsNight = true;
  Step();
  const float tail = Glow("Brake");
  EXPECT_GT(tail, 0) << "tail lamps at night";
  EXPECT_GT(Glow("Head"), 0);
  // Beyond 200 m the indicators rest; the tail lamps still glow, dimmed.
  player->SetPosition({400, 0, 0});
  Step();
  EXPECT_FALSE(LitWithin("Left"));
  EXPECT_FLOAT_EQ(Glow("Brake"), tail);
  SkyController::IsNight = false;
  Step();
  EXPECT_EQ(Glow("Brake"), 0);
  EXPECT_EQ(Glow("Head"), 0);
}

}  // namespace
}  // namespace carbox
