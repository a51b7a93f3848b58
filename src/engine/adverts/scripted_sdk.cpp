/*
 * Turns the tables of a Kind into bridge methods that drive local adverts. Install() defines the
 * static entries over one shared Counter, which makes an advert or finds the one that a call is
 * meant for and passes it the entry's steps. The advert collects listeners from the arguments,
 * runs the steps and may answer with a handle, whose methods run further steps on it. Signals
 * travel the other way: OnSignal() looks up the kind's cues and calls their callbacks on the
 * listeners.
 */
#include "engine/adverts/scripted_sdk.h"

#include "engine/bridge/android.h"
#include "engine/bridge/proxy.h"

namespace carbox::adverts {
namespace {

using bridge::Args;
using bridge::Object;
using bridge::Value;

class ScriptedAdvert : public Advert, public bridge::Peer {
 public:
  ScriptedAdvert(Order advertOrder, std::shared_ptr<const Kind> advertKind)
      : Advert(std::move(advertOrder)), kind(std::move(advertKind)) {}

  Value Run(unsigned steps, const Args& args) {
    for (const Value& argument : args) {
      if (bridge::IsProxy(argument.AsObject())) Listen(argument.AsObject());
    }
    // The order of these tests, not that of the table, sets the order of the steps.
    if (steps & kLoad) Load();
    if (steps & kShow) Show();
    if (steps & kShowWhenReady) ShowWhenReady();
    if (steps & kWithdraw) Withdraw();
    // Zero takes precedence over readiness; with neither flag the caller gets a new handle.
    if (steps & kAnswerZero) return 0;
    return steps & kAnswerReady ? Value(IsReady()) : Value(Handle());
  }

 private:
  /// A listener replaces an earlier one of its interface.
  void Listen(const Object& listener) {
    std::erase_if(listeners, [&](const Object& each) { return each.ClassName() == listener.ClassName(); });
    listeners.push_back(listener);
  }

  /// Handles are made on demand and own the advert, so that it never owns itself.
  Object Handle() {
    const Object handle(kind->handleClass, std::static_pointer_cast<ScriptedAdvert>(shared_from_this()));
    for (const Entry& entry : kind->entries) {
      if (entry.className != kOwn) continue;
      // A bare `this` is enough here, since the handle that carries the method also holds the
      // advert.
      handle.Define(entry.method, Object::kAnyCount,
                    [this, steps = entry.steps](const Object&, const Args& args) { return Run(steps, args); });
    }
    return handle.Define("setVisibility", 1, [this](const Object&, const Args& args) {
      // Hiding withdraws the advert. A banner stays ready after a showing, so making it visible
      // again presents it at once.
      return Run(args[0].AsInt() == bridge::kViewVisible ? kShowWhenReady : kWithdraw, {});
    });
  }

  void OnSignal(Signal signal) override {
    for (const Cue& cue : kind->cues) {
      if (cue.signal != signal) continue;
      // Copied because the extra argument belongs to this advert, while the table is shared by all
      // adverts of the kind.
      Args args = cue.args;
      if (cue.extra != Cue::kNothing)
        args.push_back(cue.extra == Cue::kHandle ? Handle() : bridge::MakeList({Handle()}));
      for (const Object& listener : listeners) {
        // The count includes the extra argument, so a listener that has the callback only with
        // another number of arguments is passed over.
        if (listener.Has(cue.callback, args.size())) listener.Call(cue.callback, args);
      }
    }
  }

  std::shared_ptr<const Kind> kind;
  std::vector<Object> listeners;
};

// The last match wins: a text "a" followed by a slot whose code id is "b" gives "b". Without
// either the placement is empty.
std::string PlacementIn(const Args& args) {
  std::string placement;
  for (const Value& argument : args) {
    if (argument.IsText()) placement = argument.ToString();
    if (argument.AsObject().Has("getCodeId", 0)) placement = argument.AsObject().Call("getCodeId").ToString();
  }
  return placement;
}

/// The state behind the static methods of one kind.
struct Counter {
  Value Run(unsigned steps, const Args& args) {
    // Creation comes first, so that the remaining steps of the same call work on the new advert.
    if (steps & kCreate) newest = std::make_shared<ScriptedAdvert>(Order{network, kind->form, PlacementIn(args)}, kind);
    std::shared_ptr<ScriptedAdvert> advert = newest;
    for (const Value& argument : args) {
      // An advert passed by its handle takes precedence over the newest one, and the last such
      // argument wins.
      if (auto passed = argument.AsObject().PeerAs<ScriptedAdvert>()) advert = std::move(passed);
    }
    // Before the first creation, a call without a handle finds no advert and answers an empty
    // value.
    return advert ? advert->Run(steps, args) : Value();
  }

  std::string network;
  std::shared_ptr<const Kind> kind;
  // Keeps the latest advert alive even if the caller drops its handle.
  std::shared_ptr<ScriptedAdvert> newest;
};

}  // namespace

void Install(bridge::ClassRegistry& classes, const std::string& network, Kind kind) {
  // One counter is captured by all static methods below, so that one method can create an advert
  // and another can show it.
  const auto counter = std::make_shared<Counter>(Counter{network, std::make_shared<const Kind>(std::move(kind)), nullptr});
  for (const Entry& entry : counter->kind->entries) {
    if (entry.className == kOwn) continue;
    classes.Define(entry.className)
        .Define(entry.method, Object::kAnyCount,
                [counter, steps = entry.steps](const Object&, const Args& args) { return counter->Run(steps, args); });
  }
}

Object::Method Reports(std::string callback, Args args) {
  return [callback = std::move(callback), args = std::move(args)](const Object&, const Args& passed) {
    for (const Value& argument : passed) {
      if (bridge::IsProxy(argument.AsObject())) argument.AsObject().Call(callback, args);
    }
    return Value();
  };
}

}  // namespace carbox::adverts
