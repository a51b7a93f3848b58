/*
 * Instantiates a channel's button under its own object and turns off the image that marked the
 * place.
 */
#include "adnetworks/channels/jump_buttons.h"

#include "engine/ui/image.h"

namespace carbox {

void SDKJumpButtonManager::CreateButton(const Prefab& button) {
  if (!button) return;
  GameObject& copy = Instantiate(button, &Object());
  // Overrides the prefab's own scale and position, so the button sits on its parent.
  copy.SetLocalScale(kOne);
  copy.SetLocalPosition(kZero);
}

void SDKJumpButtonManager::Start() {
  if (auto* image = Object().Get<ui::Image>()) image->SetEnabled(false);
}

}  // namespace carbox
