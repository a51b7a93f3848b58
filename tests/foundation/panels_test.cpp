/*
 * Covers a panel's fade in and out, and the backing strip that follows the width of a row of
 * balances. A fade reports its end through an action, and the fixture gathers these in a list, so
 * a missing or repeated ending shows as a wrong sequence. The strip is tested on a canvas, since
 * its size depends on layout.
 */
#include "engine/core/time.h"
#include "foundation/panels/base_panel.h"
#include "foundation/panels/top_panel.h"
#include "support/ui_test.h"

namespace carbox {
namespace {

class Panels : public WorldTest {
 protected:
  BasePanel& panel = Spawn<BasePanel>();
  std::vector<std::string> done;
  // The action keeps a pointer to the fixture and its own copy of the text, so it can run after
  // Note has returned.
  Action Note(const std::string& what) {
    return [this, what] { done.push_back(what); };
  }
};

TEST_F(Panels, AFadeRunsOnRealTimeAfterItsDelayAndOnlyTheLatestOneFinishes) {
  Time::SetScale(0.0001f);  // paused
  panel.Object().SetActive(false);
  panel.Show(1, Note("shown"));
  EXPECT_TRUE(panel.Object().ActiveSelf());
  // Just short of the 1 s delay. The 0.4 s that follows covers the rest of the delay and the whole
  // fade.
  RunFor(0.95f);
  EXPECT_EQ(panel.Alpha(), 0) << "unseen, though active, during the delay";
  RunFor(0.4f);
  EXPECT_EQ(panel.Alpha(), 1);
  EXPECT_THAT(done, testing::ElementsAre("shown"));

  panel.Hide(false, Note("hidden"));
  RunFor(0.1f);
  panel.Show(0, Note("shown again"));  // interrupts the fade out, whose ending never comes
  RunFor(0.5f);
  EXPECT_EQ(panel.Alpha(), 1);
  panel.Hide(false, Note("left open"));
  RunFor(0.5f);
  EXPECT_EQ(panel.Alpha(), 0);
  EXPECT_TRUE(panel.Object().ActiveSelf()) << "asked not to close";
  // The panel is already transparent from the last fade, yet this call must still run its ending
  // and deactivate the object.
  panel.Hide(true, Note("closed"));
  RunFor(0.5f);
  EXPECT_FALSE(panel.Object().ActiveSelf());
  EXPECT_THAT(done, testing::ElementsAre("shown", "shown again", "left open", "closed"));
}

class WalletBarBacking : public UiTest {};

TEST_F(WalletBarBacking, ReachesFartherThanTheBalancesAsTheyChange) {
  using namespace ui;
  GameObject& bar = Show(Widget<TopPanel>("Bar", [](TopPanel& panel) {
    const auto pane = [](const char* name) { return Node(name).Size(200, 70); };
    return Box({Node("Back").Size(10, 90).At(Anchor::Right).Bind(panel.topBackRect),
                Row({pane("Keys").Bind(panel.keyPane), pane("Money").Bind(panel.moneyPane),
                     pane("Energy").Bind(panel.energyPane)})
                    .Gap(10)
                    .At(Anchor::Right)
                    .Bind(panel.layoutRect)});
  }));
  TopPanel& panel = *bar.Get<TopPanel>();
  Step();
  // Three panes of 200 with two gaps of 10 make 620, and the backing reaches 150 farther. Its
  // height stays 90.
  EXPECT_EQ(panel.topBackRect->Size(), Vec2(620 + 150, 90));

  RectOf(*panel.energyPane).SetLength(0, 100);  // as the energy's countdown ends
  // Allows a second frame, so that the row can be laid out anew and the backing can take its
  // width: 200 + 200 + 100 + 20 = 520.
  Step(2);
  EXPECT_EQ(panel.topBackRect->Size(), Vec2(520 + 150, 90));
}

}  // namespace
}  // namespace carbox
