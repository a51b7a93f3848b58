/*
 * Puts the JSON library behind Json, whose values pair a shared node with a text that says where
 * it was found. Indexing shares the document's memory and lengthens that text, so that Require and
 * Fail can name the exact field when a Read function meets the wrong kind. Writing wraps new
 * nodes, and SetJson and AppendJson change a node only after Editable has made sure that nothing
 * else shares it.
 */
#include "engine/core/json.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"

namespace carbox {

using Node = nlohmann::ordered_json;

// Casts the header's untyped pointer to the library's node type, so that code including the header
// does not need the library.
struct Json::Access {
  static const Node& Of(const Json& json) {
    static const Node null;
    return json.node ? *static_cast<const Node*>(json.node.get()) : null;
  }
  /// The node, copied first if anything else can see it.
  static Node& Editable(Json& json) {
    // A count of 0 is a null without a node, which gets a new one here. A child counts as shared
    // while its document lives, because both use one reference count, so editing the child copies
    // it first.
    if (json.node.use_count() != 1) json.node = std::make_shared<Node>(Of(json));
    return *static_cast<Node*>(json.node.get());
  }
  static Json Wrap(Node node) {
    Json json;
    json.node = std::make_shared<Node>(std::move(node));
    return json;
  }
  /// `child` may be none.
  static Json Child(const Json& parent, const Node* child, std::string where) {
    Json json;
    // This shared_ptr points at the child but owns a share of the whole tree: nothing is copied,
    // and the child stays valid after the parent Json is gone.
    if (child) json.node = std::shared_ptr<void>(parent.node, const_cast<Node*>(child));
    json.where = std::move(where);
    return json;
  }
};

namespace {

/// Copying and writing a value recurse, so text from outside must not nest without bound.
constexpr int kDeepestNesting = 64;

/// Reads [1, 2, 3] or {"x": 1, "y": 2, "z": 3}.
void ReadComponents(const Json& json, std::string_view names, std::initializer_list<float*> components) {
  // An array must have the exact length. An object passes here whatever it holds; a missing name
  // then fails below, as a missing number under its own path.
  if (!json.IsObject() && !(json.IsArray() && json.Size() == components.size()))
    json.Fail(fmt::format("expected {} numbers", components.size()));
  size_t i = 0;
  for (float* component : components) {
    (json.IsArray() ? json[i] : json[names.substr(i, 1)]).ReadInto(*component);
    ++i;
  }
}

Json WriteComponents(std::string_view names, std::initializer_list<float> components) {
  Json json = Json::Object();
  // The size so far picks the next name: an empty object takes "x", and with one member it takes
  // "y". This relies on the names being distinct.
  for (const float component : components) json.Set(names.substr(json.Size(), 1), component);
  return json;
}

}  // namespace

Json::Json() = default;
Json Json::Object() { return Access::Wrap(Node::object()); }
Json Json::Array() { return Access::Wrap(Node::array()); }

Json Json::Parse(std::string_view text, std::string source) {
  const auto limitDepth = [&](int depth, Node::parse_event_t, Node&) {
    // A DataError is not one of the library's exceptions, so it passes the catch below unchanged.
    if (depth > kDeepestNesting) throw DataError(source + ": nested too deeply");
    return true;
  };
  try {
    Json json = Access::Wrap(Node::parse(text, limitDepth));
    // The colon at the end marks the top of a document; operator[] and Fail look for it when they
    // place their separators.
    json.where = source + ":";
    return json;
  } catch (const Node::exception& error) {
    // Keep the position; drop the library's code before it and the quoted text after it, which may hold a secret.
    std::string_view message = error.what();
    // With no space in the message, npos + 1 wraps to 0 and nothing is removed.
    message.remove_prefix(message.find(' ') + 1);
    throw DataError(fmt::format("{}: {}", source, message.substr(0, message.find("; last read"))));
  }
}

// The text "null" gives an optional that holds a null value; an empty optional means that parsing
// failed.
std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const DataError&) {
    return {};
  }
}

Json Json::LoadAsset(std::string_view path) { return Parse(Files::ReadAsset(path), fmt::format("assets/{}", path)); }

bool Json::IsNull() const { return Access::Of(*this).is_null(); }
bool Json::IsBool() const { return Access::Of(*this).is_boolean(); }
bool Json::IsNumber() const { return Access::Of(*this).is_number(); }
bool Json::IsString() const { return Access::Of(*this).is_string(); }
bool Json::IsArray() const { return Access::Of(*this).is_array(); }
bool Json::IsObject() const { return Access::Of(*this).is_object(); }
// The library counts a single number or text as 1; here it has size 0.
size_t Json::Size() const { return IsArray() || IsObject() ? Access::Of(*this).size() : 0; }

Json Json::operator[](std::string_view key) const {
  const Node& self = Access::Of(*this);
  // On anything but an object the library's find gives end(), so a key looked up in a number or a
  // list reads as null.
  const auto found = self.find(key);
  // From source "JSON", keys "a" and then "b" give "JSON: a" and "JSON: a.b".
  const char* separator = where.empty() ? "" : where.ends_with(':') ? " " : ".";
  return Access::Child(*this, found == self.end() ? nullptr : &*found, (where + separator).append(key));
}

Json Json::operator[](size_t index) const {
  // The library does not check the index of a const list, so it is checked here.
  const Node* item = IsArray() && index < Size() ? &Access::Of(*this)[index] : nullptr;
  return Access::Child(*this, item, fmt::format("{}[{}]", where, index));
}

