/*
 * Checks the real-name form and the limits on minors' play against a local HTTP server that takes
 * the place of both the identity and the holiday service. The fixture fixes the clock and points
 * the settings at that server before a test boots the game. A test then sets the server's reply,
 * submits the form or lets the boot check run, and waits until the screen, the log or the server's
 * request list shows the result. What is kept between runs is read from the preferences.
 */
#include "adnetworks/compliance/auth_mgr.h"
#include "engine/ui/input_field.h"
#include "support/loopback_server.h"
#include "support/publishing_test.h"

namespace carbox {
namespace {

using Reply = LoopbackServer::Reply;

// Digits 7 to 14 are the birth date, 1949-12-31. The weighted sum of the first 17 digits is 167,
// and 167 mod 11 is 2, which stands for the check character X.
constexpr const char* kAdult = "11010519491231002X";
constexpr const char* kName = "张三";
// Part of the notice shown to a minor who may not play now.
constexpr const char* kNotice = "向未成年人提供一小时服务";

TEST(IdentityNumber, MustPassEveryCheck) {
  for (const char* good : {kAdult, "11010519491231002x", "110105201502280019"})
    EXPECT_TRUE(AuthUtils::CheckIDCard18(good)) << good;
  // Each entry breaks one rule: empty, 15 digits, wrong check digit, region 99, 30 February, an X
  // in 17th place, a leading sign, 19 characters. The region and date entries carry a correct
  // check digit, so the checksum alone would let them through.
  for (const char* bad : {"", "110105491231002", "110105194912310021", "990105194912310023", "110105194902300020",
                          "1101051949123100XX", "+1010519491231002X", "11010519491231002XX"}) {
    EXPECT_FALSE(AuthUtils::CheckIDCard18(bad)) << bad;
  }
}

struct RealName : PublishingTest {
  // The server is declared last in the class but is already built when this body runs, so its
  // address can go into the settings. Consent is preset so that its panel does not come up in the
  // form tests.
  RealName() {
    Clock::Simulate({2026, 3, 4, 20, 30});  // a Wednesday
    Prefs::SetInt("HavePrivacty", 1);
    Settings::Override("realName", Json::Object()
                                       .Set("enabled", true)
                                       .Set("gameKey", "key")
                                       .Set("serviceHost", server.Url())
                                       .Set("holidayHost", server.Url())
                                       .Dump());
  }
  // Holds for every test on this fixture, including the one whose server reply quotes both the
  // name and the number back.
  void TearDown() override {
    EXPECT_FALSE(log.Contains(kAdult));
    EXPECT_FALSE(log.Contains(kName));
  }

  void BootToForm() {
    Boot();
    ASSERT_TRUE(Await([&] { return Sees("实名认证"); }));
  }
  void Submit() {
    GameObject::Find("Auth_InputName")->Get<ui::InputField>()->SetText(kName);
    GameObject::Find("Auth_InputId")->Get<ui::InputField>()->SetText(kAdult);
    Press("Auth_SubBtn");
  }

