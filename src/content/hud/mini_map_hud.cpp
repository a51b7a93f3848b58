/*
 * Draws the city's road graph into a picture and builds the mini map around it. MiniMapHud puts
 * the map, its pane and two full-screen panels into one box and adds MiniMapSetUp to it. At Start
 * that component decides from the current level whether the map shows and which full-screen panel
 * is used, and then adds the icons; its Update follows the map's full-screen state. The world
 * bounds travel with the texture, so that positions on the map match the drawing.
 */
#include "content/hud/mini_map_hud.h"

#include <algorithm>

#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mini_map.h"
#include "engine/ui/ui.h"
#include "foundation/canvas/game_canvas.h"
#include "foundation/panels/game_panel.h"
#include "modes/levels/goals/level_keys.h"
#include "modes/levels/level_data_manager.h"
#include "world/maps/mini_map.h"
#include "world/roads/road_graph.h"

namespace carbox::content {
namespace {

using namespace ui;

constexpr float kMapSide = 300;
// Used for both the map and its pane, which must cover the same square.
constexpr float kMapTop = 36 + 88 + 20 + 60 + 20;  // below the top buttons and the key counter

std::string_view BlockColor(LandUse use) {
  switch (use) {
    case LandUse::Park: return "#3F7A4A";
    case LandUse::Plaza: return "#8A8270";
    case LandUse::Waterfront: return "#5B7F8C";
    case LandUse::CarPark:
    case LandUse::DriftYard:
    case LandUse::StuntPark: return "#6E6A78";
    case LandUse::Docks:
    case LandUse::Industry: return "#6A6658";
    case LandUse::Villas: return "#7C8A6C";
    default: return "#8C8478";
  }
}

/// The city from above, drawn from its road graph.
struct CityPicture {
  // The texture covers exactly the world area from min to max, so the three have to be passed on
  // together.
  std::shared_ptr<Texture> texture;
  Vec2 min{0}, max{0};
};

// The picture is made on the first call and kept for the rest of the program, so later calls cost
// nothing and the returned reference stays valid.
const CityPicture& Picture() {
  static const CityPicture picture = [] {
    const RoadGraph& graph = RoadGraph::City();
    CityPicture made;
    // Starts inside out, so that the first road point sets both corners. The graph needs at least
    // one such point, or the bounds stay infinite.
    made.min = Vec2(kInfinity), made.max = Vec2(-kInfinity);
    for (const Road& road : graph.Roads())
      for (const Vec2& point : road.centre.Points())
        made.min = glm::min(made.min, point), made.max = glm::max(made.max, point);
    // The bounds come from the roads' centre lines, so the margin leaves room for their width at
    // the edge of the picture.
    made.min -= Vec2(70), made.max += Vec2(70);
    const Vec2 span = made.max - made.min;
    // Moves the origin to the corner and flips the vertical axis, because SVG counts downwards.
    // With min.x at -300 and max.y at 500, the point (-250, 480) becomes "50.0,20.0 ". The
    // trailing space separates it from the next point.
    const auto at = [&](Vec2 p) { return fmt::format("{:.1f},{:.1f} ", p.x - made.min.x, made.max.y - p.y); };
    std::string svg = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {:.0f} {:.0f}'><rect width='100%' height='100%' "
        "fill='#2B3A4A'/>",
        span.x, span.y);
    for (const Block& block : graph.Blocks()) {
      // A negative district means that the block belongs to none; it must be skipped before the
      // value is used as an index below.
      if (block.district < 0) continue;
      svg += fmt::format("<polygon fill='{}' points='", BlockColor(graph.Districts()[block.district].use));
      for (const Vec2& point : block.kerb) svg += at(point);
      svg += "'/>";
    }
    // Drawn after the blocks, so that the roads lie on top. The view box is in world units, so
    // twice the half width gives a road its true width.
    for (const Road& road : graph.Roads()) {
      const bool highway = road.profile.kind == RoadKind::Highway;
      svg += fmt::format("<polyline fill='none' stroke='{}' stroke-width='{:.1f}' stroke-linejoin='round' points='",
                         highway ? "#E8B85C" : "#D8DCE4", 2 * road.profile.HalfWidth());
      for (const Vec2& point : road.centre.Points()) svg += at(point);
      svg += "'/>";
    }
    svg += "</svg>";
    constexpr int kPixels = 1024;
    // The function owns the SVG text. It is called once for the first bitmap and also handed to
    // the texture, which can then have the same picture drawn again.
    const auto draw = [svg = std::move(svg)] { return Bitmap::Decode(svg, kPixels, kPixels); };
    made.texture = Texture::Made(draw(), draw, Sampling::Clamped());
    return made;
  }();
  return picture;
}

/// Shows the map in free roam only, keeps it faded with the HUD, and marks the level's keys and the car parks.
class MiniMapSetUp : public Component {
 public:
  Ref<MiniMap> map;
  Ref<CanvasGroup> group;
  Ref<MiniMapFullPanel_Online> onlinePanel;

