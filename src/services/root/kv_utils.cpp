/*
 * Wraps the Android calls that the SDK code shares. Work for the UI thread travels as a
 * KVRunnable: RunInMainThread wraps it in a Java Runnable and posts that to a Handler on the main
 * looper. The view helpers check their target on the calling thread and post only the removal. The
 * activity, the handler and the ViewGroup class are fetched on first use and kept in one shared
 * Handles.
 */
#include "services/root/kv_utils.h"

#include "engine/bridge/android.h"
#include "engine/bridge/runtime.h"
#include "engine/core/screen.h"

namespace carbox {
namespace {

using bridge::Java;
using bridge::Object;

/// Java objects that are looked up once.
struct Handles {
  Object activity, mainHandler, classViewGroup;
};

struct ActionRunnable : KVRunnable {
  explicit ActionRunnable(Action work) : action(std::move(work)) {}
  void Run() override {
    if (action) action();
  }

  Action action;
};

/// Without a child, it removes them all.
struct RemoveViewRunnable : KVRunnable {
  RemoveViewRunnable(Object group, Object view) : parent(std::move(group)), child(std::move(view)) {}
  // An empty child selects removeAllViews, which is how RemoveAllViewsInViewGroup asks for it.
  void Run() override { child ? parent.Call("removeView", {child}) : parent.Call("removeAllViews"); }

  Object parent, child;
};

bool IsViewGroup(const Object& object) {
  Object& type = Shared<Handles>().classViewGroup;
  if (!type) type = Java().CallStatic("java.lang.Class", "forName", {"android.view.ViewGroup"}).AsObject();
  // isInstance also accepts subclasses such as FrameLayout, which a comparison of class names
  // would miss.
  return object && type.Call("isInstance", {object}).AsBool();
}

}  // namespace

bool KVUtils::IsLandScreen() { return Screen::Width() > Screen::Height(); }

Object KVUtils::GetActivity() {
  Object& activity = Shared<Handles>().activity;
  if (!activity) activity = Java().Class(bridge::kPlayerClass).Field("currentActivity").AsObject();
  return activity;
}

void KVUtils::RunInMainThread(const std::shared_ptr<KVRunnable>& runnable) {
  Object& handler = Shared<Handles>().mainHandler;
  if (!handler) handler = Java().New("android.os.Handler", {Java().CallStatic("android.os.Looper", "getMainLooper")});
  // Not a Proxy, which would pass the work on to the main thread.
  const Object javaRunnable("java.lang.Runnable");
  // The lambda holds its own shared_ptr, so the work outlives the caller, who may have returned
  // before the looper gets to it.
  javaRunnable.Define("run", 0, [runnable](const Object&, const bridge::Args&) {
    runnable->Run();
    return bridge::Value();
  });
  handler.Call("post", {javaRunnable});
}

void KVUtils::ActionRunRannable(Action action) { RunInMainThread(std::make_shared<ActionRunnable>(std::move(action))); }

void KVUtils::RemoveFromSuperView(const Object& view) {
  if (!view) return;
  const Object parent = view.Call("getParent").AsObject();
  // The parent of a window's top view is not a ViewGroup and has no removeView, so such a view is
  // left where it is. So is one without a parent.
  if (IsViewGroup(parent)) RunInMainThread(std::make_shared<RemoveViewRunnable>(parent, view));
}

void KVUtils::RemoveAllViewsInViewGroup(const Object& viewGroup) {
  if (IsViewGroup(viewGroup)) RunInMainThread(std::make_shared<RemoveViewRunnable>(viewGroup, Object()));
}

std::optional<std::map<std::string, std::string>> KVUtils::ConvertJavaMapToDictionary(const Object& map) {
  // From here on the result is a map, so an empty Java map gives an empty dictionary and not none.
  if (!map) return std::nullopt;
  std::map<std::string, std::string> entries;
  const Object iterator = map.Call("entrySet").AsObject().Call("iterator").AsObject();
  while (iterator.Call("hasNext").AsBool()) {
    const Object entry = iterator.Call("next").AsObject();
    entries[entry.Call("getKey").ToString()] = entry.Call("getValue").ToString();
  }
  return entries;
}

int64_t KVUtils::GetSystemClockElapsedRealtime() {
  return Java().CallStatic("android.os.SystemClock", "elapsedRealtime").AsInt();
}

}  // namespace carbox
