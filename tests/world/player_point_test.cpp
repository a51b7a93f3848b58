/*
 * Checks the distance queries around the player's car and the place a car is put back to. The
 * queries are static and need a live PlayerPoint, so the first test asks before one exists, while
 * it stands, and once it is destroyed.
 */
#include "world/proximity/player_point.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/world_test.h"

namespace carbox {
namespace {

using PlayerPointTest = WorldTest;

GameObject& At(Vec3 position) {
  GameObject& object = GameObject::Create("Thing");
  object.SetPosition(position);
  return object;
}

TEST_F(PlayerPointTest, MeasuresFromTheCarWhileThereIsOne) {
  const GameObject &ahead = At({20, 0, 5}), &behind = At({0, 0, 5});
  EXPECT_FALSE(PlayerPoint::IsIn(ahead, 1000));

  GameObject& car = At({10, 0, 5});
  // A yaw of 90 degrees turns forward from +Z to +X, so x = 20 lies in front and x = 0 behind,
  // each 10 m away.
  car.SetEulerAngles({0, 90, 0});
  car.Add<PlayerPoint>();
  EXPECT_TRUE(PlayerPoint::IsIn(car, 1));
  EXPECT_TRUE(PlayerPoint::IsIn(behind, 10.1f));
  EXPECT_FALSE(PlayerPoint::IsIn(behind, 10));
  EXPECT_TRUE(PlayerPoint::IsInForward(ahead, 11));
  EXPECT_FALSE(PlayerPoint::IsInForward(ahead, 9));
  EXPECT_FALSE(PlayerPoint::IsInForward(behind, 11));

  DestroyNow(car);
  EXPECT_FALSE(PlayerPoint::IsIn(ahead, 1000));
}

TEST_F(PlayerPointTest, TheSafePlaceFollowsOnlyFastLevelDriving) {
  struct Case {
    Vec3 velocity;
    float savedZ;
  };
  // At 10 m/s for 5 s the car reaches z = 50 but goes back to about 30, so the saved place trails
  // it. Too slow or sinking, it returns to where it stood.
  for (const auto& [velocity, savedZ] : {Case{{0, 0, 10}, 30}, {{0, 0, 8}, 0}, {{0, -2, 10}, 0}}) {
    GameObject& car = At({0, 100, 0});
    car.Add<BoxCollider>();
    auto& body = car.Add<Rigidbody>();
    body.useGravity = false;
    auto& point = car.Add<PlayerPoint>();
    point.ResetPosition();
    EXPECT_EQ(car.Position().y, 100) << "nothing is saved yet";

    RunFor(2.5f);
    body.SetVelocity(velocity);
    RunFor(5);
    point.ResetPosition();
    EXPECT_NEAR(car.Position().z, savedZ, 0.5f) << fmt::format("{}", velocity);
    DestroyNow(car);
  }
}

}  // namespace
}  // namespace carbox
