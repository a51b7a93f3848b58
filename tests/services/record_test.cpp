/*
 * Tests how the publisher's record reaches the game and what depends on it. InterfaceManager takes
 * it from the built-in setting or from a record service, can also ask a store for the version on
 * sale, and announces the outcome through onInterfaceFinish. IsFakeGame() then tells whether the
 * game is in review mode, which is also the state before a record has arrived. The remaining tests
 * cover widgets that read this mode once, objects kept unique by name, and the bridge helpers for
 * Android views.
 */
#include "engine/bridge/android.h"
#include "services/record/hiders.h"
#include "services/record/interface_manager.h"
#include "services/video/free_video_button.h"
#include "services/root/kv_utils.h"
#include "services/root/persistence.h"
#include "support/loopback_server.h"
#include "support/publishing_test.h"

namespace carbox {
namespace {

// One built-in record and its expected outcome: status is the value announced to listeners, and
// the three flags are checked separately because review mode, building the networks and logging an
// error do not always go together.
struct RecordCase {
  const char* name;
  const char* text;
  int status;
  bool reviewMode, buildsNetworks, logsError;
};

struct BuiltInRecord : PublishingTest, testing::WithParamInterface<RecordCase> {};

TEST_P(BuiltInRecord, DecidesTheMode) {
  const RecordCase& expected = GetParam();
  // Dump() wraps the text as a JSON string, so even a malformed record is a valid setting and
  // fails only when the record itself is parsed.
  Settings::Override("publisher.record", Json::From(expected.text).Dump());
  Scenes::Load("Boot");
  // Short enough that the record is still on its way, so the listener below subscribes before the
  // one announcement it must catch.
  RunFor(0.4f);
  EXPECT_TRUE(InterfaceManager::IsFakeGame()) << "until the record has arrived";
  std::vector<int> announced;
  InterfaceManager::Instance()->onInterfaceFinish.Subscribe(
      listener, [&](const auto& record) { announced.push_back(record.market_reviwed_status); });
  RunFor(2);

  EXPECT_THAT(announced, testing::ElementsAre(expected.status));
  EXPECT_EQ(InterfaceManager::IsFakeGame(), expected.reviewMode);
  // The text is kept for later only when it leads out of review mode.
  EXPECT_EQ(Prefs::GetString("kv_interface_get"), expected.reviewMode ? "" : expected.text);
  EXPECT_EQ(log.Contains("AdManager init ad"), expected.buildsNetworks);
  EXPECT_EQ(log.Contains("ex = "), expected.logsError);
  EXPECT_FALSE(log.Contains("Bridge:"));
}

// Unknown fields do no harm, but a wrong type in one field rejects the whole record: WrongType
// announces 0 although its status was 1. Rejected ends the same way because of errMsg, without a
// logged error. Between keeps its status of 2 and builds the networks, yet stays in review mode.
INSTANTIATE_TEST_SUITE_P(
    Publishing, BuiltInRecord,
    testing::Values(RecordCase{"Normal", R"({"market_reviwed_status":1,"unknown":[]})", 1, false, true, false},
                    RecordCase{"Empty", "", 0, true, false, false},
                    RecordCase{"Malformed", R"({"market_reviwed_status":1,)", 0, true, false, true},
                    RecordCase{"WrongType", R"({"market_reviwed_status":1,"bu_pop_level":"x"})", 0, true, false, true},
                    RecordCase{"Between", R"({"market_reviwed_status":2})", 2, true, true, false},
                    RecordCase{"Rejected", R"({"market_reviwed_status":1,"errMsg":"no"})", 0, true, false, false}),
    [](const auto& info) { return info.param.name; });

using Publishing = PublishingTest;

TEST_F(Publishing, TheRecordServiceFallsBackOnTheLastGoodRecord) {
  LoopbackServer server;
  Settings::Override("publisher.recordUrl", server.Url("/record"));
  auto& loader = Spawn<InterfaceManager>();
  // Gives the manager time to settle before the listener subscribes, so the count below belongs to
  // the routine started in each round.
  RunFor(1);
  InterfaceManager::isUseKVService = true;
  int announcements = 0;
  loader.onInterfaceFinish.Subscribe(listener, [&](const auto&) { ++announcements; });

  // Only the first reply carries the level 7. The refusal and the 500 must each still announce
  // exactly once, with the record of the first round in place.
  for (const LoopbackServer::Reply& reply : {LoopbackServer::Reply{R"({"market_reviwed_status":1,"bu_pop_level":7})"},
                                             {R"({"errMsg":"unknown app"})"},
                                             {"", 500}}) {
    server.Serve("/record", reply);
    announcements = 0;
    loader.StartRoutine(loader.IntefaceGet());
    ASSERT_TRUE(Await([&] { return announcements == 1; }));
    EXPECT_EQ(loader.KvInterface().bu_pop_level, 7) << reply.body;
  }
  EXPECT_EQ(Json::Parse(server.Requests("/record")[0].fields["content"])["app_bundle_id"].Or(""), "org.carbox.game");
}

TEST_F(Publishing, TheStoreCheckComparesVersionsAsNumbers) {
  LoopbackServer server;
  Settings::Override("publisher.storeLookupUrl", server.Url("/lookup"));
  Settings::Override("app.version", "1.10.0");
  auto& loader = Spawn<InterfaceManager>();
  RunFor(1);
  bool announced = false;
  loader.onInterfaceFinish.Subscribe(listener, [&](const auto&) { announced = true; });

  // The running version is 1.10.0. Compared as text, "1.9.9" would be the higher one; as numbers 9
  // is below 10, so the running version is not on sale yet. "1.10" matches because a missing part
  // counts as zero. An empty result or HTML gives 0 too.
  for (const auto& [reply, onSale] : {std::pair{R"({"results":[{"version":"1.9.9"}]})", 0},
                                      {R"({"results":[]})", 0},
                                      {"<html>", 0},
                                      {R"({"results":[{"version":"1.10"}]})", 1}}) {
    server.Serve("/lookup", {reply});
    announced = false;
    loader.StartRoutine(loader.OnLineGet());
    ASSERT_TRUE(Await([&] { return announced; }));
    EXPECT_EQ(Prefs::GetInt("CheckAppHaveOnLine"), onSale) << reply;
  }
}

TEST_F(Publishing, RewardWidgetsDecideAtTheirStartSoNoneShowsBeforeTheRecord) {
  // The Step() lets both widgets start, which is when they decide. References are returned so that
  // the early row can be looked at again after the record has arrived.
  const auto widgets = [this] {
    GameObject& row = GameObject::Create("Widgets");
    row.AddChild("Rating").Add<FakeHide>();
    row.AddChild("FreeKey").Add<FreeVideoButton>();
    Step();
    return std::pair(Ref(row.Child(0)), Ref(row.Child(1)));
  };
  Scenes::Load("Boot");
  Step();
  const auto early = widgets();
  RunFor(2);
  ASSERT_FALSE(InterfaceManager::IsFakeGame());
  const auto late = widgets();
  EXPECT_FALSE(early.first->ActiveSelf());
  EXPECT_FALSE(early.second->ActiveSelf()) << "they do not change their minds";
  EXPECT_TRUE(late.first->ActiveSelf());
  EXPECT_TRUE(late.second->ActiveSelf());
}

TEST_F(Publishing, OnlyTheFirstObjectOfANameSurvivesEvenAfterItIsGone) {
  const auto make = [] {
    GameObject& object = GameObject::Create("Music");
    object.Add<RemoveIfExist>();
    return Ref<GameObject>(object);
  };
  const auto first = make();
  Step();
  ASSERT_TRUE(first);
  // The first object is gone before the second is made, so the second can only be removed because
  // the name is remembered, not because a living twin is found.
  DestroyNow(*first);
  const auto second = make();
  Step();
  EXPECT_FALSE(second);
}

TEST_F(Publishing, BridgeHelpersReadMapsAndRemoveViewsOnTheUiThread) {
  // An empty Java object gives no map at all, not an empty one; values that are not text are
  // converted, so 1 becomes "1".
  EXPECT_FALSE(KVUtils::ConvertJavaMapToDictionary({}));
  EXPECT_EQ(KVUtils::ConvertJavaMapToDictionary(bridge::MakeMap({{"a", 1}, {"b", "x"}})),
            (std::map<std::string, std::string>{{"a", "1"}, {"b", "x"}}));

  const auto frame = [] { return bridge::Java().New("android.widget.FrameLayout", {KVUtils::GetActivity()}); };
  const bridge::Object group = frame(), child = frame();
  group.Call("addView", {child});
  group.Call("addView", {frame()});
  KVUtils::RemoveFromSuperView(child);
  KVUtils::RemoveFromSuperView(group);  // has no parent
  // The removal is only queued for the UI thread: both children are still there until the next
  // Step() carries it out.
  EXPECT_EQ(group.Call("getChildCount").AsInt(), 2);
  Step();
  EXPECT_EQ(group.Call("getChildCount").AsInt(), 1);
  KVUtils::RemoveAllViewsInViewGroup(group);
  Step();
  EXPECT_EQ(group.Call("getChildCount").AsInt(), 0);
}

}  // namespace
}  // namespace carbox
