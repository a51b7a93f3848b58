/*
 * Measures one page of widgets in two ways: drawn to the finished picture, and stepped through a
 * frame while nothing changes. Both build the page in a fresh World before timing starts.
 */
#include <benchmark/benchmark.h>

#include "content/dev/widget_scenes.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui.h"

namespace carbox {
namespace {

void ShowWidgetsPage(World& world) {
  Screen::SetSize(1280, 720);
  Graphics::Install();
  GameObject& canvas = GameObject::Create("Canvas");
  ui::AddCanvas(canvas);
  content::WidgetsPage().Build(canvas);
  world.Step(1.f / 60);
}

/// At 1280 × 720, to the last pixel, with clearing the screen. Target: under 3 ms, in a handful of draw calls.
void DrawingAPageOfWidgets(benchmark::State& state) {
  World world;
  ShowWidgetsPage(world);
  // A draw ahead of the loop keeps one-time work of the first draw out of the timings.
  world.Draw();
  for (auto _ : state) {
    world.Draw();
    Graphics::Finish();
  }
  state.counters["drawCalls"] = Graphics::Stats().drawCalls;
  state.counters["triangles"] = Graphics::Stats().triangles;
}
// Real time also counts work on other threads or the GPU, which this thread's processor time would
// miss.
BENCHMARK(DrawingAPageOfWidgets)->Unit(benchmark::kMillisecond)->UseRealTime();

void UndrawnFrameOfAPageAtRest(benchmark::State& state) {
  World world;
  ShowWidgetsPage(world);
  for (auto _ : state) world.Step(1.f / 60);
}
BENCHMARK(UndrawnFrameOfAPageAtRest)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace carbox
