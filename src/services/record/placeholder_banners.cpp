/*
 * Runs two picture cycles, one by a call that re-arms itself and the other by adding up frame
 * time; a press on either opens a page named in the settings.
 */
#include "services/record/placeholder_banners.h"

#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/http/links.h"
#include "engine/ui/image.h"
#include "services/record/interface_manager.h"

namespace carbox {
namespace {

constexpr float kFakeBannerInterval = 20;  ///< s

}  // namespace

void FakeBanner::Start() {
  // The whole object goes, or the button would remain without its picture.
  Object().SetActive(InterfaceManager::IsFakeGame());
  if (Object().ActiveSelf() && !spriteList.empty()) ChangeSprite();
}

void FakeBanner::ChangeSprite() {
  // The index moves before the picture is set, so three sprites appear as 1, 2, 0, 1. Start rules
  // out an empty list, for which the remainder would be undefined.
  spriteID = (spriteID + 1) % spriteList.size();
  image->sprite = spriteList[spriteID];
  Invoke(kFakeBannerInterval, [this] { ChangeSprite(); });
}

void FakeBanner::TouchBanner() { http::OpenLink(Settings::Text("publisher.storePageUrl")); }

void DummyBanner::Update() {
  timer += Time::Delta();
  if (timer > interval) ShowSprite(idx + 1);
}

void DummyBanner::ShowSprite(size_t index) {
  timer = 0;
  if (sprites.empty()) return;
  // Wraps round: with three sprites, index 3 shows sprite 0.
  idx = index % sprites.size();
  image->sprite = sprites[idx];
}

void DummyBanner::OnClick() { http::OpenLink(Settings::Text("publisher.bannerPageUrl")); }

}  // namespace carbox
