/*
 * Exercises the physics layer through a stepped world: bodies, contacts, triggers, queries,
 * interpolation and joints. The fixture builds simple objects, a listener component records what
 * it is told, and each test steps the world and then compares positions or records with values
 * worked out from the geometry. Unit shapes reach 0.5 from their centre, which most of these
 * numbers rest on. A frame lasts 1/60 second.
 */
#include "engine/physics/physics.h"

#include "engine/core/time.h"
#include "engine/physics/contacts.h"
#include "engine/physics/joints.h"
#include "support/world_test.h"

namespace carbox {
namespace {

using testing::ElementsAre;

// Entering and leaving are kept by name in order of arrival, while stays are only counted, because
// they repeat for as long as an overlap lasts.
struct Ear : Component, CollisionListener, TriggerListener {
  void OnCollisionEnter(const Collision& collision) override { collisions.push_back(collision); }
  void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.Object().Name()); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Object().Name()); }

  std::vector<Collision> collisions;
  std::vector<std::string> heard;
  int stays = 0;
};

class PhysicsTest : public WorldTest {
 protected:
  static GameObject& At(Vec3 position, std::string name = "Thing") {
    GameObject& object = GameObject::Create(std::move(name));
    object.SetPosition(position);
    return object;
  }
  // The box is 1 thick and centred at -0.5, so its upper face lies at height 0 and a unit crate
  // rests at 0.5.
  static Collider& Ground() { return At({0, -0.5f, 0}).Add<BoxCollider>(Vec3(2000, 1, 2000)); }
  static Rigidbody& Crate(Vec3 position, bool gravity = true) {
    GameObject& crate = At(position, "Crate");
    crate.Add<BoxCollider>();
    auto& body = crate.Add<Rigidbody>(10.f);
    body.useGravity = gravity;
    return body;
  }
  // The winding makes both triangles face up.
  static std::shared_ptr<MeshData> Floor(float half) {
    return std::make_shared<MeshData>(
        MeshData{.positions = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}},
                 .indices = {0, 1, 2, 0, 2, 3}});
  }
  static std::shared_ptr<MeshData> Cube() {
    auto cube = std::make_shared<MeshData>();
    // The bits of i choose the corner: 5 is binary 101 and gives (0.5, -0.5, 0.5). There are
    // points but no triangles, so the collider has to be formed from the points as a convex shape.
    for (int i = 0; i < 8; ++i) cube->positions.push_back(Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f);
    return cube;
  }
};

TEST_F(PhysicsTest, ChildCollidersJoinTheBodyAboveAndInheritScale) {
  At(kZero).Add<MeshCollider>(Floor(20));
  GameObject& root = At({0, 4, 0});
  root.SetLocalScale(Vec3(2));
  auto& foot = root.AddChild("Foot", {0, -0.5f, 0}).Add<MeshCollider>(Cube());
  // The collider exists for a step before any body does, so it must join the one added afterwards.
  Step();
  auto& body = root.Add<Rigidbody>();
  auto& ear = root.Add<Ear>();
  RunFor(5);
  EXPECT_EQ(foot.AttachedBody(), &body);
  // The scale of 2 puts the foot's centre 1 below the root and makes the cube 2 high, so its
  // underside is 2 below the root.
  EXPECT_NEAR(root.Position().y, 2, 0.03f);
  EXPECT_TRUE(body.IsSleeping());
  ASSERT_FALSE(ear.collisions.empty());
  EXPECT_EQ(ear.collisions[0].contacts[0].thisCollider, &foot);
  EXPECT_THAT(ear.collisions[0].contacts[0].normal, IsNear(kUp, 0.01f));

  DestroyNow(body);
  // Removing the body leaves the collider in place, attached to nothing.
  EXPECT_EQ(foot.AttachedBody(), nullptr);
  EXPECT_EQ(Physics::Raycast({0, 9, 0}, -kUp).has_value(), true);
}

TEST_F(PhysicsTest, AContactGivesTheOthersRelativeVelocityAndANormalIntoTheReceiver) {
  Rigidbody &left = Crate({-2, 0, 0}, false), &right = Crate({2, 0, 0}, false);
  auto &leftEar = left.Object().Add<Ear>(), &rightEar = right.Object().Add<Ear>();
  left.SetVelocity({7, 0, 0});
  right.SetVelocity({-3, 0, 0});
  RunFor(1);
  ASSERT_EQ(leftEar.collisions.size(), 1u);
  ASSERT_EQ(rightEar.collisions.size(), 1u);
  EXPECT_EQ(leftEar.collisions[0].body, &right);
  EXPECT_THAT(leftEar.collisions[0].relativeVelocity, IsNear(Vec3(-10, 0, 0), 0.01f));
  EXPECT_THAT(leftEar.collisions[0].contacts[0].normal, IsNear(-kRight, 0.01f));
  EXPECT_THAT(rightEar.collisions[0].relativeVelocity, IsNear(Vec3(10, 0, 0), 0.01f));
  EXPECT_THAT(rightEar.collisions[0].contacts[0].normal, IsNear(kRight, 0.01f));
  EXPECT_NEAR(leftEar.collisions[0].contacts[0].point.x, 0.6f, 0.2f);
}

