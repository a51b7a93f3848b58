/*
 * Feeds raw events into the shared devices and reads them back through the input layer after
 * stepping the world. Events queue up between steps, so the tests depend on where each Step
 * stands.
 */
#include "engine/input/input.h"

#include "engine/input/input_map.h"
#include "support/world_test.h"

namespace carbox {
namespace {

class Inputs : public WorldTest {
 protected:
  InputDevices& devices = Shared<InputDevices>();
};

// Press and release arrive before the first step, yet each gets a frame of its own. The later move
// to (500, 500) must not shift the release.
TEST_F(Inputs, AClickWithinOneFrameIsSeenDownThenUpWhereItHappened) {
  devices.MovePointer({10, 20});
  devices.SetPointerDown(true);
  devices.SetPointerDown(false);
  devices.MovePointer({500, 500});
  Step();
  EXPECT_TRUE(Input::Touch().pressed);
  Step();
  EXPECT_TRUE(Input::Touch().released);
  EXPECT_EQ(Input::Touch().position, Vec2(10, 20));
}

TEST_F(Inputs, AFieldSwallowsKeysUntilItIsGone) {
  devices.SetKey(Key::W, true);
  Step();
  EXPECT_TRUE(Input::ControlPressed(Control::Throttle));

  // Text entry belongs to this object, and destroying it is what ends the entry; there is no
  // closing call. W stays down meanwhile but stops counting as Throttle.
  auto field = std::make_unique<Tracked>();
  Input::BeginTextEntry(*field);
  devices.Type("你好");
  devices.SetKey(Key::Backspace, true);
  Step();
  EXPECT_FALSE(Input::ControlHeld(Control::Throttle) || Input::ControlHeld(Control::Reset));
  EXPECT_EQ(Input::TypedText(), "你好");
  EXPECT_EQ(Input::TypedKeys(), std::vector{Key::Backspace});

  field.reset();
  devices.SetKey(Key::F, true);
  Step();
  EXPECT_TRUE(Input::KeyPressed(Key::F));
  EXPECT_FALSE(Input::DebugKeyPressed(Key::F));
}

TEST_F(Inputs, ANamedAxisBuildsUpAndLetsGoWithItsSource) {
  InputMap& map = InputMap::Player();
  auto button = std::make_unique<Tracked>();
  map.Feed(*button, "Horizontal", -1, {.sensitivity = 2, .gravity = 4});
  Step();
  EXPECT_TRUE(map.ButtonDown("Horizontal"));
  // With the first step this makes 15 frames of 1/60 second: 0.25 s at sensitivity 2 reaches 0.5,
  // negative for this source.
  Step(14);
  EXPECT_NEAR(map.Axis("Horizontal"), -0.5f, 1e-3);
  button.reset();
  Step();
  EXPECT_TRUE(map.ButtonUp("Horizontal"));
  // Gravity 4 takes 0.5 back to zero in 0.125 s.
  RunFor(0.125f);
  EXPECT_EQ(map.Axis("Horizontal"), 0);
}

}  // namespace
}  // namespace carbox
