/*
 * Lists the settings the game knows and what each may hold. A rule pairs a key with a check that
 * calls Fail, with a message showing what was expected, when the JSON value does not fit. The
 * local helpers make rules for shapes with several parts; SettingRule's own makers cover texts,
 * flags, numbers and choices. SettingRules starts from the network's rules and appends the rest.
 */
#include <fmt/format.h>

#include <algorithm>

#include "content/content.h"
#include "engine/net/net_settings.h"

namespace carbox::content {
namespace {

// Checks the outer shape only: {} and {"a": 1} both pass, while [] and "a" fail. What the fields
// hold is not looked at.
SettingRule Record(std::string key) {
  return {std::move(key), [](const Json& value) {
            if (!value.IsObject()) value.Fail(fmt::format("must be an object, not {}.", value.Dump()));
          }};
}

/// The publisher's record as it stands, or as text for its own reader, which copes with a torn one.
SettingRule RecordOrText(std::string key) {
  // Any string passes, even one that is not whole JSON, such as "{\"a\":", because the record's
  // reader deals with that. A number, a list or null fails.
  return {std::move(key), [](const Json& value) {
            if (!value.IsObject() && !value.IsString())
              value.Fail(fmt::format("must be an object, or its text, not {}.", value.Dump()));
          }};
}

/// The radio's own stations, each a name and the address of an MP3 stream.
SettingRule Streams(std::string key) {
  // An empty list passes, and so do extra fields in a station; only name and url have to be there,
  // as texts.
  return {std::move(key), [](const Json& value) {
            if (!value.IsArray()) value.Fail(fmt::format("must be a list of stations, not {}.", value.Dump()));
            // Fail is called on the station and not on the list, so the report concerns the entry
            // at fault.
            for (const Json& station : value.Items())
              if (!station["name"].IsString() || !station["url"].IsString())
                station.Fail("must be a station such as {\"name\": \"…\", \"url\": \"https://…\"}.");
          }};
}

/// A free camera's place: x, y and z in metres, then yaw and pitch in degrees.
SettingRule Viewpoint(std::string key) {
  return {std::move(key), [](const Json& value) {
            // The order of the tests matters: the size is asked only of a list, and the items are
            // examined only when there are five. [0, 1.7, -5, 90, 0] passes and [0, 1.7, -5]
            // fails. The angles have no range here, so a yaw of 720 passes too.
            if (!value.IsArray() || value.Size() != 5 ||
                std::ranges::any_of(value.Items(), [](const Json& number) { return !number.IsNumber(); }))
              value.Fail(fmt::format("must be a list of x, y, z, yaw and pitch, not {}.", value.Dump()));
          }};
}

std::vector<std::string> WeatherNames() {
  std::vector<std::string> names;
  for (const Json& weather : Json::LoadAsset("sky/city.json")["weathers"].Items())
    names.push_back(weather["name"].As<std::string>());
  return names;
}

}  // namespace

std::vector<SettingRule> SettingRules() {
  std::vector<SettingRule> rules = net::SettingRules();
  // Plain texts. The keys that BuildHykbManager and AddAuthMgr read with Settings::Text are among
  // them, so a setting that changes its type has to move to another list here as well as in the
  // code that reads it.
  for (const char* key : {"app.bundleId",
                          "app.version",
                          "app.storeId",
                          "online.operatorName",
                          "publisher.rightsHolder",
                          "publisher.supportEmail",
                          "publisher.privacyUrl",
                          "publisher.userUrl",
                          "publisher.technologyUrl",
                          "publisher.storePageUrl",
                          "publisher.bannerPageUrl",
                          "publisher.recordUrl",
                          "publisher.storeLookupUrl",
                          "publisher.serviceStoreLookupUrl",
                          "publisher.parametersHost",
                          "publisher.statisticsHost",
                          "publisher.overseasStatisticsUrl",
                          "adverts.pangleUserId",
                          "adverts.gdtUserId",
                          "adverts.gdtCustomData",
                          "adverts.gdtActionSetId",
                          "adverts.gdtActionSecret",
                          "antiAddiction.gameId",
                          "antiAddiction.defaultPassword",
                          "antiAddiction.contact",
                          "realName.gameKey",
                          "realName.serviceHost",
                          "realName.holidayHost",
                          "cipher.key",
                          "cipher.iv",
                          "wechat.appId",
                          "wechat.secret",
                          "wechat.apiHost",
                          "scene",
                          "level"})
    rules.push_back(SettingRule::Text(key));
  // Switches. realName.enabled and realName.isOnline are read in AddAuthMgr with a default, so
  // they may be left out there.
  for (const char* key : {"publisher.overseas", "adverts.available", "realName.enabled", "realName.isOnline",
                          "traffic.on", "operator", "operatorAutoStart"})
    rules.push_back(SettingRule::Flag(key));
  // The city's own traffic is 70 cars and 60 people; more than some times that only makes a long wait.
  rules.push_back(SettingRule::Whole("traffic.cars", 0, 200));
  // The same ceiling is about 3.3 times the usual 60 people, against 2.9 times the 70 cars.
  rules.push_back(SettingRule::Whole("traffic.people", 0, 200));
  // A number and not a whole one, so 17.5 can stand for half past five.
  rules.push_back(SettingRule::Number("sky.hour", 0, 24));
  // The choices come from the sky's own asset, so a weather added to or renamed in that file needs
  // no change here.
  rules.push_back(SettingRule::OneOf("sky.weather", WeatherNames()));
  rules.push_back(SettingRule::OneOf("graphics.antialiasing", {"multisample", "filter", "none"}));
  rules.push_back(SettingRule::OneOf("language", {"Chinese", "English"}));
  // The range starts above zero because a timeout of 0 would leave no time for an answer.
  for (const char* key : {"realName.timeout", "wechat.timeout"}) rules.push_back(SettingRule::Number(key, 0.5, 120));
  rules.push_back(SettingRule::TextsByName("Haoyou"));
  // Kept out of the text list above because it may be an object as well.
  rules.push_back(RecordOrText("publisher.record"));
  // Stricter than the rule for the record itself: the defaults must be an object, and text is
  // refused.
  rules.push_back(Record("publisher.recordDefaults"));
  rules.push_back(Streams("radio.streams"));
  rules.push_back(Viewpoint("view"));
  return rules;
}

}  // namespace carbox::content
