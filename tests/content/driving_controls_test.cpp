#include "content/hud/driving_controls.h"
#include "support/ui_test.h"

namespace carbox {
namespace {

class DrivingControlsLayout : public UiTest {};

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }
bool Inside(const Rect& inner, const Rect& outer) { return inner.Intersection(outer) == inner; }

/// From 4:3 to 21:9 the dial keeps clear of the car in the chase view and of every control.
TEST_F(DrivingControlsLayout, TheSpeedDialStaysClearOfTheCarAndTheControls) {
  Show(content::DrivingControls());
  for (const Vec2& screen : {Vec2(1024, 768), Vec2(1280, 800), Vec2(1280, 720), Vec2(2560, 1080)}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    Step(2);
    const Rect dial = AreaOf("CarSpeedPane");
    EXPECT_TRUE(Inside(dial, Rect::FromSize({}, screen))) << "on the screen";
    const float unit = std::min(screen.x / 1920, screen.y / 1080);  // pixels of a canvas unit
    EXPECT_GE(dial.Width(), 0.8f * 300 * unit - 1) << "large enough to read";
    // The chase view frames the car about the middle of the screen, over its lower half.
    const Rect car{{screen.x / 2 - 0.225f * screen.y, 0}, {screen.x / 2 + 0.225f * screen.y, 0.45f * screen.y}};
    EXPECT_FALSE(Overlap(dial, car)) << "over the car";
    for (const char* control :
         {"GasButton", "BrakeButton", "HandbrakeButton", "BoostButton", "GearButton", "CarHealthPane", "RightButton"})
      EXPECT_FALSE(Overlap(dial, AreaOf(control))) << "over " << control;
  }
}

}  // namespace
}  // namespace carbox
