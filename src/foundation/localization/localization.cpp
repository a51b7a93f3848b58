/*
 * Holds one shared table of translations and answers lookups from it. The table first loads the
 * language named in the settings, and SetCurrentLanguage replaces its contents as a whole. Chinese
 * has an empty table, because Get falls back to the key.
 */
#include "foundation/localization/localization.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/text.h"
#include "engine/core/world.h"

namespace carbox::Localization {
namespace {

struct Table {
  using Texts = std::map<std::string, std::string, std::less<>>;

  Table() { Load(Settings::Text("language", kChinese)); }

  void Load(std::string_view name) {
    const std::string path = fmt::format("localization/{}.json", name);
    // Returns before either member is touched, so name and texts keep matching each other.
    if (name != kChinese && !Files::AssetExists(path)) return Log::Error("There is no language \"{}\".", name);
    texts = name == kChinese ? Texts() : Json::LoadAsset(path).As<Texts>();
    language = name;
  }

  // Set before the constructor's body runs, so a failed first load leaves Chinese in force.
  std::string language{kChinese};
  Texts texts;
};

}  // namespace

const std::string& CurrentLanguage() { return Shared<Table>().language; }
void SetCurrentLanguage(std::string_view language) { Shared<Table>().Load(language); }

std::string Get(std::string_view key) {
  const auto& texts = Shared<Table>().texts;
  // The transparent std::less<> lets find take the string_view without building a string.
  const auto found = texts.find(key);
  return found == texts.end() ? std::string(key) : found->second;
}

std::string Format(std::string_view key, std::string_view value) { return ReplaceAll(Get(key), "{0}", value); }

}  // namespace carbox::Localization
