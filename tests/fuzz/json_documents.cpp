// JSON from outside as every reader in the game takes it: web replies (the publisher's record and parameters, the
// store's lookup, log-in and real-name replies), stored records and settings all go through Json::Parse and then into
// records of plain fields. This target reads the text into a record of every kind that those use. A reader may refuse
// with a DataError; what it accepts must write out and read back as the same.
#include "engine/core/json.h"
#include "fuzz_input.h"

using namespace carbox;

namespace {

enum class Kind { Plain, Metallic, Matte };
constexpr std::array<std::string_view, 3> EnumNames(Kind) { return {"Plain", "Metallic", "Matte"}; }
enum class Level : int8_t { Low = -1, High = 1 };

struct Part {
  std::string id;
  int price = 0;
  std::optional<float> weight;
  void Fields(auto& field) {
    field.Required("id", id);
    field("price", price);
    field("weight", weight);
  }
};

struct Record {
  bool on = false;
  int8_t small = 0;
  uint16_t port = 0;
  int whole = 0;
  int64_t wide = 0;
  float real = 0;
  double precise = 0;
  std::string text;
  Vec2 point;
  Vec3 position;
  Vec4 tint;
  Quat rotation;
  Color color;
  Kind kind = Kind::Plain;
  Level level = Level::Low;
  std::vector<Part> parts;
  std::map<std::string, int> counts;
  std::array<float, 3> ratios{};
  std::optional<Part> spare;
  Json extra;
  void Fields(auto& field) {
    field("on", on);
    field("small", small);
    field("port", port);
    field("whole", whole);
    field("wide", wide);
    field("real", real);
    field("precise", precise);
    field("text", text);
    field("point", point);
    field("position", position);
    field("tint", tint);
    field("rotation", rotation);
    field("color", color);
    field("kind", kind);
    field("level", level);
    field("parts", parts);
    field("counts", counts);
    field("ratios", ratios);
    field("spare", spare);
    field("extra", extra);
  }
};

/// Walks every value, as a reader looking for its fields does.
size_t Walk(const Json& json, int depth = 0) {
  size_t count = 1;
  if (json.IsArray())
    for (const Json& item : json.Items()) count += Walk(item, depth + 1);
  if (json.IsObject())
    for (const auto& [key, member] : json.Members()) count += Walk(member, depth + 1) + json.Has(key);
  return count;
}

template <class T>
void CheckRoundTrip(const Json& json) {
  T value;
  try {
    value = json.As<T>();
  } catch (const DataError&) {
    return;
  }
  const std::string written = Json::From(value).Dump();
  const std::string again = Json::From(Json::Parse(written).As<T>()).Dump();
  FUZZ_CHECK(written == again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<Json> json = Json::TryParse(text);
  if (!json) return 0;
  const std::string dumped = json->Dump();
  const std::optional<Json> reread = Json::TryParse(dumped);
  FUZZ_CHECK(reread.has_value() && reread->Dump() == dumped);
  FUZZ_CHECK(Walk(*json) == Walk(*reread));

  CheckRoundTrip<Record>(*json);
  CheckRoundTrip<std::vector<Record>>(*json);
  CheckRoundTrip<std::map<std::string, std::string>>(*json);
  CheckRoundTrip<std::vector<Color>>(*json);
  CheckRoundTrip<std::vector<int64_t>>(*json);
  return 0;
}
