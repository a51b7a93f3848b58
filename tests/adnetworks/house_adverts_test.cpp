/*
 * Takes the house adverts from the fetched parameters to the touch on the picture, against a local
 * web server. Each test boots first and then calls Download, which serves the pictures and
 * parameters before it starts the routine that reads them. Shows asks for an advert and reports
 * whether the canvas is active.
 */
#include "adnetworks/house/kv_screen_ad.h"
#include "engine/core/clock.h"
#include "services/analytics/kv_online_config.h"
#include "support/loopback_server.h"
#include "support/publishing_test.h"

namespace carbox {
namespace {

struct HouseAdverts : PublishingTest {
  /// Advert 7 has a picture; the others' downloads fail in their various ways.
  void Download(const std::string& link, const std::string& waitMinutes) {
    LoopbackServer down;
    // Stopped at once, so advert 5's link leads to a port where nothing answers.
    down.Stop();
    server.Serve("/good", {PngOf("adverts/banner_day.svg")});
    server.Serve("/rubbish", {"<html>"});
    server.Serve("/endless", {.body = std::string(1 << 16, 'x'), .endless = true});
    server.Serve("/slow", {.delay = 30});
    const std::map<std::string, std::string> parameters{
        {"KVADWaitTime", waitMinutes},
        {"KVADImageUrl0", server.Url("/missing")},
        {"KVADImageUrl1", server.Url("/rubbish")},
        {"KVADImageUrl2", server.Url("/endless")},
        {"KVADImageUrl3", "file://" + Files::AssetPath("adverts/banner_day.svg")},
        {"KVADImageUrl4", server.Url("/slow")},
        {"KVADImageUrl5", down.Url("/picture")},
        {"KVADImageUrl7", server.Url("/good")},
        {"KVADLineUrl7", link}};
    server.Serve("/ao2/online_config.php", {Json::From(parameters).Dump()});
    Settings::Override("publisher.parametersHost", server.Url());
    KVScreenAD& house = *KVScreenAD::Instance();
    house.StartRoutine(KVOnlineConfig::requestData());
    // Waits for the logged failures as well as the texture, so that the checks start from a
    // settled list.
    ASSERT_TRUE(Await([&] { return CountLogged("Picture download") == 5 && house.adList.back()->texture; }));
  }
  bool Shows() {
    KVScreenAD::ShowAD();
    return KVScreenAD::Instance()->canvas->Object().ActiveSelf();
  }

  LoopbackServer server;
};

TEST_F(HouseAdverts, ShowOnlyDownloadedPicturesAndKeepTheirDistance) {
  Clock::Simulate({2026, 3, 6, 12});
  // A stored time that is no date must not hold back the first showing.
  Prefs::SetString("KVADNextADTime", "soon");
  Boot();
  EXPECT_FALSE(Shows()) << "before the parameters have arrived";
  Download("http://localhost/game", "2");

  // The wait is 2 minutes, or 120 s: 118 s after the first showing is too early, and 3 s more make
  // 121.
  for (const auto& [wait, shows] : {std::pair{0.f, true}, {118.f, false}, {3.f, true}}) {
    world.Step(wait);
    ASSERT_EQ(Shows(), shows);
    if (shows) Press("TouchAD");
  }
  EXPECT_THAT(links, testing::ElementsAre("http://localhost/game", "http://localhost/game"));
  EXPECT_EQ(CountLogged("TouchKVAD \"ID7\""), 2);
}

TEST_F(HouseAdverts, NeedAWholeNumberOfMinutesAndNeverOpenAnythingButTheWeb) {
  Boot();
  Download("file:///bin/sh", "0.5");
  EXPECT_FALSE(Shows());
  KVOnlineConfig::GetConfigParams()["KVADWaitTime"] = "1";
  ASSERT_TRUE(Shows());
  Press("TouchAD");
  EXPECT_TRUE(links.empty());
}

TEST_F(HouseAdverts, StayOffInReviewMode) {
  Boot({{"market_reviwed_status", 0}});
  // The wait is valid and a picture arrives, so only the status given to Boot can keep the advert
  // away.
  Download("", "1");
  EXPECT_FALSE(Shows());
}

}  // namespace
}  // namespace carbox
