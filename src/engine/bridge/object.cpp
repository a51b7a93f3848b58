/*
 * Implements objects whose methods and fields are looked up by name at run time. Copies of a
 * handle share one Instance, which is why definitions can be const: they change the instance, not
 * the handle. A failed lookup is logged and gives an empty value, so callers need no checks of
 * their own.
 */
#include "engine/bridge/object.h"

#include <map>
#include <utility>

#include "engine/bridge/runtime.h"
#include "engine/core/log.h"

namespace carbox::bridge {

struct Object::Instance {
  const Method* Find(std::string_view name, size_t argumentCount) const {
    // The exact count wins over kAnyCount: with both defined, a call with one argument runs the
    // method defined for one.
    for (const int count : {static_cast<int>(argumentCount), kAnyCount}) {
      if (const auto found = methods.find({std::string(name), count}); found != methods.end()) return &found->second;
    }
    return nullptr;
  }

  std::string className;
  std::shared_ptr<Peer> peer;
  std::map<std::pair<std::string, int>, Method> methods;
  std::map<std::string, Value, std::less<>> fields;
};

Object::Object(std::string className, std::shared_ptr<Peer> peer) : instance(std::make_shared<Instance>()) {
  instance->className = std::move(className);
  instance->peer = std::move(peer);
}

const std::string& Object::ClassName() const {
  // Static, because the function answers a reference and a null handle has no name to refer to.
  static const std::string null = "null";
  return instance ? instance->className : null;
}

Value Object::Call(std::string_view method, const Args& args) const {
  const Method* found = instance ? instance->Find(method, args.size()) : nullptr;
  if (!found) {
    Log::Error("Bridge: {} has no method {} of {} arguments", ClassName(), method, args.size());
    return {};
  }
  const Object self = *this;  // the call may drop the caller's handle
  // Announced before the body runs, so calls made inside it are reported after this one.
  Shared<Runtime>().onCall(self, method, args);
  return (*found)(self, args);
}

Value Object::Call(std::string_view method) const { return Call(method, {}); }

Value Object::Field(std::string_view name) const {
  if (instance) {
    if (const auto found = instance->fields.find(name); found != instance->fields.end()) return found->second;
  }
  Log::Error("Bridge: {} has no field {}", ClassName(), name);
  return {};
}

bool Object::Has(std::string_view method, size_t argumentCount) const {
  return instance && instance->Find(method, argumentCount);
}

const Object& Object::Define(std::string method, int argumentCount, Method body) const {
  // The last definition for a name and count wins. The handle must not be null, here and in
  // SetField.
  instance->methods[{std::move(method), argumentCount}] = std::move(body);
  return *this;
}

const Object& Object::Answer(std::string method, const Value& result) const {
  // The result is captured once; an object among the answers is the same one at each call.
  return Define(std::move(method), kAnyCount, [result](const Object&, const Args&) { return result; });
}

const Object& Object::Setter(const std::string& method) const {
  // After a call of "setTitle" with "Hi", the field "setTitle" holds "Hi".
  return Define(method, 1, [method](const Object& self, const Args& args) { return self.SetField(method, args[0]); });
}

const Object& Object::SetField(std::string name, Value value) const {
  instance->fields[std::move(name)] = std::move(value);
  return *this;
}

std::shared_ptr<Peer> Object::GetPeer() const { return instance ? instance->peer : nullptr; }

std::string Value::ToString() const {
  if (IsText()) return As<std::string>();
  if (std::holds_alternative<bool>(value)) return AsBool() ? "True" : "False";
  if (std::holds_alternative<int64_t>(value)) return std::to_string(AsInt());
  // An empty value reads as a null object, whose class name is "null".
  return AsObject().ClassName();
}

}  // namespace carbox::bridge
