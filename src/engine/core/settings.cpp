/*
 * Answers settings lookups from a stack of JSON documents, merging what each of them holds under a
 * dotted key. The stack is one shared object: the asset file goes in on first use, and the user
 * file and the overrides are pushed on top in the order of the calls, so the later call wins.
 * Nothing is cached, so a lookup sees every document added before it. Checks walk the same stack
 * but take each document by itself, so a bad value is refused even where a later layer hides it.
 */
#include "engine/core/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/files.h"
#include "engine/core/world.h"

namespace carbox {
namespace {

struct Layers {
  // The asset file goes in at once, so the list is never empty afterwards; Find relies on that
  // when it takes the front.
  Layers() { Add(Json::LoadAsset("settings.json")); }

  void Add(Json document) {
    if (!document.IsObject()) document.Fail("expected an object");
    documents.push_back(std::move(document));
  }

  std::vector<Json> documents;  ///< later ones win
  bool devMode = false;
};

Json Lookup(const Json& document, std::string_view key) {
  const size_t dot = key.find('.');
  return dot == key.npos ? document[key] : Lookup(document[key.substr(0, dot)], key.substr(dot + 1));
}

// Splits at the first dot, as Lookup does, so that what is built here is found there:
// "server.port" with 5055 becomes {"server": {"port": 5055}}.
Json Nested(std::string_view key, const Json& value) {
  const size_t dot = key.find('.');
  return Json::Object().Set(key.substr(0, dot), dot == key.npos ? value : Nested(key.substr(dot + 1), value));
}

// Only two objects merge, key by key; any other value, an array too, replaces the one below whole.
// A null above changes nothing, so a later layer cannot unset a value.
Json Merged(Json below, const Json& above) {
  if (above.IsNull()) return below;
  if (!below.IsObject() || !above.IsObject()) return above;
  for (const auto& [key, value] : above.Members()) below.Set(key, Merged(below[key], value));
  return below;
}

}  // namespace

Json Settings::Find(std::string_view key) {
  const std::vector<Json>& documents = Shared<Layers>().documents;
  Json value = Lookup(documents.front(), key);
  for (size_t i = 1; i < documents.size(); ++i) value = Merged(value, Lookup(documents[i], key));
  return value;
}

std::string Settings::Text(std::string_view key, std::string_view fallback) {
  const Json value = Find(key);
  if (value.IsNull()) return std::string(fallback);
  // Dump would put quotes around a string, so only other kinds go through it: 123 comes back as
  // "123".
  return value.IsString() ? value.As<std::string>() : value.Dump();
}

void Settings::LoadUserFile() {
  const std::string path = Files::DataPath("settings.json");
  Layers& layers = Shared<Layers>();
  // No file is normal and adds nothing, while one that exists but cannot be read throws.
  if (!Files::Exists(path)) return;
  const auto text = Files::Read(path);
  if (!text) throw DataError(path + ": the file cannot be read");
  layers.Add(Json::Parse(*text, path));
}

void Settings::Override(std::string_view key, std::string_view value) {
  // 5055 and true parse as JSON and keep their kinds; a bare word does not parse and becomes a
  // string.
  const Json document = Nested(key, Json::TryParse(value).value_or(Json::From(value)));
  // The trip through text gives the values "--set" as the source that errors name.
  Shared<Layers>().Add(Json::Parse(document.Dump(), "--set"));
}

void Settings::Check(std::span<const SettingRule> rules) {
  for (const Json& document : Shared<Layers>().documents)
    for (const SettingRule& rule : rules)
      if (const Json value = Lookup(document, rule.key); !value.IsNull()) rule.check(value);
}

SettingRule SettingRule::Flag(std::string key) {
  return {std::move(key), [](const Json& value) {
            if (!value.IsBool()) value.Fail(fmt::format("must be true or false, not {}.", value.Dump()));
          }};
}

SettingRule SettingRule::Text(std::string key) {
  return {std::move(key), [](const Json& value) {
            // --set cannot tell "123" from 123, so a number or a flag may stand for its text.
            if (value.IsObject() || value.IsArray()) value.Fail(fmt::format("must be a text, not {}.", value.Dump()));
          }};
}

SettingRule SettingRule::Whole(std::string key, int64_t low, int64_t high) {
  return {std::move(key), [=](const Json& value) {
            // NAN stands for a value of another kind. It fails both comparisons below, so the
            // negated range test refuses it without a branch of its own.
            const double number = value.IsNumber() ? value.As<double>() : NAN;
            if (!(number >= static_cast<double>(low) && number <= static_cast<double>(high)) ||
                number != std::floor(number))
              value.Fail(fmt::format("must be a whole number from {} to {}, not {}.", low, high, value.Dump()));
          }};
}

SettingRule SettingRule::Number(std::string key, double low, double high) {
  return {std::move(key), [=](const Json& value) {
            const double number = value.IsNumber() ? value.As<double>() : NAN;
            if (!(number >= low && number <= high))
              value.Fail(fmt::format("must be a number from {} to {}, not {}.", low, high, value.Dump()));
          }};
}

SettingRule SettingRule::TextsByName(std::string key) {
  return {std::move(key), [](const Json& value) {
            if (!value.IsObject()) value.Fail(fmt::format("must be an object of texts, not {}.", value.Dump()));
            // Fails on the entry and not on the object, so that the error points at the one text
            // that is wrong.
            for (const auto& [name, text] : value.Members())
              if (!text.IsString()) text.Fail(fmt::format("must be a text in quotes, not {}.", text.Dump()));
          }};
}

SettingRule SettingRule::OneOf(std::string key, std::vector<std::string> choices) {
  return {std::move(key), [choices = std::move(choices)](const Json& value) {
            // The kind is tested first, so As is only asked for a string when there is one.
            if (!value.IsString() || std::ranges::find(choices, value.As<std::string>()) == choices.end())
              value.Fail(fmt::format("must be one of \"{}\", not {}.", fmt::join(choices, "\", \""), value.Dump()));
          }};
}

bool Settings::DevMode() { return Shared<Layers>().devMode; }
void Settings::SetDevMode(bool value) { Shared<Layers>().devMode = value; }

}  // namespace carbox
