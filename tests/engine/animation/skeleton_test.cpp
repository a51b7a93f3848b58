/*
 * Checks how bones are posed, by the two solvers and by the animator. The solver tests build small
 * chains of objects and compare where the bones end up with distances and directions worked out by
 * hand. The animator tests share a figure whose head rests at a turned angle; they set a
 * controller, advance time by hand or by a step, and read the head's rotation relative to that
 * rest pose.
 */
#include "engine/animation/animator.h"
#include "engine/animation/inverse_kinematics.h"
#include "support/world_test.h"

namespace carbox {
namespace {

using Bones = std::array<Ref<GameObject>, static_cast<size_t>(HumanBone::Count)>;

/// An arm hanging from a shoulder at (0, 1, 0): 0.3 m to the elbow, 0.3 m more to the hand.
struct Arm {
  // Members are initialised in the order they are declared, so the shoulder must come before the
  // elbow, and the elbow before the hand. Each test declares its `World` ahead of the arm.
  GameObject& shoulder = GameObject::Create("Shoulder");
  GameObject& elbow = shoulder.AddChild("Elbow", {0, -0.3f, 0});
  GameObject& hand = elbow.AddChild("Hand", {0, -0.3f, 0});
  // The children move along with the shoulder, which leaves the hand at (0, 0.4, 0).
  Arm() { shoulder.SetPosition({0, 1, 0}); }
};

TEST(TwoBoneSolver, ReachesAReachableTargetBendingTowardThePoleAndStretchesTowardOneOutOfReach) {
  struct Case {
    Vec3 target, pole;
    bool reachable;
  };
  // The arm reaches 0.6 m. The first target is about 0.41 m from the shoulder, the last one 2 m.
  for (const Case& test : {Case{{0.3f, 0.8f, 0.2f}, {0, 1, 1}, true}, Case{{-0.2f, 0.7f, 0.1f}, {0, 0, 1}, true},
                           Case{{0, 1, 0.35f}, {0, 0, 1}, true}, Case{{2, 1, 0}, {0, 0, 1}, false}}) {
    // A new world and arm for each case, so that each starts from the straight, hanging pose.
    World world;
    Arm arm;
    SolveTwoBone(arm.shoulder, arm.elbow, arm.hand, test.target, test.pole, 1);
    EXPECT_NEAR(Distance(arm.shoulder.Position(), arm.elbow.Position()), 0.3f, 1e-4f) << "bones keep their length";
    EXPECT_NEAR(Distance(arm.elbow.Position(), arm.hand.Position()), 0.3f, 1e-4f);
    if (test.reachable) {
      EXPECT_THAT(arm.hand.Position(), IsNear(test.target, 1e-3f));
      // The elbow lies on the pole's side of the line from the shoulder to the hand.
      const Vec3 line = Normalized(test.target - arm.shoulder.Position());
      // Taking away the part along the line leaves only the direction in which the elbow sticks
      // out. The same is done to the pole, so a positive dot product means less than a quarter
      // turn between the two.
      const Vec3 elbow = ProjectOnPlane(arm.elbow.Position() - arm.shoulder.Position(), line);
      const Vec3 pole = ProjectOnPlane(test.pole - arm.shoulder.Position(), line);
      EXPECT_GT(Dot(elbow, pole), 0) << fmt::format("{}", test.target);
    } else {
      // Out of reach, the arm is straight, 0.3 + 0.3 m, and points to the target within about 8°,
      // for which the cosine is 0.99.
      EXPECT_NEAR(Distance(arm.shoulder.Position(), arm.hand.Position()), 0.6f, 1e-3f);
      EXPECT_GT(Dot(Normalized(arm.hand.Position() - arm.shoulder.Position()), kRight), 0.99f);
    }
  }
}

TEST(TwoBoneSolver, WeightZeroLeavesTheLimbAndHalfWeightGoesHalfWay) {
  World world;
  Arm arm;
  SolveTwoBone(arm.shoulder, arm.elbow, arm.hand, {0.4f, 1, 0}, {0, 0, 1}, 0);
  EXPECT_THAT(arm.hand.Position(), IsNear(Vec3(0, 0.4f, 0), 1e-5f));
  // The hand hangs at 0.4 and the target is at 0.6, so half the weight brings it to 0.5.
  SolveTwoBone(arm.shoulder, arm.elbow, arm.hand, {0, 0.6f, 0}, {0, 0, 1}, 0.5f);
  EXPECT_THAT(arm.hand.Position(), IsNear(Vec3(0, 0.5f, 0), 1e-3f));
}

TEST(TwoBoneSolver, LeavesALimbThatCannotBendAsItIs) {
  // A lower bone shorter than the solver's margin, and an arm so far out that floats lose its bones' lengths.
  for (const auto& [lowerBone, shoulder] : {std::pair{Vec3(0, -5e-5f, 0), Vec3(0, 1, 0)},
                                            std::pair{Vec3(0, -0.3f, 0), Vec3(1e29f, 2e29f, -3e29f)}}) {
    World world;
    Arm arm;
    // At this distance neighbouring floats lie far more than 0.3 apart, so the elbow and the hand
    // round to the same place as the shoulder.
    arm.shoulder.SetPosition(shoulder);
    arm.hand.SetLocalPosition(lowerBone);
    const Vec3 elbow = arm.elbow.Position(), hand = arm.hand.Position();
    SolveTwoBone(arm.shoulder, arm.elbow, arm.hand, shoulder + Vec3(0.2f, 0, 0.1f), shoulder + kForward, 1);
    // Compared exactly, because the solver has to leave such a limb alone, not merely close to
    // where it was.
    EXPECT_EQ(arm.elbow.Position(), elbow) << fmt::format("{}", shoulder);
    EXPECT_EQ(arm.hand.Position(), hand);
  }
}

TEST(AimSolver, TurnsTheChainUntilItsLastBoneLooksAtTheTarget) {
  World world;
  GameObject& neck = GameObject::Create("Neck");
  GameObject& head = neck.AddChild("Head", {0, 0.1f, 0});
  GameObject& target = GameObject::Create("Camera");
  // At the height of the head and halfway between forward and right, so the chain has to turn by
  // 45°.
  target.SetPosition({5, 0.1f, 5});
  auto& aim = neck.Add<AimIK>();
  aim.target = target;
  // Ordered from the root to the tip; the last bone is the one whose forward direction is checked.
  aim.bones = {{neck}, {head}};
  world.Step(1.f / 60);
  const Vec3 looking = head.Forward(), wanted = Normalized(target.Position() - head.Position());
  EXPECT_GT(Dot(looking, wanted), 0.995f);
}

class AnimatorTest : public WorldTest {
 protected:
  AnimatorTest() {
    Bones bones;
    bones[static_cast<size_t>(HumanBone::Head)] = head;
    head.SetLocalEulerAngles({0, 10, 0});  // the rest pose, which clips turn away from
    animator.SetBones(bones);
  }

