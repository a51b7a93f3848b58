/*
 * Checks smaller parts of the living world: how riders treat crossings and the player, how crowds
 * split into groups, when a controller turns round, and how animated nodes, splines and loose
 * props behave. The rules are plain functions fed with chosen numbers. The rest are components in
 * a stepped scene, where the checks are timed to fall just after a change is due.
 */
#include "engine/animation/spline.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/world_test.h"
#include "world/environment/world_props.h"
#include "world/traffic/crowds.h"
#include "world/traffic/highway_emergency.h"
#include "world/traffic/semaphore.h"

namespace carbox {
namespace {

using WorldLifeTest = WorldTest;

TEST(RiderRules, ACrossingAheadSlowsOrStopsARider) {
  struct Case {
    float distance;
    bool carCan, occupied, flicker, inside;
    float speed;  ///< of the start speed 10, or -1 for unchanged
    bool stop;    ///< `tempStop` after the rule, which starts true when the case expects it unchanged
    bool startStopped;
  };
  // Far off, at 12, a bar to driving halves the speed and leaves the stop flag alone; close up, at
  // 5, it sets the flag and leaves the speed. Being inside lets a rider go on against red, but
  // close up an occupied crossing stops it even then.
  const Case cases[] = {
      {12, true, true, false, false, 5, true, true},     // occupied ahead: half, unchanged
      {12, true, false, false, false, 10, false, true},  // clear: full, go
      {12, true, false, true, true, 10, false, true},    // flickering but inside: full, go
      {12, true, false, true, false, 5, true, true},     // flickering, not inside: half, unchanged
      {12, false, false, false, true, 10, false, true},  // red but inside: full, go
      {12, false, false, false, false, 5, true, true},   // red ahead: half, unchanged
      {5, true, true, false, false, -1, true, false},    // close and occupied: stop
      {5, true, false, false, false, 10, false, true},   // close and clear: full, go
      {5, false, false, false, false, -1, true, false},  // close, red, not inside: stop
      {5, false, true, false, true, -1, true, false},    // close, red, inside and occupied: stop
      {5, false, false, false, true, 10, false, true},   // close, red, inside, empty: full, go
  };
  for (const Case& c : cases) {
    SemaphorePeople crossing;
    crossing.carCan = c.carCan;
    crossing.howManyInMe = c.occupied;
    crossing.flicker = c.flicker;
    // 7 is neither the full 10 nor the half, so a speed that the rule left alone can be told from
    // one it set.
    float speed = 7;
    // Where the rule should change the flag, it starts at the opposite value, so a rule that does
    // nothing cannot pass.
    bool stop = c.startStopped;
    ReasonsStoppingCars::SemaphoreInView(crossing, c.distance, 10, c.inside, speed, stop, 10);
    EXPECT_FLOAT_EQ(speed, c.speed < 0 ? 7 : c.speed) << c.distance << c.carCan << c.occupied << c.flicker << c.inside;
    EXPECT_EQ(stop, c.stop) << c.distance << c.carCan << c.occupied << c.flicker << c.inside;
  }
  float speed = 3;
  bool stop = true;
  ReasonsStoppingCars::PlayerInView(15, 8, speed, stop);
  // Half of the 8 passed in, not of the current 3, so here the rule even raises the speed.
  EXPECT_FLOAT_EQ(speed, 4);
  EXPECT_TRUE(stop) << "the player 15 m ahead halves the speed and leaves the braking as it was";
  stop = false;
  ReasonsStoppingCars::PlayerInView(8, 8, speed, stop);
  EXPECT_TRUE(stop);
}

TEST(CrowdRules, GroupsAddUpAndTwoAreAlwaysSingles) {
  EXPECT_EQ(GroupsFor(2, 0.99f, 0.99f).singles, 2);
  EXPECT_EQ(GroupsFor(0, 0.5f, 0.5f).singles, 0);
  for (const float a : {0.f, 0.4f, 0.99f})
    for (const float b : {0.f, 0.6f, 0.99f}) {
      const CrowdGroups groups = GroupsFor(11, a, b);
      // Whatever the two draws, the groups must use up all 11 people, with nobody lost or counted
      // twice.
      EXPECT_EQ(3 * groups.threes + 2 * groups.pairs + groups.singles, 11);
      // Three threes would still fit into 11, so this is a limit of its own and does not follow
      // from the sum.
      EXPECT_LT(groups.threes, 3);
    }
}

TEST(IncidentRules, AControllerTurnsRoundOnlyForAnOncomingCar) {
  EXPECT_TRUE(TurnsAround(kForward, -kForward));
  // Headings 120 degrees apart do not count as oncoming and 125 do, so the limit lies between
  // them.
  EXPECT_FALSE(TurnsAround(kForward, Euler(0, 120, 0) * kForward));
  EXPECT_TRUE(TurnsAround(kForward, Euler(0, -125, 0) * kForward));
}

TEST_F(WorldLifeTest, NodesShowInTurn) {
  GameObject& holder = GameObject::Create("Board");
  auto& animation = holder.Add<NodeAnimation>();
  animation.nodeList.clear();
  for (int i = 0; i < 3; ++i) animation.nodeList.emplace_back(holder.AddChild("Node"));
  // Gives the first node that is on while the next one, wrapping round, is off, or -1 if all are
  // alike.
  const auto shown = [&] {
    for (int i = 0; i < 3; ++i)
      if (animation.nodeList[i]->ActiveSelf() && !animation.nodeList[(i + 1) % 3]->ActiveSelf()) return i;
    return -1;
  };
  // The extra 0.02 s puts the looks at 0.32, 0.62 and 0.92 s, just past changes 0.3 s apart; the
  // third change wraps back to node 0.
  RunFor(0.32f);
  EXPECT_EQ(shown(), 1);
  RunFor(0.3f);
  EXPECT_EQ(shown(), 2);
  RunFor(0.3f);
  EXPECT_EQ(shown(), 0);
}

TEST_F(WorldLifeTest, ArrowsLieEverySevenMetresAlongASpline) {
  GameObject& line = GameObject::Create("Line");
  for (const float z : {0.f, 35.f, 70.f}) line.AddChild("Point", {0, 0, z});
  auto& spline = line.Add<Spline>();
  EXPECT_NEAR(spline.Length(), 70, 0.1f);
  // The added 0.01 keeps a length measured a hair under 70 from losing its tenth arrow, since a
  // part of seven metres earns none.
  EXPECT_EQ(NavigationSpline::ArrowCount(spline.Length() + 0.01f), 10);
  EXPECT_EQ(NavigationSpline::ArrowCount(6.9f), 0);
  EXPECT_THAT(spline.Position(0.5f), IsNear(Vec3(0, 0, 35), 0.01f));
  EXPECT_THAT(spline.Tangent(0.3f), IsNear(kForward, 0.01f));
}

TEST_F(WorldLifeTest, ALoosePropWakesOnlyAfterItsGraceAndSettlesWhenSlow) {
  GameObject::Create("Ground").Add<BoxCollider>(Vec3(20, 1, 20), Vec3(0, -0.5f, 0));
  GameObject& cone = GameObject::Create("Cone");
  // The ground's top is at y = 0 and the cone is 0.7 high, so it starts 0.01 above the ground.
  cone.SetPosition({0, 0.36f, 0});
  cone.Add<BoxCollider>(Vec3(0.4f, 0.7f, 0.4f));
  auto& prop = cone.Add<DynamicCollider>();
  BoxCollider other;
  Step();
  // Called directly with a bare collider, so the moment of the touch does not depend on the
  // physics.
  prop.OnTriggerEnter(other);
  EXPECT_FALSE(prop.rig) << "touched in its first second, it stays settled";
  RunFor(1.1f);
  prop.OnTriggerEnter(other);
  // A prop has a body only while awake. Its collider turns solid for that time and goes back to
  // being a trigger once it settles.
  ASSERT_TRUE(prop.rig);
  EXPECT_FALSE(cone.Get<BoxCollider>()->IsTrigger());
  RunFor(prop.CDTime + 2);
  EXPECT_FALSE(prop.rig) << "slow for long enough, it freezes where it lies";
  EXPECT_TRUE(cone.Get<BoxCollider>()->IsTrigger());
}

}  // namespace
}  // namespace carbox
