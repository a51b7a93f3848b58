#pragma once

#include <map>
#include <string>

#include "engine/bridge/class_registry.h"

/// Stand-ins for the few classes of the phone's own system that the game uses.
namespace carbox::bridge {

/// The class whose static field "currentActivity" is the game's activity.
inline constexpr const char* kPlayerClass = "com.carbox.player.Player";

/// Arguments of a view's "setVisibility".
inline constexpr int kViewVisible = 0;
inline constexpr int kViewGone = 8;

/// Defines the player class and its activity, `Handler`, `Looper`, `SystemClock`, `Class` and `FrameLayout`.
/// The activity's "finish" only sets its field "finished": ending the process is the game's decision.
void DefineAndroidClasses(ClassRegistry& classes);

/// A `java.util.List` with "size" and "get".
Object MakeList(const Args& items);

/// A `java.util.Map` that can be walked through "entrySet" and its "iterator".
Object MakeMap(const std::map<std::string, Value>& entries);

}  // namespace carbox::bridge
