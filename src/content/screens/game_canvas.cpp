/*
 * Builds the canvas of a driving scene: the HUD, the mini map, start and warning effects, and the
 * revive, result and pause pages. Small functions describe parts as ui nodes, and Bind ties a node
 * to a field of the component that drives it, so the behaviour stays in the panes and the layout
 * stays here. AddGameCanvas builds the parts on one root in a fixed order, because later steps use
 * fields that building the HUD has filled.
 */
#include "foundation/canvas/game_canvas.h"

#include "content/hud/driving_controls.h"
#include "content/hud/mini_map_hud.h"
#include "content/screens/screens.h"
#include "content/sounds/radio_pane.h"
#include "content/testmodes/test_modes.h"
#include "engine/core/scenes.h"
#include "engine/ui/mini_map.h"
#include "engine/ui/ui.h"
#include "foundation/panels/game_panel.h"
#include "foundation/panels/pause_panel.h"
#include "modes/levels/hud/game_effect_pane.h"
#include "modes/levels/hud/goal_pointer.h"
#include "modes/levels/hud/hud_buttons.h"
#include "modes/levels/hud/info_panes.h"
#include "modes/levels/hud/start_time_pane.h"
#include "modes/levels/results/over_panel.h"
#include "modes/levels/results/relive_panel.h"
#include "vehicle/hud/car_speed_pane.h"

