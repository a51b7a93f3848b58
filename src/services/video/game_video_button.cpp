/*
 * Starts rewarded videos and settles them: both reward events and disabling the button end in
 * EndVideo.
 */
#include "services/video/game_video_button.h"

#include "foundation/popups/pop_up_panel.h"
#include "services/adverts/kv_ad_manager.h"
#include "services/video/video_round_popup.h"

namespace carbox {

bool GameVideoButton::StartVideo() {
  if (!KVADManager::IsRewardReady()) {
    PopUpPanel::Show("视频正在加载中，请稍后再试");
    return false;
  }
  KVADManager::ShowRewardAD();
  VideoRoundPopup::Show();
  return true;
}

void GameVideoButton::OnEnable() {
  KVADManager::onRewardComplete.Subscribe(*this, [this] { EndVideo(true); });
  KVADManager::onRewardUnFinish.Subscribe(*this, [this] { EndVideo(false); });
}

void GameVideoButton::OnDisable() {
  KVADManager::onRewardComplete.Unsubscribe(*this);
  KVADManager::onRewardUnFinish.Unsubscribe(*this);
  // A button that goes away gives up its wait unpaid and takes the round pop-up with it.
  EndVideo(false);
}

void GameVideoButton::EndVideo(bool watched) {
  // The completion event reaches each enabled button, so videoWait picks the one that is owed the
  // reward.
  if (watched && videoWait) VideoSuccess();
  videoWait = false;
  VideoRoundPopup::Hide();
}

}  // namespace carbox
