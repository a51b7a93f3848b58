#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/bridge/object.h"

namespace carbox::bridge {

/// The name under which a class defines its constructor.
inline constexpr const char* kConstructor = "<init>";

/// Java classes by name. A class is an object whose methods and fields are the static ones.
class ClassRegistry {
 public:
  /// The class of that name, added when it is new; for stand-ins.
  const Object& Define(const std::string& name);

  /// The class of that name; an unknown one is logged and null.
  Object Class(std::string_view name) const;
  Object New(std::string_view className, const Args& args = {}) const;
  Value CallStatic(std::string_view className, std::string_view method, const Args& args = {}) const;

 private:
  std::map<std::string, Object, std::less<>> classes;
};

}  // namespace carbox::bridge
