/*
 * Drives a puppet of two rigid bodies on a moving cart through its Disabled and Active modes, and
 * checks where its torso, joint and drawn model end up. The fixture builds cart, hips and torso
 * and runs one frame; a test then sets velocities, mode or weights, lets time pass and compares
 * the torso with its pose. That pose is computed from the cart, so it stays valid however the cart
 * moves or turns.
 */
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/joints.h"
#include "engine/physics/puppet.h"
#include "support/world_test.h"

namespace carbox {
namespace {

/// A cart that glides without friction, carrying a puppet of hips and a torso on a ball joint.
class PuppetTest : public WorldTest {
 protected:
  PuppetTest() {
    GameObject& cart = GameObject::Create("Cart");
    carrier = &cart.Add<Rigidbody>(1000);
    carrier->useGravity = false;
    cart.Add<BoxCollider>(Vec3(2, 0.2f, 4));
    GameObject& root = cart.AddChild("Puppet", {0, 1, 0});
    GameObject& hips = root.AddChild("Hips");
    hips.Add<Rigidbody>(10);
    hips.Add<SphereCollider>(0.15f);
    // The capsule's centre lies 0.25 along Z and its length is 0.5, so it starts at the joint and
    // extends one way from it. The tilt of -80 degrees stands it nearly upright.
    torsoObject = &hips.AddChild("Torso", {0, 0.1f, 0}, Euler(-80, 0, 0));
    torsoObject->Add<Rigidbody>(20);
    torsoObject->Add<CapsuleCollider>(0.12f, 0.5f, Vec3(0, 0, 0.25f), CapsuleCollider::Axis::Z);
    auto& joint = torsoObject->Add<RagdollJoint>();
    joint.connectedBody = hips.Get<Rigidbody>();
    visual = &torsoObject->AddChild("Model");
    puppet = &root.Add<Puppet>();
    puppet->AddMuscle(hips);
    puppet->AddMuscle(*torsoObject, 0, visual);
    Step();
  }

  Rigidbody& Torso() const { return *torsoObject->Get<Rigidbody>(); }
  /// Where the torso would be in its pose.
  Vec3 TorsoPose() const { return carrier->Object().TransformPoint({0, 1.1f, 0}); }
  /// How far the joint has come apart.
  float JointGap() const {
    // The 0.1 repeats the torso's local offset in the constructor; change both together, and the
    // 1.1 of TorsoPose with them.
    return Distance(torsoObject->Position(), torsoObject->Parent()->TransformPoint({0, 0.1f, 0}));
  }

