/*
 * Changes scenes in two phases: a load only records a request, and Advance later builds the scene
 * beside the running one, destroys the old one and wakes the new. A load in one go does all this
 * in a single Advance. A background load runs a few steps per call, raises `built`, and comes in
 * on a later call once `allowActivation` is set. The table holds one request and the queue of
 * steps still to run, which carries over from call to call.
 */
#include "engine/core/scenes.h"

#include <map>

#include "engine/core/hierarchy.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/world.h"

namespace carbox {
namespace {

/// A background load takes about this many frames. Counting steps instead of time keeps runs repeatable.
constexpr size_t kLoadFrames = 20;

struct Request {
  std::string name;
  std::shared_ptr<SceneLoad> background;  ///< none for a load in one go
  bool begun = false;
  bool built = false;  ///< whether `Built` has been raised for it
  size_t stepsDone = 0;
};

struct SceneTable {
  std::map<std::string, SceneBuilder::Builder, std::less<>> builders;
  std::vector<std::string> devNames;
  std::string active;
  Event<const std::string&> loaded;
  Event<const std::vector<Ref<GameObject>>&> built;
  std::optional<Request> request;
  SceneBuilder building;
};

}  // namespace

void Scenes::Register(std::string name, SceneBuilder::Builder builder) {
  Shared<SceneTable>().builders[std::move(name)] = std::move(builder);
}

void Scenes::RegisterDev(std::string name, SceneBuilder::Builder builder) {
  if (!Settings::DevMode()) return;
  Shared<SceneTable>().devNames.push_back(name);
  Register(std::move(name), std::move(builder));
}

bool Scenes::Exists(std::string_view name) { return Shared<SceneTable>().builders.contains(name); }
std::vector<std::string> Scenes::DevSceneNames() { return Shared<SceneTable>().devNames; }
bool Scenes::IsLoading() { return Shared<SceneTable>().request.has_value(); }
const std::string& Scenes::ActiveName() { return Shared<SceneTable>().active; }
Event<const std::string&>& Scenes::Loaded() { return Shared<SceneTable>().loaded; }
Event<const std::vector<Ref<GameObject>>&>& Scenes::Built() { return Shared<SceneTable>().built; }

bool Scenes::Load(std::string_view name) {
  if (!Exists(name)) {
    Log::Error("There is no scene \"{}\".", name);
    return false;
  }
  // A fresh request has `begun` unset, so the next Advance discards whatever an earlier load had
  // built and refills the queue.
  Shared<SceneTable>().request = Request{std::string(name)};
  return true;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
  if (!Load(name)) return nullptr;
  return Shared<SceneTable>().request->background = std::make_shared<SceneLoad>();
}

void Scenes::RunSteps(size_t most) {
  SceneTable& table = Shared<SceneTable>();
  Shared<Hierarchy>().BuildNextScene([&] {
    for (size_t i = 0; i < most && !table.building.steps.empty(); ++i) {
      // Taken off the queue before it runs, since a step may append to that queue through Later.
      const SceneBuilder::Builder step = std::move(table.building.steps.front());
      table.building.steps.pop_front();
      step(table.building);
      ++table.request->stepsDone;
    }
  });
}

void Scenes::Advance() {
  SceneTable& table = Shared<SceneTable>();
  if (!table.request) return;
  Hierarchy& hierarchy = Shared<Hierarchy>();
  auto& steps = table.building.steps;
  if (!std::exchange(table.request->begun, true)) {
    hierarchy.DiscardNextScene();
    // The scene's builder is the first step, and what it puts off follows it.
    steps = {table.builders.at(table.request->name)};
  }

  const std::shared_ptr<SceneLoad> background = table.request->background;
  if (background) {
    // The first call knows of one step and runs just the builder. If that puts off 59 more, later
    // calls run 1 + 60 / 20 = 4 steps each and finish after 15 calls.
    RunSteps(1 + (table.request->stepsDone + steps.size()) / kLoadFrames);
    const float share = static_cast<float>(table.request->stepsDone) / (table.request->stepsDone + steps.size());
    // Steps can add steps, which lowers the share. With 1 of 2 done progress is 0.45; if the
    // second adds three, 2 of 5 would give 0.36, so the maximum holds it at 0.45.
    background->progress = std::max(background->progress, SceneLoad::kBuilt * share);
    if (!steps.empty()) return;
    if (!std::exchange(table.request->built, true)) {
      // Its handlers may take a while; the scene comes in on the next frame, whose start is on time again.
      table.built(hierarchy.NextScene());
      return;
    }
    if (!background->allowActivation) return;
  } else {
    RunSteps(SIZE_MAX);
  }

  // Callbacks of either scene may ask for the next load.
  const std::string name = std::exchange(table.request, {})->name;
  hierarchy.DestroyScene();
  // Set between the two scenes' callbacks: the old one is destroyed under its own name, and the
  // new one wakes to find its name active.
  table.active = name;
  if (background) *background = {.progress = 1, .isDone = true};
  hierarchy.WakeNextScene();
  table.loaded(name);
}

}  // namespace carbox
