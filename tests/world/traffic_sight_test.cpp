#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/world_test.h"
#include "world/proximity/player_point.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/move_path.h"
#include "world/traffic/passersby.h"
#include "world/traffic/path_helpers.h"
#include "world/traffic/traffic_managers.h"
#include "world/traffic/traffic_tags.h"

namespace carbox {
namespace {

using TrafficSightTest = WorldTest;

/// A traffic car that glides along its lanes, as cars do away from the player's car.
Prefab TrafficCar(const char* path) {
  return Prefab(path, [](GameObject& root) {
    root.SetLayer(traffic::kCarLayer);
    root.Add<Rigidbody>(1200).SetKinematic();
    root.Add<BoxCollider>(Vec3(1.8f, 1.4f, 4.2f), Vec3(0, 0.7f, 0));
    root.Add<MovePath>();
    root.Add<CarAIController>();
  });
}

/// A street of `lanes` lanes along `points`, keeping right, whose cars come and stay however far the player is.
CarWalkPath& AddStreet(const char* name, std::vector<Vec3> points, int lanes) {
  GameObject& object = GameObject::Create(name);
  auto& path = object.Add<CarWalkPath>();
  path.pathPoint = std::move(points);
  path.numberOfWays = lanes;
  path.direction = EnumDir::HugRight;
  auto& starter = object.Add<CarWalkPathHelper>();
  starter.checkDirection = false;
  starter.createDistance = starter.removeDistance = kInfinity;
  return path;
}

/// Where the traffic cars are, from the player's car.
struct CarsSeen {
  int count = 0, mayBeSeen = 0, beyondReach = 0;
};

CarsSeen Look(Vec3 player, float reach) {
  CarsSeen seen;
  for (const auto& car : CarAIController::All()) {
    if (!car || !car->IsActiveAndEnabled()) continue;
    ++seen.count;
    const Vec3 at = car->Object().Position();
    seen.mayBeSeen += PlayerPoint::MaySee(at);
    seen.beyondReach += Distance(at, player) > reach;
  }
  return seen;
}

TEST_F(TrafficSightTest, CarsShortOfTheLimitComeOutNearThePlayerButOutOfItsSightAndFarOnesLeave) {
  auto& settings = GameObject::Create("Traffic").Add<TrafficCarManager>();
  settings.maxCars = 6;
  settings.Density = 0;  // no first fill: every car comes from the top-up
  settings.targetMask = traffic::kCarRayMask;
  settings.CarList = {TrafficCar("Traffic/TopUpTest")};
  GameObject::Create("Pool").Add<GamePoolManager>();
  // A long street both ways, and the player's car on it, heading north.
  GameObject& street = GameObject::Create("Street");
  auto& lanes = street.Add<CarWalkPath>();
  lanes.pathPoint = {{0, 0, -1500}, {0, 0, 1500}};
  lanes.numberOfWays = 2;
  lanes.lineSpacing = 4;
  lanes.direction = EnumDir::HugRight;
  auto& starter = street.Add<CarWalkPathHelper>();
  starter.checkDirection = false;
  starter.createDistance = starter.removeDistance = 5000;  // always started
  GameObject& player = GameObject::Create("PlayerCar");
  player.Add<PlayerPoint>();

  ASSERT_TRUE(RunUntil([&] { return Look(kZero, settings.topUpReach).count == settings.maxCars; }, 10));
  const CarsSeen first = Look(kZero, settings.topUpReach);
  EXPECT_EQ(first.beyondReach, 0);
  EXPECT_EQ(first.mayBeSeen, 0) << "none came out within 150 m, nor within 300 m ahead";
  RunFor(5);
  EXPECT_EQ(Look(kZero, settings.topUpReach).count, settings.maxCars) << "no more than the limit";

  // The player drives off far to the north: the cars left behind go, and as many come out around it there.
  player.SetPosition({0, 0, 1000});
  ASSERT_TRUE(RunUntil(
      [&] {
        const CarsSeen now = Look(player.Position(), settings.topUpReach + 30);
        return now.count == settings.maxCars && now.beyondReach == 0;
      },
      20));
}

// The streets that open with the scene spend the limit on the cars nearest to where the player starts, whatever order
// the streets come in.
TEST_F(TrafficSightTest, TheOpeningFillsTheStreetsNearestThePlayersStartFirst) {
  auto& settings = GameObject::Create("Traffic").Add<TrafficCarManager>();
  settings.maxCars = 12;
  settings.Density = 1;
  settings.targetMask = traffic::kCarRayMask;
  settings.CarList = {TrafficCar("Traffic/OpeningTest")};
  GameObject::Create("Pool").Add<GamePoolManager>();
  for (const float x : {-600.f, 600.f, 0.f, 300.f}) AddStreet("Street", {{x, 0, -300}, {x, 0, 300}}, 2);
  settings.startPlace = Vec3(310, 0, 0);
  GameObject::Create("PlayerCar").Add<PlayerPoint>();  // still at the origin, as it is before it is put at the start
  ASSERT_TRUE(RunUntil([&] { return CountActive(CarAIController::All()) == settings.maxCars; }, 3));
  for (const auto& car : CarAIController::All())
    if (car && car->IsActiveAndEnabled()) {
      EXPECT_LT(std::abs(car->Object().Position().x - 300), 5);
    }
}

TEST_F(TrafficSightTest, AStreetThatStartsOnceThePlayerDrivesFillsOnlyWhereNobodySeesIt) {
  auto& cars = GameObject::Create("Traffic").Add<TrafficCarManager>();
  cars.Density = cars.HighWayDensity = 1;
  cars.targetMask = traffic::kCarRayMask;
  cars.CarList = {TrafficCar("Traffic/SightTest")};
  auto& people = cars.Object().Add<TrafficPeopleManager>();
  people.density = 0.5f;
  people.peoplePrefabs = {Prefab("People/SightTest", [](GameObject&) {})};
  // A street and its pavement, which start when the player comes within 150 m of them.
  GameObject& street = GameObject::Create("Street");
  auto& lanes = street.Add<CarWalkPath>();
  lanes.pathPoint = {{0, 0, -300}, {0, 0, 300}};
  lanes.numberOfWays = 2;
  lanes.direction = EnumDir::HugRight;
  auto& carStarter = street.Add<CarWalkPathHelper>();
  carStarter.checkDirection = false;
  carStarter.createDistance = 150;
  carStarter.removeDistance = 5000;
  GameObject& pavement = GameObject::Create("Pavement");
  auto& walk = pavement.Add<PeopleWalkPath>();
  walk.pathPoint = {{8, 0.15f, -300}, {8, 0.15f, 300}};
  auto& peopleStarter = pavement.Add<PeoplePathHelper>();
  peopleStarter.walkPath = walk;
  peopleStarter.createDistance = 150;
  peopleStarter.removeDistance = 5000;
  GameObject& player = GameObject::Create("PlayerCar");
  player.SetPosition({0, 0, -1000});
  player.Add<PlayerPoint>();
  RunFor(2);
  ASSERT_FALSE(carStarter.isCreate);

  // The player drives up the street: both fill, but nothing where it could be seen to appear.
  player.SetPosition({0, 0, -100});
  ASSERT_TRUE(RunUntil([&] { return CountActive(CarAIController::All()) > 0 && CountActive(Passersby::All()) > 0; }, 2));
  EXPECT_EQ(Look(player.Position(), kInfinity).mayBeSeen, 0);
  EXPECT_GT(CountActive(CarAIController::All()), 20) << "the rest of the street fills";
  for (const auto& person : Passersby::All())
    EXPECT_GT(Distance(person->Object().Position(), player.Position()), peopleStarter.hiddenWithin);
}

TEST_F(TrafficSightTest, AtTheEndOfItsStreetACarInSightTakesTheRoadAcrossAndOneOutOfSightLeaves) {
  auto& settings = GameObject::Create("Traffic").Add<TrafficCarManager>();
  settings.targetMask = traffic::kCarRayMask;
  settings.Density = settings.HighWayDensity = 0;  // only the car that the test sends
  settings.CarList = {TrafficCar("Traffic/JoinTest")};
  // A side street runs north into an avenue that crosses it, with no lane entry where it ends.
  CarWalkPath& street = AddStreet("Street", {{0, 0, -120}, {0, 0, -60}, {0, 0, -12}}, 1);
  street.direction = EnumDir::Forward;
  CarWalkPath& avenue = AddStreet("Avenue", {{-300, 0, 0}, {-150, 0, 0}, {150, 0, 0}, {300, 0, 0}}, 2);
  for (CarWalkPath* path : {&street, &avenue}) path->lineSpacing = 4;
  GameObject& player = GameObject::Create("PlayerCar");
  player.SetPosition({0, 0, -200});  // behind it
  player.Add<PlayerPoint>();
  Step(3);

  for (const bool watched : {true, false}) {
    // Unwatched, the player is as near but looks the other way.
    player.SetRotation(watched ? kIdentity : Euler(0, 180, 0));
    street.SpawnOnePeople(0, true);
    Step();
    CarAIController* car = CarAIController::All().back().Get();
    ASSERT_TRUE(car && car->IsActiveAndEnabled());
    ASSERT_TRUE(RunUntil([&] { return !car->IsActiveAndEnabled() || car->movePath->walkPath != street; }, 20));
    if (!watched) {
      EXPECT_FALSE(car->IsActiveAndEnabled()) << "out of sight it leaves at the end of its street";
      continue;
    }
    ASSERT_TRUE(car->IsActiveAndEnabled()) << "in sight it does not vanish";
    EXPECT_EQ(car->movePath->walkPath.Get(), &avenue);
    RunFor(8);
    EXPECT_TRUE(car->IsActiveAndEnabled());
    EXPECT_GT(std::abs(car->Object().Position().x), 40) << "it drives on along the avenue";
    EXPECT_LT(std::abs(car->Object().Position().z), 6);
    car->Despawn();
  }
}

}  // namespace
}  // namespace carbox
