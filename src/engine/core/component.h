#pragma once

#include <array>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace carbox {

class GameObject;

/// One piece of behaviour on a GameObject. Override the callbacks that you need; the others cost nothing.
///
/// The constructor runs before the component has an object: do set-up in Awake.
class Component : public Tracked {
 public:
  GameObject& Object() const { return *object; }

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  /// True between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return running; }

  /// Runs `routine` up to its first wait. It ends when the object is deactivated, and does not start on an inactive
  /// one.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId routine);
  void StopAllRoutines();

  /// Calls `action` after `delay` seconds of scaled time, even if the object is inactive by then.
  void Invoke(float delay, Action action, std::string_view name = {});
  void InvokeRepeating(float delay, float period, Action action, std::string_view name = {});
  /// Cancels the delayed calls of that name, or all of them.
  void CancelInvoke(std::string_view name = {});
  bool IsInvoking(std::string_view name = {}) const;

  /// Once, as soon as the object is active and its template has set the fields; also on a disabled component.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void Start() {}
  /// Before each physics step.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  /// Also runs before OnDestroy.
  virtual void OnDisable() {}
  /// Only if Awake has run.
  virtual void OnDestroy() {}
  /// Its object, or one above it, is about to be destroyed, and everything is still whole: the one moment at which it
  /// may move children elsewhere to keep them. Only if Awake has run.
  virtual void OnDestroying() {}
  /// The game goes to the background, or comes back.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // For the engine's own components; sent only while active and enabled, and they must not change the hierarchy.
  /// The world pose changed since it was last read. Note that down, and read it later.
  virtual void OnPoseChanged() {}
  /// The object's layer changed, or it or an ancestor got another parent.
  virtual void OnHierarchyChanged() {}
  /// A child came, went, changed place, or was switched on or off.
  virtual void OnChildrenChanged() {}

 private:
  friend class GameObject;
  friend class Hierarchy;
  friend class Scheduler;
  friend void DestroyNow(Component&);

  enum class Life : uint8_t { Asleep, Waking, Awake, Dying };
  enum Tick { kFixedUpdate, kUpdate, kLateUpdate, kTickCount };
  static constexpr int kNotListed = -1;

  /// Sends whichever of Awake, OnEnable and OnDisable the present state calls for.
  void Reconcile();
  void BeginDying();
  void FinishDying();

  GameObject* object = nullptr;
  Life life = Life::Asleep;
  bool enabled = true;
  bool running = false;
  bool started = false;
  bool hasAwoken = false;
  std::array<bool, kTickCount> ticks{};
  bool hearsPose = true;  ///< false where OnPoseChanged is Component's own, which does nothing
  bool hearsDestroying = true;  ///< likewise for OnDestroying
  std::array<int, kTickCount> tickSlots{kNotListed, kNotListed, kNotListed};
  int routineCount = 0;
};

/// Removes a component at the end of the frame.
void Destroy(Component& component);
void DestroyNow(Component& component);

}  // namespace carbox
