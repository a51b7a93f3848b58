#pragma once

#include <functional>
#include <span>

#include "engine/core/json.h"

namespace carbox {

/// What one setting may hold. The programs hold every layer of settings to their rules at start, so that a setting that
/// cannot be used stops them there, in one sentence that names the file and the field, and not in the middle of play.
struct SettingRule {
  std::string key;
  std::function<void(const Json& value)> check;  ///< throws a DataError about `value`

  static SettingRule Flag(std::string key);
  static SettingRule Text(std::string key);
  static SettingRule Whole(std::string key, int64_t low, int64_t high);
  static SettingRule Number(std::string key, double low, double high);
  /// An object of texts by name.
  static SettingRule TextsByName(std::string key);
  /// One of these texts.
  static SettingRule OneOf(std::string key, std::vector<std::string> choices);
};

/// Addresses, identifiers and switches of this installation, by dotted key: `Settings::Get("server.port", 5055)`.
///
/// They come from assets/settings.json, then the data folder's settings.json, then `--set key=value`; objects merge.
class Settings {
 public:
  /// Null when unset. An object holds everything that the layers have under that key.
  static Json Find(std::string_view key);
  /// A value of the wrong kind throws a DataError that names its source.
  template <class T>
  static T Get(std::string_view key, T fallback) {
    return Find(key).Or(std::move(fallback));
  }
  /// Reads any value as text, since `--set id=123` cannot say that it means one.
  static std::string Text(std::string_view key, std::string_view fallback = {});

  /// Adds the data folder's settings.json, if there is one.
  static void LoadUserFile();
  /// `value` is JSON, or else plain text.
  static void Override(std::string_view key, std::string_view value);
  /// Holds every layer to `rules`: a value that one of them refuses throws a DataError that names the layer's file, or
  /// --set, and the field. Settings without a rule pass.
  static void Check(std::span<const SettingRule> rules);

  /// Whether debug scenes and debug shortcuts are on (`--dev`).
  static bool DevMode();
  static void SetDevMode(bool value);
};

}  // namespace carbox
