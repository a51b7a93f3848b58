#pragma once

#include <map>
#include <optional>

#include "engine/bridge/object.h"
#include "engine/core/event.h"

namespace carbox {

/// A `java.lang.Runnable` whose work is written on the game's side.
class KVRunnable {
 public:
  virtual ~KVRunnable() = default;
  virtual void Run() = 0;
};

/// The bridge operations that the advert and channel SDKs share.
class KVUtils {
 public:
  static bool IsLandScreen();
  static bridge::Object GetActivity();

  /// These post to the Android UI thread and return at once. The work may call Java, and must leave game state alone.
  static void RunInMainThread(const std::shared_ptr<KVRunnable>& runnable);
  static void ActionRunRannable(Action action);
  static void RemoveFromSuperView(const bridge::Object& view);
  static void RemoveAllViewsInViewGroup(const bridge::Object& viewGroup);

  /// None for a null map.
  static std::optional<std::map<std::string, std::string>> ConvertJavaMapToDictionary(const bridge::Object& map);
  /// Milliseconds since the device booted.
  static int64_t GetSystemClockElapsedRealtime();
};

}  // namespace carbox
