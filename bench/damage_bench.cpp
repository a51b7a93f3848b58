#include <benchmark/benchmark.h>

#include "content/damage/crash_sounds.h"
#include "content/garage/catalogue.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "foundation/canvas/game_canvas.h"
#include "support/garage_yard.h"
#include "vehicle/assembly/painting_car_creater.h"
#include "vehicle/damage/vehicle_physic_damage.h"

namespace carbox {
namespace {

constexpr float kFrame = 1.f / 60;

/// The starter car at rest in a game scene, where it can be damaged.
class CrashYard {
 public:
  CrashYard() {
    Log::Redirect([](Log::Level, std::string_view) {});
    LoadGarageYard([](SceneBuilder& scene) { scene.Add("GameCanvas").Add<GameCanvas>(); });
    Run(2);
    car = PaintingCarCreater::Instance()->CreateCar(false, kZero, kIdentity)->Get<VehiclePhysicDamage>();
    Run(1.5f);
  }
  ~CrashYard() { Log::Redirect({}); }

  void Run(float seconds) {
    for (float left = seconds; left > 0; left -= kFrame) world.Step(kFrame);
  }

  World world;
  Ref<VehiclePhysicDamage> car;
};

/// What one head-on collision at 80 km/h does to the body: two contacts dent the meshes and the colliders, tear off
/// parts and wear the engine, and the dented meshes and collision shapes are rebuilt. Target: under 4 ms.
void DentAndColliderUpdateOfACrash(benchmark::State& state) {
  CrashYard yard;
  VehiclePhysicDamage& car = *yard.car;
  const GameObject& root = car.Object();
  for (auto _ : state) {
    // Where the nose meets the wall, and the wall's speed as the car sees it.
    const std::array points{root.TransformPoint({-0.4f, 0.45f, 2.1f}), root.TransformPoint({0.5f, 0.6f, 2.05f})};
    car.ApplyDamage(points, root.Forward() * -(80 / 3.6f));
    state.PauseTiming();
    car.Repair();
    yard.Run(1.5f);  // it is dropped back onto its wheels
    state.ResumeTiming();
  }
  state.counters["meshes"] = static_cast<double>(car.deformMeshes.size());
  state.counters["colliders"] = static_cast<double>(car.deformColliders.size());
}
BENCHMARK(DentAndColliderUpdateOfACrash)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Making the samples of a crash sound, which the game does on the main thread when the clip is first heard: at the
/// first crash of a run, in that crash's frame.
void FirstCrashSound(benchmark::State& state, const char* name) {
  content::RegisterCrashSounds();
  const AudioClipPtr clip = Resources::Load<AudioClip>(std::string("Sounds/Crash/") + name);
  for (auto _ : state) benchmark::DoNotOptimize(clip->Render());
}
BENCHMARK_CAPTURE(FirstCrashSound, Bump, "Bump")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstCrashSound, Crunch, "Crunch")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstCrashSound, Scrape, "Scrape")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstCrashSound, Glass, "Glass")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace carbox
