#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace carbox {

/// Names one tracked thing for the whole run and is never reused; 0 is none. Tables are keyed by this, not by address.
using ObjectId = uint64_t;

/// The base of everything that a Ref can point to and that can own a subscription.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  ObjectId Id() const { return id; }
  /// False for an object or component destroyed earlier in this frame, whose memory lasts until the frame ends.
  bool IsAlive() const { return *cell == id; }

 protected:
  /// From now on every Ref to this reads as none.
  void Expire();

 private:
  template <class T>
  friend class Ref;

  ObjectId id;
  ObjectId* cell;  ///< holds `id` while this is alive, and outlives it
};

namespace detail {
inline constexpr ObjectId kNoCell = ~ObjectId{0};
[[noreturn]] void AbortOnEmptyRef();
}  // namespace detail

/// A weak handle that reads as none once its target is destroyed. `T` may be incomplete where a Ref is only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (!target) return;
    const Tracked& tracked = *target;
    pointer = target;
    cell = tracked.cell;
    id = tracked.id;
  }
  template <class U>
  requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T>) && std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return *cell == id ? pointer : nullptr; }
  explicit operator bool() const { return *cell == id; }
  /// The id of the target, also after it is gone.
  ObjectId Id() const { return id; }

  /// For targets that must exist; following an empty handle ends the program.
  T* operator->() const {
    if (*cell != id) detail::AbortOnEmptyRef();
    return pointer;
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* pointer = nullptr;
  const ObjectId* cell = &detail::kNoCell;
  ObjectId id = 0;
};

}  // namespace carbox
