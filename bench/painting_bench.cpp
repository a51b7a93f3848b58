#include <benchmark/benchmark.h>

#include <algorithm>

#include "content/content.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "flank_layers.h"
#include "measures.h"
#include "painting/decals/decal_manager.h"
#include "painting/schemes/painting_manager.h"
#include "vehicle/assembly/base_car.h"
#include "vehicle/catalogue/database.h"

namespace carbox {
namespace {

constexpr float kFrame = 1.f / 60;

/// The painting editor's car, with different decals all along both flanks.
class Workshop {
 public:
  explicit Workshop(int layers) {
    Log::Redirect([](Log::Level, std::string_view) {});
    Settings::SetDevMode(true);
    content::RegisterContent();
    Graphics::Install();
    Scenes::Load("PaintingEditorScene");
    Settle();

    BlueprintRuntimeData blueprint = PaintingManager::Instance()->currentCar->BlueprintRuntimeData();
    const auto decal = [](int i) { return Catalogue().decalDatas.at(i)->ID(); };
    AddFlankLayers(blueprint, layers, decal, kWhite);
    RuntimeDatabase::SetBlueprintRuntimeData(blueprint.id, blueprint);
  }
  ~Workshop() { Log::Redirect({}); }

  void Frame(bool draw) {
    world.Step(kFrame, draw);
    Graphics::Finish();
  }
  void Rebuild() {
    PaintingManager::Instance()->RequestRecreateCar();
    Frame(false);
  }
  void Settle() {
    for (int frame = 0; frame < 60; ++frame) Frame(false);
  }

 private:
  World world;
};

/// Assembling and painting a car with 20 mirrored decals. Target: under 250 ms, and no growth over 100 rebuilds. The
/// first car of a run also draws the 20 pictures and compiles the shaders.
void AssembleCarWith20Decals(benchmark::State& state) {
  Workshop workshop(20);
  state.counters["firstMs"] = MillisecondsOf([&] { workshop.Rebuild(); });
  for (int i = 0; i < 5; ++i) workshop.Rebuild();
  const double before = ResidentMb();
  for (auto _ : state) workshop.Rebuild();
  state.counters["growthMb"] = ResidentMb() - before;
}
BENCHMARK(AssembleCarWith20Decals)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Whole frames at 1280×720 while the middle one of 30 mirrored layers is dragged. Target: a median of 33 ms.
void DragDecalAmong30Layers(benchmark::State& state) {
  Workshop workshop(30);
  workshop.Rebuild();
  workshop.Settle();
  DecalManager& decals = *DecalManager::Instance();
  decals.SelectCommandDecal(15);
  workshop.Frame(true);
  std::vector<double> frames;
  for (auto _ : state) {
    decals.Drag({640 + 150 * std::sin(frames.size() * 0.05f), 360});
    frames.push_back(MillisecondsOf([&] { workshop.Frame(true); }));
  }
  std::ranges::sort(frames);
  state.counters["medianMs"] = frames[frames.size() / 2];
  state.counters["p90Ms"] = frames[frames.size() * 9 / 10];
}
BENCHMARK(DragDecalAmong30Layers)->Iterations(120)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace carbox
