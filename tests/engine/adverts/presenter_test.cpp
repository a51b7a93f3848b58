/*
 * Runs adverts through the shared presenter and compares the whole list of signals that each one
 * receives, so that a missing, extra or misplaced signal fails. `Start` orders, loads and asks to
 * show an advert, then steps twice; the tests let time pass or close it early. The last test
 * checks a clip's keys alone, without a world.
 */
#include "engine/adverts/presenter.h"

#include "engine/adverts/clip.h"
#include "engine/core/time.h"
#include "engine/ui/inspect.h"
#include "support/world_test.h"

namespace carbox::adverts {
namespace {

using testing::ElementsAre;
using enum Signal;

struct Recorder : Advert {
  using Advert::Advert;
  void OnSignal(Signal signal) override { signals.push_back(signal); }

  std::vector<Signal> signals;
};

struct AdvertPresenter : WorldTest {
  std::shared_ptr<Recorder> Start(Form form) {
    auto advert = std::make_shared<Recorder>(Order{"Test", form});
    advert->Load();
    advert->ShowWhenReady();
    // Even the first signal waits for a later step; none arrives from within these calls.
    EXPECT_TRUE(advert->signals.empty());
    Step(2);
    return advert;
  }

  Presenter& presenter = Shared<Presenter>();
};

TEST_F(AdvertPresenter, ARewardedVideoRunsOnRealTimeCoversTheScreenAndRewardsBeforeItCloses) {
  Time::SetScale(Time::kPausedScale);
  const auto video = Start(Form::Rewarded);
  RunFor(4.8f);
  EXPECT_THAT(video->signals, ElementsAre(Loaded, Shown));
  // A point close to the corner, where a hit means that the advert reaches that far.
  EXPECT_TRUE(ui::HitTest({2, 2}));

  RunFor(1);
  EXPECT_THAT(video->signals, ElementsAre(Loaded, Shown, Completed, Rewarded, ClosedAtEnd, Closed));
  EXPECT_FALSE(ui::HitTest({2, 2}));
  EXPECT_FALSE(video->IsReady());
}

TEST_F(AdvertPresenter, ClosingEarlyForfeitsAndTheNextAdvertGetsItsFullTurn) {
  const auto first = Start(Form::Rewarded), second = Start(Form::Splash);
  RunFor(4);
  presenter.Close();
  RunFor(2);
  EXPECT_THAT(first->signals, ElementsAre(Loaded, Shown, ClosedEarly, Closed));
  // Six seconds after it was asked for, it is still showing, since its time runs from its own
  // turn, which came when the first closed.
  EXPECT_THAT(second->signals, ElementsAre(Loaded, Shown));
}

TEST_F(AdvertPresenter, WithoutStockALoadFailsAndNothingShows) {
  presenter.hasStock = [](const Order&) { return false; };
  EXPECT_THAT(Start(Form::Interstitial)->signals, ElementsAre(Failed));
  EXPECT_FALSE(presenter.Current());
}

TEST(AdvertClip, AnActorPassesThroughItsKeysAndRestsBetweenEqualOnes) {
  const Clip::Actor actor{.keys = {{0, 0, 0, 0, 1}, {1, 100, 0, 0, 1}, {2, 100, 0, 0, 1}, {4, 0, 0, 90, 1}}};
  // The keys at 1 and 2 both put x at 100; the times between them would show a curve that
  // overshoots.
  for (const float time : {1.f, 1.3f, 1.7f, 2.f}) EXPECT_FLOAT_EQ(actor.At(time).position.x, 100);
  // Past the last key, at 4, the actor keeps that key's values.
  EXPECT_FLOAT_EQ(actor.At(9).angle, 90);
}

}  // namespace
}  // namespace carbox::adverts
