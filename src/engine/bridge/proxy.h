#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/bridge/object.h"

namespace carbox::bridge {

/// What a listener does about a callback; made from a function that takes the callback's arguments, or none.
struct Reaction {
  Reaction() = default;
  template <std::invocable<const Args&> F>
  Reaction(F action) : run(std::move(action)) {}
  template <std::invocable<> F>
  Reaction(F action) : run([action = std::move(action)](const Args&) { action(); }) {}

  std::function<void(const Args&)> run;
};

/// One row of a listener's table. The log line is written before the reaction runs.
struct Callback {
  enum Level { kPlain, kError };

  std::string name;
  int argumentCount = 0;
  std::string log = {};  ///< "{0}", "{1}" and so on stand for the arguments; empty for none
  Reaction reaction = {};
  Level level = kPlain;
};

/// Implements a Java listener interface. A callback never runs inside the SDK's call: it is queued for the main thread.
Object Proxy(std::string interfaceName, std::vector<Callback> callbacks);

/// Whether `object` was made by `Proxy`.
bool IsProxy(const Object& object);

}  // namespace carbox::bridge
