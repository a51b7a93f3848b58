/*
 * Plays a user at the controls: simulated pointer, wheel and key input goes to the widgets, and
 * the cases check which handlers ran and what is shown. Clicks and finished edits are collected in
 * one list, in the order they happen, so a click that should not occur shows up as an extra entry.
 * Values set from code are compared with those set by the pointer. Animated widgets need time to
 * run before their end state can be read.
 */
#include "engine/core/time.h"
#include "engine/render/font.h"
#include "engine/ui/mini_map.h"
#include "support/ui_test.h"

namespace carbox::ui {
namespace {

using testing::ElementsAre;

class WidgetsTest : public UiTest {
 protected:
  // The name serves as object name and label, and is what the click adds to the list.
  Node Counting(const std::string& name) {
    return PrimaryButton(name, name, [this, name] { heard.push_back(name); });
  }
  Nodes ManyButtons() {
    Nodes buttons;
    for (int i = 0; i < 20; ++i) buttons.push_back(Counting(std::to_string(i)));
    return buttons;
  }

  std::vector<std::string> heard;
};

TEST_F(WidgetsTest, OnlyTheFrontmostInteractableControlIsClickedAndOnlyIfReleasedOnIt) {
  Show(Counting("Under"));
  GameObject& over = Show(Counting("Over"));
  // Both buttons lie at the centre, so this tap lands on "Over" and gives the first entry.
  Tap("Under");
  PressAt(AreaOf("Over").Center());
  // Leaving the button before the release cancels the click.
  MoveTo({5, 5});
  Release();
  // A disabled button does nothing but still shields what is behind it, so the next tap adds no
  // entry.
  over.Get<Button>()->interactable = false;
  Tap("Under");
  // Now the pointer passes through, and the last tap reaches "Under".
  over.Add<CanvasGroup>().blocksRaycasts = false;
  Tap("Under");
  EXPECT_THAT(heard, ElementsAre("Over", "Under"));
}

TEST_F(WidgetsTest, AHitTesterFindsWhatHitTestFindsAndSeesObjectsMoveAfterIt) {
  Show(Counting("Under"));
  GameObject& over = Show(Counting("Over"));
  const Vec2 middle = AreaOf("Over").Center();
  // Made once and kept through the move below, which is what the later comparisons depend on.
  const ui::HitTester tester;
  const auto agree = [&](Vec2 point) {
    SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
    EXPECT_EQ(tester.At(point), HitTest(point));
  };
  for (const Vec2& point : {middle, AreaOf("Over").min + 1.f, AreaOf("Over").max + 20.f, Vec2(5, 5)}) agree(point);
  ASSERT_NE(tester.At(middle), nullptr);
  EXPECT_TRUE(tester.At(middle)->IsUnder(over));

  over.SetPosition(over.Position() + Vec3(0, 400, 0));
  agree(middle);
  agree(AreaOf("Over").Center());
  // Either nothing or another object may be found here; it just must not be the moved button.
  EXPECT_FALSE(tester.At(middle) && tester.At(middle)->IsUnder(over));
  EXPECT_TRUE(tester.At(AreaOf("Over").Center())->IsUnder(over));
}

TEST_F(WidgetsTest, AHigherCanvasCoversALowerOneWhicheverCameFirst) {
  GameObject& popUps = GameObject::Create("PopUps");
  // The order of 10 puts this canvas in front, although the button is added after the dialog.
  AddCanvas(popUps, 10);
  Dialog("", {}, {Label("<color=#FF0000>没</color>钱")}).Build(popUps);
  Show(Counting("Start").At(Anchor::BottomLeft));
  Tap("Start");
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(IsPointerOverInterface());
  EXPECT_THAT(Texts(), ElementsAre("Start", "没钱"));
  ASSERT_EQ(Pressables().size(), 1u);
  EXPECT_TRUE(Pressables()[0].covered);
}

TEST_F(WidgetsTest, AHandlerMayDestroyItsOwnCanvas) {
  // The button goes while its own click is still being delivered, so the dispatch must not touch
  // it afterwards.
  Show(PrimaryButton("Quit", "", [this] { DestroyNow(canvas); }));
  Tap("Quit");
  Step();
  EXPECT_TRUE(Pressables().empty());
}

TEST_F(WidgetsTest, DraggingAListScrollsItWithoutClickingAndWhatIsClippedCannotBeHit) {
  Ref<ScrollView> view;
  Show(ScrollList(ManyButtons()).Size(400, 300).Bind(view));
  // "4" still lies below the 300 high view, so this tap hits nothing; the same tap after the drag
  // gives the one entry.
  Tap("4");
  PressAt(AreaOf("1").Center());
  DragBy({0, 300});
  Release();
  EXPECT_NEAR(view->content->AnchoredPosition().y, 300, 1);
  Tap("4");
  EXPECT_THAT(heard, ElementsAre("4"));

  // The wheel goes far past the end, and the list has to stop at its last buttons.
  Devices().Scroll(-100);
  RunFor(1);
  EXPECT_NEAR(view->NormalizedPosition().y, 0, 1e-4f);
  EXPECT_THAT(Texts(), ElementsAre("17", "18", "19"));

  view->ScrollToStart();
  PressAt(AreaOf("1").Center());
  DragBy({0, -200});
  // The content can be pulled beyond its start while held, and returns to 0 once let go.
  EXPECT_LT(view->content->AnchoredPosition().y, -20);
  Release();
  RunFor(1);
  EXPECT_EQ(view->content->AnchoredPosition().y, 0);
}

TEST_F(WidgetsTest, ASliderReportsChangesByPointerAndByCode) {
  std::vector<float> values;
  Ref<Slider> slider;
  Show(SliderBar(
           "Slider", 0, 10, [&](float value) { values.push_back(value); }, 2)
           .Bind(slider));
  // Held to 10 and reported; setting 10 again changes nothing, so it is not reported. The new
  // range then pulls the value to 5, which is.
  slider->SetValue(99);
  slider->SetValue(10);
  slider->SetRange(1, 5, 1);
  const Rect track = AreaOf("Track");
  // 1 + 0.3 * 4 = 2.2, which the step of 1 rounds to 2.
  PressAt({Lerp(track.min.x, track.max.x, 0.3f), track.Center().y});
  // The pointer is far off the track, but the drag goes on and ends at the minimum, 1.
  MoveTo({0, 0});
  Release();
  EXPECT_THAT(values, ElementsAre(10, 5, 2, 1));
  EXPECT_EQ(AreaOf("Handle").Center(), Vec2(track.min.x, track.Center().y));
}

TEST_F(WidgetsTest, ASliderWithAStepKeepsWholeStepsOnly) {
  Ref<Slider> slider;
  Show(SliderBar("Slider", 0, 1).Bind(slider));
  slider->SetRange(0.5f, 5, 0.01f);
  // The values are compared exactly: 3.4957812 must become 3.5 itself, not a sum of steps close to
  // it. 0.2 and 7 lie outside and stop at the ends.
  const std::pair<float, float> cases[] = {{3.4957812f, 3.5f}, {2.349f, 2.35f}, {1.004f, 1}, {0.2f, 0.5f}, {7, 5}};
  for (const auto& [wanted, kept] : cases) {
    slider->SetValue(wanted);
    EXPECT_EQ(slider->Value(), kept) << wanted;
  }
}

TEST_F(WidgetsTest, ADropdownOpensOverEverythingAndClosesWithItsPage) {
  std::vector<int> chosen;
  // The page clips its content, so the options can be tapped only if the open list is not cut off
  // with it.
  GameObject& page = Show(Box({Select("Drive", {"前", "后"}, [&](int index) { chosen.push_back(index); })}).Clipped());
  Tap("Drive");
  Tap("Option1");
  EXPECT_THAT(chosen, ElementsAre(1));
  EXPECT_THAT(Texts(), ElementsAre("后"));
  Tap("Drive");
  page.SetActive(false);
  // No step comes between, so the open list must go at the moment the page is switched off.
  EXPECT_TRUE(Pressables().empty());
}

TEST_F(WidgetsTest, AnInputFieldEditsByCharacterAndSwallowsKeys) {
  Ref<InputField> field;
  Show(TextBox("Name", "昵称", 4).Bind(field));
  field->onEndEdit.Subscribe(canvas, [&](const std::string& text) { heard.push_back(text); });
  Tap("Name");
  // Six characters for a field of four: 汽车沙盒 stays and the rest is dropped.
  Devices().Type("汽车沙盒游戏");
  Step();
  EXPECT_THAT(Texts(), testing::Contains("4/4")) << "a full field says why it takes no more";
  Strike(Key::Left);
  // The caret stands before 盒, so 沙 goes, as a whole character and not as one of its bytes.
  Strike(Key::Backspace);
  Devices().SetKey(Key::W, true);
  Step();
  EXPECT_FALSE(Input::KeyHeld(Key::W));
  // Tapping elsewhere ends the edit, which is when the handler hears the text.
  TapAt({5, 5});
  EXPECT_THAT(heard, ElementsAre("汽车盒"));
  EXPECT_THAT(Texts(), testing::Contains("3/4"));
  EXPECT_FALSE(Input::IsEnteringText());

  field->content = InputField::Content::Decimal;
  // The letter, the second point and the minus that is not in front are dropped.
  field->SetText("-1a.2.-");
  EXPECT_EQ(field->GetText(), "-1.2");
}

TEST_F(WidgetsTest, WhatAPlayerTypedShowsAsTypedAndATextOfTheGameKeepsItsTags) {
  Ref<Text> game, typed;
  Show(Column({Label().Bind(game), Label().Bind(typed)}));
  game->SetText("<b>欢迎</b><color=#FF0000>车手</color>");
  typed->SetLiteral("<b>阿宅</b><color=#FF0000>红");
  Step();
  EXPECT_THAT(Texts(), ElementsAre("欢迎车手", "<b>阿宅</b><color=#FF0000>红"));
  typed->SetText("<b>小明");  // a later name of the same player's is taken as literally
  Step();
  EXPECT_THAT(Texts(), ElementsAre("欢迎车手", "<b>小明"));
  EXPECT_GT(MeasureText("<b>小明", {.tags = false}).x, MeasureText("<b>小明", {}).x) << "the name plates too";
}

TEST_F(WidgetsTest, KeysPressATouchButtonOnlyWhileItCanBeReached) {
  // Full opacity changes nothing to see, but gives the node the CanvasGroup whose alpha is set
  // below.
  GameObject& hud = Show(Box({HudDisc("Left", "back").Feeds("Horizontal", Control::Left, -1)}).Opacity(1));
  const auto axis = [this] {
    // The axis is read after a step so that it reflects the changes made just before.
    Step();
    return InputMap::Player().AxisRaw("Horizontal");
  };
  Devices().SetKey(Key::A, true);
  EXPECT_EQ(axis(), -1);
  GameObject& dialog = Show(Dialog("暂停", {}, {}));
  EXPECT_EQ(axis(), 0);
  DestroyNow(dialog);
  hud.Get<CanvasGroup>()->alpha = 0;
  EXPECT_EQ(axis(), 0);
  hud.Get<CanvasGroup>()->alpha = 1;
  // With the key up, the pointer alone accounts for the axis that follows.
  Devices().SetKey(Key::A, false);

  PressAt(AreaOf("Left").Center());
  EXPECT_EQ(axis(), -1);
  // The pointer is still down, yet a button that disappears must let go of the axis.
  hud.SetActive(false);
  EXPECT_EQ(axis(), 0);
}

TEST_F(WidgetsTest, APageIsShowingOnlyWhileItAnimatesEvenInAPause) {
  Time::SetScale(Time::kPausedScale);
  Ref<MenuView> view;
  GameObject& page = Show(Page("设置", {}, {Counting("OK")}).Hidden().Bind(view));
  view->Show();
  EXPECT_TRUE(view->IsShowing());
  RunFor(0.5f);
  EXPECT_FALSE(view->IsShowing());

  view->Hide();
  // The page is already on its way out, so its button must not respond.
  Tap("OK");
  EXPECT_TRUE(heard.empty());
  // Called before the hiding has finished: the page must turn back and end in place, not be
  // switched off by the earlier call.
  view->Show();
  RunFor(0.5f);
  EXPECT_TRUE(page.ActiveSelf());
  EXPECT_THAT(RectOf(page).AnchoredPosition(), IsNear(Vec2(0), 1e-3f));
  view->Hide();
  RunFor(0.5f);
  EXPECT_FALSE(page.ActiveSelf());
}

TEST_F(WidgetsTest, TheColourPickerReportsOnlyThePlayersChanges) {
  std::vector<Color> picked;
  Ref<ColorPicker> picker;
  Show(ColorField([&](Color color) { picked.push_back(color); }).Bind(picker));
  picker->SetCurrentColor(Color::Hex(0x004000));
  // Gray has no hue of its own, so the picker must keep the green; the drag below then ends on
  // pure green and not on red.
  picker->SetCurrentColor(Color::Gray(0.5f));
  EXPECT_TRUE(picked.empty());
  PressAt(AreaOf("ColorField").Center());
  // Beyond the field's upper right corner, so saturation and brightness both stop at their
  // maximum.
  MoveTo({1919, 1079});
  ASSERT_FALSE(picked.empty());
  EXPECT_EQ(picked.back().ToHex(), "00FF00");
}

TEST_F(WidgetsTest, AFullScreenMapLargerThanTheScreenKeepsWhatItFollowsInView) {
  Ref<MiniMap> map;
  Show(Node("Map")
           .With<MiniMap>([&](MiniMap& widget) {
             widget.worldMin = Vec2(-1000), widget.worldMax = Vec2(1000);
             widget.fullScreenMapSize = Vec2(1920);  // as wide as the screen, and taller
           })
           .Size(300)
           .Bind(map));
  GameObject& car = GameObject::Create("Car");
  map->target = car;
  map->ToggleSize();
  const Rect screen{Vec2(0), Screen::Size()};
  for (const Vec3& at : {Vec3(0, 0, 950), Vec3(0, 0, -950), Vec3(-900, 0, 0), Vec3(0, 0, 0)}) {
    car.SetPosition(at);
    Step();
    const Vec2 shown = RectOf(map->Object()).LocalToScreen(map->MapPoint(at));
    // 2000 world units on 1920 give 0.96 each, so 950 lies 912 above the map's centre. The map can
    // slide down by 960 - 540 = 420, which leaves the car 492 above the middle, inside the 540
    // there are.
    EXPECT_TRUE(screen.Contains(shown)) << fmt::format("{} shows at {}", at, shown);
  }
  // Near the north edge the map stops at its own edge instead of sliding on.
  car.SetPosition({0, 0, 950});
  Step();
  const Vec2 northEdge = RectOf(map->Object()).LocalToScreen(map->MapPoint({0, 0, 1000}));
  EXPECT_NEAR(northEdge.y, Screen::Height(), 1);
}

}  // namespace
}  // namespace carbox::ui