TEST_F(PhysicsTest, FastBodiesStopAtThinWalls) {
  At({0, 0, 20}).Add<BoxCollider>(Vec3(50, 50, 0.05f));
  std::vector<Rigidbody*> bodies;
  // The staggered starts make the crates reach the wall at different moments within a physics
  // step. Unhindered, they would travel 50 in the half second, far past the wall at 20.
  for (int i = 0; i < 6; ++i) bodies.push_back(&Crate({i * 4.f - 10, 0, i * 0.37f}, false));
  for (Rigidbody* body : bodies) body->SetVelocity({0, 0, 100});
  RunFor(0.5f);
  for (Rigidbody* body : bodies) EXPECT_LT(body->Object().Position().z, 20);
}

TEST_F(PhysicsTest, LayersAndIgnoredPairsPassThroughEachOther) {
  Collider& ground = Ground();
  Rigidbody &byLayer = Crate({0, 0.5f, 0}), &byPair = Crate({3, 0.5f, 0}), &plain = Crate({6, 0.5f, 0});
  byLayer.Object().SetLayer(8);
  // The crates come to rest first, so the rules set next must also take effect on contacts that
  // already exist.
  RunFor(3);
  Physics::IgnoreLayerCollision(8, 0);
  Physics::IgnoreCollision(ground, *byPair.Object().Get<Collider>());
  RunFor(1);
  EXPECT_LT(byLayer.Object().Position().y, -2);
  EXPECT_LT(byPair.Object().Position().y, -2);
  EXPECT_NEAR(plain.Object().Position().y, 0.5f, 0.02f);

  ground.SetEnabled(false);
  RunFor(1);
  EXPECT_LT(plain.Object().Position().y, -2) << "a sleeping body wakes when its support goes";
}

// The zone reaches 2 from the origin. With the walker at x = 2 the head spans 1.5 to 2.5 and
// overlaps, while the legs, one further right, start at 2.5 and do not.
TEST_F(PhysicsTest, TriggersReportEachColliderOfABodyButNoScenery) {
  GameObject& zone = At(kZero, "Zone");
  zone.Add<BoxCollider>(Vec3(4)).SetTrigger();
  auto& ear = zone.Add<Ear>();
  At(kZero, "Scenery").Add<SphereCollider>();
  GameObject& walker = At({10, 0, 0});
  walker.Add<Rigidbody>().SetKinematic();
  auto& ownEar = walker.Add<Ear>();
  auto& head = walker.AddChild("Head", kUp).Add<SphereCollider>();
  walker.AddChild("Legs", kRight).Add<CapsuleCollider>();
  Step(3);
  EXPECT_THAT(ear.heard, ElementsAre());

  walker.SetPosition({2, 0, 0});
  Step(3);
  EXPECT_THAT(ear.heard, ElementsAre("enter Head"));
  // The listener sits on the body's object and hears for colliders on its children.
  EXPECT_THAT(ownEar.heard, ElementsAre("enter Zone"));
  EXPECT_GE(ear.stays, 2);
  walker.SetPosition(kZero);
  Step(3);
  head.SetEnabled(false);
  // No step lies between disabling the head and this check, so the exit has to be reported at
  // once.
  EXPECT_THAT(ear.heard, ElementsAre("enter Head", "enter Legs", "exit Head"));
  walker.SetPosition({10, 0, 0});
  Step(3);
  walker.SetPosition(kZero);
  Step(3);
  DestroyNow(walker);
  Step(3);
  // The head is still disabled, so only the legs return, and destroying the walker gives them an
  // exit as well.
  EXPECT_THAT(ear.heard, ElementsAre("enter Head", "enter Legs", "exit Head", "exit Legs", "enter Legs", "exit Legs"));
}

