/*
 * Opens pop-ups through their static Show calls and presses their buttons by touch at the place
 * where they are drawn. The pop-ups live on the public canvas, which Open brings in by registering
 * the content and loading a scene that contains it; a test that skips Open checks how the calls
 * behave without it. Actions that ran are noted in a list, and the spring test reads the pane's
 * scale directly.
 */
#include "content/content.h"
#include "content/screens/screens.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/ui/inspect.h"
#include "engine/ui/rect_transform.h"
#include "foundation/canvas/public_canvas.h"
#include "foundation/popups/pop_up_panel.h"
#include "support/ui_test.h"

namespace carbox {
namespace {

using testing::Contains;
using testing::Not;

class PopUps : public UiTest {
 protected:
  // Call it before using PublicCanvas::Instance(), whose result the tests dereference without a
  // check.
  void Open() {
    content::RegisterContent();
    Scenes::Register("Pop", [](SceneBuilder& scene) { content::AddPublicCanvas(scene); });
    Scenes::Load("Pop");
    Step();
  }
  // The cast is unchecked, so the component passed in must really derive from PopUpBase.
  GameObject& Pane(Component* popUp) { return *static_cast<PopUpBase*>(popUp)->pane; }
  /// Presses a button of that pop-up, where the player sees it.
  void Press(Component* popUp, std::string_view button) {
    // Searches below the given pop-up, because both kinds have a button named CloseButton.
    // ASSERT_NE leaves just this helper, not the test that called it.
    GameObject* pressed = popUp->Object().FindDescendant(button);
    ASSERT_NE(pressed, nullptr) << button;
    TapAt(ui::RectOf(*pressed).ScreenRect().Center());
  }

  std::vector<std::string> ran;
  Action Note(const std::string& what) {
    return [this, what] { ran.push_back(what); };
  }
};

TEST_F(PopUps, WithoutAPublicCanvasNothingShowsAndNothingRuns) {
  PopUpPanel::Show("抱歉，您的金币不足", Note("ok"));
  PopUpTwoButtonPanel::Show("问题", Note("ok"), "前往", "取消");
  Step(40);
  EXPECT_FALSE(PopUpPanel::IsShow());
  EXPECT_TRUE(ran.empty());
}

TEST_F(PopUps, TheLatestRequestWinsAndOnlyOkRunsTheAction) {
  Open();
  // Both requests come before any frame runs. The second replaces the text and the action of the
  // first, so "first" is never noted.
  PopUpPanel::Show("第一", Note("first"));
  PopUpPanel::Show("第二", Note("second"));
  // Waits out the half-second spring, so the button has its full size when it is pressed.
  RunFor(0.6f);
  EXPECT_THAT(Texts(), Contains("第二"));
  EXPECT_THAT(Texts(), Not(Contains("第一")));
  // In the pop-up with one button, closing it counts as consent and runs the action. In the one
  // with two buttons CloseButton just closes.
  Press(PublicCanvas::Instance()->popUpPanel.Get(), "CloseButton");
  EXPECT_FALSE(PopUpPanel::IsShow());
  EXPECT_THAT(ran, testing::ElementsAre("second"));

  ran.clear();
  for (const char* button : {"CloseButton", "OKButton"}) {
    PopUpTwoButtonPanel::Show("去商店？", Note(button), "前往", "放弃");
    RunFor(0.6f);
    Component* box = PublicCanvas::Instance()->popUpTwoButtonPanel.Get();
    Press(box, button);
    EXPECT_FALSE(box->Object().ActiveSelf());
  }
  EXPECT_THAT(ran, testing::ElementsAre("OKButton"));
}

TEST_F(PopUps, APopUpSpringsToFullSizeInHalfASecondOfRealTimeEvenInAPause) {
  Open();
  Time::SetScale(0.0001f);
  PopUpPanel::Show("");
  GameObject& pane = Pane(PublicCanvas::Instance()->popUpPanel.Get());
  EXPECT_EQ(pane.LocalScale().x, 0);
  // Halfway through its time the pane is already past half its size. The next wait ends at 0.55 s,
  // just after the spring does.
  RunFor(0.25f);
  EXPECT_GT(pane.LocalScale().x, 0.5f);
  RunFor(0.3f);
  EXPECT_FLOAT_EQ(pane.LocalScale().x, 1);

  PopUpPanel::Show("又一次");
  EXPECT_EQ(pane.LocalScale().x, 0) << "shown again, it springs open again";
}

}  // namespace
}  // namespace carbox
