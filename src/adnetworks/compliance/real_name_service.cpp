/*
 * Posts forms to the real-name service and turns its replies into one of two actions. ViriReq
 * sends the check, reads the answer through ReadReply and, if that is pending, sends a single
 * query before it decides. BehaviorReport sends the start and end of the run together. All of them
 * use the identifier stored under kPlayerIdentifierKey.
 */
#include "adnetworks/compliance/real_name_service.h"

#include "adnetworks/common/secrets.h"
#include "adnetworks/compliance/identity.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/http/request.h"
#include "engine/store/prefs.h"
#include "services/config/service_config.h"
#include "services/root/device.h"

namespace carbox::AuthUtils {
namespace {

constexpr float kReportFlushSeconds = 1;

struct Data {
  enum Status { kVerified = 0, kPending = 1 };

  int status = 0;

  // Required, because a missing status would otherwise leave the default 0, which means verified.
  void Fields(auto& field) { field.Required("status", status); }
};

struct ResponseInfo {
  int errcode = 0;
  std::string errmsg;
  std::optional<Data> data;

  void Fields(auto& field) {
    field("errcode", errcode);
    field("errmsg", errmsg);
    // Must follow errcode, whose value decides whether data is read. An error reply keeps data
    // empty whatever it carries, so ViriReq cannot take it for a pass.
    if (errcode == 0) field("data", data);
  }
};

/// One behaviour record, under the service's own keys.
struct CollectionsInfo {
  int no = 0;      ///< its place in the report
  std::string si;  ///< the session
  int bt = 0;      ///< 1 its start, 0 its end
  int64_t ot = 0;  ///< when, in UTC seconds since 1970
  int ct = 0;
  std::string di;  ///< the device
  std::string pi;  ///< the person

  void Fields(auto& field) {
    field("no", no);
    field("si", si);
    field("bt", bt);
    field("ot", ot);
    field("ct", ct);
    field("di", di);
    field("pi", pi);
  }
};

http::Request Post(const char* path, const std::string& gameKey, const http::Fields& details) {
  // Here "id" is the game key again; the person's number travels as "idNum", so the two do not
  // collide.
  http::Fields form{
      {"gameKey", gameKey}, {"version", ServiceConfig::AppVersion()}, {"platform", "Android"}, {"id", gameKey}};
  form.insert(form.end(), details.begin(), details.end());
  return http::Request::Post(http::WithPath(Settings::Text("realName.serviceHost"), path), form,
                             {.timeout = Settings::Get("realName.timeout", http::Limits().timeout)});
}

// Sends neither name nor number. The identifier alone links it to the earlier check, so the stored
// value must not change between the two requests.
http::Request PostQuery(const std::string& gameKey) {
  return Post("/QueryIdCard", gameKey, {{"ai", Prefs::GetString(kPlayerIdentifierKey)}});
}

http::Request PostCheck(const std::string& gameKey, const std::string& id, const std::string& name) {
  return Post("/CheckIdCard", gameKey, {{"ai", Prefs::GetString(kPlayerIdentifierKey)}, {"name", name}, {"idNum", id}});
}

/// Logs what the reply says rather than its text, in which the service may quote the name and number in any encoding.
std::optional<ResponseInfo> ReadReply(const http::Request& request, const std::string& id, const std::string& name) {
  std::optional<ResponseInfo> reply;
  try {
    reply = Json::Parse(request.Text()).As<ResponseInfo>();
  } catch (const DataError&) {  // its message may quote the reply
  }
  // Success without data says nothing about the player, so it counts as unreadable. A reply with
  // an error code passes without data.
  if (!reply || (reply->errcode == 0 && !reply->data)) {
    Log::Error("验证响应  {}", request.Failed() ? request.Error() : "unreadable");
    return std::nullopt;
  }
  // ViriReq logs this text later, so the name and number have to be taken out before the reply is
  // returned.
  reply->errmsg = WithoutSecrets(reply->errmsg, {id, name});
  Log::Info("验证响应  errcode {} status {}", reply->errcode, reply->data ? reply->data->status : -1);
  return reply;
}

}  // namespace

// The parameters are taken by value because they are still used after co_await, when a caller's
// temporaries may be gone.
Routine ViriReq(std::string gameKey, std::string id, std::string name, Action correctCB, Action wrongCB) {
  auto request = PostCheck(gameKey, id, name);
  co_await request.Done();
  auto reply = ReadReply(request, id, name);
  // Kept apart because the second reply overwrites the first, and the log line at the end still
  // needs to know.
  const bool pending = reply && reply->data && reply->data->status == Data::kPending;
  if (pending) {
    request = PostQuery(gameKey);
    co_await request.Done();
    reply = ReadReply(request, id, name);
  }
  if (!reply) co_return;

  // A check that is still pending at the second time of asking lets the player in.
  if (reply->data && (reply->data->status == Data::kVerified || reply->data->status == Data::kPending)) {
    correctCB();
    co_return;
  }
  // A first reply with errcode 0 and status 2 is logged as a failed authentication; the same reply
  // after a pending check is logged as a response error. Both run wrongCB.
  Log::Info(reply->errcode != 0 || pending ? "防沉迷，响应数据错误描述:  {}" : "认证失败", reply->errmsg);
  wrongCB();
}

void BehaviorReport(const std::string& gameKey) {
  const auto birth = AuthClass::StoredBirthDate();
  if (!birth) return;
  // Rounds to the nearest second: 1499 ms gives 1, 1500 ms gives 2.
  const int64_t now = (Clock::UtcMilliseconds() + 500) / 1000;
  // Year 2008, month 9 and day 10 make 20080910, which becomes "1hodci"; the stored identifier
  // follows it.
  const std::string person = ConvertToCharacter(birth->year * 10000 + birth->month * 100 + birth->day) +
                             Prefs::GetString(kPlayerIdentifierKey);
  // The start is reckoned back from the same `now` as the end, with fractions dropped: 90.7
  // seconds of running counts as 90. The end record copies si and di from this one, so that the
  // two belong together.
  const CollectionsInfo start{.no = 0,
                              .si = Device::NewIdentifier(),
                              .bt = 1,
                              .ot = now - static_cast<int64_t>(Time::RealNow()),
                              .di = Device::NewIdentifier(),
                              .pi = person};
  const CollectionsInfo end{.no = 1, .si = start.si, .bt = 0, .ot = now, .di = start.di, .pi = person};
  Post("/ReportLogInOut", gameKey, {{"collections", Json::From(std::vector{start, end}).Dump()}})
      .Flush(kReportFlushSeconds);
}

}  // namespace carbox::AuthUtils