  // The track's last key is at 1 but the clip lasts 2, so the second half leads from `angle` back
  // to the first key. With 40, the head is at 20 after 0.5 s, at 20 again after 1.5 s and at 0
  // after 2 s.
  static AnimationClip Nod(float angle) {
    return {.length = 2, .tracks = {{HumanBone::Head, {{0, {0, 0, 0}}, {1, {angle, 0, 0}}}}}};
  }

  // Takes the rest pose off from the left, which leaves the clip's own turn: zero means that the
  // head is at rest.
  Vec3 HeadAngles() const { return EulerAngles(Inverse(Euler(0, 10, 0)) * head.LocalRotation()); }

  // These are initialised before the constructor's body runs, though they stand below it, so the
  // body can already use them.
  GameObject& figure = GameObject::Create("Figure");
  GameObject& head = figure.AddChild("Head");
  Animator& animator = figure.Add<Animator>();
};

TEST_F(AnimatorTest, PlaysTheFirstStateInALoopOnTopOfTheRestPose) {
  auto controller = std::make_shared<AnimatorController>();
  controller->states = {{"Nod", Nod(40)}};
  animator.SetRuntimeAnimatorController(controller);
  EXPECT_EQ(animator.CurrentStateName(), "Nod");
  animator.Advance(0.5f);
  EXPECT_NEAR(HeadAngles().x, 20, 0.1f);
  animator.Advance(1);  // halfway back from the last key to the first
  EXPECT_NEAR(HeadAngles().x, 20, 0.1f);
  animator.Advance(0.5f);
  EXPECT_NEAR(HeadAngles().x, 0, 0.1f);
}

TEST_F(AnimatorTest, ParametersTakeTransitionsThatFadeFromOneStateToTheNext) {
  auto controller = std::make_shared<AnimatorController>();
  controller->states = {{"Still", {.tracks = {{HumanBone::Head, {{0, {0, 0, 0}}}}}}},
                        {"Down", {.tracks = {{HumanBone::Head, {{0, {30, 0, 0}}}}}}},
                        {"Up", {.tracks = {{HumanBone::Head, {{0, {-30, 0, 0}}}}}}}};
  using Mode = AnimatorController::Condition::Mode;
  // The numbers are indices into `states`: 1 is Down and 2 is Up.
  controller->transitions = {{.to = 1, .conditions = {{"State", Mode::Equals, 1}}, .duration = 1},
                             {.from = 1, .to = 2, .conditions = {{"Up", Mode::If}}, .duration = 0},
                             {.to = 0, .conditions = {{"State", Mode::Equals, 0}, {"Up", Mode::IfNot}}}};
  animator.SetRuntimeAnimatorController(controller);
  animator.Advance(0.1f);
  EXPECT_EQ(animator.CurrentStateName(), "Still");

  animator.SetInteger("State", 1);
  // Advancing by nothing lets the transition begin without using up its time, so the next half
  // second is half of the 1 s fade: 15 of 30 degrees.
  animator.Advance(0);
  animator.Advance(0.5f);
  EXPECT_EQ(animator.CurrentStateName(), "Down");
  EXPECT_NEAR(HeadAngles().x, 15, 0.5f) << "halfway through the fade";
  animator.Advance(1);
  EXPECT_NEAR(HeadAngles().x, 30, 0.1f);

  animator.SetBool("Up", true);
  animator.Advance(0.1f);
  EXPECT_EQ(animator.CurrentStateName(), "Up");
  // The angle may come back as 330 instead of -30, so the difference is taken round the circle.
  EXPECT_NEAR(DeltaAngle(-30, HeadAngles().x), 0, 0.1f);
  EXPECT_EQ(animator.GetInteger("Nothing"), 0);
}

TEST_F(AnimatorTest, APoseThatASolverChangedIsWrittenAfreshEachFrame) {
  auto controller = std::make_shared<AnimatorController>();
  controller->states = {{"Rest", {}}};
  animator.SetRuntimeAnimatorController(controller);
  // Stands for what a solver does to the pose after the animator. The state's clip has no track
  // for the head, so the step must bring back the rest pose itself.
  head.SetLocalEulerAngles({50, 50, 0});
  Step();
  EXPECT_THAT(HeadAngles(), IsNear(Vec3(0), 0.01f));
}

}  // namespace
}  // namespace carbox
