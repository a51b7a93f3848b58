/*
 * Pays keys for a watched video. VideoButton starts the video and raises the shared videoWait
 * flag; the mediation's closing events then either pay through VideoSuccess or just lower the
 * flag. Subscriptions last only while the button is enabled.
 */
#include "services/video/free_video_button.h"

#include <fmt/format.h>

#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "foundation/localization/localization.h"
#include "foundation/popups/pop_up_panel.h"
#include "foundation/wallet/player_data_manager.h"
#include "services/adverts/ad_manager.h"
#include "services/analytics/kv_analyst.h"
#include "services/record/interface_manager.h"
#include "services/video/game_video_button.h"

namespace carbox {
namespace {

constexpr const char* kWatchedKey = "WatchVideoFreeKey";

}  // namespace

void FreeVideoButton::Start() {
  if (countText) countText->SetText(fmt::format("x{}", getCount));
  if (InterfaceManager::IsFakeGame()) Object().SetActive(false);
}

void FreeVideoButton::OnEnable() {
  auto* mediation = AdManager::Instance();
  if (!mediation) return;
  mediation->onInterstitialClosed.Subscribe(*this, [this] {
    // The exchange lowers the flag before paying, so with two buttons enabled the first handler
    // pays and the second finds false.
    if (std::exchange(videoWait, false)) VideoSuccess();
  });
  mediation->onInterstitialNotFinishClosed.Subscribe(*this, [] { videoWait = false; });
}

void FreeVideoButton::OnDisable() {
  if (auto* mediation = AdManager::Instance()) {
    mediation->onInterstitialClosed.Unsubscribe(*this);
    mediation->onInterstitialNotFinishClosed.Unsubscribe(*this);
  }
  videoWait = false;
}

// With |=, a press that starts no video can't cancel a wait already under way.
void FreeVideoButton::VideoButton() { videoWait |= GameVideoButton::StartVideo(); }

void FreeVideoButton::VideoSuccess() {
  PlayerDataManager::AddKey(getCount);
  PopUpPanel::Show(Localization::Format("恭喜获得{0}个钥匙", std::to_string(getCount)));
  // The count includes this video: with 2 stored, the event says FreeKey:3 and 3 is saved.
  const int watched = Prefs::GetInt(kWatchedKey) + 1;
  KVAnalyst::Event("WatchVideo", fmt::format("FreeKey:{}", watched));
  Prefs::SetInt(kWatchedKey, watched);
}

}  // namespace carbox
