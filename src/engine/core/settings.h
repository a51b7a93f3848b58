#pragma once

#include "engine/core/json.h"

namespace carbox {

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

  /// Whether debug scenes and debug shortcuts are on (`--dev`).
  static bool DevMode();
  static void SetDevMode(bool value);
};

}  // namespace carbox
