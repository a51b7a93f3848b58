/*
 * Tests the buttons that pay after a rewarded video and what they do to the game's speed.
 * VideoButton() starts a video and sets the scale to kPausedScale; when the video ends, the
 * earlier speed returns, and videoSuccess fires only if it was watched. In these tests a video is
 * still running after 4 seconds and over after 6. The fixture counts payments, while reports lists
 * the outcome of each video.
 */
#include "foundation/wallet/player_data_manager.h"
#include "services/video/free_video_button.h"
#include "services/video/game_video_button.h"
#include "support/publishing_test.h"

namespace carbox {
namespace {

struct RewardedVideo : PublishingTest {
  // The listener holds a reference to the counter, so the counter must outlive it; the tests pass
  // fields of the fixture.
  GameVideoButton& Button(int& payments) {
    auto& button = Spawn<GameVideoButton>();
    button.videoSuccess.Subscribe(listener, [&payments] { ++payments; });
    return button;
  }

  int paid = 0, paidElsewhere = 0;
};

TEST_F(RewardedVideo, PausesAndPaysOnlyThePressedButtonOnce) {
  Boot();
  Button(paidElsewhere);
  Button(paid).VideoButton();
  RunFor(4);
  EXPECT_EQ(Time::Scale(), Time::kPausedScale);
  EXPECT_EQ(paid, 0);

  RunFor(2);
  EXPECT_EQ(Time::Scale(), 1);
  // A second completion for the same video must not pay again.
  KVADManager::RewardComplete();
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(paidElsewhere, 0);
}

TEST_F(RewardedVideo, PaysNothingWhenItIsClosedEarlyOrItsPanelHasClosed) {
  Boot();
  GameVideoButton& button = Button(paid);
  button.VideoButton();
  RunFor(4);
  Press("AdCloseButton");
  Step(4);
  EXPECT_EQ(Time::Scale(), 1);

  button.VideoButton();
  // Closing the panel cuts the tie between button and video, and reopening does not restore it:
  // the video still reports "+", but nothing is paid.
  button.Object().SetActive(false);
  button.Object().SetActive(true);
  RunFor(6);
  EXPECT_EQ(reports, "-+");
  EXPECT_EQ(paid, 0);
}

TEST_F(RewardedVideo, SaysSoWhenNoneIsReadyAndHasOneAtTheNextTry) {
  // Stock is asked for while booting, so setting it to true afterwards does not help the first
  // press. That press finds nothing but leads to a new load, which serves the second.
  presenter.hasStock = [](const auto&) { return false; };
  Boot();
  presenter.hasStock = [](const auto&) { return true; };
  GameVideoButton& button = Button(paid);
  button.VideoButton();
  RunFor(1);
  EXPECT_TRUE(Sees("视频正在加载中，请稍后再试"));
  EXPECT_EQ(Time::Scale(), 1);

  button.VideoButton();
  RunFor(6);
  EXPECT_EQ(paid, 1);
}

TEST_F(RewardedVideo, ClosingAPanelWithAVideoButtonLeavesAPauseAlone) {
  Boot();
  Time::SetScale(Time::kPausedScale);
  // This button started no video, so it must not touch a pause that belongs to something else.
  Button(paid).Object().SetActive(false);
  EXPECT_EQ(Time::Scale(), Time::kPausedScale);
}

TEST_F(RewardedVideo, TheGameGoesOnAtTheSpeedItHadBeforeTheVideo) {
  Boot();
  GameVideoButton& button = Button(paid);
  // Starting from a pause matters as much as from 1: going back to a fixed speed of 1 would set a
  // paused game running.
  for (const float before : {Time::kPausedScale, 1.f}) {
    for (const bool watched : {true, false}) {
      Time::SetScale(before);
      button.VideoButton();
      RunFor(4);
      EXPECT_EQ(Time::Scale(), Time::kPausedScale);
      if (!watched) Press("AdCloseButton");
      RunFor(4);
      EXPECT_EQ(Time::Scale(), before) << (watched ? "watched" : "abandoned");
    }
  }
  EXPECT_EQ(reports, "+-+-");
}

TEST_F(RewardedVideo, ASpeedThatTheRewardSetsStands) {
  Boot();
  GameVideoButton& button = Spawn<GameVideoButton>();
  button.videoSuccess.Subscribe(listener, [] { Time::SetScale(1); });  // as a revive does
  Time::SetScale(Time::kPausedScale);
  // The speed before the video was the paused one, so restoring it after the reward would undo the
  // 1 that the listener sets.
  button.VideoButton();
  RunFor(8);
  EXPECT_EQ(reports, "+");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RewardedVideo, AVideoThatNeverReportsCanBeTappedAwayAfterThreeSeconds) {
  Boot();
  Button(paid).VideoButton();
  // Without the advert no outcome ever arrives, so the overlay is the only way back. The tap at 2
  // seconds does nothing; the one at 4 is past the limit and resumes the game.
  presenter.Withdraw(*presenter.Current());
  for (const float scale : {Time::kPausedScale, 1.f}) {
    RunFor(2);
    Press("VideoRoundPopup");
    EXPECT_EQ(Time::Scale(), scale);
  }
}

TEST_F(RewardedVideo, TheFreeKeyButtonIsDisarmedByAnAbandonedVideo) {
  Boot();
  const int keys = PlayerDataManager::Key();
  auto& button = Spawn<FreeVideoButton>();
  button.getCount = 2;
  button.VideoButton();
  CloseAdvert();
  // If the abandoned try left the button armed, this video would pay its two keys.
  KVADManager::ShowRewardAD();  // somebody else's video
  RunFor(6);
  EXPECT_EQ(PlayerDataManager::Key(), keys);

  button.VideoButton();
  RunFor(7);
  EXPECT_EQ(PlayerDataManager::Key(), keys + 2);
  EXPECT_TRUE(Sees("恭喜获得2个钥匙"));
  EXPECT_TRUE(log.Contains("WatchVideo \"FreeKey:1\""));
  Press("VideoRoundPopup");  // this button leaves the overlay for the player to tap away
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace carbox
