#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rotation.h"

namespace carbox {

/// Data that cannot be used. The message names the file and the field; left uncaught, it ends the program with it.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A JSON value that knows where it came from, so that every complaint about it names file and field.
///
/// As and From convert booleans, numbers, strings, Json, vectors ([x, y, z] or {"x": …}), colours ("#RRGGBB" or
/// {"r": …}), rotations, std::vector, std::array, std::optional, maps by string, enumerations and records. An
/// enumeration is its number, unless a function `EnumNames(E)` beside it returns an array of names. A record lists its
/// fields once, for reading and writing:
///
///     void Fields(auto& field) {
///       field.Required("id", id);
///       field("price", price);  // keeps its default when absent
///     }
class Json {
 public:
  /// Null.
  Json();
  static Json Object();
  static Json Array();
  /// Throws DataError. `source` names the text in errors.
  static Json Parse(std::string_view text, std::string source = "JSON");
  static std::optional<Json> TryParse(std::string_view text);
  /// Reads a file under assets/. Throws DataError.
  static Json LoadAsset(std::string_view path);
  template <class T>
  static Json From(const T& value);

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  /// A missing member or element reads as null.
  Json operator[](std::string_view key) const;
  Json operator[](size_t index) const;
  bool Has(std::string_view key) const { return !(*this)[key].IsNull(); }
  size_t Size() const;
  /// Null has none; anything else of the wrong kind throws.
  std::vector<Json> Items() const;
  std::vector<std::pair<std::string, Json>> Members() const;

  /// Throws DataError when the value is missing or of another kind.
  template <class T>
  T As() const {
    T value{};
    ReadInto(value);
    return value;
  }
  /// Like As, but null gives `fallback`.
  template <class T>
  T Or(T fallback) const {
    if (!IsNull()) ReadInto(fallback);
    return fallback;
  }
  std::string Or(const char* fallback) const { return Or(std::string(fallback)); }
  template <class T>
  void ReadInto(T& value) const;
  /// Throws a DataError about this value, for the checks that only the caller knows.
  [[noreturn]] void Fail(std::string_view problem) const;

  /// Values are independent: changing one never changes a copy of it, or the document that it was taken from.
  template <class T>
  Json& Set(std::string_view key, const T& value) {
    return SetJson(key, From(value));
  }
  template <class T>
  Json& Append(const T& value) {
    return AppendJson(From(value));
  }

  /// On one line, unless an `indent` is given.
  std::string Dump(int indent = -1) const;

 private:
  struct Access;
  struct FieldReader;
  struct FieldWriter;

  Json& SetJson(std::string_view key, const Json& value);
  Json& AppendJson(const Json& value);

  // The kinds that need the JSON library; everything else is built from them.
  void Read(bool& value) const;
  void Read(float& value) const;
  void Read(double& value) const;
  void Read(std::string& value) const;
  void Read(Vec2& value) const;
  void Read(Vec3& value) const;
  void Read(Vec4& value) const;
  void Read(Quat& value) const;
  void Read(Color& value) const;
  void Read(Json& value) const { value = *this; }
  int64_t ReadInteger(int64_t low, uint64_t high) const;
  size_t ReadName(std::span<const std::string_view> names) const;
  void Require(bool holds, std::string_view expected) const;
  static Json Write(bool value);
  static Json Write(int64_t value);
  static Json Write(float value);
  static Json Write(double value);
  static Json Write(std::string_view value);
  static Json Write(Vec2 value);
  static Json Write(Vec3 value);
  static Json Write(Vec4 value);
  static Json Write(Quat value);
  static Json Write(Color value);
  static Json Write(const Json& value) { return value; }

  std::shared_ptr<void> node;  ///< none for null
  std::string where;
};

struct Json::FieldReader {
  const Json& record;

  void operator()(std::string_view key, auto& value) const {
    if (const Json field = record[key]; !field.IsNull()) field.ReadInto(value);
  }
  void Required(std::string_view key, auto& value) const { record[key].ReadInto(value); }
};

struct Json::FieldWriter {
  Json record = Object();

  void operator()(std::string_view key, const auto& value) { record.Set(key, value); }
  void Required(std::string_view key, const auto& value) { record.Set(key, value); }
};

template <class T>
void Json::ReadInto(T& value) const {
  if constexpr (requires { Read(value); }) {
    Read(value);
  } else if constexpr (std::is_integral_v<T>) {
    value = static_cast<T>(ReadInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else if constexpr (requires { EnumNames(value); }) {
    const auto& names = EnumNames(value);
    value = static_cast<T>(ReadName(std::vector<std::string_view>(std::begin(names), std::end(names))));
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(As<int>());
  } else if constexpr (requires(FieldReader reader) { value.Fields(reader); }) {
    Require(IsObject(), "an object");
    FieldReader reader{*this};
    value.Fields(reader);
  } else if constexpr (requires { value.has_value(); }) {
    value = IsNull() ? T() : T(As<typename T::value_type>());
  } else if constexpr (requires { typename T::mapped_type; }) {
    Require(IsObject(), "an object");
    value.clear();
    for (const auto& [key, member] : Members()) member.ReadInto(value[key]);
  } else if constexpr (requires { value.clear(); }) {
    Require(IsArray(), "a list");
    value.clear();
    for (const Json& item : Items()) value.push_back(item.As<typename T::value_type>());
  } else {
    Require(IsArray() && Size() == std::size(value), "a list of " + std::to_string(std::size(value)));
    for (size_t i = 0; i < std::size(value); ++i) (*this)[i].ReadInto(value[i]);
  }
}

template <class T>
Json Json::From(const T& value) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return Write(std::string_view(value));
  } else if constexpr (requires { EnumNames(value); }) {
    const auto& names = EnumNames(value);
    const auto index = static_cast<size_t>(value);
    return index < std::size(names) ? From(names[index]) : From(static_cast<int>(value));
  } else if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
    return Write(static_cast<int64_t>(value));
  } else if constexpr (requires(T record, FieldWriter writer) { record.Fields(writer); }) {
    FieldWriter writer;
    const_cast<T&>(value).Fields(writer);  // one list serves both directions; the writer only reads
    return writer.record;
  } else if constexpr (requires { Write(value); }) {
    return Write(value);
  } else if constexpr (requires { value.has_value(); }) {
    return value ? From(*value) : Json();
  } else if constexpr (requires { typename T::mapped_type; }) {
    Json object = Object();
    for (const auto& [key, member] : value) object.Set(key, member);
    return object;
  } else {
    Json array = Array();
    for (const auto& item : value) array.Append(item);
    return array;
  }
}

}  // namespace carbox
