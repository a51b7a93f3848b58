/*
 * Shows the screen flash before and after its canvas exists, then follows one flash from its first
 * frame through the fade until its object is switched off again.
 */
#include "content/content.h"
#include "content/screens/screens.h"
#include "engine/core/scenes.h"
#include "engine/ui/image.h"
#include "foundation/canvas/public_canvas.h"
#include "support/ui_test.h"
#include "world/environment/light_shake_popup.h"

namespace carbox {
namespace {

using ScreenFlashTest = UiTest;

TEST_F(ScreenFlashTest, FlashesOverThePopUpCanvasAndFadesAwayWithoutTakingPresses) {
  LightShakePopup::Show();  // no pop-up canvas yet: nothing
  content::RegisterContent();
  Scenes::Register("Flash", [](SceneBuilder& scene) { content::AddPublicCanvas(scene); });
  Scenes::Load("Flash");
  Step();
  LightShakePopup* flash = PublicCanvas::Instance()->lightShakePopup.Get();
  ASSERT_TRUE(flash && flash->lightShake);
  EXPECT_FALSE(flash->Object().ActiveSelf());

  LightShakePopup::Show();
  Step();
  EXPECT_TRUE(flash->Object().ActiveSelf());
  const float first = flash->lightShake->color.a;
  // One frame has passed since Show, so the fade from its strongest may have begun, hence a range
  // and not an exact value.
  EXPECT_GT(first, 0.4f);
  EXPECT_LE(first, 0.5f);
  EXPECT_EQ(ui::PressTarget(Vec2(960, 540)), nullptr) << "presses go through it";
  RunFor(0.4f);
  EXPECT_LT(flash->lightShake->color.a, first);
  // By now about 0.9 s have passed since Show.
  RunFor(0.5f);
  EXPECT_FALSE(flash->Object().ActiveSelf());
}

}  // namespace
}  // namespace carbox
