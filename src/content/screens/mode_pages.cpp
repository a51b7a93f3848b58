/*
 * Builds the page where a game mode is chosen and the grid where a level is chosen. The mode page
 * stacks several hidden panes over one backdrop and binds them to SelectModePanel, which shows the
 * one it needs. Mode cards and level cells share the same base and the same fading illustration.
 * The level grid is laid out empty: its panel is handed a prefab of the cell to fill it with.
 */
#include "content/garage/car_pictures.h"
#include "content/levels/level_catalogue.h"
#include "content/online/online.h"
#include "content/screens/screens.h"
#include "engine/ui/ui.h"
#include "modes/menus/select_level_panel.h"
#include "modes/menus/select_mode_panel.h"

namespace carbox::content {
namespace {

using namespace ui;
using Modes = SelectModePanel;

// Five narrow cards with gaps of 24 take 1816 units and three wide ones 1728, while five level
// cells take 1776. A sixth narrow card would widen the row to 2184.
constexpr Vec2 kNarrowCard{344, 700}, kWideCard{560, 700}, kLevelCell{336, 380};
constexpr int kLevelColumns = 5;
constexpr float kCardGap = 24;
constexpr Color kCardColor = Color::Hex(0x121826);

/// What a mode's card shows.
struct ModeLook {
  const char *title, *detail;
  const char* art;  ///< under art/modes/
  const char* car;  ///< the model that stands in the picture, if any
};

Sprite ModeArt(std::string_view name) { return fmt::format("art/modes/{}.svg", name); }

/// A picture that melts into the card at its foot, where the words are.
Node Illustration(const Node& picture, float height) {
  // Covers the lowest 28 percent of the picture: about 151 of 540 on a mode card and 76 of 270 on
  // a level cell. It is docked one unit below the foot so that no line of the picture shows under
  // it.
  const Node fade = Node("Fade").Background(kCardColor).Shaded({kWhite.WithAlpha(0), kWhite}).Height(height * 0.28f);
  return picture.Radius(theme::kPanelRadius).Height(height).Dock(Anchor::Top).Add({fade.Dock(Anchor::Bottom, {0, -1})});
}

Node CardBase(std::string name, Handler<> onClick, Nodes layers) {
  // The rim is added after the layers, or the pictures would cover the border. Its background is
  // clear so the layers show through.
  return Node(std::move(name))
      .Background(kCardColor, theme::kPanelRadius)
      .Shadow(kBlack.WithAlpha(0.4f), theme::kShadowWidth)
      .Add(std::move(layers))
      .Add({Box().Name("Rim").Background(kClear, theme::kPanelRadius).Border(theme::kLine)})
      .OnClick(std::move(onClick));
}

Node ModeCard(std::string name, Handler<> onClick, const ModeLook& look, Vec2 size, Nodes extras = {}) {
  // Leaves 4 units on either side of a narrow card, giving 336, and stops at 430 on a wide one.
  // The car covers 250 to 530 from the top, so it ends inside the 540-high picture.
  const float carWidth = std::min(size.x - 8, 430.f);
  // A null `car` gives an empty Sprite, which the parking card uses; the node itself is still
  // added.
  const Node car = Picture(look.car ? CarPicture(look.car) : Sprite()).Size(carWidth, 280).At(Anchor::Top, {0, -250});
  const Node words = Column({Title(look.title).Italic(), Caption(look.detail).Stretch()}).Gap(4).Height(170);
  return CardBase(
             std::move(name), std::move(onClick),
             {Illustration(Picture(ModeArt(look.art), Fit::Cover), 540), car, words.Dock(Anchor::Bottom, {20, 10})})
      .Add(std::move(extras))
      .Size(size.x, size.y);
}

// The "1" is fixed text. Nothing here takes energy, so a change of the real cost has to be
// repeated in this tag.
Node CostTag() { return Chip("energy", "1").Tint(theme::kPanel).At(Anchor::TopRight, {-16, -16}); }

Node BestResult(const LevelDataPtr& level = nullptr) {
  // The level is captured by value because the lambda may outlive the call. It is null for the
  // level cells, whose pane is bound to the cell so that a level can be set later; the drift card
  // passes the first drift level at once.
  return Widget<BestResultPane>("BestResult", [level](BestResultPane& pane) {
    pane.levelData = level;
    return Caption().FontSize(24).Tint(theme::kGold).OneLine().Bind(pane.text);
  });
}

Node ModePane(std::string name, std::string title, Modes& panel, Nodes cards) {
  // Every pane made here uses the same back handler, which is not told which pane it came from.
  return Page(std::move(title), {panel, &Modes::BackButton},
              {Row(std::move(cards)).Gap(kCardGap).At(Anchor::Center, {0, 20})})
      .Name(std::move(name))
      .With<ModePaneUnit>()
      .Hidden();
}

Node MainModes(Modes& panel) {
  const Node driftBest = BestResult(FirstLevelOf(LevelType::Drift)).At(Anchor::Bottom, {0, 14});
  return ModePane(
      "MainModePane", "选择模式", panel,
      {
          ModeCard("LevelButton", {panel, &Modes::LevelButton}, {"关卡挑战", "停车与计时，赢取奖杯", "level", "falcon"},
                   kNarrowCard),
          ModeCard("FreeModeButton", {panel, &Modes::FreeModeButton},
                   {"自由模式", "漫游城市，寻找钥匙", "free", "stallion"}, kNarrowCard, {CostTag()})
              .Bind(panel.freeButton),
          ModeCard("DriftModeButton", {panel, &Modes::DriftModeButton},
                   {"漂移模式", "连续漂移，分数换金币", "drift", "blade"}, kNarrowCard, {CostTag(), driftBest})
              .Bind(panel.driftButton),
          ModeCard("TestModeButton", {panel, &Modes::TestModeButton},
                   {"测试模式", "碰撞、竞速与爬坡", "test", "regent"}, kNarrowCard),
          ModeCard("OnlineModeBtn", {panel, &Modes::OnlineModeBtn},
                   {"联机模式", "和朋友同城争夺空投", "online", "summit"}, kNarrowCard),
      });
}

Node LevelModes(Modes& panel) {
  return ModePane("LevelModePane", "关卡挑战", panel,
                  {
                      ModeCard("ParkingLevelButton", {panel, &Modes::ParkingLevelButton},
                               {"停车挑战", "避开障碍，把车稳稳停进车位", "parking", nullptr}, kWideCard),
                      ModeCard("TimeLevelButton", {panel, &Modes::TimeLevelButton},
                               {"计时挑战", "在时间耗尽前穿过所有检查点", "time", "comet"}, kWideCard),
                  });
}

Node TestModes(Modes& panel) {
  const auto card = [&](std::string name, TestModeType type, const ModeLook& look) {
    // The click runs long after `card` has returned, so `type` is captured by value; a reference
    // to that parameter would dangle. The panel is captured by reference, as it owns the page that
    // holds the button.
    return ModeCard(
        std::move(name), [&panel, type] { panel.TestTypeSelectButton(static_cast<int>(type)); }, look, kWideCard);
  };
  return ModePane(
      "TestModePane", "测试模式", panel,
      {
          card("CrashTestButton", TestModeType::Crash, {"碰撞测试", "带上假人，撞向各种障碍", "test", "regent"}),
          card("LineSpeedButton", TestModeType::LineSpeed, {"直线竞速", "一脚油门，和对手比比加速", "race", "comet"}),
          card("JumpButton", TestModeType::Jump, {"爬坡测试", "看看你的车能冲多高", "climb", "ridge"}),
      });
}

Node LevelCell() {
  return Widget<SelectLevelUnit>("TouchButton", [](SelectLevelUnit& cell) {
    // The list holds the parking picture at index 0 and the time picture at index 1. The image
    // bound to bgImage starts empty and gets its picture from the cell.
    cell.bgSprites = {ModeArt("parking"), ModeArt("time")};
    const Node words = Column(
        {Heading().FontSize(theme::kBodySize).OneLine().Bind(cell.nameText), BestResult().Bind(cell.bestResultPane)});
    // The cost tag is a child of the selection frame, so it appears only along with the frame.
    const Node play = SelectionFrame(theme::kPanelRadius).Add({CostTag()});
    const Node lock = Box({Icon("lock", 72).Tint(theme::kMuted).At(Anchor::Center, {0, 60})})
                          .Background(theme::kScrim, theme::kPanelRadius);
    // The lock comes last so that its scrim dims the whole cell. The words cover 282 to 366 from
    // the top of the 380-high cell, just below the 270-high picture.
    return CardBase("TouchButton", {cell, &SelectLevelUnit::TouchButton},
                    {
                        Illustration(Picture({}, Fit::Cover).Bind(cell.bgImage), 270),
                        Display().TextShadow().At(Anchor::BottomLeft, {24, 84}).Bind(cell.levelText),
                        words.Gap(0).Align(Anchor::TopLeft).Height(84).Dock(Anchor::Bottom, {28, 14}),
                        Icon("art/cup.svg", 84).At(Anchor::BottomRight, {-20, 104}).Bind(cell.cupImage),
                        play.Bind(cell.currentCover),
                        lock.Bind(cell.lockCover),
                    });
  });
}

}  // namespace

Node ModePage() {
  return Widget<Modes>("SelectModePanel", [](Modes& panel) {
    // The backdrop is first and so behind everything, the nickname dialog last and in front. The
    // online page is not made by ModePane, so it is given the same name, ModePaneUnit and hidden
    // state by hand to be switched like the others.
    return Box({
                   Backdrop(),
                   MainModes(panel).Bind(panel.mainModePane),
                   LevelModes(panel).Bind(panel.levelModePane),
                   TestModes(panel).Bind(panel.testModePane),
                   OnlinePage({panel, &Modes::BackButton})
                       .Name("OnlineModePane")
                       .With<ModePaneUnit>()
                       .Hidden()
                       .Bind(panel.onlineModePane),
                   NicknameDialog().Bind(panel.changeNamePanel),
               })
        .With<MenuView>()
        .Hidden();
  });
}

Node LevelGridPage() {
  return Widget<SelectLevelPanel>("SelectLevelPanel", [](SelectLevelPanel& panel) {
    // The cell is handed over as a prefab, not placed in the grid, so the page starts with no
    // cells.
    panel.unitClone = LevelCell().AsPrefab();
    const Node cells = Grid(kLevelCell, kLevelColumns).Gap(kCardGap).Bind(panel.grid);
    // The title starts as a single space and is bound to titleText, so the panel can name the
    // page. The cup chip is added to the header, which keeps the progress in place while the list
    // scrolls.
    return Page(" ", {panel, &SelectLevelPanel::BackButton}, {ScrollList({cells}).Fill({0, 30, 0, 0})})
        .Part("Title", Node().Bind(panel.titleText))
        .Part("Header", Node().Add({Chip("art/cup.svg").Bind(panel.progressText)}))
        .Behind(Backdrop())
        .Hidden();
  });
}

}  // namespace carbox::content