  LoopbackServer server;
};

// The clock stands at 2026-03-04, so a birth on 2008-03-04 gives 18 and one a day later 17. An age
// of -1 means that no AuthClass was made, as for 30 February.
TEST_F(RealName, AgeTurnsOnTheBirthdayAndAnUnreadableDateCountsAsMissing) {
  for (const auto& [birth, age] :
       {std::pair{"2008-03-04", 18}, {"2008-03-05", 17}, {"2008-02-30", -1}, {"rubbish", -1}}) {
    Prefs::SetString("PlayerBir", birth);
    EXPECT_EQ(AuthClass::CreateAuth().value_or(AuthClass{-1}).age, age) << birth;
  }
}

TEST_F(RealName, ARefusalShowsTheErrorAndTheFormOutlivesASceneLoad) {
  BootToForm();
  Scenes::Load("Empty");
  // The first refusal is an error code, the second a success code with status 2; both must lead to
  // the same error panel. The doubled braces are fmt's escape for single ones.
  for (const std::string& refusal : {fmt::format(R"({{"errcode":7,"errmsg":"{} {} 不符"}})", kName, kAdult),
                                     std::string(R"({"errcode":0,"data":{"status":2}})")}) {
    server.Serve("/CheckIdCard", {refusal});
    Submit();
    ASSERT_TRUE(Await([&] { return Sees("认证未通过"); }));
    // Goes back to the form, which the next round's Submit needs.
    Press("Error_ReinputBtn");
  }
  EXPECT_FALSE(Prefs::Has("PlayerBir"));
  EXPECT_TRUE(ui::HitTest({2, 2})) << "the panel is modal";
}

TEST_F(RealName, WithoutAReadableAnswerTheFormStaysAndNothingIsStored) {
  BootToForm();
  // Much shorter than the 30 s delay below, so that reply counts as no answer although its body
  // would have been an acceptance.
  Settings::Override("realName.timeout", "0.3");
  int failures = 0;
  for (const Reply& reply : {Reply{"<html>"},
                             {"{}"},
                             {R"({"data":{}})"},
                             {"", 500},
                             {.body = R"({"data":{"status":0}})", .delay = 30},
                             {"", 0}}) {
    // Status 0 is this test's own mark for an unreachable server. It has to come last, because
    // nothing starts the server again.
    reply.status == 0 ? server.Stop() : server.Serve("/CheckIdCard", reply);
    Submit();
    ++failures;
    // The form is visible before the answer too, so the test waits for one more logged response
    // each round; otherwise the checks below could pass too early.
    ASSERT_TRUE(Await([&] { return CountLogged("验证响应") == failures; }));
    Step();
    EXPECT_TRUE(Sees("提交认证")) << reply.body;
    EXPECT_FALSE(Prefs::Has("PlayerBir"));
  }
}

// Status 1 from the check leads to a single query, whose status 0 lets the player in and stores
// the birth date taken from the number.
TEST_F(RealName, APendingCheckIsAskedAgainAndTheRunIsReportedOnTheWayOut) {
  server.Serve("/CheckIdCard", {R"({"errcode":0,"data":{"status":1,"pi":"p"}})"});
  server.Serve("/QueryIdCard", {R"({"errcode":0,"data":{"status":0}})"});
  server.Serve("/ReportLogInOut", {.delay = 30});
  BootToForm();
  Submit();
  ASSERT_TRUE(Await([&] { return !Sees("实名认证"); }));
  EXPECT_EQ(Prefs::GetString("PlayerBir"), "1949-12-31");
  const std::string ai = Prefs::GetString("PlayerPi");
  // Compares the whole map, so an extra field fails the test just as a missing one does.
  EXPECT_EQ(server.Requests("/CheckIdCard").at(0).fields,
            (std::map<std::string, std::string>{{"gameKey", "key"},
                                                {"version", Settings::Text("app.version")},
                                                {"platform", "Android"},
                                                {"id", "key"},
                                                {"ai", ai},
                                                {"name", kName},
                                                {"idNum", kAdult}}));
  EXPECT_EQ(server.Requests("/QueryIdCard").size(), 1u);

  AuthMgr::Instance()->OnApplicationQuit();  // returns although the server does not answer
  ASSERT_TRUE(Await([&] { return !server.Requests("/ReportLogInOut").empty(); }));
  const Json records = Json::Parse(server.Requests("/ReportLogInOut")[0].fields["collections"]);
  const Json start = records.Items().at(0), end = records.Items().at(1);
  // Built from the `ai` sent with the check, not from the "p" in the server's reply.
  EXPECT_EQ(start["pi"].Or(""), "1ggp4j" + ai);
  // The default 9 matches neither value, so a missing field fails.
  EXPECT_EQ(std::pair(start["bt"].Or(9), end["bt"].Or(9)), std::pair(1, 0));
  // The defaults differ, so two missing fields do not pass as equal.
  EXPECT_EQ(start["si"].Or("a"), end["si"].Or("b"));
  EXPECT_GE(end["ot"].As<int64_t>() - start["ot"].As<int64_t>(), 3);
}

struct Day {
  const char* name;
  DateTime now;
  Reply lookup;
  bool mayPlay;
};

struct MinorsDay : RealName, testing::WithParamInterface<Day> {};

// The stored birth date makes the player 11 and spares the form. Consent is reset to 0 because its
// panel comes after the check, so seeing it means the decision has been made. The notice must show
// exactly when play is refused.
TEST_P(MinorsDay, DecidesWhetherTheyPlay) {
  const Day& day = GetParam();
  Clock::Simulate(day.now);
  Prefs::SetString("PlayerBir", "2015-02-28");
  Prefs::SetInt("HavePrivacty", 0);
  server.Serve("/jiari/", day.lookup);
  Boot();
  ASSERT_TRUE(Await([&] { return Sees("欢迎来到"); }, 0)) << "consent follows the check";
  EXPECT_EQ(Sees(kNotice), !day.mayPlay);
  // The service is asked about the simulated day, such as 20260304; the fixed prefix requires
  // every case to lie in March 2026.
  EXPECT_EQ(server.Requests("/jiari/").at(0).fields["d"], fmt::format("202603{:02}", day.now.day));
}

// The answer "2" opens a Wednesday from 20:00 sharp, while "1" does not help a Saturday at 19:50.
// With a failed, late or unreadable answer, Saturday and Wednesday are refused at 20:30 but Friday
// is allowed. The failing Saturday reply carries a "1" to show that the body of an error is not
// used.
INSTANTIATE_TEST_SUITE_P(
    RealName, MinorsDay,
    testing::Values(Day{"Wednesday", {2026, 3, 4, 20, 30}, {"0"}, false},
                    Day{"HolidayWednesday", {2026, 3, 4, 20, 0}, {"2"}, true},
                    Day{"SaturdayAfternoon", {2026, 3, 7, 19, 50}, {"1"}, false},
                    Day{"SaturdayLookupFails", {2026, 3, 7, 20, 30}, {"1", 500}, false},
                    Day{"SaturdayLookupIsSlow", {2026, 3, 7, 20, 30}, {.body = "1", .delay = 30}, false},
                    Day{"WednesdayRubbish", {2026, 3, 4, 20, 30}, {"<html>"}, false},
                    Day{"FridayLookupFails", {2026, 3, 6, 20, 30}, {"", 500}, true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace carbox