namespace carbox::content {
namespace {

using namespace ui;

// Also the height of the clock pill, so the clock lines up with the round buttons that hang from
// the same top edge.
constexpr float kDiscSize = 88;
constexpr float kTopEdge = 36;

/// A pill over the scene.
Node Glass(Nodes children, float height = 60) {
  // The chip is made with no text of its own, so its "Text" part is hidden and the row holds just
  // the children passed in.
  return Chip({}).Tint(theme::kGlass).Height(height).Gap(12).Part("Text", Node().Hidden()).Add(std::move(children));
}

Node ClockPane() {
  return Widget<GameTimePane>("GameTimePane", [](GameTimePane& pane) {
    pane.raceColor = Color::Hex(0x12803F, 0.8f);
    pane.hurryColor = theme::kBad;
    // A fixed width with left alignment keeps the pill the same size and the digits in place while
    // the time changes.
    const Node digits = Title().Italic().OneLine().Width(284).Align(Anchor::Left).Bind(pane.timeText);
    return Glass({Icon("stopwatch", 48).Tint(theme::kAccent), digits}, kDiscSize).Bind(pane.bgImage);
  });
}

Node ScorePane() {
  return Widget<GameScorePane>("GameScorePane", [](GameScorePane& pane) {
    return Glass({Label("总分").Tint(theme::kText), Heading("0").Tint(theme::kGold).Bind(pane.scoreText)});
  });
}

Node ComboPane() {
  return Widget<DriftScorePane>("DriftScorePane", [](DriftScorePane& pane) {
    // Starts fully transparent but present; the opacity belongs to the node bound to
    // scoreCanvasGroup, so the pane can fade score, multiplier and bar together.
    return Column({Row({Display().TextShadow().Bind(pane.scoreText),
                        Title().Italic().Tint(theme::kAccent).TextShadow().Bind(pane.multiperText)}),
                   ProgressBar().Height(12).Bind(pane.pregrassBar)})
        .Gap(0)
        .Width(380)
        .Opacity(0)
        .Bind(pane.scoreCanvasGroup);
  });
}

Node CupPane() {
  return Widget<LevelAchievementPane>("LevelAchievementPane", [](LevelAchievementPane& pane) {
    // Added as a child of the cup icon, so the mark lies over the cup and moves with it.
    const Node missed = Icon("art/results/missed.svg", 36).At(Anchor::Center, {10, -6}).Bind(pane.failImage);
    return Glass({Icon("art/cup.svg", 42).Add({missed}), Label().FontSize(30).Bind(pane.showText)});
  });
}

Node KeyPane() {
  return Widget<FreeKeyPane>("FreeKeyPane", [](FreeKeyPane& pane) {
    return Glass({Icon("key", 42), Label().FontSize(30).Bind(pane.showText)});
  });
}

Node Pointer() {
  return Widget<GoalPointer>("GoalPointer", [](GoalPointer& pointer) {
    const Node pill = Glass(
        {Icon("navigate", 52).Tint(theme::kGood).Bind(pointer.arrow), Label().Bold().Bind(pointer.distanceText)}, 72);
    // The pill inside the column is what is hidden and bound as content, so showing or hiding it
    // leaves the GoalPointer's own node untouched.
    return Column({pill.Hidden().Bind(pointer.content)});
  });
}

Node InfoPanes() {
  return Widget<GameInfoShowPane>("GameInfoShowPane", [](GameInfoShowPane& panes) {
    const Node centre = Column({ClockPane().Bind(panes.timePane), ScorePane().Bind(panes.scorePane), Pointer(),
                                ComboPane().Bind(panes.driftScorePane), TestScore(panes)});
    const Node side = Column({CupPane().Bind(panes.levelAchievementPane), KeyPane().Bind(panes.freeKeyPane)});
    // The side column shares the top left corner with the button row of Hud. Its offset clears
    // that row: 36 down to the buttons plus their 88 makes 124, and theme::kGap is added below
    // that.
    return Box({centre.Gap(10).At(Anchor::Top, {0, -kTopEdge}),
                side.Align(Anchor::TopLeft).At(Anchor::TopLeft, {theme::kMargin, -kTopEdge - kDiscSize - theme::kGap})})
        .PassThrough();
  });
}

Node ResetButton() {
  return Widget<ResetPositionButton>("ResetPositionButton", [](ResetPositionButton& button) {
    return HudDisc("ResetPositionButton", "refresh", kDiscSize)
        .OnClickOrKey({button, &ResetPositionButton::TouchButton}, Control::Reset);
  });
}

Node Hud() {
  return Widget<GamePanel>("GamePanel", [](GamePanel& hud) {
    const Node pause =
        HudDisc("PauseButton", "pause", kDiscSize).OnClickOrKey({hud, &GamePanel::PauseButton}, Control::Pause);
    // The driving controls are bound twice: the same node is the panel's hugPane and an entry of
    // testFinishHideUIList.
    return Box({
        DrivingControls().Bind(hud.hugPane).Bind(hud.testFinishHideUIList),
        InfoPanes().Bind(hud.infoShowPane),
        Row({pause, ResetButton(), RadioPane()}).Gap(14).At(Anchor::TopLeft, {theme::kMargin, -kTopEdge}),
    });
  });
}

Node StartLights() {
  return Widget<StartTimePane>("StartTimePane", [](StartTimePane& pane) {
    constexpr int kLightPictures = 5;
    constexpr float kStripHeight = 400;  // with the empty part that hangs the lights below the clock
    // Fills lightSprites in picture order, from art/start_lights/0.svg to art/start_lights/4.svg,
    // so the list index equals the number in the file name.
    for (int i = 0; i < kLightPictures; ++i) pane.lightSprites.emplace_back(fmt::format("art/start_lights/{}.svg", i));
    const Node lights = Picture().Size(440, 150).At(Anchor::Bottom).Bind(pane.lightImage);
    // Negative offsets go down from the top, so +400 parks the 400-high strip just above the
    // screen. The lights fill the lowest 150 of it: with the strip at offset 0 they would cover
    // 250 to 400 below the top edge. The black cover comes later in the box, hence in front, and
    // starts opaque.
    return Box({Node("LightPane")
                    .Size(440, kStripHeight)
                    .Add({lights})
                    .At(Anchor::Top, {0, kStripHeight})
                    .Bind(pane.lightPane),
                Box().Name("BlackCover").Background(kBlack).Fill(-200).Opacity(1).Bind(pane.blackCover)});
  });
}

Node Effects() {
  return Widget<GameEffectPane>("GameEffectPane", [](GameEffectPane& pane) {
    const Node banner = Row({Icon("warning", 84), Display().Bind(pane.warningText)})
                            .Name("Warning")
                            .Pad({72, 14})
                            .Background(Color::Hex(0xD92B2B, 0.86f), theme::kPanelRadius)
                            .Shadow(theme::kBad.WithAlpha(0.35f), theme::kShadowWidth);
    // The start lights follow the banner, so their black cover lies over a warning too.
    return Box({banner.At(Anchor::Center, {0, 200}), StartLights().Bind(pane.startTimePane)}).PassThrough();
  });
}

Node StartWait() {
  return Widget<StartWaitPane>("StartWaitPane", [](StartWaitPane& pane) {
    const Node go =
        PrimaryButton("Close", "开始测试", {pane, &StartWaitPane::Close}, "play").Size(420, 112).FontSize(45);
    return Box({go.At(Anchor::Bottom, {0, 240})}).Background(theme::kScrim.WithAlpha(0.3f)).Hidden();
  });
}

}  // namespace

GameCanvas& AddGameCanvas(SceneBuilder& scene) {
  GameObject& root = scene.Add("GameCanvas");
  AddCanvas(root);
  auto& canvas = root.Add<GameCanvas>();
  // Has to come first: this fills canvas.gamePanel, which the effects and the start button below
  // dereference to reach their own fields.
  Hud().Bind(canvas.gamePanel).Build(root);
  GameObject& miniMap = MiniMapHud().Build(root);
  // The dials were built with the HUD, before there was a map, so they are linked afterwards.
  // Inactive objects are included on both sides, or a dial or map that is hidden at this moment
  // would be left out.
  for (CarSpeedPane* dial : root.GetAllInChildren<CarSpeedPane>(Inactive::Include))
    dial->map = miniMap.GetInChildren<MiniMap>(Inactive::Include);
  Effects().Bind(canvas.gamePanel->gameEffectPane).Build(root);
  StartWait().Bind(canvas.gamePanel->startWaitPane).Build(root);
  ReviveOffer().Bind(canvas.relivePanel).Build(root);
  ResultPage().Bind(canvas.overPanel).Build(root);
  AddTestResultPages(canvas, root);
  // Built last, so the pause page lies in front of the HUD and the other pages on this root.
  PausePage().Bind(canvas.pausePanel).Build(root);
  return canvas;
}

}  // namespace carbox::content
