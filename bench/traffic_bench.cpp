#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>

#include "content/content.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/settings.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "engine/store/prefs.h"
#include "measures.h"
#include "world/traffic/car_ai_controller.h"
#include "world/traffic/passersby.h"
#include "world/traffic/traffic_tags.h"

namespace carbox {
namespace {

constexpr float kFrame = 1.f / 60;

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double WallMilliseconds() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Free roam in the city with `cars` traffic cars and `people` people, the player's car standing at its start. Negative
/// counts leave the city's own.
class FreeRoam {
 public:
  FreeRoam(int cars, int people, bool draw = false) {
    Log::Redirect([](Log::Level, std::string_view) {});
    Settings::SetDevMode(true);
    if (cars >= 0 && people >= 0) {
      Settings::Override("traffic.on", cars + people > 0 ? "true" : "false");
      Settings::Override("traffic.cars", std::to_string(cars));
      Settings::Override("traffic.people", std::to_string(people));
    }
    content::RegisterContent();
    if (draw) {
      Screen::SetSize(1280, 720);
      Graphics::Install();
    }
    Prefs::SetInt("HavePrivacty", 1);
    Scenes::Load("CityScene");
    for (int frame = 0; frame < 8 * 60; ++frame) world.Step(kFrame, false);
  }
  ~FreeRoam() { Log::Redirect({}); }

  static int Cars() { return CountActive(CarAIController::All()); }
  static int People() { return CountActive(Passersby::All()); }
  /// Processor milliseconds of this thread for one frame's simulation.
  double Simulate() {
    const double start = ThreadMilliseconds();
    world.Step(kFrame, false);
    return ThreadMilliseconds() - start;
  }
  /// Wall milliseconds of a whole frame drawn to the last pixel.
  double Frame() {
    const double start = WallMilliseconds();
    world.Step(kFrame, true);
    Graphics::Finish();
    return WallMilliseconds() - start;
  }

 private:
  World world;
};

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() / 2];
}

/// The simulation of a frame of free roam with that many traffic cars and people, in processor time of the main
/// thread; none of either is the city without traffic, -1 the city's own numbers. Targets: at most 2 ms a frame with
/// the city's own, and growing no faster than their number up to 240.
void FreeRoamSimulation(benchmark::State& state) {
  for (auto _ : state) {
    FreeRoam roam(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<double> frames;
    const double startMb = ResidentMb();
    for (int frame = 0; frame < 20 * 60; ++frame) frames.push_back(roam.Simulate());
    state.SetIterationTime(Median(frames) / 1000);
    state.counters["sim_ms"] = Median(frames);
    state.counters["cars"] = FreeRoam::Cars();
    state.counters["people"] = FreeRoam::People();
    state.counters["grown_mb"] = ResidentMb() - startMb;
  }
}
BENCHMARK(FreeRoamSimulation)
    ->Args({-1, -1})
    ->Args({0, 0})
    ->Args({60, 60})
    ->Args({120, 120})
    ->Args({240, 240})
    ->Args({240, 0})
    ->Args({0, 240})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// Whole frames of free roam at 1280×720 with 60 traffic cars and 60 people, drawn by whatever GL the machine has
/// (Mesa's software rasteriser here). Target: a median of at most 30 ms.
void FreeRoamFrame(benchmark::State& state) {
  for (auto _ : state) {
    FreeRoam roam(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), true);
    std::vector<double> frames;
    for (int frame = 0; frame < 10 * 60; ++frame) frames.push_back(roam.Frame());
    state.SetIterationTime(Median(frames) / 1000);
    state.counters["frame_ms"] = Median(frames);
    state.counters["triangles"] = Graphics::Stats().triangles;
    state.counters["draw_calls"] = Graphics::Stats().drawCalls;
    state.counters["cars"] = FreeRoam::Cars();
    state.counters["people"] = FreeRoam::People();
  }
}
BENCHMARK(FreeRoamFrame)->Args({0, 0})->Args({60, 60})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace carbox
