#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/fwd.h"

namespace carbox {

/// A page of the menu, which slides in and out. A hidden page is inactive and may not have woken yet.
class MenuBaseView : public Component {
 public:
  /// "Soon" is at once, without the animation.
  virtual void ShowSoon();
  /// Runs `finishAction` once the page has slid in.
  virtual void Show(Action finishAction = {});
  virtual void HideSoon();
  virtual void Hide();

 protected:
  /// Hides this page and shows another of the menu's: `TurnTo(&MenuCanvas::mainPanel)`. If that is missing, it stays.
  template <class Canvas, class Page, class... Args>
  void TurnTo(Ref<Page> Canvas::*page, Args... showArgs) {
    Page* next = Canvas::Exists() ? (Canvas::Instance()->*page).Get() : nullptr;
    if (!next) return;
    Hide();
    next->Show(showArgs...);
  }

 private:
  ui::MenuView& uiView() const;
  Routine RunWhenShown(Action finishAction);
};

}  // namespace carbox
