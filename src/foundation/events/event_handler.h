#pragma once

#include <any>
#include <string_view>
#include <typeindex>

#include "engine/core/game_object.h"

namespace carbox {
inline namespace Tovra {
inline namespace Utility {

/// Events by name, either global or attached to an object. A handler runs only when the arguments have exactly its
/// types.
///
///     EventHandler::RegisterEvent(Object(), "RecreateCar", *this, &Creater::RecreateCar);
///     EventHandler::ExecuteEvent(Object(), "RecreateCar");
///
/// As a component it wipes every object's events when it comes and goes, which is why no scene carries one.
class EventHandler : public Component {
 public:
  /// A registration ends with its `owner`.
  template <class Owner, class Base, class... Args>
  static void RegisterEvent(const Tracked& obj, std::string_view eventName, Owner& owner,
                            void (Base::*method)(Args...)) {
    Entry<Args...>(&obj, eventName).Subscribe(owner, method);
  }
  template <class Owner, class Base, class... Args>
  static void RegisterEvent(std::string_view eventName, Owner& owner, void (Base::*method)(Args...)) {
    Entry<Args...>(nullptr, eventName).Subscribe(owner, method);
  }

  /// Removes that handler; the owner's others stay.
  template <class Base, class... Args>
  static void UnregisterEvent(const Tracked& obj, std::string_view eventName, const Tracked& owner,
                              void (Base::*method)(Args...)) {
    if (auto* event = GetDelegate<Args...>(obj, eventName)) event->Unsubscribe(owner, method);
  }
  template <class Base, class... Args>
  static void UnregisterEvent(std::string_view eventName, const Tracked& owner, void (Base::*method)(Args...)) {
    if (auto* event = GetDelegate<Args...>(eventName)) event->Unsubscribe(owner, method);
  }

  template <class... Args>
  static void ExecuteEvent(const Tracked& obj, std::string_view eventName, Args... args) {
    if (auto* event = GetDelegate<Args...>(obj, eventName)) (*event)(args...);
  }
  template <class... Args>
  static void ExecuteEvent(std::string_view eventName, Args... args) {
    if (auto* event = GetDelegate<Args...>(eventName)) (*event)(args...);
  }

  /// None when nothing of that signature was ever registered under the name.
  template <class... Args>
  static Event<Args...>* GetDelegate(const Tracked& obj, std::string_view eventName) {
    return std::any_cast<Event<Args...>>(Find(&obj, eventName, typeid(Event<Args...>)));
  }
  template <class... Args>
  static Event<Args...>* GetDelegate(std::string_view eventName) {
    return std::any_cast<Event<Args...>>(Find(nullptr, eventName, typeid(Event<Args...>)));
  }

  /// Drops the events of every object, then raises the global "OnEventHandlerClear".
  static void ClearTable();

  void Awake() override { ClearTable(); }
  void OnDisable() override;
  void OnDestroy() override { ClearTable(); }

 private:
  template <class... Args>
  static Event<Args...>& Entry(const Tracked* obj, std::string_view eventName) {
    std::any& slot = Slot(obj, eventName, typeid(Event<Args...>));
    if (!slot.has_value()) slot.emplace<Event<Args...>>();
    return std::any_cast<Event<Args...>&>(slot);
  }
  // No object means the global table.
  static std::any& Slot(const Tracked* obj, std::string_view eventName, std::type_index signature);
  static std::any* Find(const Tracked* obj, std::string_view eventName, std::type_index signature);
};

}  // namespace Utility
}  // namespace Tovra
}  // namespace carbox
