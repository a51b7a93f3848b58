/*
 * Gives the channel adapters their shared steps: reading identifiers, waiting before a retry and
 * reporting how an advert ended.
 */
#include "adnetworks/channels/channel_adapter.h"

#include "services/adverts/kv_ad_manager.h"
#include "services/config/kv_id_manager.h"

namespace carbox {

void ReadIdentifiers(std::initializer_list<std::pair<const char*, std::string&>> fields) {
  for (const auto& [key, field] : fields) field = KVIDConfig::GetData(key);
}

Routine DelayDoFunc(float time, Action cb) {
  co_await Seconds(time);
  cb();
}

Action EndOfRewardedVideo(const RewardLatch& latch, const Action& reload) {
  // Both are copied because the SDK calls back after this returns. The next load is requested
  // before the game hears the result.
  return [latch, reload] {
    reload();
    latch.Take() ? KVADManager::RewardComplete() : KVADManager::RewardUnFinishClose();
  };
}

void ReportBannerClose() { KVADManager::BannerClose(); }

}  // namespace carbox
