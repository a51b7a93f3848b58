/*
 * Activates the notice on the public canvas, waits, then asks AdManager for an interstitial and
 * hides the notice.
 */
#include "services/adverts/ad_load_pop_up.h"

#include "foundation/canvas/public_canvas.h"
#include "services/adverts/ad_manager.h"

namespace carbox {
namespace {

constexpr float kNoticeSeconds = 3;

}  // namespace

void AdLoadPopUp::Show() {
  if (auto* notice = PublicCanvas::Find(&PublicCanvas::adLoadPopUp)) notice->ToShow();
}

void AdLoadPopUp::ToShow() {
  Object().SetActive(true);
  Invoke(kNoticeSeconds, [this] { ShowAD(); });
}

void AdLoadPopUp::ShowAD() {
  // Does nothing without an AdManager; the notice is hidden all the same.
  AdManager::ShowUnsafeInterstitial();
  Object().SetActive(false);
}

}  // namespace carbox
