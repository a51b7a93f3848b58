#include <benchmark/benchmark.h>

#include "support/pilot.h"

namespace carbox {
namespace {

/// A free-roam room of 21 cars with their names, as one of its players draws it at 1280 × 720. Targets: a median frame
/// of 25 ms or less, a 99th percentile of 33 ms or less, and a peak of memory (`peak_mb`, the whole run's) of at most
/// 300 MB.
void FullRoomDrawn(benchmark::State& state) {
  Player player({"--dev", "--set", "scene=OnlineCrowdScene", "--size", "1280x720"});
  player.StorePref("HavePrivacty", 1);
  player.Step(16);  // the cars are assembled one after another
  Json profile;
  for (auto _ : state) profile = player.Run("profile 5");
  for (const char* key : {"frameMs", "frameMsP99", "triangles", "drawCalls", "rssMb"})
    state.counters[key] = profile[key].As<double>();
  state.counters["peak_mb"] = player.PeakMegabytes();
  player.Quit();
}
BENCHMARK(FullRoomDrawn)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace carbox
