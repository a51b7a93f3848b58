#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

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
  double stepMs;  ///< of one car driving, beyond a step of the empty pad
};

/// Milliseconds a physics step, the mean of many.
double StepMs(World& world) {
  constexpr int kSteps = 3000;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kSteps; ++i) world.Step(0.02f);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kSteps;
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
  const double driving = StepMs(world);
  car.Object().SetActive(false);
  figures.stepMs = driving - StepMs(world);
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

/// Time: one car's share of a physics step, driving (target: under 0.05 ms). The counters are its figures: 0 to
/// 100 km/h (starter 7 to 11 s, fastest under 4.5 s), top speed against the set one (within 5%), 100 to 0 km/h
/// (33 to 48 m) and steady cornering (0.8 to 1.2 g).
void Handling(benchmark::State& state, size_t index) {
  for (auto _ : state) {
    const auto figures = MeasureApart(index);
    if (!figures) {
      state.SkipWithError("the measuring process failed");
      return;
    }
    state.SetIterationTime(figures->stepMs / 1000);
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
