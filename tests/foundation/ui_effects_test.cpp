/*
 * Builds small interface trees in a test scene, lets time pass and checks the text, colour, place
 * or hit area that an effect leaves behind. Effects are set up in the lambda given to With and
 * then driven by Step, which counts frames, or RunFor, which counts seconds. These add up within a
 * test, so a check depends on the runs before it. Time scale, screen size and language are set
 * through static calls, ahead of the result they shape.
 */
#include "content/interface/interface.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "foundation/curves/bezier_draw_line.h"
#include "foundation/curves/bezier_path_pane.h"
#include "foundation/effects/blinking_effects.h"
#include "foundation/effects/tween_effects.h"
#include "foundation/effects/ui_effect_controller.h"
#include "foundation/localization/auto_localization.h"
#include "foundation/localization/localization.h"
#include "foundation/widgets/polygon_image.h"
#include "foundation/widgets/screen_adaptation.h"
#include "foundation/widgets/toggle_button.h"
#include "support/ui_test.h"

namespace carbox {
namespace {

using namespace ui;
using testing::ElementsAre;
using UiEffects = UiTest;

TEST_F(UiEffects, AFiniteFadeHidesItsObjectAfterTheLastPass) {
  GameObject& star = Show(Icon("star").With<TweenFade>([](TweenFade& fade) {
    fade.loopTimes = 3;
    fade.endHide = true;
  }));
  RunFor(1);
  EXPECT_NEAR(star.Get<Image>()->color.a, 1, 0.02f);
  RunFor(0.55f);
  EXPECT_FALSE(star.ActiveSelf());
}

TEST_F(UiEffects, DisablingAColourPulseRestoresTheColour) {
  GameObject& label = Show(Label("限时").With<TweenColor>([](TweenColor& pulse) { pulse.color = kBlack; }));
  RunFor(0.3f);
  // Proves that the pulse had moved the colour; without it the last check would pass even if
  // nothing had ever changed.
  EXPECT_NE(label.Get<Text>()->color, theme::kText);
  label.SetActive(false);
  RunFor(0.1f);
  EXPECT_EQ(label.Get<Text>()->color, theme::kText);
}

TEST_F(UiEffects, InAPauseScalingAndWaggingGoOnAndMovingStops) {
  Time::SetScale(Time::kPausedScale);
  GameObject& object = Show(Node()
                                .With<TweenScaleUnit>([](auto& pulse) { pulse.scaleTarget = Vec3(2); })
                                .With<TweenMove>([](auto& bob) {
                                  bob.move = {100, 0, 0};
                                })
                                .With<TweenRotateBetweenShake>());
  const auto tilt = [&] { return DeltaAngle(0, object.LocalEulerAngles().z); };
  Step(5);
  EXPECT_NEAR(tilt(), 10, 0.1f);
  Step(24);
  EXPECT_NEAR(object.LocalScale().x, 2, 0.01f);
  // The bob aims for 100 along x but is still at 0 after 29 frames, because it follows the paused
  // time; the scale has reached its target by then.
  EXPECT_NEAR(object.LocalPosition().x, 0, 0.01f);
  RunFor(1.9f);
  EXPECT_EQ(tilt(), 0);
  EXPECT_TRUE(RunUntil([&] { return tilt() != 0; }, 0.2f));
}

TEST_F(UiEffects, TheTypewriterTypesBlinksOutAndBeginsAgain) {
  Show(Label("<b>车</b>库").With<TweenTextShow>([](auto& typing) { typing.showShakeTime = 3; }));
  RunFor(2.5f);
  // The bold tags are not typed as characters: one of two is out at 2.5 s, both at 3.5 s. At 4.85
  // s the text is blinked out, and at 7.65 s the next round shows the first again.
  EXPECT_THAT(Texts(), ElementsAre("车"));
  RunFor(1);
  EXPECT_THAT(Texts(), ElementsAre("车库"));
  RunFor(1.35f);
  EXPECT_THAT(Texts(), ElementsAre());
  RunFor(2.8f);
  EXPECT_THAT(Texts(), ElementsAre("车"));
}

TEST_F(UiEffects, AMarkRisesFromItsButtonAndIsGoneAfterTwoSecondsEvenInAPause) {
  content::RegisterInterface();
  Time::SetScale(Time::kPausedScale);
  GameObject& row = Show(Row({PrimaryButton("Replay", "")}).At(Anchor::BottomLeft));
  UIEffectController::CreateMarkText(row, Named("Replay").Position(), {10, 0}, "-2");
  RunFor(1);
  EXPECT_THAT(Texts(), ElementsAre("-2"));
  EXPECT_EQ(Named("UIEffectMarkText").Get<UIEffectMarkText>()->mark->sprite, Sprite("energy"));
  // The 10 is the sideways offset passed to CreateMarkText; the 58.6 is how far the mark has risen
  // after 1 s.
  EXPECT_THAT(AreaOf("UIEffectMarkText").Center() - AreaOf("Replay").Center(), IsNear(Vec2(10, 58.6f), 1));
  RunFor(1.15f);
  EXPECT_EQ(row.ChildCount(), 1);
}

TEST_F(UiEffects, TextsFollowTheLanguageOnlyWhenAsked) {
  Show(Label("确定").With<AutoLocalization>());
  Show(Label("取消").With<AutoLocalization>([](auto& text) { text.isUpdate = true; }));
  GameObject& textless = Show(Node().With<AutoLocalization>());
  Step(2);
  EXPECT_EQ(textless.Get<AutoLocalization>(), nullptr);

  Localization::SetCurrentLanguage("English");
  // An unknown language is ignored and English stays in force, as the checks below show.
  Localization::SetCurrentLanguage("Martian");
  RunFor(0.6f);
  EXPECT_THAT(Texts(), ElementsAre("确定", "Cancel"));
  // The first label lacks isUpdate, so it keeps its old text until this call renews it.
  AutoLocalization::ReflashAll();
  EXPECT_THAT(Texts(), ElementsAre("OK", "Cancel"));
  EXPECT_EQ(Localization::Format("恭喜获得{0}个钥匙", "3"), "You got 3 keys");
  EXPECT_EQ(Localization::Get("没有这一条"), "没有这一条");
}

TEST_F(UiEffects, NarrowScreensGetTheirInsetAndAWiderCamera) {
  // One pixel of width at the same height decides: 1125 gives up 400 of its height, 1124 nothing.
  for (const auto& [width, inset] : {std::pair(1125, 400), {1124, 0}}) {
    Screen::SetSize(width, 2436);
    EXPECT_EQ(RectOf(Show(Box().With<SafeAreaLayout>())).SizeDelta().y, -inset);
  }
  Screen::SetSize(720, 1600);
  auto& camera = Spawn<Camera>();
  camera.Object().AddWith<UIAdapter>([&](UIAdapter& adapter) { adapter.cameras = {camera}; });
  EXPECT_NEAR(camera.orthographicSize, 8.01f, 0.01f);
}

TEST_F(UiEffects, AToggleButtonReportsEachRealChange) {
  std::vector<bool> states;
  auto& toggle = *Show(IconButton("Flip", "flip").With<ToggleButton>()).Get<ToggleButton>();
  toggle.onClick.Subscribe(canvas, [&](bool on) { states.push_back(on); });
  Tap("Flip");
  // The tap has already switched it on, so this call reports nothing.
  toggle.SetIsOn(true);
  toggle.SetIsOn(false);
  EXPECT_THAT(states, ElementsAre(true, false));
}

TEST_F(UiEffects, ARadarChartIsHitOnlyInsideItsPolygon) {
  auto& chart = *Show(Node().Size(200, 100).With<PolygonImage>()).Get<PolygonImage>();
  const auto hits = [](float x, float y) { return HitTest(Vec2(960 + x, 540 + y)) != nullptr; };
  // Five equal values make a regular pentagon, corner up, with a radius of 50, half the height.
  // Its bottom edge lies 50 * cos 36° = 40.5 below the middle and its sides reach 47.6, so -45 and
  // 60 miss although both lie inside the 200 by 100 rectangle.
  chart.onOnit(5, 5, 5, 5, 5);
  EXPECT_TRUE(hits(0, 49));
  EXPECT_FALSE(hits(0, -45));
  EXPECT_FALSE(hits(60, 0));
  chart.onOnit(5, 0, 0, 5, 5);
  EXPECT_FALSE(hits(-20, 5));
  EXPECT_TRUE(hits(20, 5));
}

TEST_F(UiEffects, ARouteFadesInAlongItsMarksAndCopesWithFewOfThem) {
  Ref<BezierPathPane> pane;
  Show(Widget<BezierPathPane>("Route", [](BezierPathPane& self) {
         self.lineUnitClone = self.finalUnitClone = Swatch(kWhite).AsPrefab();
         return Box({Node().Bind(self.startPoint), Node().Bind(self.endPoint), Node().Bind(self.middlePoint),
                     Node().Bind(self.player)});
       }).Bind(pane));
  EXPECT_FALSE(pane->player->Object().ActiveSelf());

  for (const auto& [length, marks] : {std::pair(10, 0u), {30, 1u}, {100, 5u}}) {
    pane->endPoint->SetAnchoredPosition(Vec2(length, 0));
    pane->Reflash();
    RunFor(1);
    // An assert rather than an expect, since after a wrong count the back() below could meet an
    // empty list.
    ASSERT_EQ(pane->Marks().size(), marks);
    EXPECT_NEAR(Length(pane->player->AnchoredPosition()), marks > 1 ? 30 : 0, 0.1f);
  }
  EXPECT_EQ(pane->middlePoint->AnchoredPosition(), Vec2(50, 200));
  EXPECT_FLOAT_EQ(pane->Marks().back()->Get<Image>()->color.a, 0.86f);
}

TEST_F(UiEffects, ACurveMoverStepsOnceAFrameAndWrapsToItsSecondPoint) {
  GameObject& mover = GameObject::Create("Mover");
  mover.AddWith<BezierDrawLine>([&](BezierDrawLine& curve) {
    GameObject& points = GameObject::Create("Points");
    curve.wayPoint = {points.AddChild("From"), points.AddChild("To", {4, 0, 0})};
    curve.pointCount = 4;
    curve.player = mover;
  });
  // Four samples of the way from 0 to 4 lie at 0, 1, 2 and 3. The first frame already goes to 1,
  // and after 3 the mover returns to 1, so neither 0 nor 4 comes up.
  for (const float x : {1, 2, 3, 1}) {
    Step();
    EXPECT_FLOAT_EQ(mover.Position().x, x);
  }
}

}  // namespace
}  // namespace carbox