TEST_F(PhysicsTest, TwoTriggersMeetAsOnePairWhetherBothMoveOrOneIsScenery) {
  GameObject& zone = At(kZero, "Zone");
  zone.Add<BoxCollider>(Vec3(4)).SetTrigger();
  auto& zoneEar = zone.Add<Ear>();
  std::vector<Ear*> ears;
  for (const auto& [name, x] : {std::pair("A", 10.f), {"B", 20.f}}) {
    GameObject& sensor = At({x, 0, 0}, name);
    sensor.Add<Rigidbody>().SetKinematic();
    sensor.Add<SphereCollider>().SetTrigger();
    ears.push_back(&sensor.Add<Ear>());
  }
  Step(3);
  for (const Ear* ear : {&zoneEar, ears[0], ears[1]}) EXPECT_THAT(ear->heard, ElementsAre());

  // The zone has no body, while the sensors are kinematic. Their spheres, centred 1 apart, just
  // touch, and that already counts as a meeting.
  ears[0]->Object().SetPosition({0.5f, 0, 0});
  ears[1]->Object().SetPosition({-0.5f, 0, 0});
  Step(1);
  // The order in which pairs are reported within a step is left open.
  EXPECT_THAT(zoneEar.heard, testing::UnorderedElementsAre("enter A", "enter B"));
  EXPECT_THAT(ears[0]->heard, testing::UnorderedElementsAre("enter Zone", "enter B"));
  EXPECT_THAT(ears[1]->heard, testing::UnorderedElementsAre("enter Zone", "enter A"));
  // Each pair stays once a physics step: two partners each.
  struct StepCounter : Component {
    void FixedUpdate() override { ++steps; }
    int steps = 0;
  };
  const auto& counter = At(kZero, "Counter").Add<StepCounter>();
  const int zoneStays = zoneEar.stays, aStays = ears[0]->stays, bStays = ears[1]->stays;
  Step(30);
  ASSERT_GT(counter.steps, 0);
  // A pair reported once from each side's point of view would double this count.
  EXPECT_EQ(zoneEar.stays - zoneStays, 2 * counter.steps);
  EXPECT_EQ(ears[0]->stays - aStays, 2 * counter.steps);
  EXPECT_EQ(ears[1]->stays - bStays, 2 * counter.steps);

  ears[1]->Object().SetPosition({20, 0, 0});
  Step(3);
  EXPECT_THAT(zoneEar.heard, testing::UnorderedElementsAre("enter A", "enter B", "exit B"));
  EXPECT_THAT(ears[0]->heard, testing::UnorderedElementsAre("enter Zone", "enter B", "exit B"));
}

TEST_F(PhysicsTest, RaysMeetEveryShapeAndSkipTheOneTheyStartIn) {
  At({0, 0, 0}).Add<BoxCollider>();
  At({0, 0, 2}).Add<SphereCollider>().SetTrigger();
  At({0, 0.3f, 4}).Add<CapsuleCollider>();
  At({0, 0, 6}).Add<MeshCollider>(Cube(), MeshCollider::Form::Convex);
  GameObject& wall = At({0, 0, 7.5f});
  // Tilting the floor by -90 degrees turns its upper side toward the ray.
  wall.SetEulerAngles({-90, 0, 0});
  wall.Add<MeshCollider>(Floor(1));
  wall.SetLayer(10);

  const auto hits = Physics::RaycastAll({0, 0, -2}, kForward);
  ASSERT_EQ(hits.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(hits[i].distance, 1.5f + 2 * i, 1e-3f) << i;
    EXPECT_THAT(hits[i].normal, IsNear(-kForward, 1e-3f)) << i;
    // Starting inside shape i leaves those behind it: 4 for the box, 1 for the cube. The last
    // start, z = 8, is already past the wall.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 2.f * i}, kForward).size(), 4u - i) << i;
  }
  // The box is skipped as the ray starts in it and the sphere as a trigger, which leaves the
  // capsule at 3.5.
  EXPECT_NEAR(Physics::Raycast(kZero, kForward, 9, {.triggers = false})->distance, 3.5f, 1e-3f);
  EXPECT_EQ(&Physics::Raycast(kZero, kForward, 9, {.layers = LayerBit(10)})->Object(), &wall);
  EXPECT_FALSE(Physics::Linecast(kZero, {0, 0, 1.4f}));
  // The sphere's surface is at 1.5, and the cast radius of 0.25 touches it that much earlier.
  EXPECT_NEAR(Physics::SphereCast(kZero, 0.25f, kForward, 9)->distance, 1.25f, 0.01f);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 7}, 0.6f).size(), 2u);
  // The box overlaps the sphere's bounds but not the sphere: its nearest corner is about 0.57 from
  // the centre, more than the radius of 0.5.
  EXPECT_EQ(Physics::OverlapBox({0.9f, 0.9f, 2}, kOne).size(), 0u);
  EXPECT_THAT(hits[3].collider->ClosestPoint({3, 0.2f, 6}), IsNear(Vec3(0.5f, 0.2f, 6), 0.02f));

  wall.SetPosition({0, 0, -1});
  EXPECT_EQ(&Physics::Raycast({0, 0, -2}, kForward)->Object(), &wall) << "a query sees a move at once";
}

