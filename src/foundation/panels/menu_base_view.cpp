/*
 * Passes a page's calls on to the MenuView of its object, adding one if there is none.
 */
#include "foundation/panels/menu_base_view.h"

#include "engine/ui/menu_view.h"

namespace carbox {

ui::MenuView& MenuBaseView::uiView() const { return Object().GetOrAdd<ui::MenuView>(); }

void MenuBaseView::ShowSoon() { uiView().ShowAtOnce(); }
void MenuBaseView::HideSoon() { uiView().HideAtOnce(); }
void MenuBaseView::Hide() { uiView().Hide(); }

void MenuBaseView::Show(Action finishAction) {
  uiView().Show();
  if (finishAction) StartRoutine(RunWhenShown(std::move(finishAction)));
}

// Checks once a frame; if no slide is running, the action follows without a wait.
Routine MenuBaseView::RunWhenShown(Action finishAction) {
  while (uiView().IsShowing()) co_await EndOfFrame();
  finishAction();
}

}  // namespace carbox
