/*
 * Builds a page of tiles, each showing one effect or widget at work. Effect attaches the component
 * to a subject and lets an optional function adjust it, while Exhibit takes ready-made nodes for
 * tiles that need several of them. The small functions in between set up buttons that need a click
 * handler. EffectsPage puts both lists of tiles into a single grid.
 */
#include "content/dev/widget_scenes.h"
#include "engine/ui/ui.h"
#include "foundation/effects/blinking_effects.h"
#include "foundation/effects/tween_effects.h"
#include "foundation/effects/ui_effect_controller.h"
#include "foundation/localization/auto_localization.h"
#include "foundation/localization/localization.h"
#include "foundation/widgets/polygon_image.h"
#include "foundation/widgets/random_lists.h"
#include "foundation/widgets/screen_adaptation.h"
#include "foundation/widgets/toggle_button.h"

namespace carbox::content {
namespace {

using namespace ui;

// The box takes the room the caption leaves. As captions keep to one line, that room is the same
// in each tile and the subjects line up.
Node Exhibit(std::string name, Nodes things) {
  return Tile({Box(std::move(things)).Grow().Stretch(), Caption(std::move(name)).FontSize(21).OneLine()}).Pad(12);
}

// T can't be deduced from a lambda, so callers name it; in return their lambdas may simply take
// `auto&`. Without a setUp the component keeps its own defaults.
template <class T>
Node Effect(std::string name, const Node& subject, std::function<void(T&)> setUp = {}) {
  return Exhibit(std::move(name), {subject.With<T>(std::move(setUp))});
}

Node Subject(const char* icon) { return Icon(icon, 84).Tint(theme::kAccent); }

// The last tile pairs a swatch that scales to 1.4 with a child carrying IgnorParentScale, so the
// two can be compared. It is the second use of TweenScaleUnit and is captioned after the child's
// component.
Nodes TweenExhibits() {
  return {
      Effect<TweenCanvasGroupFade>("TweenCanvasGroupFade", Chip("key", "12").Opacity(1)),
      Effect<TweenColor>("TweenColor", Heading("限时"), [](auto& effect) { effect.color = theme::kBad; }),
      Effect<TweenFade>("TweenFade", Subject("star")),
      Effect<TweenFadeShake>("TweenFadeShake", Subject("hazard"),
                             [](auto& effect) {
                               effect.times = 0.15f;
                               effect.loopTimes = 4;
                               effect.delayTime = 1;
                             }),
      Effect<TweenMove>("TweenMove", Subject("pin"),
                        [](auto& effect) {
                          effect.move = {0, 24, 0};
                        }),
      Effect<TweenUIMove>("TweenUIMove", Subject("arrow_right"),
                          [](auto& effect) {
                            effect.move = {40, 0};
                          }),
      Exhibit("TweenMovePoint", {Icon("flag").At(Anchor::Center, {70, 0}),
                                 Subject("car").At(Anchor::Center, {-60, 0}).With<TweenMovePoint>([](auto& effect) {
                                   // Child 0 is the flag, so the flag has to stay first in this
                                   // tile's list. The car starts at x -60 and the flag stands at
                                   // 70, a way of 130.
                                   effect.point = effect.Object().Parent()->Child(0);
                                   // Car and flag have the same parent, so their local positions
                                   // can be compared directly.
                                   effect.isLocal = true;
                                 })}),
      Effect<TweenScaleUnit>("TweenScaleUnit", Subject("heart"),
                             [](auto& effect) { effect.scaleTarget = Vec3(1.25f); }),
      Effect<TweenRotateBack>("TweenRotateBack", Subject("wrench"),
                              [](auto& effect) {
                                effect.rotateTarget = {0, 0, 40};
                                effect.loopTimes = 3;
                                effect.delayTime = 1;
                              }),
      Effect<TweenRotateBetweenShake>("TweenRotateBetweenShake", Subject("gift")),
      Effect<TweenRotateShake>("TweenRotateShake", Subject("crash"), [](auto& effect) { effect.times = 3; }),
      Effect<TweenTextShow>("TweenTextShow", Label("欢迎来到<color=#FFA526>车库</color>"),
                            [](auto& effect) {
                              // The text contains a colour tag, so the tile also shows how the
                              // effect deals with marked-up text.
                              effect.perWordTime = 0.15f;
                              effect.showShakeTime = 4;
                            }),
      Effect<EnableShakeAction>("EnableShakeAction", Subject("high_beam"),
                                [](auto& effect) { effect.behaviours = {effect.Object().template Get<Image>()}; }),
      Effect<TweenScaleUnit>("IgnorParentScale",
                             Swatch(theme::kControl, 96).Add({Icon("eye").With<IgnorParentScale>()}),
                             [](auto& effect) { effect.scaleTarget = Vec3(1.4f); }),
  };
}

void FloatCost(Button& button) {
  // The button is passed along as the subscription's owner because the handler keeps a reference
  // to its object and must not outlive it.
  button.onClick.Subscribe(button, [&object = button.Object()] {
    // The mark is created under the button's parent, at the button's position, so it isn't a child
    // of the button and doesn't follow its scale.
    UIEffectController::CreateMarkText(*object.Parent(), object.Position(), {}, "-1");
  });
}

void SwitchLanguage() {
  using namespace Localization;
  // Anything other than Chinese switches to Chinese, so repeated presses go back and forth between
  // the two languages.
  SetCurrentLanguage(CurrentLanguage() == kChinese ? kEnglish : kChinese);
  // Has to follow the change of language, or the texts would be refreshed in the old one.
  AutoLocalization::ReflashAll();
}

void SetUpHighlight(HighlightButton& button) {
  button.normalSprite = "lock";
  button.highlightSprite = "unlock";
  // Each click inverts the current state, so a button that isn't highlighted becomes so with the
  // first click and goes back with the second.
  button.onClick.Subscribe(button, [&button] { button.SetHightlight(!button.isHightlight()); });
}

Node RadarLayer(Color color, float size, std::vector<float> weights) {
  // The lambda owns the weights and copies them into the chart instead of moving them out, so it
  // can run again for another chart built from the same node.
  return Node("Radar").Size(size).With<PolygonImage>([=, weights = std::move(weights)](PolygonImage& chart) {
    chart.color = color;
    chart.edgeWeights = {weights};
  });
}

// The radar tile stacks two layers: a backing with five weights of 1 and a coloured one with its
// own weights. Both need the same size and number of weights, or the corners of the chart wouldn't
// match those of its backing.
Nodes WidgetExhibits() {
  return {
      Effect<Button>("CreateMarkText", PrimaryButton("MarkButton", "开始", {}, "energy").MinWidth(0), FloatCost),
      Exhibit("AutoLocalization", {SecondaryButton("LanguageButton", "切换语言", SwitchLanguage)
                                       .Width(210)
                                       .Part("Text", Node().With<AutoLocalization>())}),
      Effect<AutoLocalizationImage>("AutoLocalizationImage", Subject("help"),
                                    [](auto& image) {
                                      // One sprite for each of the two languages that
                                      // SwitchLanguage alternates between; the button in the tile
                                      // before this one makes the change.
                                      image.cnSprite = "home";
                                      image.enSprite = "globe";
                                    }),
      Effect<ToggleButton>("ToggleButton", IconButton("MirrorButton", "mirror"),
                           [](auto& toggle) {
                             toggle.normalState.color = theme::kControl;
                             toggle.highlightState.color = theme::kAccent;
                           }),
      Effect<HighlightButton>("HighlightButton", HudDisc("HighlightButton", "lock"), SetUpHighlight),
      Effect<RandomImageList>("RandomImageList", Subject("dice"),
                              [](auto& list) {
                                // These names replace the dice icon that the subject is created
                                // with.
                                list.randomList = {"car", "truck", "cone"};
                              }),
      Effect<RandomTextList>("RandomTextList", Label(),
                             [](auto& list) {
                               // The label is created without text, so what it shows has to come
                               // from this list.
                               list.randomList = {"一路顺风", "注意安全"};
                             }),
      Exhibit("PolygonImage", {RadarLayer(theme::kWell, 168, {1, 1, 1, 1, 1}),
                               RadarLayer(theme::kAccent, 168, {0.9f, 0.5f, 0.7f, 0.4f, 0.8f}).OnClick({})}),
  };
}

}  // namespace

Node EffectsPage() {
  // The widget tiles are added to the grid of the tween tiles, so they continue its rows without a
  // break. The safe area applies to the page as a whole, title included.
  return Page("动效", {}, {Grid({284, 204}, 0, TweenExhibits()).Add(WidgetExhibits()).Fill()}).With<SafeAreaLayout>();
}

}  // namespace carbox::content
