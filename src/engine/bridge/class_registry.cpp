/*
 * Keeps the classes by name and passes static calls on to them. New is such a call too, to the
 * constructor; an unknown class or a missing constructor therefore ends as a null object.
 */
#include "engine/bridge/class_registry.h"

#include "engine/core/log.h"

namespace carbox::bridge {

const Object& ClassRegistry::Define(const std::string& name) { return classes.try_emplace(name, name).first->second; }

Object ClassRegistry::Class(std::string_view name) const {
  if (const auto found = classes.find(name); found != classes.end()) return found->second;
  Log::Error("Bridge: there is no class {}", name);
  return {};
}

Object ClassRegistry::New(std::string_view className, const Args& args) const {
  return CallStatic(className, kConstructor, args).AsObject();
}

Value ClassRegistry::CallStatic(std::string_view className, std::string_view method, const Args& args) const {
  const Object type = Class(className);
  return type ? type.Call(method, args) : Value();
}

}  // namespace carbox::bridge
