/*
 * Checks the easing curves by evaluating them directly, and tweens by letting simulated frames
 * pass and then reading back the object's transform and a completion counter. The tween tests
 * share one object and a linear move to x = 10, so an expected position follows from elapsed time
 * by plain proportion.
 */
#include "engine/animation/tween.h"

#include "engine/core/time.h"
#include "support/world_test.h"

namespace carbox {
namespace {

class TweenTest : public WorldTest {
 protected:
  Tween MoveRight(float seconds) { return tween::LocalMove(object, {10, 0, 0}, seconds).SetEase(Ease::Linear); }
  float X() const { return object.LocalPosition().x; }

  GameObject& object = GameObject::Create("Target");
};

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    float last = 0;
    for (int step = 0; step <= 1000; ++step) {
      const float value = Eased(static_cast<Ease>(i), static_cast<float>(step) / 1000);
      // Because last starts at 0, step 0 also proves that the curve begins near zero.
      ASSERT_NEAR(value, last, 0.05f) << "ease " << i << " at " << step;
      last = value;
    }
    EXPECT_EQ(last, 1);
  }
  // 1 - (1 - 0.5)^3 = 0.875.
  EXPECT_FLOAT_EQ(Eased(Ease::OutCubic, 0.5f), 0.875f);
  EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1.05f);
}

TEST_F(TweenTest, StartsAfterItsDelayFromWhereTheValueThenIsAndCompletesOnce) {
  int completions = 0;
  const Tween move = MoveRight(1).Delay(0.5f).OnComplete([&] { ++completions; });
  RunFor(0.4f);
  object.SetLocalPosition({6, 0, 0});
  // The delay ends 0.1 s into this run, so the tween starts from 6 and covers half its second: 6 +
  // 0.5 * 4 = 8. A start captured at creation would give 5.
  RunFor(0.6f);
  EXPECT_NEAR(X(), 8, 0.01f);
  RunFor(1);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(move.IsComplete());
}

TEST_F(TweenTest, LoopsEndWhereTheirTypeSays) {
  // Two loops from 0 to 10: Restart ends at 10, Yoyo comes back to 0, Incremental adds the second
  // 10.
  for (const auto& [type, end] : {std::pair(LoopType::Restart, 10), {LoopType::Yoyo, 0}, {LoopType::Incremental, 20}}) {
    object.SetLocalPosition(kZero);
    MoveRight(0.2f).Loops(2, type);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(X(), end);
  }
}

TEST_F(TweenTest, OnlyUnscaledTweensRunInAPauseAndBothSurviveDeactivation) {
  Time::SetScale(Time::kPausedScale);
  object.SetActive(false);
  MoveRight(0.3f);
  tween::Scale(object, Vec3(2), 0.3f).Unscaled();
  RunFor(0.3f);
  EXPECT_EQ(object.LocalScale(), Vec3(2));
  EXPECT_NEAR(X(), 0, 0.01f);
}

TEST_F(TweenTest, PausedKilledAndOrphanedTweensNeverComplete) {
  int completions = 0;
  const auto count = [&] { ++completions; };
  Tween paused = MoveRight(0.2f).OnComplete(count);
  paused.Pause();
  GameObject &doomed = GameObject::Create("Doomed"), &other = GameObject::Create("Other");
  const Tween orphan = tween::Scale(doomed, kZero, 0.2f).OnComplete(count);
  tween::After(other, 0.1f, count);
  tween::KillAll(other);
  Destroy(doomed);
  RunFor(1);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(orphan.IsPlaying());
  // Paused before its first frame, the tween still has its full 0.2 s to run.
  paused.Resume();
  RunFor(0.2f);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace carbox
