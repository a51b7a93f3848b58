#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/math/rotation.h"

namespace carbox::net {

struct UtcTime {
  int64_t milliseconds = 0;  ///< since 1970

  bool operator==(const UtcTime&) const = default;
};

/// What the service can carry. The order of the kinds is their tag on the wire.
using Value = std::variant<std::monostate, bool, int32_t, float, std::string, Vec3, Quat, UtcTime>;

/// The custom properties of a room or a player.
struct Properties {
  std::map<std::string, Value, std::less<>> values;

  bool Has(std::string_view key) const { return values.contains(key); }
  /// A key that is missing, or holds another type, reads as false, 0 or empty.
  template <class T>
  T Get(std::string_view key) const {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T();
  }
  bool Flag(std::string_view key) const { return Get<bool>(key); }
  std::string Text(std::string_view key) const { return Get<std::string>(key); }

  /// A null value deletes the key.
  void Set(const std::string& key, Value value) {
    if (std::holds_alternative<std::monostate>(value))
      values.erase(key);
    else
      values[key] = std::move(value);
  }

  void Fields(auto& field) { field(values); }
};

}  // namespace carbox::net
