#include <benchmark/benchmark.h>

#include "content/city/city.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"

namespace carbox {
namespace {

/// Generating the city and waking its colliders, as the first level of a run does. Target: under 1.5 s.
void CityLoad(benchmark::State& state) {
  for (auto _ : state) {
    World world;
    Scenes::Register("City", content::AddCity);
    Scenes::Load("City");
    for (int frame = 0; frame < 3; ++frame) world.Step(1.f / 60);
  }
}
BENCHMARK(CityLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace carbox
