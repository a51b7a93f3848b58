#pragma once

#include "engine/bridge/class_registry.h"
#include "engine/core/world.h"

namespace carbox::bridge {

/// The Java side of one run: its classes and its two queues. Reach it with `Shared<Runtime>()`.
///
/// Both queues are drained once a frame, in order and also in a pause; what is posted meanwhile waits for the next
/// frame.
class Runtime : public Tracked {
 public:
  Runtime();

  /// The system's classes.
  ClassRegistry& Classes() { return systemClasses; }
  /// The classes of one vendor, kept apart because several use the same names. `install` fills them on first use.
  ClassRegistry& Classes(const std::string& vendor, void (*install)(ClassRegistry&));

  void PostToUiThread(Action work) { uiQueue.push_back(std::move(work)); }
  void PostToMainThread(Action work) { mainQueue.push_back(std::move(work)); }

  /// Raised before every call across the bridge, with its receiver, method and arguments.
  Event<const Object&, std::string_view, const Args&> onCall;

 private:
  void Drain();

  ClassRegistry systemClasses;
  std::map<std::string, ClassRegistry> vendorClasses;
  std::vector<Action> uiQueue, mainQueue;
};

/// The system's classes.
inline ClassRegistry& Java() { return Shared<Runtime>().Classes(); }

}  // namespace carbox::bridge
