#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "content/content.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "engine/store/prefs.h"
#include "flank_layers.h"
#include "foundation/canvas/menu_canvas.h"
#include "measures.h"
#include "modes/menus/main_panel.h"
#include "painting/decals/decal_manager.h"
#include "painting/schemes/painting_manager.h"
#include "painting/screen/painting_item_list.h"
#include "vehicle/assembly/base_car.h"
#include "vehicle/catalogue/database.h"
#include "vehicle/shop/car_selec_panel.h"

namespace carbox {
namespace {

constexpr float kFrame = 1.f / 60;

/// Of all the process's threads.
double CpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The menu's painting screen at 1280×720, on the starter car with `layers` mirrored stickers along its flanks.
class PaintingScreenBench {
 public:
  explicit PaintingScreenBench(int layers) {
    Log::Redirect([](Log::Level, std::string_view) {});
    Settings::SetDevMode(false);  // an earlier benchmark of the run may have set it
    content::RegisterContent();
    Graphics::Install();
    Prefs::SetInt("HavePrivacty", 1);
    Scenes::Load("MenuScene");
    Settle();

    BlueprintRuntimeData blueprint = PaintingManager::Instance()->currentCar->BlueprintRuntimeData();
    const auto sticker = [](int i) {
      const auto& stickers = Catalogue().stickerDatas;
      return stickers.at(i % stickers.size())->ID();
    };
    AddFlankLayers(blueprint, layers, sticker, Color::Hex(0xFF5A1F));
    RuntimeDatabase::SetBlueprintRuntimeData(blueprint.id, blueprint);
    PaintingManager::Instance()->RequestRecreateCar();
    Settle();
    MenuCanvas::Instance()->mainPanel->PaintingButton();
    Settle();
  }
  ~PaintingScreenBench() { Log::Redirect({}); }

  static PaintingSystemPanel& Screen() { return *PaintingSystemPanel::Instance(); }

  double Frame(bool draw = true) {
    return MillisecondsOf([&] {
      world.Step(kFrame, draw);
      Graphics::Finish();
    });
  }
  void Settle() {
    for (int frame = 0; frame < 60; ++frame) Frame(false);
    Frame();
  }

 private:
  World world;
};

/// Whole frames of the painting screen while the middle one of 30 mirrored stickers is dragged. Target: a median of
/// 33 ms.
void DragStickerAmong30LayersOnThePaintingScreen(benchmark::State& state) {
  PaintingScreenBench bench(30);
  bench.Screen().SelectPart(FocusPartType::Body);
  bench.Screen().SetPage(PaintPageType::Sticker);
  bench.Settle();
  DecalManager& decals = *DecalManager::Instance();
  decals.SelectCommandDecal(15);
  bench.Settle();
  std::vector<double> still;  // the same screen while nothing moves
  for (int i = 0; i < 31; ++i) still.push_back(bench.Frame());
  std::ranges::sort(still);
  state.counters["stillMs"] = still[15];
  std::vector<double> frames;
  for (auto _ : state) {
    decals.Drag({640 + 150 * std::sin(frames.size() * 0.05f), 360});
    frames.push_back(bench.Frame());
  }
  std::ranges::sort(frames);
  state.counters["medianMs"] = frames[frames.size() / 2];
  state.counters["p90Ms"] = frames[frames.size() * 9 / 10];
}
BENCHMARK(DragStickerAmong30LayersOnThePaintingScreen)->Iterations(120)->Unit(benchmark::kMillisecond)->UseRealTime();

/// From the tap on a bonnet in the list to the first drawn frame that shows the car with it, frames counting at least
/// 1/60 s each as they would on screen. Target: under 250 ms.
void PickAPartOnThePaintingScreen(benchmark::State& state) {
  PaintingScreenBench bench(20);
  bench.Screen().SelectPart(FocusPartType::Hood);
  bench.Settle();
  PaintingItemListPane& list = *bench.Screen().downPane->itemListPane;
  std::vector<double> shown;
  int pick = 0;
  for (auto _ : state) {
    const BaseCar* before = PaintingManager::Instance()->currentCar.Get();
    double ms = MillisecondsOf([&] { list.unitList.at(++pick % list.unitList.size())->SelectItem(); });
    int frame = 0;
    for (; frame < 60; ++frame) {
      ms += std::max(bench.Frame(), 1000.0 * kFrame);
      const BaseCar* now = PaintingManager::Instance()->currentCar.Get();
      if (now && now != before && now->isInit) break;
    }
    shown.push_back(ms);
    state.counters["frames"] = frame + 1;
    state.PauseTiming();
    bench.Settle();
    state.ResumeTiming();
  }
  std::ranges::sort(shown);
  state.counters["medianMs"] = shown[shown.size() / 2];
  state.counters["worstMs"] = shown.back();
}
BENCHMARK(PickAPartOnThePaintingScreen)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Whole frames of the screens around the showroom while nothing moves: the menu, the painting screen, the refit hub
/// and the car shop on the sports cars. `cpuMs` counts every thread of the process, the rasteriser's too, so it moves
/// less with the machine's load than the median. Target: 14 ms.
void ShowroomStillFrame(benchmark::State& state) {
  PaintingScreenBench bench(0);
  MainPanel& menu = *MenuCanvas::Instance()->mainPanel;
  const int screen = static_cast<int>(state.range(0));
  if (screen != 1) {
    PaintingSystemPanel::Instance()->BackButton();
    bench.Settle();
  }
  if (screen == 2) menu.onShowRefiPanel();
  if (screen == 3) {
    menu.CarShopButton();
    bench.Settle();
    MenuCanvas::Instance()->carSelectPanel->onClickCarImg(CarType::YunDong);
  }
  bench.Settle();
  std::vector<double> frames;
  const double cpuBefore = CpuMilliseconds();
  for (auto _ : state) frames.push_back(bench.Frame());
  state.counters["cpuMs"] = (CpuMilliseconds() - cpuBefore) / static_cast<double>(frames.size());
  std::ranges::sort(frames);
  state.counters["medianMs"] = frames[frames.size() / 2];
  state.counters["triangles"] = Graphics::Stats().triangles;
  state.counters["drawCalls"] = Graphics::Stats().drawCalls;
}
BENCHMARK(ShowroomStillFrame)
    ->ArgName("menu0paint1refit2shop3")
    ->DenseRange(0, 3)
    ->Iterations(90)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace carbox
