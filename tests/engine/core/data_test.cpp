/*
 * Checks how JSON becomes records and text again, how settings are layered and validated, and how
 * paths, numbers, text and simulated time are handled. A record lists its fields in one Fields
 * method that serves both reading and writing. Bad data is thrown as DataError, whose message
 * names the source and the path to the field, and the tests match parts of that message. Settings
 * from the user file are loaded before the overrides that are laid over them.
 */
#include "engine/core/clock.h"
#include "engine/core/settings.h"
#include "engine/core/text.h"
#include "support/world_test.h"

namespace carbox {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Drive { Front, Rear };
// Names are matched to enumerators by position, so both lists must keep the same order and length.
constexpr std::array<const char*, 2> EnumNames(Drive) { return {"Front", "Rear"}; }

struct Axle {
  float width = 1.5f;
  Vec3 offset;

  void Fields(auto& field) {
    field("width", width);
    field("offset", offset);
  }
};

struct Chassis {
  std::string id;
  int seats = 4;
  Drive drive = Drive::Front;
  std::vector<Axle> axles;
  std::optional<Color> paint;

  void Fields(auto& field) {
    // Without an id the read fails, whereas the other fields keep their initializers when absent.
    field.Required("id", id);
    field("seats", seats);
    field("drive", drive);
    field("axles", axles);
    field("paint", paint);
  }
};

using Data = WorldTest;

TEST_F(Data, ARecordKeepsItsDefaultsAndSurvivesTheRoundTrip) {
  // The offset is accepted as an array but written as an object with x, y and z, so the output
  // differs from this input. The missing width stays 1.5 and the missing paint is written as null.
  const auto read = Json::Parse(R"({"id":"车","drive":"Rear","axles":[{"offset":[0,0.3,1]}]})").As<Chassis>();
  const std::string text = Json::From(read).Dump();
  EXPECT_EQ(text, R"({"id":"车","seats":4,"drive":"Rear","axles":[{"width":1.5,"offset":{"x":0.0,"y":0.3,"z":1.0}}],)"
                  R"("paint":null})");
  EXPECT_EQ(Json::From(Json::Parse(text).As<Chassis>()).Dump(), text);
}

TEST_F(Data, ErrorsNameTheFileAndTheField) {
  // The seats value exceeds the 32-bit limit of 2,147,483,647. The 100,000 brackets must end in an
  // error from a depth limit, not in an exhausted stack.
  const std::pair<std::string, const char*> cases[] = {
      {R"({})", "car.json: id: missing"},
      {R"({"id":"a","axles":[{},{"width":"wide"}]})", "car.json: axles[1].width: expected a number"},
      {R"({"id":"a","seats":3000000000})", "car.json: seats: expected a whole number"},
      {R"({"id":"a","drive":"Side"})", "drive: expected one of Front, Rear"},
      {R"({"id":"a","paint":"red"})", "paint: expected a colour"},
      {"{\n\"id\":", "car.json: parse error at line 2"},
      {std::string(100000, '['), "nested too deeply"},
  };
  for (const auto& each : cases)
    EXPECT_THAT([&] { Json::Parse(each.first, "car.json").As<Chassis>(); },
                ThrowsMessage<DataError>(HasSubstr(each.second)));
}

TEST_F(Data, ChangingAValueLeavesItsDocumentAlone) {
  const Json document = Json::Parse(R"({"list":[1]})");
  EXPECT_EQ(document["list"].Append(2).Dump(), "[1,2]");
  EXPECT_EQ(document.Dump(), R"({"list":[1]})");
}

TEST_F(Data, LaterSettingsWinAndObjectsMerge) {
  Files::Write(Files::DataPath("settings.json"), R"({"shop":{"host":"a","port":1,"open":true}})");
  Settings::LoadUserFile();
  Settings::Override("shop.port", "2");
  Settings::Override("shop.host", "b.example");
  // The override "2" is read as a number, while "b.example" is kept as text. The flag from the
  // file survives because objects merge key by key.
  EXPECT_EQ(Settings::Find("shop").Dump(), R"({"host":"b.example","port":2,"open":true})");
  EXPECT_EQ(Settings::Get("shop.missing", 7), 7);
  // The default serves only for a missing key. A value of the wrong kind throws, naming the layer
  // it came from.
  EXPECT_THAT([] { Settings::Get("shop.host", 0); }, ThrowsMessage<DataError>(HasSubstr("--set: shop.host")));
}

TEST_F(Data, SettingRulesRefuseValuesOfTheWrongKindOrOutOfRangeNamingFileAndField) {
  const struct {
    SettingRule rule;
    const char *value, *says;
  } refused[] = {
      {SettingRule::Whole("port", 1, 65535), "70000", "here: port: must be a whole number from 1 to 65535, not 70000."},
      {SettingRule::Whole("port", 1, 65535), "2.5", "here: port: must be a whole number"},
      {SettingRule::Whole("cars", 0, 200), "\"many\"",
       "here: cars: must be a whole number from 0 to 200, not \"many\"."},
      {SettingRule::Number("hour", 0, 24), "1e300", "here: hour: must be a number from 0 to 24"},
      {SettingRule::Flag("open"), "\"yes\"", "here: open: must be true or false, not \"yes\"."},
      {SettingRule::Text("host"), "{\"a\": 1}", "here: host: must be a text"},
      {SettingRule::OneOf("kind", {"cars", "parts"}), "\"boats\"", "here: kind: must be one of \"cars\", \"parts\""},
      {SettingRule::TextsByName("ids"), "{\"a\": 1}", "here: ids.a: must be a text"},
  };
  for (const auto& each : refused) {
    // Doubled braces are literal in fmt: the key port and the value 70000 give {"port": 70000}.
    const Json document = Json::Parse(fmt::format(R"({{"{}": {}}})", each.rule.key, each.value), "here");
    EXPECT_THAT([&] { each.rule.check(document[each.rule.key]); }, ThrowsMessage<DataError>(HasSubstr(each.says)))
        << each.value;
  }
  // --set cannot say that it means a text, so a number or a flag stands for one.
  EXPECT_NO_THROW(SettingRule::Text("host").check(Json::Parse("123")));
}

TEST_F(Data, EveryLayerOfSettingsIsHeldToTheRules) {
  const SettingRule rules[] = {SettingRule::Whole("shop.port", 1, 65535), SettingRule::Flag("shop.open")};
  Files::Write(Files::DataPath("settings.json"), R"({"shop": {"port": 80, "open": true}})");
  Settings::LoadUserFile();
  EXPECT_NO_THROW(Settings::Check(rules));
  Settings::Override("shop.port", "0");
  Settings::Override("shop.port", "90");  // a later layer does not mend an earlier one
  EXPECT_THAT([&] { Settings::Check(rules); }, ThrowsMessage<DataError>(HasSubstr("--set: shop.port: must be")));
}

TEST_F(Data, FilesStayInsideTheDataFolder) {
  // A step up from the data folder stays there: ".." is dropped, "logs" is entered and left, the
  // next ".." is dropped, and a.txt remains.
  EXPECT_EQ(Files::DataPath("/../logs/../../a.txt"), folder.Path() + "/a.txt");
  EXPECT_TRUE(Files::Append(Files::DataPath("new/a.txt"), "x"));
  // Here a.txt is already a file and cannot serve as a folder, which is reported by the result,
  // not thrown.
  EXPECT_FALSE(Files::Write(Files::DataPath("new/a.txt/b.txt"), "x"));
}

TEST_F(Data, NumbersRoundHalvesAwayFromZero) {
  EXPECT_EQ(FormatFixed(2.5), "3");
  EXPECT_EQ(FormatFixed(-0.125, 2), "-0.13");
  // As a float, 0.35 is stored slightly below the half, yet it must round as the decimal it was
  // written as.
  EXPECT_EQ(FormatFixed(0.35f, 1), "0.4");
  // A negative number that rounds to zero loses its sign.
  EXPECT_EQ(FormatFixed(-0.001, 1), "0.0");
  EXPECT_EQ(FormatFixed(9.9996, 3, 2), "10.000");
  EXPECT_EQ(FormatGrouped(-123456.5), "-123,457");
  EXPECT_EQ(FormatGrouped(2147483647), "2,147,483,647");
  for (const char* bad : {"", "1x", "1,5", "nan", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
  Log::Info("{} {}", true, Vec3(1, 2, 3));
  EXPECT_EQ(log.text, "True (1.0, 2.0, 3.0)\n");
}

TEST_F(Data, TextIsCountedInCharacters) {
  EXPECT_EQ(CharacterCount("汽车a🚗"), 4);
  // Only two characters are left from index 3, so a length of 9 is cut short.
  EXPECT_EQ(Substring("汽车沙盒🚗", 3, 9), "盒🚗");
  // The broken three-byte sequence gives one replacement character and the z after it survives.
  // The overlong zero C0 80 also gives just one.
  EXPECT_EQ(DecodeUtf8("a\xE6\xB1z\xC0\x80"), U"a\uFFFDz\uFFFD");
}

TEST_F(Data, ASimulatedClockFollowsTheFrames) {
  EXPECT_FALSE(DateTime::Parse("2026-02-30"));
  EXPECT_FALSE(DateTime::Parse("2026-03-06T20:30"));
  // The time given is local, eight hours ahead of UTC. Two seconds later it is Saturday 00:00:01,
  // weekday 6, while UTC is still at 16:00:01 the day before.
  Clock::Simulate(*DateTime::Parse("2026-03-06T23:59:59"), 8 * 3600);
  RunFor(2);
  EXPECT_EQ(Clock::Local(), (DateTime{2026, 3, 7, 0, 0, 1}));
  EXPECT_EQ(Clock::Local().Weekday(), 6);
  EXPECT_EQ(DateTime::FromSeconds(Clock::UtcSeconds()).hour, 16);
}

}  // namespace
}  // namespace carbox
