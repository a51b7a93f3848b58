#pragma once

#include "engine/core/event.h"

namespace carbox {

/// The points of a frame at which the engine's services do their work, in order.
enum class Phase {
  Input,        ///< device events become this frame's input state
  Interface,    ///< pointer and key events reach the widgets
  Messages,     ///< queued callbacks from the network, the web and the bridge arrive
  BeforeStep,   ///< for each physics step, before FixedUpdate
  PhysicsStep,  ///< for each physics step, after FixedUpdate
  Interpolate,  ///< bodies take their poses between two steps; Update, routines and delayed calls follow
  Animate,      ///< tweens and clips; pending starts and LateUpdate follow
  Present,      ///< layout, sound and the like settle, whether or not the frame is drawn
  DrawScene,    ///< only when the frame is drawn
  DrawOverlay,  ///< likewise; end-of-frame routines, destruction and the scene swap follow
  Commit,       ///< the frame's writes leave: the save, the network
  Count
};

/// One run of the game: its objects, its services and the order of a frame. Only one exists at a time.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  /// Sends OnApplicationQuit unless a frame has, destroys every object, commits, then ends the services.
  ~World();

  /// Runs one frame that took `realSeconds`.
  void Step(float realSeconds, bool draw = false);
  /// Draws the present state again without advancing it.
  void Draw();
  /// Sends OnApplicationPause when `value` is a change.
  void SetInBackground(bool value);

  /// `World::On(Phase::Animate).Subscribe(*this, &Tweens::Advance)`
  static Event<>& On(Phase phase);

  /// Asks the program to end after this frame, which sends OnApplicationQuit before its commit.
  static void Quit();
  static bool QuitRequested();
  static size_t ObjectCount();

 private:
  void RunPhysicsSteps();

  bool inBackground = false;
};

namespace detail {
void AtWorldEnd(void (*cleanUp)());
}

/// The world's one `T`: a service or a cache, made on first use and destroyed with the world, last made first.
template <class T>
T& Shared() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    detail::AtWorldEnd([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

}  // namespace carbox
