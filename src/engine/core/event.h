#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace carbox {

/// A list of handlers. Raising it calls those subscribed at that moment; a subscription ends with its owner.
///
///     wallet.changed.Subscribe(*this, [this](int money) { Refresh(money); });
///     wallet.changed(100);
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(const Tracked& owner, Handler handler) { Add(owner, std::move(handler), {}); }
  /// `Subscribe(*this, &Panel::Refresh)`
  template <class Owner, class Base>
  void Subscribe(Owner& owner, void (Base::*method)(Args...)) {
    Add(owner, [&owner, method](Args... args) { (owner.*method)(args...); }, MethodKey(method));
  }
  /// Ends all of `owner`'s subscriptions.
  void Unsubscribe(const Tracked& owner) {
    Replace([&](const Subscription& each) { return each.owner.Id() != owner.Id(); });
  }
  /// Ends the subscriptions of `owner` to that one method, and leaves its others.
  template <class Base>
  void Unsubscribe(const Tracked& owner, void (Base::*method)(Args...)) {
    Replace([&, key = MethodKey(method)](const Subscription& each) {
      return each.owner.Id() != owner.Id() || each.method != key;
    });
  }
  void Clear() { subscriptions.reset(); }

  bool HasSubscribers() const {
    if (!subscriptions) return false;
    for (const Subscription& each : *subscriptions)
      if (each.owner) return true;
    return false;
  }

  void operator()(Args... args) const {
    const auto snapshot = subscriptions;
    if (!snapshot) return;
    for (const Subscription& each : *snapshot)
      if (each.owner) each.handler(args...);
  }

 private:
  struct Subscription {
    Ref<const Tracked> owner;
    Handler handler;
    std::string method;  ///< the member function's bytes, or empty for a plain handler
  };
  using List = std::vector<Subscription>;

  /// Member function pointers can be compared but not ordered or hashed, so they are told apart by their bytes.
  template <class Method>
  static std::string MethodKey(Method method) {
    return std::string(reinterpret_cast<const char*>(&method), sizeof method);
  }
  void Add(const Tracked& owner, Handler handler, std::string method) {
    Replace([](const Subscription&) { return true; }).push_back({&owner, std::move(handler), std::move(method)});
  }

  /// A list is never edited once it may be walked, so a raise needs no copy of it.
  List& Replace(auto keep) {
    auto fresh = std::make_shared<List>();
    if (subscriptions)
      for (const Subscription& each : *subscriptions)
        if (each.owner && keep(each)) fresh->push_back(each);
    subscriptions = std::move(fresh);
    return *subscriptions;
  }

  std::shared_ptr<List> subscriptions;
};

/// A callback without arguments, which may be empty.
using Action = std::function<void()>;

}  // namespace carbox
