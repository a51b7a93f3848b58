/*
 * Checks two level goals on objects spawned in a test world: the drift scorer, fed frame by frame
 * so that its combo and points can be worked out by hand, and the parking bay, asked whether it
 * holds a car at given offsets and headings.
 */
#include "modes/levels/goals/drift_scorer.h"
#include "modes/levels/goals/parking_area_controller.h"
#include "support/world_test.h"

namespace carbox {
namespace {

constexpr float kFrame = 1.f / 60;

/// Feeds the scorer `seconds` of frames, drifting or not.
void Score(DriftScorer& scorer, bool drifting, float seconds) {
  // Rounding to whole frames keeps float error in the division from dropping one: 1.2 s is 72
  // frames.
  for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) scorer.Advance(drifting, kFrame);
}

class LevelGoals : public WorldTest {};

TEST_F(LevelGoals, TheDriftMultiplierGrowsByATenthForEachWholeSecondUpToTen) {
  // Only whole seconds count: 2.5 s gives 1 + 2 × 0.1 = 1.2, and 100 s would give 11 but is capped
  // at 10.
  for (const auto& [seconds, multiplier] : {std::pair{0.5f, 1.f}, {1.2f, 1.1f}, {2.5f, 1.2f}, {100.f, 10.f}}) {
    auto& scorer = Spawn<DriftScorer>();
    Score(scorer, true, seconds);
    EXPECT_NEAR(scorer.pointMultiper(), multiplier, 1e-4f) << seconds;
  }
  auto& scorer = Spawn<DriftScorer>();
  EXPECT_EQ(scorer.CDPer(), 0) << "no combo bar before the first drift";
  Score(scorer, true, 0.5f);
  EXPECT_EQ(scorer.driftPointInt(), 12) << "25 points a second at the first multiplier, counted whole";
  EXPECT_EQ(scorer.CDPer(), 1);
}

TEST_F(LevelGoals, ADriftWithinFourSecondsCarriesTheComboAndALaterOneStartsAfresh) {
  auto& kept = Spawn<DriftScorer>();
  Score(kept, true, 2.5f);
  Score(kept, false, 3.9f);
  EXPECT_GT(kept.CDPer(), 0);
  // The combo now has 2.6 s of drifting, still two whole seconds; a fresh combo would show 1.
  Score(kept, true, 0.1f);
  EXPECT_NEAR(kept.pointMultiper(), 1.2f, 1e-4f) << "the combo's seconds carry on";
  EXPECT_EQ(kept.driftPointCurrentInt(), kept.driftPointInt());

  auto& closed = Spawn<DriftScorer>();
  Score(closed, true, 2.5f);
  const int total = closed.driftPointInt();
  Score(closed, false, 4.1f);
  EXPECT_EQ(closed.driftPointCurrentInt(), 0);
  EXPECT_EQ(closed.driftPointInt(), total) << "the run keeps its points";
  Score(closed, true, 0.1f);
  EXPECT_NEAR(closed.pointMultiper(), 1, 1e-4f);
}

TEST_F(LevelGoals, TheBayHoldsACarNearItsMiddleThatFacesItsWay) {
  auto& bay = Spawn<ParkingAreaController>();
  bay.Object().SetPose({10, 0, 20}, Euler(0, 90, 0));
  GameObject& car = GameObject::Create("Car");
  // The bay faces 90, so yaws 99 and 81 are 9 degrees off and pass, while 101 is 11 off and fails.
  // Offsets of 0.95 m pass and 1.05 m fails; the 3 m height in the last case does not count.
  // Facing the opposite way, at 270, is refused.
  const struct {
    Vec3 offset;
    float yaw;
    bool holds;
  } cases[] = {{{0.9f, 0.5f, 0}, 99, true}, {{0, 0, 0.95f}, 81, true}, {{1.05f, 0, 0}, 90, false},
               {{0, 0, 0}, 101, false},     {{0, 0, 0}, 270, false},   {{0.3f, 3, 0.3f}, 90, true}};
  for (const auto& [offset, yaw, holds] : cases) {
    car.SetPose(bay.Object().Position() + offset, Euler(0, yaw, 0));
    EXPECT_EQ(bay.Holds(car), holds) << fmt::format("{} at {}", offset, yaw);
  }
}

}  // namespace
}  // namespace carbox