  Rigidbody* carrier;
  GameObject* torsoObject;
  GameObject* visual;
  Puppet* puppet;
};

TEST_F(PuppetTest, DisabledItRidesAlongInItsPoseAndLetGoItFliesOnWhenTheCarrierStops) {
  carrier->SetVelocity({0, 0, 15});
  RunFor(1);
  EXPECT_EQ(puppet->Carrier(), carrier);
  EXPECT_THAT(torsoObject->Position(), IsNear(TorsoPose(), 0.001f));

  carrier->SetVelocity(kZero);
  puppet->SetMode(Puppet::Mode::Active);
  RunFor(0.1f);
  // Unhindered, the torso would go 1.5 m in this 0.1 s at 15 m/s. The bound of 0.2 m leaves room
  // for the pins, which already pull.
  EXPECT_GT(torsoObject->Position().z - TorsoPose().z, 0.2f) << "it lurches on";
  EXPECT_LT(JointGap(), 0.03f);

  RunFor(2);
  EXPECT_THAT(torsoObject->Position(), IsNear(TorsoPose(), 0.05f)) << "the pins pull it back";
  EXPECT_LT(Length(Torso().Velocity()), 0.2f);
  EXPECT_LT(JointGap(), 0.02f);
}

/// Lets go of a puppet as its carrier is struck, as a crash does.
struct LetGoOnImpact : Component, CollisionListener {
  Puppet* puppet = nullptr;
  void OnCollisionEnter(const Collision&) override { puppet->SetMode(Puppet::Mode::Active); }
};

TEST_F(PuppetTest, LetGoAsAStepThrowsItsCarrierItGoesAlongAndIsDrawnOnTheCarrierUntilTheNextStep) {
  Time::SetScale(0.1f);  // slow motion, which draws one step over several frames
  carrier->Object().Add<LetGoOnImpact>().puppet = puppet;
  GameObject& ram = GameObject::Create("Ram");
  ram.SetPosition({-3, 0, 0});
  ram.Add<BoxCollider>(Vec3(1, 0.2f, 1));
  auto& ramBody = ram.Add<Rigidbody>(2000);
  ramBody.useGravity = false;
  ramBody.SetVelocity({30, 0, 0});
  // Stops at the first frame after the impact, since the checks below need the state that this
  // very step left. The gap of 1.5 m closes in 0.05 s of game time.
  for (float t = 0; t < 3 && puppet->GetMode() == Puppet::Mode::Disabled; t += kFrame) Step();
  ASSERT_EQ(puppet->GetMode(), Puppet::Mode::Active);
  ASSERT_GT(carrier->Velocity().x, 10) << "the step that let it go threw the carrier";
  EXPECT_THAT(Torso().Velocity(), IsNear(carrier->PointVelocity(torsoObject->Position()), 0.01f))
      << "the carrier takes it along";
  // Runs until the step fraction falls back, which means that a new physics step has begun.
  for (float shown = -1; Time::StepFraction() > shown; shown = Time::StepFraction(), Step())
    EXPECT_THAT(torsoObject->Position(), IsNear(TorsoPose(), 0.01f)) << Time::StepFraction() << " of the step";
}

TEST_F(PuppetTest, WithoutWeightsItFallsLimpButStaysInOnePieceAndTheMappingBlendsWhatIsDrawn) {
  puppet->pinWeight = puppet->muscleWeight = 0;
  puppet->SetMode(Puppet::Mode::Active);
  RunFor(0.4f);
  // Under Earth's gravity 0.4 s of free fall is about 0.78 m, so 0.4 m shows that nothing holds
  // the torso up.
  EXPECT_LT(torsoObject->Position().y, TorsoPose().y - 0.4f);
  EXPECT_LT(JointGap(), 0.02f);
  EXPECT_THAT(visual->Position(), IsNear(torsoObject->Position(), 1e-4f));

  puppet->mappingWeight = 0.5f;
  Step();
  EXPECT_THAT(visual->Position(), IsNear((torsoObject->Position() + TorsoPose()) / 2.f, 0.01f));

  puppet->SetMode(Puppet::Mode::Disabled);
  Step();
  EXPECT_TRUE(Torso().IsKinematic());
  EXPECT_THAT(torsoObject->Position(), IsNear(TorsoPose(), 0.001f)) << "back in its pose at once";
  EXPECT_THAT(visual->Position(), IsNear(TorsoPose(), 0.001f));
}

TEST_F(PuppetTest, AMuscleBendsTheLimbBackIntoItsPoseWhileAPinLessLimbIsHeldOnlyAtTheJoint) {
  puppet->SetMode(Puppet::Mode::Active);
  // Index 1 is the torso, the second muscle added.
  puppet->muscles[1].pinWeight = 0;
  Torso().useGravity = false;
  Torso().SetAngularVelocity({10, 0, 0});
  const auto bend = [&] {
    // Compares the torso's rotation relative to the hips with the one it was created with, so
    // turning the whole puppet does not count as bending.
    return Angle(Inverse(torsoObject->Parent()->Rotation()) * torsoObject->Rotation(), Euler(-80, 0, 0));
  };
  RunFor(0.06f);
  EXPECT_GT(bend(), 5);
  RunFor(2);
  EXPECT_LT(bend(), 2);
  EXPECT_LT(JointGap(), 0.02f);
}

}  // namespace
}  // namespace carbox
