/*
 * Runs a UIManager over three small screens, an alert and a waiting spinner, and checks which
 * texts are visible after each move. The screens write their appear and disappear calls to one
 * shared string, so the order across screens can be compared. Pushes take effect at the next
 * update and therefore need a step, while pops act within the call. Overlays and presented screens
 * are tested apart from the stack.
 */
#include "content/interface/interface.h"
#include "foundation/navigation/alert_controller.h"
#include "support/ui_test.h"

namespace carbox {
namespace {

using namespace ui;
using testing::ElementsAre;

std::string notifications;

// The letter makes each screen a distinct type, which is what Push, Show and Present select by. It
// also labels the notes.
template <char Name>
struct Noting : BaseController {
  void Note(const char* what) { notifications += fmt::format("{}:{} ", Name, what); }
  void ViewWillAppear(bool) override { Note("will"); }
  void ViewDidAppear(bool) override { Note("did"); }
  void ViewWillDisappear(bool) override { Note("will-go"); }
  void ViewDidDisappear(bool) override { Note("gone"); }
};
using A = Noting<'A'>;
using B = Noting<'B'>;
using C = Noting<'C'>;

class Navigation : public UiTest {
 protected:
  Navigation() {
    Show(Box({Box({Label("A")}).With<A>(), Box({Label("B")}).Name("B").With<B>().Hidden(),
              Box({Label("C")}).With<C>().Hidden(), content::AlertScreen(), content::WaitingScreen()})
             .With<UIManager>([](UIManager& self) {
               // Fills the controller list, so it must come before front() is read. A is the first
               // in the box and becomes the root.
               self.GetAllControllers();
               self.rootController = self.controllers.front();
             }));
    // Drops the notes from building the screens, so a test sees just its own moves.
    notifications.clear();
  }
  UIManager& Manager() { return *UIManager::defaultManager; }
};

TEST_F(Navigation, APushWaitsForTheNextUpdateAndLocksTheStackButAPopIsImmediate) {
  // Pushing the screen already on top, popping the root and pushing a type with no screen all
  // leave the stack free for the push of B.
  Manager().Push<A>(false);
  Manager().Pop(false);
  Manager().Push<Noting<'X'>>(false);
  EXPECT_TRUE(log.Contains("No controller"));
  Manager().Push<B>(false);
  // B is still waiting for its update, so this push is dropped, and the step brings up B.
  Manager().Push<C>(false);
  EXPECT_THAT(Texts(), ElementsAre("A"));
  Step();
  EXPECT_THAT(Texts(), ElementsAre("B"));
  EXPECT_EQ(notifications, "A:will-go B:will A:gone B:did ");
  Manager().Pop(false);
  EXPECT_THAT(Texts(), ElementsAre("A"));
}

TEST_F(Navigation, AScreenThatSlidAwayComesBackInPlace) {
  Manager().Push<B>(true);
  RunFor(0.4f);
  Manager().Push<C>(false);
  Step();
  Manager().PopToRootController(true);
  RunFor(0.7f);
  EXPECT_THAT(Texts(), ElementsAre("A"));
  Manager().Push<B>(false);
  Step();
  // Earlier slides may have moved the screen, and a push without animation must still put it at
  // its resting place.
  EXPECT_EQ(RectOf(Named("B")).AnchoredPosition(), Vec2(0));
}

TEST_F(Navigation, OverlaysAreCountedAndPresentedScreensAreLinked) {
  Manager().Show<B>();
  Manager().Show<B>();
  Manager().Show<C>();
  // Three shows less one hide leave overlays open; HideAll then clears them whatever the count.
  Manager().Hide<B>();
  Step();
  EXPECT_TRUE(Manager().isShowingController());
  Manager().HideAll();
  Step();
  EXPECT_THAT(Texts(), ElementsAre("A"));

  BaseController& root = *Manager().rootController;
  root.Present<B>();
  // The root already presents B, so C is refused until Dismiss has ended that link.
  root.Present<C>();
  RunFor(0.4f);
  EXPECT_THAT(Texts(), ElementsAre("A", "B"));
  root.Dismiss();
  RunFor(0.4f);
  root.Present<C>();
  RunFor(0.4f);
  EXPECT_THAT(Texts(), ElementsAre("A", "C"));
}

TEST_F(Navigation, AnAlertCountsDownBeforeItAnswersAndTheSpinnerGivesUp) {
  std::vector<int> answers;
  AlertController::Show("题", "文", [&](int index) { answers.push_back(index); }, false, {"好"})->forceWaiting = true;
  RunFor(1.5f);
  // Both taps come during the countdown, with 4 showing, and must do nothing. The single answer at
  // the end proves it.
  Tap("AlertButton");
  Tap("CloseButton");
  EXPECT_THAT(Texts(), ElementsAre("A", "题", "文", "4"));
  RunFor(4.6f);
  Tap("AlertButton");
  EXPECT_THAT(answers, ElementsAre(0));

  WaitingController::Show();
  // The spinner is still up at 29 s and gone by 31 s without any Hide call.
  RunFor(29);
  EXPECT_TRUE(Manager().isShowingController());
  RunFor(2);
  EXPECT_FALSE(Manager().isShowingController());
}

}  // namespace
}  // namespace carbox
