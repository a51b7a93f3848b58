/*
 * Covers typed reading of online parameters, event logging with its counters, and the queue of
 * events that waits on disk for a server. The parameter test writes straight into the map that
 * GetConfigParams() returns, and the KVAnalyst getters read from it. The download and upload tests
 * run against a LoopbackServer, so they set the host through Settings::Override before they spawn
 * the component and then wait with Await.
 */
#include "services/analytics/analysis_manager.h"
#include "services/analytics/kv_analyst.h"
#include "services/analytics/kv_online_config.h"
#include "support/loopback_server.h"
#include "support/publishing_test.h"

namespace carbox {
namespace {

using Analytics = PublishingTest;

TEST_F(Analytics, ParametersFallBackOnTheirDefaultsAndCanSilenceEventsButNotCounters) {
  KVOnlineConfig::GetConfigParams() = {{"half", "1.5"}, {"padded", " -3 "}, {"blank", ""}, {"flag", "TRUE"}};
  // "1.5" is no whole number, so the int getter gives the default 9 while the float getter reads
  // 1.5. The padded " -3 " still parses, and a blank text counts as missing.
  EXPECT_EQ(KVAnalyst::GetIntValue("half", 9), 9);
  EXPECT_EQ(KVAnalyst::GetFloatValue("half", 9), 1.5f);
  EXPECT_EQ(KVAnalyst::GetIntValue("padded", 9), -3);
  EXPECT_EQ(KVAnalyst::GetStringValue("blank", "x"), "x");
  EXPECT_TRUE(KVAnalyst::GetBolValue("flag", false));

  KVAnalyst::EventAddTime("BuyCar");
  KVOnlineConfig::GetConfigParams()["UMClose"] = "1";
  KVAnalyst::EventAddTime("BuyCar");
  KVAnalyst::StartLevel("Time1");
  EXPECT_EQ(log.text, "Analytics: BuyCar \"1\"\n");
  EXPECT_EQ(Prefs::GetInt("UMBuyCar"), 2);
}

TEST_F(Analytics, TheParameterDownloadKeepsItsLastGoodReplyThroughErrorsAndRubbish) {
  LoopbackServer server;
  const std::string path = "/ao2/online_config.php";
  Settings::Override("publisher.parametersHost", server.Url());
  auto& runner = Spawn<Component>();
  for (const LoopbackServer::Reply& reply : {LoopbackServer::Reply{R"({"FreeKey":"4"})"}, {"", 503}, {"<html>"}}) {
    server.Serve(path, reply);
    // Emptying the map ties each result to its own round: the default is 1, so a 4 can only appear
    // once the routine has restored FreeKey, after the 503 and the HTML from the reply kept in
    // round one.
    KVOnlineConfig::GetConfigParams().clear();
    runner.StartRoutine(KVOnlineConfig::requestData());
    EXPECT_TRUE(Await([] { return KVAnalyst::GetIntValue("FreeKey", 1) == 4; })) << reply.body;
  }
  EXPECT_EQ(Json::Parse(server.Requests(path)[0].fields["content"])["app_os"].Or(""), "1");
}

TEST(AnalyticsQueueFile, KeepsEqualsSignsAndDropsWhatIsMalformed) {
  const std::vector<EventItem> items{{.device_name = "a=b=c", .carrier_name = "移动"}, {.access_event_code = "Second"}};
  const std::string text = EventItem::Serialize(items);
  EXPECT_THAT(text, testing::StartsWith("device_type=|*|device_name=a=b=c|*|device_uniqueIdentifier=|*|"));
  EXPECT_THAT(text, testing::HasSubstr("|*|access_datetime=^|^device_type="));
  EXPECT_EQ(EventItem::Deserialize(text), items);
  // One bad item spoils the whole text: the two good items are dropped as well.
  for (const std::string& broken : {std::string(), text + "^|^x=1", ReplaceAll(text, "app_id=", "app_id")}) {
    EXPECT_TRUE(EventItem::Deserialize(broken).empty()) << broken;
  }
}

TEST_F(Analytics, TheQueueSurvivesAServerThatIsDownAndARestartAndThenUploadsInOrder) {
  LoopbackServer down, server;
  down.Stop();
  Settings::Override("publisher.statisticsHost", down.Url());
  auto& first = Spawn<AnalysisManager>();
  EXPECT_EQ(Files::Read(AnalysisManager::FilePath()), "");
  first.Event("a=1&b");
  first.Event("second");
  RunFor(11);
  DestroyNow(first.Object());

  server.Serve("/shooter/s.php", {"ok"});
  Settings::Override("publisher.statisticsHost", server.Url());
  auto& restarted = Spawn<AnalysisManager>();
  ASSERT_EQ(restarted.Items().size(), 2u);
  // An empty file is the sign that both items have left the queue.
  ASSERT_TRUE(Await([&] { return Files::Read(AnalysisManager::FilePath()) == ""; }, 0.1f));

  auto uploads = server.Requests("/shooter/s.php");
  ASSERT_EQ(uploads.size(), 2u);
  EXPECT_EQ(uploads[0].fields["access_event_code"], "a=1&b");
  EXPECT_EQ(uploads[1].fields["access_event_code"], "second");
  EXPECT_EQ(uploads[1].fields["unique_id"].size(), 32u);
}

}  // namespace
}  // namespace carbox
