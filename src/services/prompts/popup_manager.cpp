/*
 * Runs the rating and update prompts from the publisher record that InterfaceManager delivers;
 * until one arrives, neither is shown. An alert goes out under a tag, and its answer returns
 * through _onAlertViewClick, which picks the handler by that tag. Stored counters and flags limit
 * how often the player is asked, and a forced update also measures how long the player was away.
 */
#include "services/prompts/popup_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/http/links.h"
#include "engine/store/prefs.h"
#include "services/analytics/kv_analyst.h"
#include "services/config/kv_id_manager.h"
#include "services/prompts/alert_view.h"
#include "services/record/interface_manager.h"

namespace carbox {
namespace {

// A tag goes out with the alert and comes back in its answer, so the values must stay distinct for
// the answer to reach the right handler.
enum Tag { kRatingAlert = 200, kUpdateAlert = 250, kPrivacyAlert = 300 };
enum Button { kDecline = 0, kAccept = 1 };

constexpr const char* kHaveShowGameRate = "HaveShowGameRate";
constexpr const char* kHaveRate = "HaveRate";
constexpr const char* kCurrentRateTime = "CurrentRateTime";
constexpr const char* kHasFinishUpdate = "HasFinishUpdate";
constexpr const char* kHavePrivacy = "HavePrivacy";

AlertView::Content RatingAlert(bool fiveStars) {
  return {.title = "喜欢汽车沙盒吗？",
          .message = "玩得开心的话，请给我们打个分吧。",
          .decline = "以后再说",
          .accept = "去评分",
          .stars = fiveStars};
}

// A forced update changes only the message. The decline button stays, and AnswerUpdate brings the
// alert back when it is pressed.
AlertView::Content UpdateAlert(bool forced) {
  return {.title = "发现新版本",
          .message = forced ? "这个版本需要更新后才能继续游戏。" : "新版本已经可以下载，更新后体验更好。",
          .decline = "稍后",
          .accept = "立即更新"};
}

void ShowAlert(Tag tag, const AlertView::Content& content, std::string_view layout = "plain") {
  Log::Info("show alert view ({}, {})", static_cast<int>(tag), layout);
  AlertView::Show(tag, content);
}

// Stores the new count before returning it, so counting goes on in the next run.
int Count(const char* key) {
  const int count = Prefs::GetInt(key) + 1;
  Prefs::SetInt(key, count);
  return count;
}

}  // namespace

void PopupManager::Start() {
  if (auto* loader = InterfaceManager::Instance()) {
    // A later record replaces the earlier one, so prompts go by the newest.
    loader->onInterfaceFinish.Subscribe(*this, [this](const KestroveInterface& record) { kvInterface = record; });
  }
}

void PopupManager::_onAlertViewClick(std::string_view msg) {
  const std::vector<std::string> parts = Split(msg, ',');
  // Anything but two parts is ignored, as is a button that is no number. A tag that is no number
  // matches none of the branches below. "250,1" reaches AnswerUpdate with 1.
  if (parts.size() != 2) return;
  const auto tag = ParseInt(parts[0]);
  const auto button = ParseInt(parts[1]);
  if (!button) return;

  // This answer needs nothing from the record; the two branches below read addresses from it and
  // so require kvInterface.
  if (tag == kPrivacyAlert) {
    AnswerPrivacy(*button);
  } else if (tag == kUpdateAlert && kvInterface) {
    AnswerUpdate(*button);
  } else if (tag == kRatingAlert && kvInterface && button == kAccept) {
    OpenRatingPage(*kvInterface);
    onRateSure();
  }
}

// ---- Rating

void PopupManager::ShowFiveRate() {
  // Count stands first, so a call is counted even with no instance. With the default of 2, the
  // first call gives 1 and does nothing, the second gives 2 and asks. The count is not reset, so
  // later calls get through as well and ShowRate's stored flag stops them.
  if (Count("ShowRateTimes") >= KVAnalyst::GetIntValue("ShowRateNeedTimes", 2) && Instance()) Instance()->ShowRate();
}

void PopupManager::ToShowRate() {
  // Tested before counting, so calls made without an instance or after the rating page was opened
  // do not advance the counter.
  if (!Instance() || Prefs::GetBool(kHaveRate)) return;
  if (Count(kCurrentRateTime) < KVAnalyst::GetIntValue("NextRateTime", 3)) return;
  Instance()->ShowRate();
  // Starts the next round: with the default of 3, two calls return early, the third tries the
  // prompt and the count begins again at 0, whether or not ShowRate showed anything.
  Prefs::SetInt(kCurrentRateTime, 0);
}

void PopupManager::ShowRate() {
  if (!kvInterface || kvInterface->comment_ctrl_switch != 1 || Prefs::GetBool(kHaveShowGameRate)) return;
  // Set as the alert goes up, not when it is answered, so a declined prompt uses up the one
  // showing too.
  Prefs::SetBool(kHaveShowGameRate, true);
  const bool fiveStars = KVAnalyst::GetIntValue("UnUseFiveStart", 0) == 0;
  ShowAlert(kRatingAlert, RatingAlert(fiveStars), fiveStars ? "five stars" : "plain");
}

void PopupManager::OpenRatingPage(const KestroveInterface& record) {
  http::OpenLink(record.comment_download_link);
  // Records that the page was asked for; ToShowRate stops counting from then on.
  Prefs::SetBool(kHaveRate, true);
}

// ---- Update

bool PopupManager::HasFinishUpdate() { return Prefs::GetInt(kHasFinishUpdate) != 0; }

bool PopupManager::IsForceUpdate() const {
  return !HasFinishUpdate() && kvInterface && kvInterface->itunes_update_ctrl_switch != 0 &&
         kvInterface->itunes_is_forced != 0;
}

void PopupManager::ShowUpdate() {
  if (!kvInterface || kvInterface->itunes_update_ctrl_switch != 1) return;
  // A finished forced update is not asked for again. With itunes_is_forced at 0 the flag is not
  // consulted.
  if (kvInterface->itunes_is_forced == 1 && HasFinishUpdate()) return;
  ShowAlert(kUpdateAlert, UpdateAlert(kvInterface->itunes_is_forced != 0));
  KVAnalyst::Event("ShowPopURL", kvInterface->itunes_updated_url);
}

void PopupManager::AnswerUpdate(int button) {
  if (button == kAccept) {
    http::OpenLink(kvInterface->itunes_updated_url);
    KVAnalyst::Event("ToPopURL", kvInterface->itunes_updated_url);
    onUpdateSure();
    SetUpdateLeaveTime();
  } else if (button == kDecline && IsForceUpdate()) {
    // Answer has already taken the old alert off the map, so this creates a fresh one.
    ShowAlert(kUpdateAlert, UpdateAlert(kvInterface->itunes_is_forced != 0));
  }
}

void PopupManager::SetUpdateLeaveTime() {
  // Only a forced update is timed; after an optional one the return to the game is not checked.
  if (!IsForceUpdate()) return;
  toUpdateURL = true;
  leaveSec = Clock::LocalSeconds();
}

void PopupManager::OnApplicationPause(bool paused) {
  // The exchange clears the mark as it reads it, so one visit to the update page is judged once
  // and other pauses are ignored.
  if (!paused && std::exchange(toUpdateURL, false)) CheckUpdateLeaveTime();
}

void PopupManager::CheckUpdateLeaveTime() {
  if (!IsForceUpdate()) return;
  // With the default of 40, a return after 25 seconds shows the alert again, while one after 40 or
  // more stores the flag that makes IsForceUpdate false.
  if (Clock::LocalSeconds() - leaveSec < KVAnalyst::GetIntValue("UpdateForcedSec", 40)) {
    ShowAlert(kUpdateAlert, UpdateAlert(kvInterface->itunes_is_forced != 0));
  } else {
    Prefs::SetBool(kHasFinishUpdate, true);
  }
}

// ---- Terms

// The consent pop-up of the menu asks the same question on screen, so this second flow stays in the log: two dialogs
// about one policy would only confuse.
void PopupManager::ShowPrivacy() {
  if (Prefs::GetInt(kHavePrivacy) == 0) Log::Info("show alert view ({}, plain)", static_cast<int>(kPrivacyAlert));
}

void PopupManager::AnswerPrivacy(int button) {
  if (button == kAccept) {
    Prefs::SetBool(kHavePrivacy, true);
  } else if (button == kDecline) {
    // Declining opens the policy to read; the stored flag stays unset, so ShowPrivacy logs the
    // question again.
    ToPrivacyURL();
    ShowPrivacy();
  }
}

void PopupManager::ToPrivacyURL() { http::OpenLink(KVIDConfig::PrivacyURL()); }
void PopupManager::ToTechnologyURL() { http::OpenLink(KVIDConfig::TechnologyURL()); }

}  // namespace carbox
