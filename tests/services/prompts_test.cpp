/*
 * Drives the rating, update and consent prompts of PopupManager and the buttons that lead to the
 * publisher's pages. Each alert has a number, 200 for rating, 250 for the update and 300 for
 * consent, and an answer reaches _onAlertViewClick as text such as "300,1", where 1 accepts.
 * Record fields passed to Boot, settings or online parameters turn a feature on, and the tests
 * then look at the opened links, Prefs and the screen.
 */
#include "content/services/service_widgets.h"
#include "engine/core/clock.h"
#include "engine/ui/canvas.h"
#include "services/analytics/kv_online_config.h"
#include "services/prompts/alert_view.h"
#include "services/prompts/popup_manager.h"
#include "services/prompts/publisher_buttons.h"
#include "services/root/kv_channel_manager.h"
#include "support/loopback_server.h"
#include "support/publishing_test.h"

namespace carbox {
namespace {

using StorePrompts = PublishingTest;

TEST_F(StorePrompts, TheRatingPromptComesAtTheSecondResultScreenAndNeverAgain) {
  Settings::Override("publisher.record.comment_download_link", "http://localhost/rate");
  Boot({{"comment_ctrl_switch", 1}});
  // The first call passes without an alert and the second shows it.
  for (const bool shown : {false, true}) {
    PopupManager::ShowFiveRate();
    EXPECT_EQ(AlertView::IsShowing(200), shown);
  }
  EXPECT_TRUE(Sees("喜欢汽车沙盒吗"));
  Press("AlertAccept");
  EXPECT_THAT(links, testing::ElementsAre("http://localhost/rate"));
  EXPECT_EQ(Prefs::GetInt("HaveRate"), 1);
  PopupManager::ShowFiveRate();
  EXPECT_FALSE(AlertView::IsShowing(200));

  for (const char* answer : {"", "200", "200,x", "x,1", "200,0"}) PopupManager::Instance()->_onAlertViewClick(answer);
  EXPECT_EQ(links.size(), 1u) << "only a whole answer that accepts opens the page";
}

TEST_F(StorePrompts, AForcedUpdateReturnsUntilThePlayerHasStayedAwayLongEnough) {
  Clock::Simulate({2026, 3, 6, 12});
  Boot({{"itunes_update_ctrl_switch", 1}, {"itunes_is_forced", 1}});
  PopupManager& prompts = *PopupManager::Instance();
  prompts.ShowUpdate();
  prompts.ShowUpdate();
  Step();
  const auto pressables = ui::Pressables();
  EXPECT_EQ(
      std::count_if(pressables.begin(), pressables.end(), [](const auto& each) { return each.name == "AlertAccept"; }),
      1)
      << "asking twice shows one alert";
  Press("AlertDecline");
  Step();
  EXPECT_TRUE(AlertView::IsShowing(250)) << "a forced update cannot be declined";

  // Accepting hides the alert, but the absence decides what follows. After 10 seconds it is back,
  // so the second round can press it again; after 41 the update counts as finished, and a later
  // ShowUpdate() shows nothing.
  for (const float away : {10.f, 41.f}) {
    EXPECT_FALSE(PopupManager::HasFinishUpdate());
    Press("AlertAccept");
    EXPECT_FALSE(AlertView::IsShowing(250));
    world.SetInBackground(true);
    world.Step(away);
    world.SetInBackground(false);
    Step();
  }
  EXPECT_FALSE(AlertView::IsShowing(250));
  prompts.ShowUpdate();
  EXPECT_TRUE(PopupManager::HasFinishUpdate());
  EXPECT_FALSE(AlertView::IsShowing(250));
}

TEST_F(StorePrompts, ConsentHasItsOwnKeyAndOpensThePublishersPageWhenThereIsOne) {
  Settings::Override("publisher.privacyUrl", "http://localhost/privacy");
  Boot();
  PopupManager::Instance()->_onAlertViewClick("300,1");
  ASSERT_EQ(Prefs::GetInt("HavePrivacy"), 1);
  KVChannelManager::CertificationOneTime();
  Press("PrivacyButton");
  EXPECT_THAT(links, testing::ElementsAre("http://localhost/privacy"));
  // Only the privacy page has an address in the settings, so this button shows its text inside the
  // game instead of opening a link.
  Press("UserButton");
  Step();
  EXPECT_TRUE(Sees("这是一款游戏"));
}

TEST_F(StorePrompts, TheQrCodeButtonAppearsWithItsParameterAndShowsTheDownloadedPicture) {
  LoopbackServer server;
  server.Serve("/qr", {PngOf("icons/grid.svg")});
  Boot();
  GameObject& canvas = GameObject::Create("Canvas");
  ui::AddCanvas(canvas);
  GameObject& byDefault = content::PublisherButtons().Build(canvas);
  Step(2);
  EXPECT_FALSE(Sees("交流群") || Sees("去评分"));
  // The first set is destroyed before the parameters change, so what is found and pressed below
  // belongs to the set built with them.
  DestroyNow(byDefault);

  KVOnlineConfig::GetConfigParams() = {{"WechatAddShow", "1"}, {"QRCodeURL", server.Url("/qr")}};
  const auto& popUp = *content::PublisherButtons().Build(canvas).GetInChildren<QRCodePopUp>();
  // The picture is downloaded after the build, so the sprite is empty at first and has to be
  // waited for.
  ASSERT_TRUE(Await([&] { return static_cast<bool>(popUp.qrCode->sprite); }));
  Press("QRCodeButton");
  Press("CloseButton");
}

}  // namespace
}  // namespace carbox