std::vector<Json> Json::Items() const {
  Require(IsNull() || IsArray(), "a list");
  std::vector<Json> items;
  for (size_t i = 0; i < Size(); ++i) items.push_back((*this)[i]);
  return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
  Require(IsNull() || IsObject(), "an object");
  std::vector<std::pair<std::string, Json>> members;
  // Going through operator[] gives each member its own path for errors. The order is that of
  // insertion, which ordered_json keeps.
  for (const auto& member : Access::Of(*this).items()) members.emplace_back(member.key(), (*this)[member.key()]);
  return members;
}

void Json::Fail(std::string_view problem) const {
  // Adds a colon unless the path ends in one: "JSON: a.b: expected a number", but "JSON: expected
  // a number" at the top.
  throw DataError(fmt::format("{}{} {}", where, where.ends_with(':') ? "" : ":", problem));
}

void Json::Require(bool holds, std::string_view expected) const {
  if (!holds) Fail(fmt::format("{}expected {}", IsNull() ? "missing, " : "", expected));
}

Json& Json::SetJson(std::string_view key, const Json& value) {
  Require(IsNull() || IsObject(), "an object");
  // `value` may come from this same tree. It then holds a share, so Editable copies the tree and
  // leaves the node being read alone. A null becomes an object on this first key.
  Access::Editable(*this)[std::string(key)] = Access::Of(value);
  return *this;
}

Json& Json::AppendJson(const Json& value) {
  Require(IsNull() || IsArray(), "a list");
  Access::Editable(*this).push_back(Access::Of(value));
  return *this;
}

std::string Json::Dump(int indent) const {
  // Invalid UTF-8 is written as the replacement character; the library's default would throw.
  return Access::Of(*this).dump(indent, ' ', false, Node::error_handler_t::replace);
}

void Json::Read(bool& value) const {
  Require(IsBool(), "true or false");
  value = Access::Of(*this).get<bool>();
}

void Json::Read(double& value) const {
  Require(IsNumber(), "a number");
  value = Access::Of(*this).get<double>();
}

void Json::Read(float& value) const {
  const auto wide = As<double>();
  // 1e39 is a valid double but too large for a float, and is refused before the cast.
  Require(std::abs(wide) <= std::numeric_limits<float>::max(), "a smaller number");
  value = static_cast<float>(wide);
}

void Json::Read(std::string& value) const {
  Require(IsString(), "a text");
  value = Access::Of(*this).get<std::string>();
}

void Json::Read(Vec2& value) const { ReadComponents(*this, "xy", {&value.x, &value.y}); }
void Json::Read(Vec3& value) const { ReadComponents(*this, "xyz", {&value.x, &value.y, &value.z}); }
void Json::Read(Vec4& value) const { ReadComponents(*this, "xyzw", {&value.x, &value.y, &value.z, &value.w}); }
void Json::Read(Quat& value) const { ReadComponents(*this, "xyzw", {&value.x, &value.y, &value.z, &value.w}); }

// Only a text goes to Color::Parse. The other forms need all four components, alpha included.
void Json::Read(Color& value) const {
  if (!IsString()) return ReadComponents(*this, "rgba", {&value.r, &value.g, &value.b, &value.a});
  const auto parsed = Color::Parse(As<std::string>());
  Require(parsed.has_value(), "a colour such as \"#FF8800\"");
  value = *parsed;
}

int64_t Json::ReadInteger(int64_t low, uint64_t high) const {
  const auto number = As<double>();
  // The result is signed, so an unsigned limit is cut to INT64_MAX, which rounds up to 2^63 as a
  // double.
  const auto top = static_cast<double>(std::min<uint64_t>(high, INT64_MAX));
  // 3.0 counts as whole and 3.5 does not. For a uint8_t, 255 passes and 256 fails.
  if (number != std::floor(number) || number < static_cast<double>(low) || number > top)
    Fail(fmt::format("expected a whole number from {} to {}", low, high));
  // Reads the integer itself, since a double skips whole numbers above 2^53: 9007199254740993
  // would come back as 9007199254740992.
  if (Access::Of(*this).is_number_integer()) return Access::Of(*this).get<int64_t>();
  // Exactly 2^63 gets past the rounded limit above, but casting it would overflow, so it becomes
  // INT64_MAX.
  return number >= 0x1p63 ? INT64_MAX : static_cast<int64_t>(number);
}

size_t Json::ReadName(std::span<const std::string_view> names) const {
  // A number is taken as the index itself: with three names, 0 to 2 are accepted.
  if (IsNumber()) return ReadInteger(0, names.size() - 1);
  const auto found = IsString() ? std::find(names.begin(), names.end(), As<std::string>()) : names.end();
  if (found == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
  return found - names.begin();
}

Json Json::Write(bool value) { return Access::Wrap(value); }
Json Json::Write(int64_t value) { return Access::Wrap(value); }
Json Json::Write(double value) { return Access::Wrap(value); }
Json Json::Write(std::string_view value) { return Access::Wrap(std::string(value)); }
Json Json::Write(Vec2 value) { return WriteComponents("xy", {value.x, value.y}); }
Json Json::Write(Vec3 value) { return WriteComponents("xyz", {value.x, value.y, value.z}); }
Json Json::Write(Vec4 value) { return WriteComponents("xyzw", {value.x, value.y, value.z, value.w}); }
Json Json::Write(Quat value) { return WriteComponents("xyzw", {value.x, value.y, value.z, value.w}); }
Json Json::Write(Color value) { return WriteComponents("rgba", {value.r, value.g, value.b, value.a}); }

Json Json::Write(float value) {
  // Through its shortest text, so that 0.3f is written as 0.3 and not as 0.30000001192092896.
  const std::string text = fmt::to_string(value);
  // Keeps the plain widened value should from_chars not be able to read the text.
  double wide = value;
  std::from_chars(text.data(), text.data() + text.size(), wide);
  return Write(wide);
}

}  // namespace carbox
