/*
 * Turns a finger's height on the pedal, or a key press, into a share of the throttle. Pointer
 * events move the press point and set isTouch, Update works out gasPer from them, and GasPer hands
 * it out from the pedal that woke last.
 */
#include "vehicle/input/gas_silder.h"

#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/touch_button.h"
#include "vehicle/input/player_input.h"

namespace carbox {
namespace {

Ref<GasSilder> latest;

}  // namespace

GasSilder* GasSilder::Instance() { return latest.Get(); }

bool GasSilder::SilderOpen() { return Prefs::GetBool("GasSilderOpen"); }

void GasSilder::SetSilderOpen(bool value) { Prefs::SetBool("GasSilderOpen", value); }

// A pedal that is switched off counts as none, so it can't hold the throttle back.
float GasSilder::GasPer() { return latest && latest->Object().ActiveSelf() ? latest->gasPer : 1; }

void GasSilder::Awake() {
  latest = this;
  if (touchButton) touchButton->feedback = ui::Feedback::None;
}

void GasSilder::Update() {
  // A key is a press at the very top; a gamepad's trigger already scales the action itself.
  const float keyPush = touchButton && !isTouch ? touchButton->Push() : 0;
  // The press point is measured from the middle, so half is added: on a pedal 200 high, y = 50
  // gives 0.75. With the option off, a touch anywhere gives 1.
  if (isTouch)
    gasPer = SilderOpen() ? Clamp01(pressPoint->AnchoredPosition().y / rect->Height() + 0.5f) : 1;
  else
    gasPer = keyPush > 0 ? 1 : 0;
  if (barImage) barImage->fillAmount = isTouch ? gasPer : keyPush;
}

void GasSilder::OnDrag(const ui::PointerEvent& event) {
  pressPoint->Object().SetPosition(Vec3(event.position, 0));
  isTouch = true;
}

void GasSilderCustom::Update() { InputMap::Player(playerId).Feed(*this, DriveAction::kVertical, inputValue); }

// Without this zero, the last value fed could stay on the axis.
void GasSilderCustom::OnDisable() { InputMap::Player(playerId).Feed(*this, DriveAction::kVertical, 0); }

}  // namespace carbox
