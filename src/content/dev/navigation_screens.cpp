/*
 * Demonstrates screen navigation with a root screen that pushes a second one, presents a sheet
 * from below, and opens an alert and a waiting overlay. The three controllers are empty classes
 * that serve as distinct types, by which Push, Present and GetController find their screen. A
 * single UIManager above all the widgets collects them and starts from the first.
 */
#include "content/dev/widget_scenes.h"
#include "content/interface/interface.h"
#include "engine/ui/ui.h"
#include "foundation/navigation/alert_controller.h"

namespace carbox::content {
namespace {

using namespace ui;

class FirstScreen : public BaseController {};
class SecondScreen : public BaseController {};
class SheetScreen : public BaseController {};

Node First(FirstScreen& screen) {
  const auto alert = [] {
    AlertController::Show("保存方案", "要保存这次的改动吗？", {}, true, {"不保存", "保存"})->forceWaiting = true;
  };
  const auto wait = [&screen] {
    WaitingController::Show();
    // The delayed call runs on the screen and takes the overlay away after two seconds.
    screen.Invoke(2, WaitingController::Hide);
  };
  return Page(
      "第一页", {},
      {Column({PrimaryButton("PushButton", "推入第二页", [&screen] { screen.Manager().Push<SecondScreen>(true); }),
               SecondaryButton("PresentButton", "从下方弹出", [&screen] { screen.Present<SheetScreen>(); }),
               SecondaryButton("AlertButton", "倒计时提示框", alert),
               SecondaryButton("WaitButton", "等待两秒钟", wait)})});
}

Node Second(SecondScreen& screen) {
  return Page("第二页", [&screen] { screen.Manager().Pop(true); }, {Icon("road", 300)})
      .Background(theme::kPanel)
      .Hidden();
}

Node Sheet(SheetScreen& screen) {
  // The sheet was presented by FirstScreen, so Dismiss is called on that controller and not on the
  // sheet.
  const auto dismiss = [&screen] { screen.Manager().GetController<FirstScreen>()->Dismiss(); };
  return Box({PrimaryButton("DismissButton", "收起", dismiss, "down")}).Background(theme::kPanel).Hidden();
}

}  // namespace

Node NavigationScreens() {
  return Box({Widget<FirstScreen>("First", First), Widget<SecondScreen>("Second", Second),
              Widget<SheetScreen>("Sheet", Sheet), AlertScreen(), WaitingScreen()})
      .With<UIManager>([](UIManager& manager) {
        // The controllers have to be collected before front() is read, and front() needs at least
        // one entry.
        manager.GetAllControllers();
        manager.rootController = manager.controllers.front();
      });
}

}  // namespace carbox::content
