/*
 * Shows the game's own picture adverts, set up through KVAnalyst parameters. Init creates a unit
 * for each filled slot and starts its download; ToShowAD later picks a random finished one, hands
 * it to the canvas and stores when the next may appear.
 */
#include "adnetworks/house/kv_screen_ad.h"

#include <fmt/format.h>

#include <limits>

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/http/links.h"
#include "engine/math/random.h"
#include "engine/render/texture.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "services/analytics/kv_analyst.h"
#include "services/record/interface_manager.h"
#include "services/root/download.h"

namespace carbox {
namespace {

constexpr int kMostAdverts = 100;
constexpr const char* kNextTimeKey = "KVADNextADTime";
constexpr const char* kWaitParameter = "KVADWaitTime";  ///< minutes
constexpr int64_t kSecondsFromYearOneTo1970 = 62'135'596'800;

}  // namespace

void KVScreenADUnit::Init(std::string imageURL, std::string linkURL) {
  imageUrl = std::move(imageURL);
  linkUrl = std::move(linkURL);
  // The texture stays empty until the picture arrives, which is how ToShowAD tells a usable unit.
  StartRoutine(DownloadPicture(imageUrl, &texture));
}

void KVScreenADCanvas::Show(KVScreenADUnit& adUnit) {
  Object().SetActive(true);
  currentADUnit = adUnit;
  adImage->sprite = adUnit.texture;
}

void KVScreenADCanvas::TouchAD() {
  if (currentADUnit) {
    http::OpenLink(currentADUnit->linkUrl);
    KVAnalyst::Event("TouchKVAD", fmt::format("ID{}", currentADUnit->ID));
  }
  Close();
}

void KVScreenAD::ShowAD() {
  if (Instance()) Instance()->ToShowAD();
}

int64_t KVScreenAD::NextADTime() {
  // A missing or unreadable time becomes the smallest value, so it never holds an advert back.
  return ParseInt64(Prefs::GetString(kNextTimeKey)).value_or(std::numeric_limits<int64_t>::min());
}

void KVScreenAD::SetNextADTime(int64_t seconds) { Prefs::SetString(kNextTimeKey, std::to_string(seconds)); }

void KVScreenAD::Init() {
  for (int i = 0; i < kMostAdverts; ++i) {
    std::string image = KVAnalyst::GetStringValue(fmt::format("KVADImageUrl{}", i), "");
    // A gap does not end the search: slots 0 and 5 give two units, which keep 0 and 5 as their
    // IDs.
    if (image.empty()) continue;
    auto& unit = Object().AddChild("KVScreenADUnit").Add<KVScreenADUnit>();
    unit.ID = i;
    unit.Init(std::move(image), KVAnalyst::GetStringValue(fmt::format("KVADLineUrl{}", i), ""));
    adList.push_back(unit);
  }
}

void KVScreenAD::ToShowAD() {
  const int64_t waitMinutes = KVAnalyst::GetIntValue(kWaitParameter, 0);
  const int64_t now = Clock::LocalSeconds() + kSecondsFromYearOneTo1970;
  // A wait of 0 minutes, also the default, turns the adverts off.
  if (InterfaceManager::IsFakeGame() || waitMinutes == 0 || now < NextADTime()) return;

  // Filtering works on a copy, so units still downloading stay in adList for a later call.
  std::vector<Ref<KVScreenADUnit>> downloaded = adList;
  std::erase_if(downloaded, [](const auto& unit) { return !unit || !unit->texture; });
  if (downloaded.empty()) return;
  canvas->Show(*Random::Global().Pick(downloaded));
  // Set only after an advert was shown. At second 1000 with a wait of 5 minutes, the next is due
  // at 1300.
  SetNextADTime(now + waitMinutes * 60);
}

}  // namespace carbox
