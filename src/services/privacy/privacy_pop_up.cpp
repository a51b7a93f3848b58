/*
 * Keeps consent as a stored flag, which outlives the run, and as isAgree for this run. Show sets
 * isAgree from the stored flag or opens the pop-up, whose OK button sets both.
 */
#include "services/privacy/privacy_pop_up.h"

#include "engine/core/world.h"
#include "engine/store/prefs.h"

namespace carbox {
namespace {

constexpr const char* kConsentKey = "HavePrivacty";  // spelled so in every save; "HavePrivacy" is another flag

}  // namespace

void PrivacyPopUp::Show() {
  if (HaveAgree()) {
    ToAgree();
  } else if (auto* canvas = KVSDKCanvas::Instance()) {
    // With no canvas awake, nothing is shown and isAgree stays as it was.
    canvas->privacyPopUp->ToShow();
  }
}

bool PrivacyPopUp::HaveAgree() { return Prefs::GetInt(kConsentKey) != 0; }
void PrivacyPopUp::SetHaveAgree(bool value) { Prefs::SetBool(kConsentKey, value); }

void PrivacyPopUp::OKButton() {
  SetHaveAgree(true);
  Object().SetActive(false);
  ToAgree();
}

void PrivacyPopUp::CancleButton() { World::Quit(); }

}  // namespace carbox
