#include "engine/core/world.h"

#include <malloc.h>

#include "engine/core/hierarchy.h"
#include "engine/core/scenes.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace carbox {
namespace {

/// After a longer frame the game slows down instead of piling up physics steps.
constexpr float kLongestFrame = 0.1f;

struct Hooks {
  std::array<Event<>, static_cast<size_t>(Phase::Count)> phases;
  bool quitRequested = false;
  bool quitAnnounced = false;
};

/// Pixel buffers of many megabytes come and go with every car that is built or repainted. Left to itself, the C library
/// raises its threshold for mapping a block of its own after the first such buffer is freed, and then keeps the later
/// ones in a heap that never shrinks; a fixed threshold hands each back to the system as soon as it is freed.
void ReturnLargeBlocksToTheSystem() {
  static const bool once = mallopt(M_MMAP_THRESHOLD, 1 << 20) != 0;
  (void)once;
}

/// Never freed, so that services made outside any world stay reachable.
std::vector<void (*)()>& CleanUps() {
  static auto* cleanUps = new std::vector<void (*)()>;
  return *cleanUps;
}

void Broadcast(const std::function<void(Component&)>& send) {
  for (Component* component : GameObject::FindAll<Component>())
    if (component->IsAlive()) send(*component);
}

/// Once: what is to be done on quitting is done as soon as the quit is asked for, whenever the program then ends.
void AnnounceQuit() {
  if (std::exchange(Shared<Hooks>().quitAnnounced, true)) return;
  Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace

Time::State Time::state;

void detail::AtWorldEnd(void (*cleanUp)()) { CleanUps().push_back(cleanUp); }

World::World() {
  ReturnLargeBlocksToTheSystem();
  Time::state = {};
  // Made first, so that they outlast every service.
  Shared<Hooks>();
  Shared<Scheduler>();
  Shared<Hierarchy>();
}

World::~World() {
  Quit();
  AnnounceQuit();
  Shared<Hierarchy>().DestroyEverything();
  On(Phase::Commit)();
  while (!CleanUps().empty()) {
    const auto cleanUp = CleanUps().back();
    CleanUps().pop_back();
    cleanUp();
  }
}

void World::Step(float realSeconds, bool draw) {
  Time::State& time = Time::state;
  ++time.frame;
  time.realDelta = realSeconds;
  time.realNow += realSeconds;
  time.delta = std::min(realSeconds, kLongestFrame) * time.scale;
  time.now += time.delta;

  Scheduler& scheduler = Shared<Scheduler>();
  On(Phase::Input)();
  scheduler.RunStarts();
  On(Phase::Interface)();
  On(Phase::Messages)();
  RunPhysicsSteps();
  On(Phase::Interpolate)();

  scheduler.RunStarts();
  scheduler.RunUpdates();
  scheduler.RunDelayed();
  scheduler.ResumeDue();
  On(Phase::Animate)();
  scheduler.RunStarts();
  scheduler.RunLateUpdates();

  On(Phase::Present)();
  if (draw) Draw();
  scheduler.ResumeAll(Wait::Kind::EndOfFrame);
  Shared<Hierarchy>().DestroyDoomed();
  Scenes::Advance();
  if (QuitRequested()) AnnounceQuit();
  On(Phase::Commit)();
}

void World::RunPhysicsSteps() {
  Time::State& time = Time::state;
  Scheduler& scheduler = Shared<Scheduler>();
  time.unsimulated += time.delta;
  while (time.unsimulated >= time.fixedDelta) {
    time.unsimulated -= time.fixedDelta;
    scheduler.RunStarts();
    time.inPhysicsStep = true;
    On(Phase::BeforeStep)();
    scheduler.RunFixedUpdates();
    On(Phase::PhysicsStep)();
    scheduler.ResumeAll(Wait::Kind::PhysicsStep);
    time.inPhysicsStep = false;
  }
}

void World::Draw() {
  On(Phase::DrawScene)();
  On(Phase::DrawOverlay)();
}

void World::SetInBackground(bool value) {
  if (std::exchange(inBackground, value) == value) return;
  Broadcast([=](Component& component) { component.OnApplicationPause(value); });
  On(Phase::Commit)();
}

Event<>& World::On(Phase phase) { return Shared<Hooks>().phases[static_cast<size_t>(phase)]; }
void World::Quit() { Shared<Hooks>().quitRequested = true; }
bool World::QuitRequested() { return Shared<Hooks>().quitRequested; }
size_t World::ObjectCount() { return Shared<Hierarchy>().ObjectCount(); }

}  // namespace carbox
