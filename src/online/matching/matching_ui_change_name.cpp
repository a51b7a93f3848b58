/*
 * Asks for a nickname and reports the result through a callback. Init stores the callback and
 * shows the dialog; Confirm saves the name, passes it to the room service, runs the callback and
 * hides the dialog. Cancel only hides it.
 */
#include "online/matching/matching_ui_change_name.h"

#include "engine/net/room_client.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace carbox {

void MatchingUI_ChangeName::Init(Action confirmed) {
  cb = std::move(confirmed);
  Object().SetActive(true);
}

void MatchingUI_ChangeName::Awake() {
  if (input)
    input->onEndEdit.Subscribe(*this, [this](const std::string& text) {
      if (confirmBtn) confirmBtn->interactable = !text.empty();
    });
  if (confirmBtn) confirmBtn->onClick.Subscribe(*this, &MatchingUI_ChangeName::Confirm);
  if (cancelBtn) cancelBtn->onClick.Subscribe(*this, &MatchingUI_ChangeName::Cancel);
}

void MatchingUI_ChangeName::Confirm() {
  const std::string name = input ? input->GetText() : "";
  if (name.empty()) return;  // a name typed but not yet committed leaves the button as it was
  Prefs::SetString("UserName", name);
  net::Rooms().SetNickname(name);
  // The name is already stored when the callback runs, so the callback can read it from Prefs.
  if (cb) cb();
  Object().SetActive(false);
}

void MatchingUI_ChangeName::Cancel() { Object().SetActive(false); }

}  // namespace carbox
