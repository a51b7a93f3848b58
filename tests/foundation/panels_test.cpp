#include "engine/core/time.h"
#include "foundation/panels/base_panel.h"
#include "support/world_test.h"

namespace carbox {
namespace {

class Panels : public WorldTest {
 protected:
  BasePanel& panel = Spawn<BasePanel>();
  std::vector<std::string> done;
  Action Note(const std::string& what) {
    return [this, what] { done.push_back(what); };
  }
};

TEST_F(Panels, AFadeRunsOnRealTimeAfterItsDelayAndOnlyTheLatestOneFinishes) {
  Time::SetScale(0.0001f);  // paused
  panel.Object().SetActive(false);
  panel.Show(1, Note("shown"));
  EXPECT_TRUE(panel.Object().ActiveSelf());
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
  panel.Hide(true, Note("closed"));
  RunFor(0.5f);
  EXPECT_FALSE(panel.Object().ActiveSelf());
  EXPECT_THAT(done, testing::ElementsAre("shown", "shown again", "left open", "closed"));
}

}  // namespace
}  // namespace carbox
