#pragma once

#include <cstdint>

namespace carbox {

/// Frame time, in seconds. "Scaled" time follows the time scale; real time does not. For dates see Clock.
class Time {
 public:
  /// The time scale of a pause. It is not 0, so that nothing divides by a frame time of 0.
  static constexpr float kPausedScale = 0.0001f;

  /// The scaled length of this frame or, inside a physics step, of that step.
  static float Delta() { return state.inPhysicsStep ? state.fixedDelta : state.delta; }
  static float RealDelta() { return state.realDelta; }
  static double Now() { return state.now; }
  static double RealNow() { return state.realNow; }
  static uint64_t Frame() { return state.frame; }

  static float Scale() { return state.scale; }
  static void SetScale(float scale) { state.scale = scale > 0 ? scale : 0; }

  static float FixedDelta() { return state.fixedDelta; }
  static void SetFixedDelta(float seconds) { state.fixedDelta = seconds > 1e-4f ? seconds : 1e-4f; }
  static bool InPhysicsStep() { return state.inPhysicsStep; }
  /// How far this frame lies past the last physics step, as a share of one step.
  static float StepFraction() { return static_cast<float>(state.unsimulated / state.fixedDelta); }

 private:
  friend class World;

  struct State {
    float delta = 0, realDelta = 0, scale = 1, fixedDelta = 0.02f;
    double now = 0, realNow = 0, unsimulated = 0;
    uint64_t frame = 0;
    bool inPhysicsStep = false;
  };
  static State state;
};

}  // namespace carbox