TEST_F(PhysicsTest, PosesAreInterpolatedAndSettingOneTeleports) {
  Rigidbody& body = Crate(kZero, false);
  GameObject& rider = Crate({0, 5, 0}, false).Object();
  rider.SetParent(&body.Object());
  body.SetVelocity({6, 0, 0});
  Step(5);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = body.Object().Position().x;
    // Writing the rotation it already has must not disturb the interpolated motion, which stays at
    // 6 / 60 = 0.1 a frame.
    body.Object().SetEulerAngles({0, 0, 0});
    Step();
    EXPECT_NEAR(body.Object().Position().x - before, 0.1f, 1e-3f);
  }
  EXPECT_THAT(rider.Position(), IsNear(Vec3(0, 5, 0), 1e-3f)) << "a body under another is not carried by it";
  body.Object().SetPosition({0, 0, 50});
  RunFor(1);
  // The velocity survives the teleport: one second at 6 adds 6 along x from the new place.
  EXPECT_THAT(body.Object().Position(), IsNear(Vec3(6, 0, 50), 0.15f));
}

TEST_F(PhysicsTest, FreezesKinematicsAndTheCentreOfMass) {
  Rigidbody &frozen = Crate(kZero), &held = Crate({5, 0, 0}), &spinner = Crate({10, 0, 0}, false);
  frozen.SetConstraints(Freeze::PositionX | Freeze::PositionZ);
  frozen.SetVelocity({5, 0, 5});
  held.SetKinematic();
  // The centre of mass lies at x = 11, and half a turn in about a second swings the object around
  // it from 10 to 12. Zero drag keeps the rate constant.
  spinner.SetCenterOfMass({1, 0, 0});
  spinner.angularDrag = 0;
  spinner.SetAngularVelocity({0, kPi, 0});
  RunFor(1.02f);
  // Free fall for about a second covers some 5 units, while the frozen axes ignore the velocity
  // given to them.
  EXPECT_THAT(frozen.Object().Position(), IsNear(Vec3(0, -5, 0), 0.2f));
  EXPECT_EQ(held.Object().Position(), Vec3(5, 0, 0));
  EXPECT_THAT(spinner.Object().Position(), IsNear(Vec3(12, 0, 0), 0.1f));
  held.SetKinematic(false);
  RunFor(1);
  EXPECT_LT(held.Object().Position().y, -4);
}

TEST_F(PhysicsTest, AHingeSwingsWithinItsLimitsAndBreaksByForce) {
  Rigidbody &post = Crate(kZero).SetKinematic(), &door = Crate({0, 0, 0.9f});
  const Ref<HingeJoint> hinge = door.Object().Add<HingeJoint>();
  hinge->connectedBody = post;
  // The anchor is in the door's own space, which puts the hinge at z = 0.4. Gravity pulls the far
  // end down, a positive turn about x, until the limit of 40 holds it.
  hinge->anchor = {0, 0, -0.5f};
  hinge->turn = {.min = -5, .max = 40};
  hinge->breakForce = 600;
  RunFor(2);
  ASSERT_TRUE(hinge);
  EXPECT_NEAR(door.Object().EulerAngles().x, 40, 2);
  // The push exceeds the break force of 600, so the joint is destroyed and the Ref to it turns
  // empty.
  door.AddForce({0, -2000, 0});
  RunFor(2);
  EXPECT_FALSE(hinge);
  EXPECT_LT(door.Object().Position().y, -3);
}

TEST_F(PhysicsTest, ARagdollJointHoldsALimbUntilTheOtherBodyIsGone) {
  Rigidbody &torso = Crate(kZero).SetKinematic(), &arm = Crate({1, 0, 0});
  const Ref<RagdollJoint> shoulder = arm.Object().Add<RagdollJoint>();
  shoulder->connectedBody = torso;
  // The arm hangs from its inner end at x = 0.5 and droops until the joint's own limit stops it
  // near 40 degrees.
  shoulder->anchor = {-0.5f, 0, 0};
  RunFor(2);
  EXPECT_NEAR(Angle(arm.Object().Right(), kRight), 40, 3);
  // A joint does not outlive the body it is connected to, so the arm then falls freely.
  DestroyNow(torso.Object());
  RunFor(1);
  EXPECT_FALSE(shoulder);
  EXPECT_LT(arm.Object().Position().y, -3);
}

}  // namespace
}  // namespace carbox
