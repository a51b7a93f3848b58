#include <benchmark/benchmark.h>
#include <malloc.h>

#include "content/garage/catalogue.h"
#include "content/garage/garage.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "painting/schemes/car_painting_data.h"
#include "painting/schemes/painting_manager.h"
#include "vehicle/catalogue/database.h"

namespace carbox {
namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kDecalCount = 20;

/// The showroom, with the starter car in a wrap and mirrored decals.
class PaintedShowroom {
 public:
  PaintedShowroom() {
    Log::Redirect([](Log::Level, std::string_view) {});
    Graphics::Install();
    content::RegisterGarage();
    StoreBlueprint();
    Scenes::Register("Showroom", content::AddShowroom);
    Scenes::Load("Showroom");
    Settle();
  }
  ~PaintedShowroom() { Log::Redirect({}); }

  /// Up to the first finished picture of the new car, which is when its decals are painted at the latest.
  void Rebuild() {
    PaintingManager::Instance()->RequestRecreateCar();
    DrawFrame();
  }
  /// Until the placement queue is empty.
  void Settle() {
    for (int frame = 0; frame < 60; ++frame) world.Step(kFrame);
    DrawFrame();
  }

 private:
  static void StoreBlueprint() {
    BlueprintRuntimeData blueprint = content::CatalogueCars().front()->PaintingData().runtimeData;
    blueprint.GetRowData(kBodyRowId)->materialDisplayData.wrapId = Catalogue().wrapDatas.back()->ID();
    const auto& decals = Catalogue().decalDatas;
    for (int i = 0; i < kDecalCount; ++i)
      blueprint.decalStoreData->rowDatas.push_back({.decalId = decals[i % decals.size()]->ID(),
                                                   .position = {2, 0.5f + 0.25f * (i % 2), -1.5f + 0.15f * i},
                                                   .rotation = LookRotation(-kRight),
                                                   .color = kWhite,
                                                   .decalSize = 0.33f,
                                                   .mirror = true});
    RuntimeDatabase::SetBlueprintRuntimeData(blueprint.id, blueprint);
  }
  void DrawFrame() {
    world.Step(kFrame, true);
    Graphics::Finish();
  }

  World world;
};

/// With the software rasteriser this includes the textures.
double HeapKilobytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// Target: under 250 ms a rebuild, and neither objects nor memory left behind.
void RebuildCarWith20Decals(benchmark::State& state) {
  PaintedShowroom showroom;
  for (int warmUp = 0; warmUp < 5; ++warmUp) showroom.Rebuild(), showroom.Settle();
  const double heap = HeapKilobytes();
  const auto objects = static_cast<double>(World::ObjectCount());
  for (auto _ : state) {
    showroom.Rebuild();
    state.PauseTiming();
    showroom.Settle();
    state.ResumeTiming();
  }
  state.counters["heapGrowthKb"] = HeapKilobytes() - heap;
  state.counters["objectGrowth"] = static_cast<double>(World::ObjectCount()) - objects;
}
BENCHMARK(RebuildCarWith20Decals)->Iterations(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace carbox
