/*
 * Builds the Android classes as bridge objects whose methods are C++ lambdas; their state lives in
 * what the lambdas capture, in fields, or in a ViewGroup behind the handle. DefineAndroidClasses
 * registers the classes, and their constructors answer new objects. MakeList and MakeMap wrap
 * plain values as Java collections.
 */
#include "engine/bridge/android.h"

#include <chrono>

#include "engine/bridge/runtime.h"

namespace carbox::bridge {
namespace {

struct ViewGroup : Peer {
  std::vector<Object> children;
};

Object GroupHandle(const std::shared_ptr<ViewGroup>& group);

/// A child knows its parent weakly, or the two would keep each other alive.
void SetParent(const Object& view, const std::weak_ptr<ViewGroup>& parent) {
  // Defining the method again replaces the earlier one, so a new parent, or none, is set by the
  // same call. Once the group is gone, the answer is null.
  view.Define("getParent", 0, [parent](const Object&, const Args&) {
    const auto group = parent.lock();
    return group ? GroupHandle(group) : Object();
  });
}

Object GroupHandle(const std::shared_ptr<ViewGroup>& group) {
  // Each method below holds the group too, so it lives as long as any handle of it.
  const Object handle("android.widget.FrameLayout", group);
  SetParent(handle, {});
  return handle
      .Define("addView", 1,
              [group](const Object&, const Args& args) {
                // A null view is ignored. The list holds a handle to the same object, so the
                // caller's view learns its parent as well.
                if (const Object view = args[0].AsObject()) SetParent(group->children.emplace_back(view), group);
                return Value();
              })
      .Define("removeView", 1,
              [group](const Object&, const Args& args) {
                // The parent is cleared only if the view really was a child here; a view of
                // another group keeps its own.
                if (std::erase(group->children, args[0].AsObject())) SetParent(args[0].AsObject(), {});
                return Value();
              })
      .Define("removeAllViews", 0,
              [group](const Object&, const Args&) {
                for (const Object& child : group->children) SetParent(child, {});
                group->children.clear();
                return Value();
              })
      .Define("getChildCount", 0, [group](const Object&, const Args&) { return group->children.size(); });
}

Object MakeActivity() {
  return Object("android.app.Activity")
      .SetField("finished", false)
      .Answer("getRootLayout", GroupHandle(std::make_shared<ViewGroup>()))
      .Define("finish", 0, [](const Object& self, const Args&) { return self.SetField("finished", true); });
}

Value NewHandler(const Object& type, const Args&) {
  // The constructor is called on the class object, which is where the new handler gets its class
  // name.
  return Object(type.ClassName()).Define("post", 1, [](const Object&, const Args& args) {
    // The task holds its own handle of the runnable, since the arguments may be gone by the time
    // it runs.
    Shared<Runtime>().PostToUiThread([runnable = args[0].AsObject()] { runnable.Call("run"); });
    return true;
  });
}

Value ClassForName(const Object& type, const Args& args) {
  const std::string name = args[0].ToString();
  return Object(type.ClassName()).Define("isInstance", 1, [name](const Object&, const Args& candidate) {
    const Object object = candidate[0].AsObject();
    // Any object backed by a ViewGroup passes as one, though its class is FrameLayout. Other names
    // must match exactly; superclasses are not considered.
    return name == "android.view.ViewGroup" ? object.PeerAs<ViewGroup>() != nullptr : object.ClassName() == name;
  });
}

Value ElapsedRealtime(const Object&, const Args&) {
  using namespace std::chrono;
  // A steady clock never goes back when the system time is changed; only differences between two
  // readings mean anything.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

Object MakeIterator(const Args& items) {
  // Shared, so that "hasNext" sees the steps "next" has taken. Past the last item "next" answers
  // nothing and stays there.
  const auto next = std::make_shared<size_t>(0);
  return Object("java.util.Iterator")
      .Define("hasNext", 0, [next, count = items.size()](const Object&, const Args&) { return *next < count; })
      .Define("next", 0,
              [next, items](const Object&, const Args&) { return *next < items.size() ? items[(*next)++] : Value(); });
}

}  // namespace

void DefineAndroidClasses(ClassRegistry& classes) {
  // The activity is made once, so every read of the field gives the same object.
  classes.Define(kPlayerClass).SetField("currentActivity", MakeActivity());
  classes.Define("android.os.Looper").Answer("getMainLooper", Object("android.os.Looper"));
  classes.Define("android.os.Handler").Define(kConstructor, 1, NewHandler);
  classes.Define("android.os.SystemClock").Define("elapsedRealtime", 0, ElapsedRealtime);
  classes.Define("java.lang.Class").Define("forName", 1, ClassForName);
  classes.Define("android.widget.FrameLayout").Define(kConstructor, 1, [](const Object&, const Args&) {
    return GroupHandle(std::make_shared<ViewGroup>());
  });
}

Object MakeList(const Args& items) {
  return Object("java.util.List")
      .Answer("size", items.size())
      .Define("get", 1, [items](const Object&, const Args& args) {
        // A negative index turns into a huge one, so the single comparison below catches both
        // ends: -1 answers nothing, as does an index equal to the size.
        const auto index = static_cast<size_t>(args[0].AsInt());
        return index < items.size() ? items[index] : Value();
      });
}

Object MakeMap(const std::map<std::string, Value>& entries) {
  Args items;
  // Entries come out sorted by key, and are copied, so later changes to the map do not show.
  for (const auto& [key, value] : entries) {
    items.push_back(Object("java.util.Map$Entry").Answer("getKey", key).Answer("getValue", value));
  }
  const Object entrySet("java.util.Set");
  // Every call starts a new walk from the first entry.
  entrySet.Define("iterator", 0, [items](const Object&, const Args&) { return MakeIterator(items); });
  return Object("java.util.Map").Answer("entrySet", entrySet);
}

}  // namespace carbox::bridge
