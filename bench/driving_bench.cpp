#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "support/test_track.h"

// The handling figures of each factory car on the flat pad, and what the car costs a physics step. Each car is
// measured in a child process of its own, as the game's statics expect a single world a run.
namespace carbox {
namespace {

struct Figures {
  float secondsTo100, topKmh, maxKmh, metresFrom100, corneringG;
  /// Processor milliseconds of one car driving, beyond those of the empty pad: in the physics step (its FixedUpdate,
  /// the wheels, the simulation, contacts and the pose that it takes), and in a whole frame of one step.
  double physicsMs, frameMs;
};

double ThreadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec * 1e-6;
}

/// The means of many frames of one physics step each. It counts this thread's processor time, so that other programs
/// on a busy machine do not count.
struct StepCost {
  double physicsMs = 0, frameMs = 0;
};
StepCost MeasureSteps(World& world) {
  constexpr int kSteps = 3000;
  Tracked owner;
  double physicsStart = 0, physics = 0;
  World::On(Phase::Messages).Subscribe(owner, [&] { physicsStart = ThreadMs(); });
  World::On(Phase::Interpolate).Subscribe(owner, [&] { physics += ThreadMs() - physicsStart; });
  const double start = ThreadMs();
  for (int i = 0; i < kSteps; ++i) world.Step(0.02f);
  return {physics / kSteps, (ThreadMs() - start) / kSteps};
}

Figures Measure(size_t index) {
  World world;
  TestTrack track(world);
  VehicleController& car = track.Spawn(index);
  Figures figures{.secondsTo100 = track.SecondsTo100(),
                  .topKmh = track.TopSpeed(),
                  .maxKmh = car.maxSpeed,
                  .metresFrom100 = track.StoppingDistance(),
                  .corneringG = track.CorneringG()};
  track.Launch(80);
  car.inputs = {.throttle = 0.6f, .steer = 0.4f};
  track.Run(2);
  const StepCost driving = MeasureSteps(world);
  car.Object().SetActive(false);
  const StepCost empty = MeasureSteps(world);
  figures.physicsMs = driving.physicsMs - empty.physicsMs;
  figures.frameMs = driving.frameMs - empty.frameMs;
  return figures;
}

std::optional<Figures> MeasureApart(size_t index) {
  int channel[2];
  if (pipe(channel) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    Log::Redirect([](Log::Level, std::string_view) {});
    const Figures figures = Measure(index);
    const bool written = write(channel[1], &figures, sizeof figures) == sizeof figures;
    _exit(written ? 0 : 1);
  }
  close(channel[1]);
  Figures figures;
  const bool read = child > 0 && ::read(channel[0], &figures, sizeof figures) == sizeof figures;
  close(channel[0]);
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
  return read ? std::optional(figures) : std::nullopt;
}

/// Time: one car's share of a physics step, driving (target: under 0.05 ms); `frame_ms` adds its Update and the rest
/// of a frame. The other counters are its figures: 0 to 100 km/h (starter 7 to 11 s, fastest under 4.5 s), top speed
/// against the set one (within 5%), 100 to 0 km/h (33 to 48 m) and steady cornering (0.8 to 1.2 g).
void Handling(benchmark::State& state, size_t index) {
  for (auto _ : state) {
    const auto figures = MeasureApart(index);
    if (!figures) {
      state.SkipWithError("the measuring process failed");
      return;
    }
    state.SetIterationTime(figures->physicsMs / 1000);
    state.counters["frame_ms"] = figures->frameMs;
    state.counters["to100_s"] = figures->secondsTo100;
    state.counters["top_kmh"] = figures->topKmh;
    state.counters["set_kmh"] = figures->maxKmh;
    state.counters["stop_m"] = figures->metresFrom100;
    state.counters["corner_g"] = figures->corneringG;
  }
}

const bool registered = [] {
  // From the file, as the catalogue itself would start the game's statics in this process.
  const auto cars = nlohmann::json::parse(Files::ReadAsset("catalogue/cars.json"));
  for (size_t index = 0; index < cars.size(); ++index) {
    const std::string name = "Handling/" + cars[index].at("id").get<std::string>();
    benchmark::RegisterBenchmark(name.c_str(), Handling, index)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace carbox
