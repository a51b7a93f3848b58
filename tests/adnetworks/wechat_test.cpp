/*
 * Runs the WeChat login against a local server in place of the real host. A login code is
 * exchanged for a token, the token for a profile, and the profile's picture is then downloaded.
 * The fixture points the settings at the server before it boots the game, and after each test it
 * checks that neither the secret nor the token reached the log.
 */
#include "adnetworks/wechat/wechat_manager.h"
#include "support/loopback_server.h"
#include "support/publishing_test.h"

namespace carbox {
namespace {

using Reply = LoopbackServer::Reply;

constexpr const char* kTokenPath = "/sns/oauth2/access_token";
constexpr const char* kProfilePath = "/sns/userinfo";
constexpr const char* kToken = R"({"access_token":"tok&en","openid":"me"})";

struct Wechat : PublishingTest {
  Wechat() {
    Settings::Override("wechat",
                       Json::Object().Set("appId", "app").Set("secret", "s3cret").Set("apiHost", server.Url()).Dump());
    server.Serve("/head", {PngOf("adverts/car_top.svg")});
    Boot();
  }
  void TearDown() override {
    EXPECT_FALSE(log.Contains("s3cret"));
    EXPECT_FALSE(log.Contains("tok&en"));
  }

  LoopbackServer server;
};

TEST_F(Wechat, ALoginStoresTheProfileAndFetchesItsPicture) {
  EXPECT_EQ(WechatManager::UserSex(), 1);
  server.Serve(kTokenPath, {kToken});
  server.Serve(kProfilePath,
               {Json::Object().Set("nickname", "小红").Set("sex", 2).Set("headimgurl", server.Url("/head")).Dump()});
  // The code holds "&" and "=", which must arrive as %26 and %3D, or it would add a second secret
  // parameter to the request.
  WechatManager::Instance()->WXLogSuccess("a&secret=b");
  ASSERT_TRUE(Await([] { return WechatManager::GetHeadTexture() != nullptr; }));

  EXPECT_EQ(WechatManager::UserName(), "小红");
  EXPECT_EQ(WechatManager::UserSex(), 0);
  EXPECT_EQ(server.Requests(kTokenPath).at(0).target,
            "/sns/oauth2/access_token?appid=app&secret=s3cret&code=a%26secret%3Db&grant_type=authorization_code");
  EXPECT_EQ(server.Requests(kProfilePath).at(0).fields["access_token"], "tok&en");

  WechatPayUnity::WXShareText("来玩", 1);
  EXPECT_EQ(CountCalls("WXEntryActivity.shareText(来玩, 1)"), 1);
}

TEST_F(Wechat, EveryFailureKeepsTheStoredProfile) {
  Prefs::SetString("WXUserName", "旧名");
  Prefs::SetString("WXHeadURL", "http://localhost/old");
  Settings::Override("wechat.timeout", "0.5");
  // The first reply carries an error code beside otherwise usable fields, so the code has to
  // outweigh them. The last one outlasts the 0.5 s timeout.
  const Reply failures[] = {
      {R"({"errcode":40029,"errmsg":"bad s3cret tok&en","access_token":"x","openid":"x","nickname":"x","headimgurl":"x"})"},
      {"{}"},
      {R"({"access_token":"tok&en)"},
      {"", 500},
      {.delay = 30}};
  const auto fails = [&] {
    // Log lines add up over the attempts, so a failure shows as a rise above the count taken
    // before the login.
    const auto errors = [&] { return CountLogged("ex = ") + CountLogged("www error = "); };
    const int before = errors();
    WechatManager::Instance()->WXLogSuccess("code");
    return Await([&] { return errors() > before; });
  };
  for (const char* path : {kTokenPath, kProfilePath}) {
    for (const Reply& reply : failures) {
      // A good token comes first, so that a bad profile reply is reached at all. When the token
      // path itself is under test, the next line replaces it.
      server.Serve(kTokenPath, {kToken});
      server.Serve(path, reply);
      EXPECT_TRUE(fails()) << path << reply.body;
    }
  }
  server.Stop();
  EXPECT_TRUE(fails());
  EXPECT_EQ(WechatManager::UserName(), "旧名");
  EXPECT_EQ(WechatManager::HeadURL(), "http://localhost/old");
}

}  // namespace
}  // namespace carbox
