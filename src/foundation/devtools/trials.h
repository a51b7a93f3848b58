#pragma once

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/ui/fwd.h"
#include "vehicle/parts/part_types.h"

// Small trials of the engine's loaders, which report to the log.
namespace carbox {

/// Shows the picture at an asset path.
class TestLoadSprite : public Component {
 public:
  std::string path;
  Ref<ui::Image> spriteRenderer;

  void Test_1();
};

struct PartSetting {
  std::string time = "1111";
  std::string typeName, bodyColor;

  void Fields(auto& field) {
    field("time", time);
    field("typeName", typeName);
    field("bodyColor", bodyColor);
  }
};

/// Takes a record with one field of each kind to JSON and back.
class JsonTest : public Component {
 public:
  struct Data {
    std::string showName;
    DoorOpenType doorOpenType{};
    std::string bodyColor;  ///< "#RRGGBB" or "#RRGGBBAA"
    Color headColor;
    Vec3 position;
    PartSetting partSetting;

    void Fields(auto& field) {
      field("showName", showName);
      field("doorOpenType", doorOpenType);
      field("bodyColor", bodyColor);
      field("headColor", headColor);
      field("position", position);
      field("partSetting", partSetting);
    }
  };

  Data data;
  std::string json;

  /// White when the text is no colour.
  Color bodyColor() const { return Color::Parse(data.bodyColor).value_or(kWhite); }
  void SetBodyColor(Color value);
  void ToJson();
  /// Text that cannot be read is logged and changes nothing.
  void LoadJson();
};

/// Asks the hooks that only an editor fills.
class UnitTest : public Component {
 public:
  void Test_1() {}
  void Test_2();
  void Test_3();
};

}  // namespace carbox
