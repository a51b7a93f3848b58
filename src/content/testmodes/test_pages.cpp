/*
 * Describes the test modes' pages as trees of nodes and ties them to the panel classes that drive
 * them. Each page function returns a Widget whose callback receives the panel; in it, Bind links
 * labels, pictures and buttons to the panel's fields, and presses are routed to its methods. The
 * Add functions bind a finished page to a field of its canvas and build it under the given root,
 * while TestScore leaves the building to its caller. The pages and the score pane start hidden, so
 * nothing appears until other code shows them. The one piece of data kept here is the constant
 * table of settings.
 */
#include "content/testmodes/test_modes.h"
#include "engine/ui/ui.h"
#include "foundation/canvas/game_canvas.h"
#include "foundation/canvas/menu_canvas.h"
#include "modes/levels/hud/info_panes.h"
#include "modes/levels/level_data_manager.h"
#include "modes/testmodes/car_test_panel.h"
#include "modes/testmodes/crash_course.h"
#include "modes/testmodes/game_trigger_controller.h"
#include "modes/testmodes/line_speed.h"

// The test menu, the results of a crash or climb and of a race, and the HUD's figure of a test.
namespace carbox::content {
namespace {

using namespace ui;

// Close to 16:9, since 440 * 9 / 16 is 247.5. LevelCard fits pictures with Fit::Cover, so one of
// another shape is cropped and not stretched.
constexpr Vec2 kCardPicture{440, 248};

/// A setting's row: its drop-down's name, title and entries, the default first.
struct SettingRow {
  TestValueType type;
  // Names the row's widget and, with "Dropdown" appended, its list: SpeedSetting gives
  // SpeedSettingDropdown.
  const char* name;
  const char* title;
  std::vector<OptionValueUnit> options;
};

// Built on the first call and kept to the end of the program. SettingDropDown's callback holds a
// reference to a row, which stays valid only because the table is static.
const std::vector<SettingRow>& SettingRows() {
  // Speeds are factors of 64 km/h, so 1.5 stands for 96 and 2 for 128. Distances are in metres,
  // and 200, 400 and 800 are the ones that AddTestStrip marks with large boards; a new distance
  // should get its board there too.
  static const std::vector<SettingRow> rows = {
      {TestValueType::Overlapping, "OverlapSetting", "重叠率", {{"100%", 1}, {"50%", 0.5f}, {"25%", 0.25f}}},
      {TestValueType::RagdollCount,
       "RagdollSetting",
       "假人",
       {{"不放假人", 0}, {"1 个", 1}, {"2 个", 2}, {"3 个", 3}, {"4 个", 4}}},
      {TestValueType::SpeedScaler, "SpeedSetting", "车速", {{"64 km/h", 1}, {"96 km/h", 1.5f}, {"128 km/h", 2}}},
      {TestValueType::ObstacleCount, "ObstacleSetting", "障碍物", {{"无", 0}, {"1 个", 1}, {"2 个", 2}}},
      {TestValueType::AIType,
       "OpponentSetting",
       "对手",
       {{"无对手", 0}, {"摩托车", 1}, {"方程式赛车", 2}, {"战斗机", 3}}},
      {TestValueType::Distance, "DistanceSetting", "距离", {{"400 米", 400}, {"200 米", 200}, {"800 米", 800}}},
  };
  return rows;
}

Node SettingDropDown(const SettingRow& row) {
  return Widget<TestSettingDropDownUnit>(row.name, [&row](TestSettingDropDownUnit& unit) {
    unit.valueType = row.type;
    unit.optionList = row.options;
    // The texts keep the order of optionList, so an index in the drop-down is also the index of
    // its value. Sorting or filtering one list alone would pair a label with the wrong value.
    std::vector<std::string> texts;
    for (const OptionValueUnit& option : row.options) texts.push_back(option.optionString);
    return Column({Caption(row.title).Tint(theme::kMuted).Bind(unit.titleText),
                   Select(std::string(row.name) + "Dropdown", texts).Width(330).Bind(unit.dropdown)})
        .Gap(8)
        .Align(Anchor::TopLeft);
  });
}

// The card holds no level of its own: picture, title and lock text are left blank and bound to the
// unit, which has to fill them in.
Node LevelCard() {
  return Widget<TestLevelPaneUnit>("TestLevelPaneUnit", [](TestLevelPaneUnit& unit) {
    unit.wordColors = {theme::kText, theme::kAccent};
    const Node lock = Box({Column({Icon("lock", 72).Tint(theme::kText), Label().Bold().Bind(unit.lockText)})
                               .Gap(8)
                               .At(Anchor::Center, {0, 70})})
                          .Background(theme::kScrim, theme::kPanelRadius)
                          .Fill();
    // The lock follows the picture and the title, so that its scrim lies over both, and the
    // selection frame comes last to stay visible on a locked card.
    return Card("TouchSelect", {unit, &TestLevelPaneUnit::TouchSelect},
                {
                    Picture({}, Fit::Cover)
                        .Size(kCardPicture.x, kCardPicture.y)
                        .Radius(theme::kRadius)
                        .Bind(unit.levelImage),
                    Heading().OneLine().Bind(unit.titleText),
                    lock.Bind(unit.lockCover),
                    SelectionFrame(theme::kRadius).Bind(unit.selectFrame),
                })
        .Pad(16)
        .Gap(12);
  });
}

/// Laid over a locked level's controls, so that they take no press.
Node Cover(const char* name, Nodes children = {}) { return Box(std::move(children)).Name(name).Fill(); }

Node CarTestPage() {
  return Widget<CarTestPanel>("CarTestPanel", [](CarTestPanel& panel) {
    // The card is handed over as a template and is no part of this page's tree. The place for
    // cards is the content of the ScrollRow, bound to panel.layout below.
    panel.unitClone = LevelCard().AsPrefab();
    Nodes dropDowns;
    for (const SettingRow& row : SettingRows()) dropDowns.push_back(SettingDropDown(row));
    const Node settingLock =
        Cover("SettingLockPane", {Icon("lock", 44).Tint(theme::kMuted).At(Anchor::TopRight, {-28, -26})})
            .Background(theme::kScrim, theme::kPanelRadius);
    // The lock is added inside the panel it covers, after the drop-downs, so it lies on top of
    // them and disappears along with settingPane.
    const Node settings =
        Panel({Heading("测试设置").Stretch().Align(Anchor::Left), Row(dropDowns).Gap(28).Align(Anchor::Left)})
            .Gap(16)
            .Add({settingLock.Bind(panel.settingLockPane)})
            .Bind(panel.settingPane);
    // The energy cost is read once, while the page is being built. The chip is bound to startCost
    // so that the panel can still reach it afterwards.
    const Node start = PrimaryButton("StartButton", "开始测试", {panel, &CarTestPanel::StartButton}, "play")
                           .Fill()
                           .Add({Chip("energy", std::to_string(LevelDataManager::TestModeEnergyCost()))
                                     .Tint(theme::kPanel)
                                     .At(Anchor::TopRight, {16, 22})
                                     .Bind(panel.startCost)})
                           .Bind(panel.startButton);
    // Opaque, so that the button's own words never show through.
    const Node startLock =
        Cover("StartLockPane",
              {Row({Icon("lock", 40).Tint(theme::kMuted), Label().Bold().OneLine().Bind(panel.startLockText)})
                   .Gap(14)
                   .At(Anchor::Center)})
            .Background(Color::Hex(0x141A26), theme::kRadius)
            .Border(theme::kLine)
            .Bind(panel.startLockPane);
    // The box of 440 by 104 gives the start button its size. Button and lock both fill it, so the
    // lock covers the button exactly.
    const Node footer =
        Row({settings.Grow(),
             Column({Box({start, startLock}).Size(440, 104),
                     SecondaryButton("CarShopButton", "换一辆车", {panel, &CarTestPanel::CarShopButton}, "car")
                         .Width(440)})
                 .Gap(18)})
            .Gap(theme::kGap)
            .Align(Anchor::Bottom);
    // The heading is blank here, and its text is bound to titleText for the panel to write.
    return Page(" ", {panel, &CarTestPanel::BackButton},
                {ScrollRow().Height(420).Dock(Anchor::Top, {0, 10}).Part("Content", Node().Gap(24).Bind(panel.layout)),
                 footer.Dock(Anchor::Bottom)})
        .Part("Title", Node().Bind(panel.titleText))
        .Behind(Backdrop())
        .Hidden();
  });
}

Node CrashResultPage() {
  return Widget<CrashOverPanel>("CrashOverPanel", [](CrashOverPanel& panel) {
    Nodes tiles;
    // Taken by reference, because Bind has to reach the panel's own entries; with a copy they
    // would stay unset. The number of tiles follows figureTiles, and they share the row by growing
    // from a width of 1.
    for (CrashOverPanel::FigureTile& figure : panel.figureTiles)
      tiles.push_back(Tile({Caption().Bind(figure.caption), Title().Italic().OneLine().Bind(figure.value)})
                          .Gap(0)
                          .Width(1)
                          .Grow()
                          .Bind(figure.tile));
    const Node words = Column({Display().FontSize(72).OneLine().Bind(panel.titleText), Caption().Bind(panel.kindText)})
                           .Gap(0)
                           .Align(Anchor::Left);
    const Node buttons = Row({
        SecondaryButton("MenuButton", "返回测试菜单", {panel, &CrashOverPanel::MenuButton}, "home").Grow(),
        PrimaryButton("ReplayButton", "再测一次", {panel, &CrashOverPanel::ReplayButton}, "energy")
            .Grow()
            .Bind(panel.replayButton),
    });
    // To one side, so that the camera's circle around the car stays in view.
    return Dialog({}, {},
                  {Row({Picture("art/results/ended.svg").Size(160), words.Grow()}).Gap(16).Height(160),
                   Row(tiles).Gap(16), Label().Tint(theme::kMuted).Bind(panel.noteText), buttons.Gap(16)})
        .Tint(kClear)
        .Part("Pane", Node().Pad(40).Gap(20).Width(820).At(Anchor::Right, {-theme::kMargin, 0}).Bind(panel.pane))
        .Hidden();
  });
}

// Both layouts are built, one for a duel and one for a drive alone, and neither is hidden here.
// The panel has to show the one that fits through pkResultPane and pkSinglePane.
Node RaceResultPage() {
  return Widget<PKOverPanel>("PKOverPanel", [](PKOverPanel& panel) {
    // Makes one side of the duel. The Refs come in by reference so that Bind reaches the pane's
    // own fields, and the name and the time given here are starting texts that the pane can
    // overwrite.
    const auto racer = [](Ref<Image>& picture, Ref<Text>& name, const char* who, Ref<Text>& time, Ref<GameObject>& won) {
      return Tile({Picture().Size(300, 170).Bind(picture), Label(who).Tint(theme::kMuted).Bind(name),
                   Title("00:00.000").Italic().Bind(time),
                   Badge("胜", theme::kGood).At(Anchor::TopRight, {-12, -12}).Bind(won)})
          .Width(340)
          .Gap(6);
    };
    // racer is a local of the outer callback and is captured by reference, so this inner callback
    // has to run before the outer one returns.
    const Node duel = Widget<PKResultPane>("PKResultPane", [&racer](PKResultPane& pane) {
      return Row({racer(pane.playerMark, pane.playerNameText, "你的车", pane.playerTimeText, pane.playerWinMark),
                  Title("VS").Italic().Tint(theme::kAccent),
                  racer(pane.aiMark, pane.aiNameText, "对手", pane.aiTimeText, pane.aiWinMark)})
          .Gap(24);
    });
    const Node alone = Widget<PKSinglePane>("PKSinglePane", [](PKSinglePane& pane) {
      return Column({Picture().Size(420, 236).Bind(pane.playerMark),
                     Row({Tile({Caption("本次用时"), Title().Italic().Bind(pane.currentTimeText)}).Width(320),
                          Tile({Caption("最佳用时"), Title().Italic().Tint(theme::kGold).Bind(pane.bestTimeText)})
                              .Width(320)})
                         .Gap(20)})
          .Gap(16);
    });
    const Node buttons = Row({
        SecondaryButton("MenuButton", "返回测试菜单", {panel, &PKOverPanel::MenuButton}, "home").Grow(),
        PrimaryButton("ReplayButton", "再比一次", {panel, &PKOverPanel::ReplayButton}, "energy")
            .Grow()
            .Bind(panel.replayButton),
    });
    return Dialog("比赛结束", {},
                  {duel.Bind(panel.pkResultPane), alone.Bind(panel.pkSinglePane), buttons.Gap(16)})
        .Tint(theme::kScrim.WithAlpha(0.3f))
        .Part("Pane", Node().Pad(40).Gap(22).Width(900))
        .Hidden();
  });
}

}  // namespace

// The climb picture, the 0 and the "m" are starting values. All three are bound, so the pane can
// switch them to suit another test.
Node TestScore(GameInfoShowPane& panes) {
  return Widget<TestScorePane>("TestScorePane", [](TestScorePane& pane) {
    return Row({Picture("art/modes/climb.svg", Fit::Cover).Size(64).Radius(32).Bind(pane.mark),
                Display("0").Italic().TextShadow().Bind(pane.scoreText),
                Title("m").Tint(theme::kAccent).Bind(pane.unitText)})
        .Gap(12)
        .Pad({24, 6})
        .Background(theme::kGlass, 48)
        .Hidden();
  }).Bind(panes.testScorePane);
}

// The page is reached through menu.carTestPanel, which is bound here, so this has to run before
// anything opens the test menu.
void AddCarTestPage(MenuCanvas& menu, GameObject& root) { CarTestPage().Bind(menu.carTestPanel).Build(root); }

void AddTestResultPages(GameCanvas& canvas, GameObject& root) {
  CrashResultPage().Bind(canvas.crashOverPanel).Build(root);
  RaceResultPage().Bind(canvas.pkOverPanel).Build(root);
}

}  // namespace carbox::content
