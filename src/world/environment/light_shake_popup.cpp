/*
 * Flashes an image over the screen, fades it out and then hides the object.
 */
#include "world/environment/light_shake_popup.h"

#include "engine/ui/tweens.h"
#include "foundation/canvas/public_canvas.h"

namespace carbox {

void LightShakePopup::Show() {
  if (LightShakePopup* popup = PublicCanvas::Find(&PublicCanvas::lightShakePopup)) popup->ToShow();
}

void LightShakePopup::ToShow() {
  constexpr float kSeconds = 0.8f;
  Object().SetActive(true);
  // The last fade left the alpha at 0, so each flash sets it again.
  lightShake->color.a = 0.5f;
  tween::Fade(*lightShake, 0, kSeconds).SetEase(Ease::InQuad);
  Invoke(kSeconds, [this] { Hide(); });
}

}  // namespace carbox
