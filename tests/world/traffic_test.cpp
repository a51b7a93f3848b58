/*
 * Checks the traffic code at two levels. Lane baking, the choice of a vehicle list and the driving
 * rules are plain functions, compared with worked numbers. Signals, pooled cars, plates and
 * pavement fills run in a small scene that a test builds and then steps. The signal tests fill in
 * the simulator before the first Step, because that step settles which group opens. Cars and
 * people are found again through static lists and the car pool through GamePoolManager::CarPool(),
 * so the pool's manager has to exist before a test spawns from it.
 */
#include <numeric>

#include "engine/core/object_pool.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/text_mesh.h"
#include "support/world_test.h"
#include "world/proximity/player_point.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/car_dressing.h"
#include "world/traffic/move_path.h"
#include "world/traffic/passersby.h"
#include "world/traffic/semaphore.h"
#include "world/traffic/traffic_managers.h"
#include "world/traffic/traffic_tags.h"

namespace carbox {
namespace {

using TrafficTest = WorldTest;

/// A car of the traffic, as the pool keeps them: a kinematic body on a path, with its driver.
Prefab TestCar() {
  return Prefab("Traffic/Test", [](GameObject& root) {
    root.Add<Rigidbody>(1000).SetKinematic();
    root.Add<BoxCollider>(Vec3(1.8f, 1.4f, 4));
    root.Add<MovePath>();
    root.Add<CarAIController>();
  });
}

TEST(LaneBaking, SpreadsLanesAcrossTheLineAndDoublesTheEnds) {
  const std::vector<Vec3> line{{0, 0, 0}, {0, 0, 10}, {0, 0, 20}};  // along +Z, so lanes on the positive side are at -X
  struct Case {
    int lanes;
    float spacing, middle;
    std::vector<float> x;  ///< of each lane
  };
  // With three lanes 4 apart, the first lies on the line and the others at 4 and -4. A middle of 1
  // moves the first to -1 and pushes the others out to 5 and -5. Two lanes straddle the line at
  // half the spacing, and a count of zero still bakes one lane on the line itself.
  for (const Case& c :
       {Case{3, 4, 0, {0, 4, -4}}, Case{3, 4, 1, {-1, 5, -5}}, Case{2, 4, 0, {-2, 2}}, Case{0, 0.2f, 0, {0}}}) {
    const auto lanes = lanes::Bake(line, c.lanes, c.spacing, c.middle, false);
    ASSERT_EQ(lanes.size(), c.x.size());
    for (size_t w = 0; w < lanes.size(); ++w) {
      // Three points become five because both ends are doubled, so index 2 is the middle of the
      // line, away from the copies.
      ASSERT_EQ(lanes[w].size(), 5u);
      EXPECT_NEAR(lanes[w][2].x, c.x[w], 1e-4f) << c.lanes << " lanes, lane " << w;
      EXPECT_EQ(lanes[w][0], lanes[w][1]);
      EXPECT_EQ(lanes[w][4], lanes[w][3]);
    }
  }
  // One point makes no line to lay lanes along, so the result is empty although two lanes are
  // asked for.
  EXPECT_TRUE(lanes::Bake({{0, 0, 0}}, 2, 4, 0, false).empty());
}

TEST(LaneBaking, DirectionsAndClassesFollowTheLaneIndex) {
  EXPECT_EQ(lanes::Directions(EnumDir::HugRight, 4), (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(lanes::Directions(EnumDir::WeaveLeft, 4), (std::vector<bool>{true, false, false, true}));
  EXPECT_EQ(lanes::ClassOf(false, 5, 40), CarPathType::City);
  EXPECT_EQ(lanes::ClassOf(true, 1, 40), CarPathType::HighWayFast);
  EXPECT_EQ(lanes::ClassOf(true, 3, 40), CarPathType::HighWayMiddle);
  EXPECT_EQ(lanes::ClassOf(true, 4, 40), CarPathType::HighWaySlow);
  // The same lane 4 is slow with 40 as the last argument and fast with 2, so the lane index alone
  // does not settle the class.
  EXPECT_EQ(lanes::ClassOf(true, 4, 2), CarPathType::HighWayFast);
  // With 1 as the third argument, the counts match the product of the other three, rounded down:
  // 100 * 0.2 * 0.2 gives 4, 20 * 0.2 * 0.2 is 0.8 and gives 0, and 10 * 0.2 * 1 gives 2.
  EXPECT_EQ(lanes::FillCount(100, 0.2f, 1, 0.2f), 4);
  EXPECT_EQ(lanes::FillCount(20, 0.2f, 1, 0.2f), 0);
  EXPECT_EQ(lanes::FillCount(10, 0.2f, 1, 1), 2);
}

TEST(TrafficChoice, EveryDrawEndsInAList) {
  // The City rows vary the second argument, and cars give way to trucks between 6 and 7. The
  // highway rows hold it at 0 and vary the third. Even Unknow has to yield a list.
  EXPECT_EQ(ListFor(CarPathType::City, 6, 0), VehicleList::Car);
  EXPECT_EQ(ListFor(CarPathType::City, 7, 0), VehicleList::Truck);
  EXPECT_EQ(ListFor(CarPathType::City, 9, 0), VehicleList::Bus);
  EXPECT_EQ(ListFor(CarPathType::HighWayMiddle, 0, 12), VehicleList::Car);
  EXPECT_EQ(ListFor(CarPathType::HighWaySlow, 0, 7), VehicleList::Truck);
  EXPECT_EQ(ListFor(CarPathType::Unknow, 0, 6), VehicleList::Car);
}

TEST_F(TrafficTest, AnEmptyListFallsBackToCars) {
  auto& manager = Spawn<TrafficCarManager>();
  manager.CarList = {Prefab("Cars/A", [](GameObject&) {})};
  // The choice is random and City can also draw trucks or buses, whose lists are not filled here,
  // so fifty tries make it all but sure that the fallback is used.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(manager.GetRandomCar(CarPathType::City).Path(), "Cars/A");
}

TEST(DrivingRules, HeadingAndBraking) {
  EXPECT_FLOAT_EQ(driving_rules::TargetSpeed(20, 0, 30), 20);
  // The speed falls in proportion to the angle: 15 out of 30 leaves half of 20. An angle of 170
  // counts like -10, and at the full 30 nothing is left.
  EXPECT_FLOAT_EQ(driving_rules::TargetSpeed(20, 15, 30), 10);
  EXPECT_FLOAT_EQ(driving_rules::TargetSpeed(20, 170, 30), driving_rules::TargetSpeed(20, -10, 30));
  EXPECT_LE(driving_rules::TargetSpeed(20, 30, 30), 0);

  NPCCarBehaviour behaviour;
  // The distances below are written as 4 plus a gap, to be set against this 3: a gap of 5 lies
  // beyond it, one of 0.5 within it.
  behaviour.safetyDistanceAdd = 3;
  // Beyond the margin it creeps on at the least speed; well inside it, it stops.
  EXPECT_FLOAT_EQ(driving_rules::Brake(3, 4 + 5, behaviour, 0.02f), behaviour.minSpeed);
  // One step of 0.02 s takes 0.2 off the 10 and leaves 9.8.
  EXPECT_FLOAT_EQ(driving_rules::Brake(10, 4 + 5, behaviour, 0.02f), 10 - 10 * 0.02f);
  float speed = 5;
  // Each result feeds the next step, for two seconds in all. The speed must end at exactly 0, so
  // inside the margin the least speed no longer holds it up.
  for (int step = 0; step < 100; ++step) speed = driving_rules::Brake(speed, 4 + 0.5f, behaviour, 0.02f);
  EXPECT_EQ(speed, 0);
}

// The pointers lead into components that belong to the junction in the scene, so they are good
// only while it lives.
struct Signals {
  SemaphoreSimulator* simulator;
  SemaphorePeople *forward, *sideways;
  TLGraphicsControl *forwardLight, *sidewaysLight;
};

Signals MakeSignals() {
  GameObject& junction = GameObject::Create("Junction");
  auto& simulator = junction.Add<SemaphoreSimulator>();
  // Each timer starts at its full time, so the first phase is as long as the later ones. No
  // flicker time is set here; the 4 s that the cycle test counts on come from the simulator.
  simulator.greenTime = simulator.greenTimer = 5;
  simulator.yellowTime = simulator.yellowTimer = 2;
  simulator.redTime = simulator.redTimer = 1;
  Signals made{&simulator, &junction.AddChild("N").Add<SemaphorePeople>(),
               &junction.AddChild("E").Add<SemaphorePeople>(), &junction.AddChild("NL").Add<TLGraphicsControl>(),
               &junction.AddChild("EL").Add<TLGraphicsControl>()};
  // The lists are filled before any Step, and a caller can still change them until then.
  simulator.FWDpeopleZebra = {*made.forward};
  simulator.LRpeopleZebra = {*made.sideways};
  simulator.FWDlights = {*made.forwardLight};
  simulator.LRlights = {*made.sidewaysLight};
  return made;
}

TEST_F(TrafficTest, EachGroupGetsRedInEveryCycle) {
  const Signals signals = MakeSignals();
  Step();
  EXPECT_TRUE(signals.forward->carCan);
  EXPECT_FALSE(signals.sideways->carCan);
  EXPECT_TRUE(signals.forwardLight->greenOn);
  EXPECT_TRUE(signals.sidewaysLight->IsRed());
  // green 5 s, flicker 4 s, yellow 2 s, all red 1 s: the other group goes after about 12 s, and back after 24.
  for (int cycle = 0; cycle < 3; ++cycle) {
    // Forward opens first, so it is the one to lose its green in cycles 0 and 2, and sideways in
    // cycle 1.
    const bool forwardHadGreen = cycle % 2 == 0;
    SemaphorePeople& losing = forwardHadGreen ? *signals.forward : *signals.sideways;
    SemaphorePeople& gaining = forwardHadGreen ? *signals.sideways : *signals.forward;
    // Green, flicker and yellow add up to 5 + 4 + 2 = 11 s, which 14 covers with some slack. The 4
    // s allowed further down cover the single second of all red in the same way.
    ASSERT_TRUE(RunUntil([&] { return !losing.carCan; }, 14)) << "cycle " << cycle;
    // Looked at as soon as the losing group is closed, so a direct swap with no all-red phase in
    // between would fail here.
    EXPECT_FALSE(gaining.carCan) << "all red, cycle " << cycle;
    ASSERT_TRUE(RunUntil([&] { return gaining.carCan; }, 4)) << "cycle " << cycle;
    EXPECT_FALSE(losing.carCan) << "cycle " << cycle;
    EXPECT_EQ(signals.forwardLight->IsRed(), forwardHadGreen);
    EXPECT_EQ(signals.sidewaysLight->greenOn, forwardHadGreen);
    EXPECT_TRUE(losing.peopleCan);
  }
}

TEST_F(TrafficTest, ALightWithoutTheActiveGroupStartsTheOther) {
  const Signals signals = MakeSignals();
  // With both light lists filled, forward would open first, as in the cycle test. Emptying its
  // list before the first Step hands the start to sideways.
  signals.simulator->FWDlights.clear();
  Step();
  EXPECT_TRUE(signals.sideways->carCan);
  EXPECT_FALSE(signals.forward->carCan);
}

TEST_F(TrafficTest, ACarStopsForARedCrossingAhead) {
  const Signals signals = MakeSignals();
  // Forward opens on the first Step, so the sideways crossing is the one that is red to cars.
  GameObject& crossing = signals.sideways->Object();
  crossing.SetTag(std::string(traffic::kCrossingTag));
  crossing.SetPose({0, 0, 20}, kIdentity);
  Step();
  NPCHinderManager hinder;
  bool tempStop = false;
  hinder.Init(&crossing, {2, 1, 20}, 15, tempStop);  // in the half of the road by which cars arrive
  EXPECT_EQ(hinder.hinderType, HinderType::PeopleSemaphore);
  EXPECT_TRUE(tempStop);
  // Init writes to this flag, so it is put back by hand. The hinder itself is reused, and the
  // second call must also replace the type left by the first.
  tempStop = false;
  hinder.Init(&crossing, {-2, 1, 20}, 15, tempStop);  // the half by which they leave
  EXPECT_EQ(hinder.hinderType, HinderType::None);
  EXPECT_FALSE(tempStop);
}

TEST_F(TrafficTest, APooledCarComesBackWithoutItsOldTimers) {
  GameObject& managers = GameObject::Create("Managers");
  managers.Add<GamePoolManager>();
  const Prefab car = TestCar();
  ObjectPool& pool = *GamePoolManager::CarPool();
  GameObject& first = pool.Spawn(car, kZero, kIdentity);
  Step();
  auto* driver = first.Get<CarAIController>();
  // The driver is given stale values on purpose. Its pointer stays usable after Despawn, since the
  // pool keeps the object and merely switches it off.
  driver->stopTime = 1.9f;
  driver->upTurnTimer = 2.9f;
  NPCCarControllerArea& area = GameObject::Create("Zone").Add<NPCCarControllerArea>();
  driver->npcCarBehaviour->controllerArea = area;
  driver->Despawn();
  EXPECT_FALSE(first.ActiveSelf());
  GameObject& again = pool.Spawn(car, kZero, kIdentity);
  // Without this the checks below could pass on a newly built car, which never had any timers to
  // lose.
  ASSERT_EQ(&again, &first);
  EXPECT_EQ(driver->stopTime, 0);
  EXPECT_EQ(driver->upTurnTimer, 0);
  EXPECT_FALSE(driver->npcCarBehaviour->controllerArea);
}

TEST_F(TrafficTest, ADestroyedPathGivesItsCarsBackToThePool) {
  GameObject& managers = GameObject::Create("Managers");
  managers.Add<GamePoolManager>();
  auto& settings = managers.Add<TrafficCarManager>();
  settings.CarList = {TestCar()};
  GameObject& tile = GameObject::Create("Tile");  // a path goes with whatever holds it
  auto& path = tile.AddChild("Road").Add<CarWalkPath>();
  path.pathPoint = {{0, 0, 0}, {0, 0, 100}};
  path.PathStartInit();
  Step();
  path.SpawnOnePeople(0, true);
  Step();
  ASSERT_EQ(CarAIController::All().size(), 1u);
  // The Ref tests false once its object is destroyed, so the assertion after the Step can tell a
  // pooled car from a lost one.
  const Ref<GameObject> car = &CarAIController::All().front()->Object();
  Destroy(tile);
  Step();
  ASSERT_TRUE(car) << "the car went down with its path";
  ObjectPool& pool = *GamePoolManager::CarPool();
  EXPECT_EQ(car->Parent(), &pool.Object());
  EXPECT_FALSE(car->ActiveSelf());
  // Spawning the same prefab has to return this very car, which shows that it can be used again
  // and is not just parked under the pool.
  EXPECT_EQ(&pool.Spawn(settings.CarList.front(), kZero, kIdentity), car.Get());
}

TEST_F(TrafficTest, APlateShowsTheCityAndFiveCharacters) {
  auto& plate = Spawn<NPCLicensePlate>();
  // The 26 letters without I, O and Z, the three that the loop below also rules out.
  EXPECT_EQ(plate.letterList.size(), 23u);
  int letters = 0;
  constexpr int kPlates = 400;
  for (int i = 0; i < kPlates; ++i) {
    const std::string number = plate.TrailNumber();
    ASSERT_EQ(number.size(), 5u);
    for (const char c : number) {
      ASSERT_TRUE(std::isdigit(c) || (std::isupper(c) && c != 'I' && c != 'O' && c != 'Z')) << number;
      letters += std::isupper(c) != 0;
    }
  }
  // Out of 2000 characters about 400 should be letters; the tolerance accepts 300 to 500, wide
  // enough for chance.
  EXPECT_NEAR(letters / (5.0 * kPlates), 0.2, 0.05);
  EXPECT_EQ(NPCLicensePlate::TitalString(), "卡A");
}

// Each new number is a picture to draw when the plate is next seen, so the cars that come out together about the player
// get theirs a car a frame.
TEST_F(TrafficTest, PlatesOfCarsThatComeOutTogetherGetTheirNumbersACarAFrame) {
  constexpr int kCars = 5;
  std::vector<GameObject*> cars;
  std::vector<Ref<TextMesh>> numbers;
  for (int i = 0; i < kCars; ++i) {
    GameObject& plates = GameObject::Create("Plates");
    // Switched off before the plate component is added, so that no car gets a head start and all
    // five come out together below.
    plates.SetActive(false);
    for (const char* side : {"Front", "Rear"}) numbers.emplace_back(plates.AddChild(side).Add<TextMesh>());
    plates.Add<NPCLicensePlate>();
    cars.push_back(&plates);
  }
  for (GameObject* plates : cars) plates->SetActive(true);
  std::vector<int> setEachFrame;
  // `set` holds the count of the frame before, so each entry is the number of texts filled in that
  // frame alone. The limit of 60 frames ends the loop if some text stays empty.
  for (size_t set = 0; set < numbers.size() && setEachFrame.size() < 60;) {
    Step();
    const auto now = static_cast<size_t>(
        std::ranges::count_if(numbers, [](const Ref<TextMesh>& text) { return !text->GetText().empty(); }));
    setEachFrame.push_back(static_cast<int>(now - std::exchange(set, now)));
  }
  EXPECT_EQ(std::accumulate(setEachFrame.begin(), setEachFrame.end(), 0), 2 * kCars) << "every plate has a number";
  EXPECT_THAT(setEachFrame, testing::Each(testing::Le(2))) << "a car's two plates a frame";
  EXPECT_GE(setEachFrame.size(), 6u) << "after a tenth of a second";
}

TEST_F(TrafficTest, AFillSkipsCrossingsWhereverTheyLie) {
  auto& people = Spawn<TrafficPeopleManager>();
  people.peoplePrefabs = {Prefab("People/Test", [](GameObject&) {}), Prefab("People/Other", [](GameObject&) {})};
  people.density = 0.5f;
  GameObject& zebra = GameObject::Create("Crossing");
  zebra.SetPosition({0, 0, 3});
  // The box is 8 deep about z = 3, so it covers z from -1 to 7 and the start of the pavement lies
  // inside it.
  zebra.Add<BoxCollider>(Vec3(20, 3, 8)).SetTrigger();
  zebra.Add<SemaphorePeople>();
  Step();
  auto& path = GameObject::Create("Pavement").Add<PeopleWalkPath>();
  path.pathPoint = {{0, 0, 0}, {0, 0, 40}};
  path.numberOfWays = 2;
  path.direction = EnumDir::HugLeft;
  path.PathStartInit();
  path.SpawnPeople();
  Step();
  int placed = 0;
  for (const auto& person : Passersby::All()) {
    ASSERT_TRUE(person);
    EXPECT_GT(person->Object().Position().z, 6.5f) << "none on the crossing";
    ++placed;
  }
  // Guards the loop above, which would pass without checking anything if nobody had been placed.
  EXPECT_GT(placed, 10);
}

}  // namespace
}  // namespace carbox
