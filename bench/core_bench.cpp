/*
 * Times two engine costs apart from any game content: stepping a world full of near-empty
 * components, and saving one changed preference.
 */
#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "engine/store/save_file.h"
#include "support/temp_folder.h"

namespace carbox {
namespace {

struct Idle : Component {
  void Update() override { ++frames; }

  int frames = 0;
};

/// Target: under 0.2 ms.
void FrameOf10000IdleComponents(benchmark::State& state) {
  World world;
  for (int i = 0; i < 10000; ++i) GameObject::Create("Idle").Add<Idle>();
  // The first step runs untimed, so one-time work on the new objects stays out of the mean.
  world.Step(1.f / 60);
  for (auto _ : state) world.Step(1.f / 60);
}
BENCHMARK(FrameOf10000IdleComponents)->Unit(benchmark::kMillisecond);

/// Target: under 0.2 ms.
void PreferenceWriteWithCommit(benchmark::State& state) {
  TempFolder folder;
  World world;
  Shared<SaveFile>().Open(folder.Path());
  int money = 0;
  for (auto _ : state) {
    // The value differs each time, so no write repeats the stored one.
    Prefs::SetInt("PlayerMoney", ++money);
    Shared<SaveFile>().Commit();
  }
}
// Wall-clock time includes waits on the disk, which processor time would miss.
BENCHMARK(PreferenceWriteWithCommit)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace carbox
