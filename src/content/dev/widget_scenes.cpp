/*
 * Registers the widget debug scenes and supplies the helper that turns a page description into a
 * canvas. Plain pages go through a table and get a backdrop behind them, while the widgets page
 * lies over the tumbling shapes, whose camera it shares. Pages are built when their scene is, not
 * at registration.
 */
#include "content/dev/widget_scenes.h"

#include "content/dev/shapes_scene.h"
#include "engine/core/files.h"
#include "engine/ui/ui.h"

namespace carbox::content {
namespace {

using namespace ui;

Node IconsPage() {
  constexpr std::string_view kExtension = ".svg";
  Nodes cells;
  for (const std::string& path : Files::ListAssets("icons", kExtension)) {
    // Without a slash, rfind returns npos, and adding 1 wraps it to 0, the start of the path.
    const size_t start = path.rfind('/') + 1;
    // "icons/car.svg" has 13 characters and starts its name at 6, so 13 - 6 - 4 leaves 3 for
    // "car".
    const std::string name = path.substr(start, path.size() - start - kExtension.size());
    cells.push_back(Tile({Icon(name, 63), Caption(name).FontSize(18).OneLine()}).Pad(4).Gap(2));
  }
  return Page("图标", {}, {ScrollGrid({102, 108}, cells).Gap(8).Fill()});
}

}  // namespace

void AddPage(SceneBuilder& scene, const Node& page) {
  GameObject& canvas = scene.Add("Canvas");
  AddCanvas(canvas);
  page.Build(canvas);
}

void RegisterWidgetScenes() {
  Scenes::RegisterDev("WidgetsScene", [](SceneBuilder& scene) {
    AddTumblingShapes(scene);
    AddPage(scene, WidgetsPage());
  });
  Scenes::RegisterDev("CurvesScene", AddCurves);
  const std::pair<const char*, Node (*)()> plainScenes[] = {{"IconsScene", IconsPage},
                                                            {"EffectsScene", EffectsPage},
                                                            {"ListsScene", ListsPage},
                                                            {"NavigationScene", NavigationScreens}};
  // The function pointer is copied into the builder, which outlives this loop and its local table.
  for (const auto& [name, page] : plainScenes)
    Scenes::RegisterDev(name, [page = page](SceneBuilder& scene) { AddPage(scene, page().Behind(Backdrop())); });
}

}  // namespace carbox::content