  // Without a current level the map is set up as in free roam. Any level type other than the two
  // free ones hides the map and returns before icons are added.
  void Start() override {
    const auto& level = LevelDataManager::currentLevelData;
    const bool online = level && level->levelType == LevelType::FreeOnline;
    if (level && level->levelType != LevelType::Free && !online) {
      MiniMapManager::ShowMiniMap(false);
      return;
    }
    if (!map) return;
    // Online free roam opens its own, larger full-screen map.
    if (MiniMapCanvas* canvas = MiniMapCanvas::Instance(); online && canvas && onlinePanel) {
      // The online panel needs the map before it takes the place of the canvas's default panel.
      onlinePanel->map = map;
      canvas->fullPanel = onlinePanel;
    }
    for (LevelKeyUnit* key : GameObject::FindAll<LevelKeyUnit>())
      map->AddIcon(key->Object(), Sprite("key"), theme::kGold, 13).Add<MiniMapIconController>();
    const RoadGraph& graph = RoadGraph::City();
    for (const District& district : graph.Districts()) {
      // The check for blocks has to come before front() below, which needs at least one.
      if (district.use != LandUse::CarPark || district.blocks.empty()) continue;
      GameObject& spot = Object().AddChild("CarParkMark");
      // Detached from the HUD, so that the mark's position is a plain world position that the
      // canvas does not shift or scale.
      spot.SetParent(nullptr);
      spot.SetPosition(AtHeight(district.blocks.front()));
      map->AddIcon(spot, Sprite("parking"), Color::Hex(0x5AA0FF), 14).Add<MiniMapIconController>();
    }
  }

  void Update() override {
    // Full-screen, the map stops presses reaching the driving controls that it covers.
    if (map) map->raycastTarget = map->IsFullScreen();
    const GameCanvas* canvas = GameCanvas::Instance();
    if (!group || !canvas || !canvas->gamePanel || !map) return;
    // A full-screen map stays fully visible even while the game panel is faded; the small one
    // takes over the panel's alpha.
    group->alpha = map->IsFullScreen() ? 1 : canvas->gamePanel->Alpha();
  }
};

}  // namespace

Node MiniMapHud() {
  return Widget<MiniMapCanvas>("MiniMapCanvas", [](MiniMapCanvas& canvas) {
    const CityPicture& picture = Picture();
    Graphics::KeepReady(picture.texture);  // a large upload, which the city's first frame would otherwise make
    const Node map = Node("MiniMap")
                         .With<MiniMap>([&picture](MiniMap& widget) {
                           // The reference captured here refers to the static inside Picture(), so
                           // it outlives this builder.
                           widget.picture = picture.texture;
                           widget.worldMin = picture.min;
                           widget.worldMax = picture.max;
                           widget.raycastTarget = false;
                         })
                         .Size(kMapSide)
                         .At(Anchor::TopLeft, {theme::kMargin, -kMapTop});
    const Node pane = Widget<MiniMapPane>("MiniMapPane", [](MiniMapPane& pane) {
      return Box({IconButton("ToggleSizeButton", "map", {pane, &MiniMapPane::ToggleSizeButton}, 64)
                      .At(Anchor::BottomRight, {-6, 6})
                      .Bind(pane.toggleSizeButton)});
    });
    const Node bubble = Widget<MiniMapChallengePop>("MiniMapChallengePop", [](MiniMapChallengePop&) {
      // It stands on the icon that was tapped, with a tip that points down at it.
      const Node tip = Icon("tip", 36).Tint(theme::kGlass).At(Anchor::Bottom, {0, -36});
      return Chip("pin", "去这里看看").Tint(theme::kGlass).Height(60).Add({tip}).At(Anchor::Center).Pivot({0.5f, 0});
    });
    // Both full-screen panels share this layout and differ in type, name and title. The bubble is
    // captured by copy, so each panel builds its own and binds it to its own challengePop.
    const auto fullPanel = [bubble]<typename Panel>(const char* name, std::string_view title) {
      return Widget<Panel>(name, [bubble, title](Panel& panel) {
        return Box({SecondaryButton("BackButton", "返回", {panel, &Panel::BackButton}, "back")
                        .At(Anchor::TopLeft, {theme::kMargin, -36}),
                    Chip("map", std::string(title)).Tint(theme::kGlass).Height(72).At(Anchor::Top, {0, -36}),
                    bubble.Hidden().Bind(panel.challengePop)})
            .Fill();
      });
    };
    const Node full = fullPanel.operator()<MiniMapFullPanel>("MiniMapFullPanel", "城市地图");
    const Node fullOnline =
        fullPanel.operator()<MiniMapFullPanel_Online>("MiniMapFullPanel_Online", "城市地图 · 联机").Hidden();
    return Box({map, pane.Size(kMapSide).At(Anchor::TopLeft, {theme::kMargin, -kMapTop}).Bind(canvas.mapPane),
                full.Bind(canvas.fullPanel), fullOnline})
        .Fill()
        .With<MiniMapManager>()
        .With<CanvasGroup>()
        .Then([](GameObject& root) {
          auto& setUp = root.Add<MiniMapSetUp>();
          // Then runs on the finished object, so the children can be found here. The online panel
          // is hidden, which is why the search includes inactive objects.
          setUp.map = root.GetInChildren<MiniMap>(Inactive::Include);
          setUp.group = root.Get<CanvasGroup>();
          setUp.onlinePanel = root.GetInChildren<MiniMapFullPanel_Online>(Inactive::Include);
        });
  });
}

}  // namespace carbox::content
