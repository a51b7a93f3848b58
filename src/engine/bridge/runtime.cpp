/*
 * Fills the bridge's class registries and runs its queued work in the Messages phase.
 */
#include "engine/bridge/runtime.h"

#include <utility>

#include "engine/bridge/android.h"

namespace carbox::bridge {

Runtime::Runtime() {
  DefineAndroidClasses(systemClasses);
  World::On(Phase::Messages).Subscribe(*this, &Runtime::Drain);
}

ClassRegistry& Runtime::Classes(const std::string& vendor, void (*install)(ClassRegistry&)) {
  const auto [entry, isNew] = vendorClasses.try_emplace(vendor);
  if (isNew) install(entry->second);
  return entry->second;
}

void Runtime::Drain() {
  for (auto* queue : {&uiQueue, &mainQueue}) {
    // The queue is emptied before its work runs, so an action may post to it without upsetting
    // this loop. Main-thread work posted by UI work still runs in this drain.
    for (const Action& work : std::exchange(*queue, {})) work();
  }
}

}  // namespace carbox::bridge
