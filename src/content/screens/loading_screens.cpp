/*
 * Builds the title screen and the transition screen, along with the logo that the main menu reuses
 * at another scale. Both screens go through AddScreen, which puts a node tree on a canvas of its
 * own over the same city picture. The progress bar, truck and texts of the transition are bound to
 * TransitionController, which drives them.
 */
#include "content/cars/car_models.h"
#include "content/screens/screens.h"
#include "content/services/service_widgets.h"
#include "engine/core/scenes.h"
#include "engine/math/random.h"
#include "engine/render/picture.h"
#include "engine/ui/ui.h"
#include "foundation/flow/loading_manager.h"

namespace carbox::content {
namespace {

using namespace ui;

constexpr const char* kTips[] = {
    "W A S D 或方向键驾驶，空格拉手刹，左 Shift 喷射加速",
    "按 C 切换视角：停车时试试俯视",
    "入弯时轻拉手刹再给油，车尾就会滑起来",
    "城市里藏着钥匙，在自由模式中跟着箭头去找",
    "首次达成关卡的奖杯挑战，可以额外获得钥匙",
    "车头朝向箭头、停稳在车位正中才算入位",
};

GameObject& AddScreen(SceneBuilder& scene, std::string name, const Node& screen) {
  GameObject& canvas = scene.Add(std::move(name));
  // The safe area is ignored so that the background picture reaches the edges of the display. The
  // canvas is returned because BuildLoadingScene adds its LoadingMenu to it.
  AddCanvas(canvas).keepToSafeArea = false;
  screen.Build(canvas);
  return canvas;
}

/// It darkens towards its foot, where the small print is.
Node CityAtDusk() {
  // Two layers are made from this one node: a 150-high gradient that starts 100 above the foot,
  // and a flat strip below it, whose empty Shaded list drops the gradient. The strip is 101 high,
  // so it overlaps the gradient by one unit and no seam shows.
  const Node shade = Node("Shade").Background(Color::Hex(0x080A16)).Shaded({kWhite.WithAlpha(0), kWhite});
  return Picture("art/title.svg", Fit::Cover)
      .Fill()
      .Add({shade.Height(150).Dock(Anchor::Bottom, {0, 100}), shade.Shaded({}).Height(101).Dock(Anchor::Bottom)});
}

Node TitleCar() {
  // Rendered at 960 by 540, the size AddTitleScreen gives the node, so the picture keeps its
  // proportions.
  return Picture(PictureOf([](GameObject& root) { BuildShowCar(root, "comet"); },
                           {.width = 960, .height = 540, .yaw = 218, .pitch = 6, .fill = 0.96f}));
}

}  // namespace

Node Logo(float scale) {
  // Sizes and gaps are multiplied by `scale` to keep the proportions: at 1.6 a stripe is 14.4 high
  // and the title's font size is 201.6.
  const auto stripe = [=](float width, Color color) {
    return Node().Size(width * scale, 9 * scale).Background(color, Shape::kRound);
  };
  return Column({Display("汽车<color=#FFA526>沙盒</color>").FontSize(126 * scale).TextShadow(),
                 Row({stripe(210, theme::kAccent), stripe(36, theme::kText), stripe(12, theme::kText),
                      Heading("C A R B O X").FontSize(36 * scale).Italic().TextShadow()})
                     .Gap(12 * scale)})
      .Gap(0)
      .Name("Logo")
      .PassThrough();
}

GameObject& AddTitleScreen(SceneBuilder& scene) {
  return AddScreen(scene, "LoadingCanvas",
                   Box({
                       CityAtDusk(),
                       TitleCar().Size(960, 540).At(Anchor::Center, {-20, -205}),
                       Logo(1.6f).At(Anchor::Top, {0, -80}),
                       GameWarning().At(Anchor::Bottom, {0, 20}),
                   }));
}

void AddTransitionScreen(SceneBuilder& scene) {
  AddScreen(scene, "TransitionCanvas", Widget<TransitionController>("Transition", [](TransitionController& screen) {
              // The pivot is the middle of the truck's lower edge, so it starts centred on the
              // left end of the bar and sinks 6 units into it.
              const Node truck = Icon("truck", 84).At(Anchor::TopLeft, {0, -6}).Pivot({0.5f, 0});
              // canvasRect is bound to the progress bar, not to the canvas, so a width read from
              // it is the length of the truck's track.
              const Node track =
                  ProgressBar().Bind(screen.bar).Bind(screen.canvasRect).Add({truck.Bind(screen.truckRect)});
              return Box({
                  CityAtDusk().Tint(Color::Gray(0.62f)),
                  Logo(1).At(Anchor::Top, {0, -160}),
                  Column({track, Label("加载中 0.0%（不消耗流量）").Bind(screen.progressText),
                          Caption(Random::Global().Pick(kTips)).Bind(screen.title)})
                      .Dock(Anchor::Bottom, {240, 80}),
              });
            }));
}

}  // namespace carbox::content
