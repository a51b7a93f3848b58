#pragma once

#include "engine/adverts/advert.h"
#include "engine/bridge/class_registry.h"

/// The one stand-in for every vendor's advert SDK. A vendor is two tables for each kind of advert: what its methods do,
/// and which callbacks its listeners get. The local Presenter does the rest.
namespace carbox::adverts {

/// What a stand-in method does, in this order. Listeners among its arguments always join the advert's.
enum Step : unsigned {
  kAccept = 0,              ///< nothing more
  kCreate = 1 << 0,         ///< makes a new advert; the placement is the last text argument, or a slot's code id
  kLoad = 1 << 1,           ///< starts its load
  kShow = 1 << 2,           ///< shows it if it is ready
  kShowWhenReady = 1 << 3,  ///< shows it now or once it has loaded
  kWithdraw = 1 << 4,       ///< takes it off the screen
  kAnswerReady = 1 << 5,    ///< answers whether it is ready, instead of the advert's handle
  kAnswerZero = 1 << 6,     ///< answers 0, for prices and the like
};

/// A static method or constructor, which works on the advert among its arguments or else on the newest of its kind.
/// With `kOwn` for a class, a method of the advert's handle.
struct Entry {
  std::string className;
  std::string method;
  unsigned steps = kAccept;
};
inline constexpr const char* kOwn = "";

/// A callback that a signal causes on those of the advert's listeners that implement it.
struct Cue {
  enum Extra { kNothing, kHandle, kHandleInList };

  Signal signal;
  std::string callback;
  bridge::Args args = {};
  Extra extra = kNothing;  ///< appended to `args`
};

/// What a failed load reports.
inline constexpr int kNoFillCode = 204;
inline constexpr const char* kNoFill = "no fill";

/// One kind of advert of one vendor. The handle also serves as a banner's view: it answers "setVisibility".
struct Kind {
  Form form;
  std::string handleClass;
  std::vector<Entry> entries;
  std::vector<Cue> cues;
};

void Install(bridge::ClassRegistry& classes, const std::string& network, Kind kind);

/// A method that reports to the listener among its arguments by calling `callback` with `args`.
bridge::Object::Method Reports(std::string callback, bridge::Args args = {});

}  // namespace carbox::adverts
