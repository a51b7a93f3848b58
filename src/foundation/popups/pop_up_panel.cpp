/*
 * Opens the shared pop-ups of the public canvas. Each static Show finds its panel there and calls
 * ToShow, which fills in the labels or picture; MessagePopUp::Open then stores the text and
 * action, and PopUpBase::Open activates the object and springs the box up. Confirm closes the
 * pop-up and runs the stored action.
 */
#include "foundation/popups/pop_up_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/canvas/public_canvas.h"

namespace carbox {

void PopUpBase::Open() {
  constexpr float kSpringSeconds = 0.5f;
  Object().SetActive(true);
  // A spring still running from an earlier opening would go on writing the scale that is reset
  // below.
  spring.Kill();
  pane->SetLocalScale(kZero);
  // OutBack overshoots full size a little before it settles.
  spring = tween::Scale(*pane, kOne, kSpringSeconds).SetEase(Ease::OutBack).Unscaled();
}

void MessagePopUp::Open(std::string_view content, Action okAction) {
  showText->SetText(content);
  action = std::move(okAction);
  PopUpBase::Open();
}

void MessagePopUp::Confirm() {
  // Closing comes first, so a pop-up that the action opens again is not closed straight
  // afterwards.
  Close();
  // Taken out first, since it may well show this pop-up again.
  if (const Action pending = std::exchange(action, {})) pending();
}

void PopUpPanel::Show(std::string_view content, Action okAction, std::string_view button) {
  if (auto* popUp = PublicCanvas::Find(&PublicCanvas::popUpPanel)) popUp->ToShow(content, std::move(okAction), button);
}

bool PopUpPanel::IsShow() {
  const auto* popUp = PublicCanvas::Find(&PublicCanvas::popUpPanel);
  // Reads as not showing when the panel cannot be found.
  return popUp && popUp->Object().ActiveSelf();
}

void PopUpPanel::ToShow(std::string_view content, Action okAction, std::string_view button) {
  if (buttonText) buttonText->SetText(button);
  Open(content, std::move(okAction));
}

void PopUpTwoButtonPanel::Show(std::string_view content, Action okAction, std::string_view okButton,
                               std::string_view closeButton) {
  if (auto* popUp = PublicCanvas::Find(&PublicCanvas::popUpTwoButtonPanel))
    popUp->ToShow(content, std::move(okAction), okButton, closeButton);
}

void PopUpTwoButtonPanel::ToShow(std::string_view content, Action okAction, std::string_view okButton,
                                 std::string_view closeButton) {
  okButtonText->SetText(okButton);
  closeButtonText->SetText(closeButton);
  // If the player declines, the action stays stored but does not run; the next Open replaces it.
  Open(content, std::move(okAction));
}

void PopItemUpPanel::Show(std::string_view content, ui::Sprite sp, Action okAction, std::string_view button) {
  if (auto* popUp = PublicCanvas::Find(&PublicCanvas::popItemUpPanel))
    popUp->ToShow(content, std::move(sp), std::move(okAction), button);
}

bool PopItemUpPanel::IsShow() {
  const auto* popUp = PublicCanvas::Find(&PublicCanvas::popItemUpPanel);
  return popUp && popUp->Object().ActiveSelf();
}

void PopItemUpPanel::ToShow(std::string_view content, ui::Sprite sp, Action okAction, std::string_view button) {
  // The button's label is optional here, while the picture and the message text must be assigned.
  if (buttonText) buttonText->SetText(button);
  carImg->sprite = std::move(sp);
  Open(content, std::move(okAction));
}

}  // namespace carbox
