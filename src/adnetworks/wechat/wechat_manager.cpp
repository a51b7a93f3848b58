/*
 * Logs a player in with WeChat and keeps the resulting profile in the preferences. An
 * authorisation code is traded for a token, the token for the profile, and the profile's address
 * for the picture; each step starts only if the one before gave a complete reply. The preferences
 * are the link between login and display: the getters read them, and so does the picture download,
 * which therefore has to come after they are written.
 */
#include "adnetworks/wechat/wechat_manager.h"

#include "adnetworks/common/secrets.h"
#include "adnetworks/standins/stand_in_sdks.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/http/request.h"
#include "engine/store/prefs.h"
#include "services/root/download.h"

namespace carbox {
namespace {

constexpr const char* kNameKey = "WXUserName";
constexpr const char* kSexKey = "WXUserSex";
constexpr const char* kHeadKey = "WXHeadURL";
// WeChat's own number for female, which differs from the stored one.
constexpr int kWechatFemale = 2;

struct WXAccessToken {
  std::string access_token, openid, unionid;

  // A reply without one of the required fields counts as a failure, while `unionid` may be absent.
  void Fields(auto& field) {
    field.Required("access_token", access_token);
    field.Required("openid", openid);
    field("unionid", unionid);
  }
};

struct WXUserInfo {
  std::string nickname, headimgurl;
  int sex = 0;

  void Fields(auto& field) {
    field.Required("nickname", nickname);
    field.Required("headimgurl", headimgurl);
    field("sex", sex);
  }
};

// Without the setting "wechat.timeout", the HTTP layer's default limit applies.
http::Request Ask(const char* path, const http::Fields& query) {
  return http::Request::Get(http::WithQuery(http::WithPath(Settings::Text("wechat.apiHost"), path), query),
                            {.timeout = Settings::Get("wechat.timeout", http::Limits().timeout)});
}

/// WeChat reports its errors with status 200 and an "errcode". The log gets no word of the reply, which may hold a
/// token.
template <class Record>
std::optional<Record> ReadReply(const http::Request& request) {
  if (request.Failed()) {
    Log::Error("www error = {}", request.Error());
    return std::nullopt;
  }
  try {
    const Json reply = Json::Parse(request.Text());
    // A good reply carries no "errcode", so an absent one reads as 0 and means success.
    const int errcode = reply["errcode"].Or(0);
    if (errcode == 0) return reply.As<Record>();
    Log::Error("ex = errcode {}", errcode);
  } catch (const DataError&) {
    Log::Error("ex = the reply is unreadable or incomplete");
  }
  return std::nullopt;
}

}  // namespace

std::string WechatManager::UserName() { return Prefs::GetString(kNameKey); }
// Reads 1 as long as no profile has been stored.
int WechatManager::UserSex() { return Prefs::GetInt(kSexKey, 1); }
std::string WechatManager::HeadURL() { return Prefs::GetString(kHeadKey); }

// Checks for an instance first, since this can be called before the manager exists.
std::shared_ptr<Texture> WechatManager::GetHeadTexture() {
  return Instance() && HaveGetUserInfo() ? Instance()->headTexture : nullptr;
}

void WechatManager::Start() {
  appid = Settings::Text("wechat.appId");
  sercret = Settings::Text("wechat.secret");
  // Only the picture's address survives a restart, so the picture of a stored profile is fetched
  // again.
  if (HaveGetUserInfo()) ToLogSuccess();
}

void WechatManager::WXShareResult(const std::string& code) { Log::Info("Share+{}", code); }
void WechatManager::SetWXRoomID(const std::string& roomID) { Log::Info("88888888888:{}", roomID); }
void WechatManager::ToLogSuccess() { StartRoutine(DownloadPicture(HeadURL(), &headTexture)); }

// Takes the code by value because the coroutine outlives the call that started it.
Routine WechatManager::LogIn(std::string code) {
  auto request = Ask("/sns/oauth2/access_token",
                     {{"appid", appid}, {"secret", sercret}, {"code", code}, {"grant_type", "authorization_code"}});
  co_await request.Done();
  const auto wxToken = ReadReply<WXAccessToken>(request);
  // Leaving here or below happens before any preference is written, which is what keeps the old
  // profile.
  if (!wxToken) co_return;

  request = Ask("/sns/userinfo", {{"access_token", wxToken->access_token}, {"openid", wxToken->openid}});
  co_await request.Done();
  const auto profile = ReadReply<WXUserInfo>(request);
  if (!profile) co_return;

  Log::Info("www finish = {}", WithoutSecrets(Json::From(*profile).Dump(), {wxToken->access_token}));
  Log::Info("****++++++++++:{}", profile->nickname);
  Log::Info("****++++++++++:{}", WithoutSecrets(profile->headimgurl, {wxToken->access_token}));
  Prefs::SetString(kNameKey, profile->nickname);
  Prefs::SetString(kHeadKey, profile->headimgurl);
  // Turns WeChat's numbering into the stored one: 2 becomes 0, and 1 stays 1.
  Prefs::SetInt(kSexKey, profile->sex == kWechatFemale ? 0 : profile->sex);
  // Must follow the writes above, because it reads the address back from the preferences.
  ToLogSuccess();
}

void WechatPayUnity::WXShareText(const std::string& text, int scene) {
  AppClasses().CallStatic(kWechatEntryActivity, "shareText", {text, scene});
}

}  // namespace carbox
