/*
 * Drives real traffic cars along one straight road and watches their speed, lane and stops over
 * many frames. The fixture lays the ground, adds the managers and sets up the path; a test then
 * places a player's car, spawns a northbound car on that path and lets time run. What holds a car
 * up, a player in its lane or a closed crossing, is then taken away, and the car has to drive on
 * past that place.
 */
#include "content/traffic/traffic_tuning.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/utility/layer_enum.h"
#include "support/world_test.h"
#include "world/proximity/player_point.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/move_path.h"
#include "world/traffic/semaphore.h"
#include "world/traffic/traffic_managers.h"
#include "world/traffic/traffic_tags.h"

namespace carbox {
namespace {

/// A straight road north along x = 0 with one lane each way, and the traffic managers.
class TrafficDriveTest : public WorldTest {
 protected:
  TrafficDriveTest() {
    GameObject& ground = GameObject::Create("Ground");
    // The box is 1 m thick with its middle at -0.5, so its top is at height 0. It runs from z =
    // -100 to 700, 100 m beyond either end of the road.
    ground.Add<BoxCollider>(Vec3(200, 1, 800), Vec3(0, -0.5f, 300));
    GameObject& managers = GameObject::Create("Traffic");
    auto& cars = managers.Add<TrafficCarManager>();
    // With a single template, the cars of all these tests are of one kind.
    cars.CarList = {content::TrafficCarTemplates().front()};
    cars.targetMask = traffic::kCarRayMask;
    managers.Add<GamePoolManager>();
    path = GameObject::Create("Road").Add<CarWalkPath>();
    path->pathPoint = {{0, 0, 0}, {0, 0, 300}, {0, 0, 600}};
    path->numberOfWays = 2;
    // Two lanes 3.6 m apart have their middles 1.8 m either side of the line, hence the 1.8 in the
    // tests below.
    path->lineSpacing = 3.6f;
    path->direction = EnumDir::HugRight;
    path->PathStartInit();
    Step();
  }

  /// The player's car: a box that stands still at `at`.
  GameObject& Player(Vec3 at) {
    GameObject& car = GameObject::Create("PlayerCar");
    car.SetPosition(at);
    car.SetLayer(LayerEnum::DrivenCar);
    // Frozen, so that a car which bumps into it cannot push it along.
    car.Add<Rigidbody>(1400).SetConstraints(Freeze::All);
    car.Add<BoxCollider>(Vec3(1.9f, 1.4f, 4.4f), Vec3(0, 0.8f, 0));
    car.Add<PlayerPoint>();
    return car;
  }

  CarAIController& SpawnNorthbound() {
    path->SpawnOnePeople(1, true);  // lane 1 runs along the line, on its right
    Step();
    // Takes the last car of the list as the one just spawned, so it has to be read before another
    // is added.
    return *CarAIController::All().back();
  }

  Ref<CarWalkPath> path;
};

TEST_F(TrafficDriveTest, CarsKeepTheirLaneNearAndFarFromThePlayer) {
  for (const float playerAt : {-40.f, -400.f}) {  // physical on its wheels, then moved along its lane
    GameObject& player = Player({8, 0, playerAt});
    CarAIController& car = SpawnNorthbound();
    float fastest = 0, widest = 0;
    for (int frame = 0; frame < 60 * 12; ++frame) {
      Step();
      // The player is carried along 20 or 400 m behind the car, so the car stays near or far for
      // the whole 12 seconds.
      player.SetPosition(car.Object().Position() + Vec3(8, 0, playerAt < -100 ? -400 : -20));
      fastest = std::max(fastest, car.curMoveSpeed);
      widest = std::max(widest, std::abs(car.Object().Position().x - 1.8f));
    }
    EXPECT_GT(car.Object().Position().z, 80) << "player at " << playerAt;
    EXPECT_GT(fastest, 12) << "player at " << playerAt;
    EXPECT_LT(widest, 0.8f) << "player at " << playerAt;
    EXPECT_NEAR(car.Object().Position().y, 0, 0.3f);
    // Both leave before the next round, so that its car has the road to itself.
    car.Despawn();
    DestroyNow(player);
    Step();
  }
}

TEST_F(TrafficDriveTest, ACarQueuesBehindThePlayerAndGoesOnWhenItLeaves) {
  // In the middle of the northbound lane. The gap below is measured to the middle of this box,
  // whose rear is 2.2 m nearer to the car.
  GameObject& player = Player({1.8f, 0, 120});
  CarAIController& car = SpawnNorthbound();
  RunFor(25);
  const float gap = 120 - car.Object().Position().z;
  EXPECT_GT(gap, 4);
  EXPECT_LT(gap, 14);
  EXPECT_LT(car.curMoveSpeed, 0.5f);
  EXPECT_TRUE(car.IsActiveAndEnabled()) << "a car held up by the player does not vanish in front of them";
  player.SetPosition({30, 0, 120});
  RunFor(8);
  EXPECT_GT(car.Object().Position().z, 130);
}

TEST_F(TrafficDriveTest, ACarWaitsAtARedCrossingAndGoesAtGreen) {
  GameObject& junction = GameObject::Create("Junction");
  junction.SetPosition({0, 0, 150});
  GameObject& zebra = junction.AddChild("Crossing");
  zebra.SetPose({0, 0, 140}, LookRotation({0, 0, 1}));  // arriving cars come from the south, x axis to the east
  zebra.SetLayer(traffic::kCrossingLayer);
  zebra.SetTag(std::string(traffic::kCrossingTag));
  // A trigger blocks nothing, so the car can drive through it at green. It reaches from z = 138 to
  // 142, hence the limit of 138 below.
  zebra.Add<BoxCollider>(Vec3(12, 3, 4), Vec3(0, 1.5f, 0)).SetTrigger();
  auto& crossing = zebra.Add<SemaphorePeople>();
  crossing.carCan = false;
  // Well to the side of the lane, so it is not the player that holds the car up.
  Player({30, 0, 60});
  CarAIController& car = SpawnNorthbound();
  RunFor(30);
  EXPECT_LT(car.Object().Position().z, 138);
  EXPECT_GT(car.Object().Position().z, 125);
  EXPECT_TRUE(car.tempStop);
  EXPECT_TRUE(car.IsActiveAndEnabled());
  crossing.carCan = true;
  RunFor(8);
  EXPECT_GT(car.Object().Position().z, 150);
}

}  // namespace
}  // namespace carbox
