#include <benchmark/benchmark.h>

#include "content/cars/car_models.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace carbox {
namespace {

/// Generating a model and its factory parts, which happens the first time that it is shown in a run.
void CarModelFirstBuild(benchmark::State& state) {
  for (auto _ : state) {
    World world;
    content::BuildShowCar(GameObject::Create("Car"), "regent");
  }
}
BENCHMARK(CarModelFirstBuild)->Unit(benchmark::kMillisecond);

/// Another copy, from the meshes of the first.
void CarModelCopy(benchmark::State& state) {
  World world;
  content::BuildShowCar(GameObject::Create("First"), "regent");
  for (auto _ : state) {
    GameObject& copy = GameObject::Create("Copy");
    content::BuildShowCar(copy, "regent");
    DestroyNow(copy);
  }
}
BENCHMARK(CarModelCopy)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace carbox
