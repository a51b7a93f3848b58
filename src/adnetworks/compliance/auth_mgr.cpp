/*
 * Decides whether the player may play now, and asks for a real name when no identity is known. A
 * single instance first settles whether today is a permitted day, then sets up the identity. A
 * missing identity leads through the panel to Verification, which stores the birth date and sets
 * up the identity again. Minors are then checked every minute until the permitted hour ends.
 */
#include "adnetworks/compliance/auth_mgr.h"

#include "adnetworks/compliance/auth_panels.h"
#include "adnetworks/compliance/real_name_service.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/text.h"
#include "engine/core/world.h"
#include "engine/http/request.h"
#include "engine/store/prefs.h"
#include "services/privacy/privacy_pop_up.h"

namespace carbox {
namespace {

constexpr int kFriday = 5;
constexpr int kPlayHour = 20;
constexpr float kCheckInterval = 60;  ///< s
constexpr float kHolidayTimeout = 5;  ///< s
constexpr const char* kNotice =
    "根据国家新闻出版署《关于防止未成年人沉迷网络游戏的通知》，仅可在周五六日和法定节假日每日20时至21时向未成年人提供一"
    "小时服务";

// The date is zero-padded to eight digits, so month 3 and day 5 end it with 0305.
http::Request AskForHoliday(const DateTime& day) {
  const std::string lookup = http::WithPath(Settings::Text("realName.holidayHost"), "/jiari/");
  return http::Request::Get(
      http::WithQuery(lookup, {{"d", fmt::format("{:04}{:02}{:02}", day.year, day.month, day.day)}}),
      {.timeout = kHolidayTimeout});
}

}  // namespace

void AuthMgr::Start() {
  if (ins) return Destroy(Object());
  ins = this;
  KeepAcrossScenes(Object());
  StartRoutine(FindPlayDate());
}

Routine AuthMgr::FindPlayDate() {
  const DateTime today = Clock::Local();
  auto request = AskForHoliday(today);
  co_await request.Done();
  // The service answers 0 for a working day. Anything but a number, such as a hotel's log-in page, is no answer.
  const auto kindOfDay = ParseInt(request.Text());
  if (!kindOfDay) Log::Warning("Holiday lookup: {}", request.Failed() ? request.Error() : "unreadable reply");
  // Friday needs its own test because the service counts it as a working day. Without a readable
  // answer only Friday is permitted: a Tuesday with no reply gives false.
  canPlayDate = today.Weekday() == kFriday || kindOfDay.value_or(0) != 0;
  InitIdentity();
}

void AuthMgr::InitIdentity() {
  auth = AuthClass::CreateAuth();
  if (!auth) {
    TourForceAuthPanel::Open(
        [self = Ref<AuthMgr>(this)](const auto& name, const auto& id, const Action& correct, const Action& wrong) {
          if (self) self->Verification(name, id, correct, wrong);
        });
    return;
  }
  if (auth->IsMinor()) StartRoutine(CheckTime());
  PrivacyPopUp::Show();
}

void AuthMgr::Verification(const std::string& name, const std::string& id, const Action& correctCB,
                           const Action& wrongCB) {
  if (!AuthUtils::CheckIDCard18(id)) return wrongCB();
  // The check may finish after this call has returned, so the identity number and the callback are
  // copied. The birth date is stored before the identity is created anew.
  const Action pass = [this, id, correctCB] {
    correctCB();
    ViriPass(id);
    InitIdentity();
  };
  if (!isOnline) return pass();
  StopAllRoutines();  // a second submission replaces one that is still waiting for its answer
  StartRoutine(AuthUtils::ViriReq(GameKey, id, name, pass, wrongCB));
}

void AuthMgr::ViriPass(std::string_view id) { Prefs::SetString(kPlayerBirthKey, AuthUtils::BirthDateOf(id)); }

// A check at 20:59:30 still passes and the next, at 21:00:30, opens the notice, so play can run up
// to a minute over. On a day that is not permitted the notice opens at once.
Routine AuthMgr::CheckTime() {
  while (canPlayDate && Clock::Local().hour == kPlayHour) co_await Seconds(kCheckInterval);
  PopPanel::Open(kNotice, World::Quit);
}

void AuthMgr::OnApplicationQuit() {
  if (auth && isOnline) AuthUtils::BehaviorReport(GameKey);
}

}  // namespace carbox
