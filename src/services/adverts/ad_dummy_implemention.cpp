/*
 * Instantiates the banner prefab, when it is found, and hides it; later banner requests change the
 * recorded value but not what is seen.
 */
#include "services/adverts/ad_dummy_implemention.h"

#include "engine/core/resources.h"

namespace carbox {

AdDummyImplemention::AdDummyImplemention() {
  if (const Prefab banner = Resources::FindPrefab("DummyBanner")) {
    dummyBanner = Instantiate(banner);
    dummyBanner->SetActive(false);
  }
}

void AdDummyImplemention::SetShowBanner(bool value) {
  showBanner = value;
  if (dummyBanner) dummyBanner->SetActive(false);
}

}  // namespace carbox
