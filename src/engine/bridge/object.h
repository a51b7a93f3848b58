#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The way to the phone's Java side: classes by name, their objects, and listeners that the game implements. On the
/// desktop the classes are stand-ins written in C++. Whatever is unknown is logged and answers with nothing.
namespace carbox::bridge {

class Value;
using Args = std::vector<Value>;

/// What a stand-in keeps behind an object.
struct Peer {
  virtual ~Peer() = default;
};

/// A shared handle of a Java object or class; it may be null.
class Object {
 public:
  using Method = std::function<Value(const Object& self, const Args& args)>;
  static constexpr int kAnyCount = -1;

  Object() = default;
  /// A new object without methods, for a stand-in to fill.
  explicit Object(std::string className, std::shared_ptr<Peer> peer = nullptr);

  explicit operator bool() const { return instance != nullptr; }
  bool operator==(const Object&) const = default;
  const std::string& ClassName() const;

  /// Calls the method of that name and number of arguments.
  Value Call(std::string_view method, const Args& args) const;
  Value Call(std::string_view method) const;
  Value Field(std::string_view name) const;
  bool Has(std::string_view method, size_t argumentCount) const;

  // For stand-ins. Each returns the object, so that definitions chain.
  const Object& Define(std::string method, int argumentCount, Method body) const;
  /// Defines a method of any arguments that does nothing but answer `result`.
  const Object& Answer(std::string method, const Value& result) const;
  /// Defines a builder's setter: it keeps its argument in the field of the method's name and answers the object.
  const Object& Setter(const std::string& method) const;
  const Object& SetField(std::string name, Value value) const;
  template <class T>
  std::shared_ptr<T> PeerAs() const {
    return std::dynamic_pointer_cast<T>(GetPeer());
  }

 private:
  struct Instance;
  std::shared_ptr<Peer> GetPeer() const;

  std::shared_ptr<Instance> instance;
};

/// An argument or a result: nothing, a boolean, a whole number, a text or an object. Read as another kind, it gives
/// that kind's default.
class Value {
 public:
  Value() = default;
  Value(bool value) : value(value) {}
  template <std::integral T>
  Value(T number) : value(static_cast<int64_t>(number)) {}
  Value(std::string text) : value(std::move(text)) {}
  Value(const char* text) : value(std::string(text)) {}
  Value(Object object) : value(std::move(object)) {}

  bool IsText() const { return std::holds_alternative<std::string>(value); }
  bool AsBool() const { return As<bool>(); }
  int64_t AsInt() const { return As<int64_t>(); }
  Object AsObject() const { return As<Object>(); }
  /// Any value as text: "null", "True" or "False", digits, the text itself, or an object's class name.
  std::string ToString() const;

 private:
  template <class T>
  T As() const {
    const T* held = std::get_if<T>(&value);
    return held ? *held : T{};
  }

  std::variant<std::monostate, bool, int64_t, std::string, Object> value;
};

}  // namespace carbox::bridge
