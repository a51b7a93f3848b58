/*
 * Runs a street with a player's car on it and checks where traffic may appear. One test turns the
 * first fill off, so that cars come from the top-up alone, and then moves the player to see the
 * old cars replaced. The other brings the player up to a street that has not started yet and
 * checks that its first fill keeps out of sight. Both count cars with Look, right after RunUntil
 * reports them, before they have had time to drive into view.
 */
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

using TrafficTopUpTest = WorldTest;

/// Where the traffic cars are, from the player's car.
struct CarsSeen {
  int count = 0, mayBeSeen = 0, beyondReach = 0;
};

CarsSeen Look(Vec3 player, float reach) {
  CarsSeen seen;
  for (const auto& car : CarAIController::All()) {
    // The list can hold empty entries and cars that are switched off, and neither counts as
    // traffic on the road.
    if (!car || !car->IsActiveAndEnabled()) continue;
    ++seen.count;
    const Vec3 at = car->Object().Position();
    // Sight is asked of PlayerPoint, while reach is measured from the `player` argument, so a
    // caller has to pass the position where the player's car really is.
    seen.mayBeSeen += PlayerPoint::MaySee(at);
    seen.beyondReach += Distance(at, player) > reach;
  }
  return seen;
}

TEST_F(TrafficTopUpTest, CarsShortOfTheLimitComeOutNearThePlayerButOutOfItsSightAndFarOnesLeave) {
  auto& settings = GameObject::Create("Traffic").Add<TrafficCarManager>();
  settings.maxCars = 6;
  settings.Density = 0;  // no first fill: every car comes from the top-up
  settings.targetMask = traffic::kCarRayMask;
  settings.CarList = {Prefab("Traffic/TopUpTest", [](GameObject& root) {
    root.SetLayer(traffic::kCarLayer);
    root.Add<Rigidbody>(1200).SetKinematic();
    root.Add<BoxCollider>(Vec3(1.8f, 1.4f, 4.2f), Vec3(0, 0.7f, 0));
    root.Add<MovePath>();
    root.Add<CarAIController>();
  })};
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
  // The car is left at the origin, which is why the calls to Look below pass kZero.
  player.Add<PlayerPoint>();

  ASSERT_TRUE(RunUntil([&] { return Look(kZero, settings.topUpReach).count == settings.maxCars; }, 10));
  const CarsSeen first = Look(kZero, settings.topUpReach);
  EXPECT_EQ(first.beyondReach, 0);
  EXPECT_EQ(first.mayBeSeen, 0) << "none came out within 150 m, nor within 300 m ahead";
  // Five more seconds give the top-up time to overshoot, which a look at the moment the limit is
  // reached could not show.
  RunFor(5);
  EXPECT_EQ(Look(kZero, settings.topUpReach).count, settings.maxCars) << "no more than the limit";

  // The player drives off far to the north: the cars left behind go, and as many come out around it there.
  player.SetPosition({0, 0, 1000});
  ASSERT_TRUE(RunUntil(
      [&] {
        // The added 30 leaves room for cars that are slightly past the reach.
        const CarsSeen now = Look(player.Position(), settings.topUpReach + 30);
        // Both halves must hold on the same step. Just after the move the count may still be full
        // of cars left behind, and with the road empty none would be beyond reach.
        return now.count == settings.maxCars && now.beyondReach == 0;
      },
      20));
}

TEST_F(TrafficTopUpTest, AStreetThatStartsOnceThePlayerDrivesFillsOnlyWhereNobodySeesIt) {
  auto& cars = GameObject::Create("Traffic").Add<TrafficCarManager>();
  cars.Density = cars.HighWayDensity = 1;
  cars.targetMask = traffic::kCarRayMask;
  cars.CarList = {Prefab("Traffic/SightTest", [](GameObject& root) {
    root.Add<Rigidbody>(1200).SetKinematic();
    root.Add<BoxCollider>(Vec3(1.8f, 1.4f, 4.2f), Vec3(0, 0.7f, 0));
    root.Add<MovePath>();
    root.Add<CarAIController>();
  })};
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
  // The street begins at z = -300, so the player is 700 m short of it, well over the 150 m at
  // which the starters act.
  player.SetPosition({0, 0, -1000});
  player.Add<PlayerPoint>();
  RunFor(2);
  // Shows that the cars found later come from a start during the drive and not from one at load.
  ASSERT_FALSE(carStarter.isCreate);

  // The player drives up the street: both fill, but nothing where it could be seen to appear.
  player.SetPosition({0, 0, -100});
  // Stops on the first step with both cars and people out, so the positions checked next are close
  // to where they appeared.
  ASSERT_TRUE(RunUntil([&] { return CountActive(CarAIController::All()) > 0 && CountActive(Passersby::All()) > 0; }, 2));
  // An infinite reach leaves just the question of sight.
  EXPECT_EQ(Look(player.Position(), kInfinity).mayBeSeen, 0);
  EXPECT_GT(CountActive(CarAIController::All()), 20) << "the rest of the street fills";
  // People are held to a plain distance from the player, the starter's hiddenWithin, whereas the
  // cars above are judged by MaySee.
  for (const auto& person : Passersby::All())
    EXPECT_GT(Distance(person->Object().Position(), player.Position()), peopleStarter.hiddenWithin);
}

}  // namespace
}  // namespace carbox
