#pragma once

#include "engine/core/json.h"

namespace carbox {

/// Stored records by key, as JSON: anything that Json converts. Saved with the frame's preferences.
class ObjectStore {
 public:
  template <class T>
  static void Save(std::string_view key, const T& record) {
    SaveText(key, Json::From(record).Dump());
  }

  /// None when nothing is stored, or what is stored cannot be read, which is logged.
  template <class T>
  static std::optional<T> Load(std::string_view key) {
    std::optional<T> record;
    Read(key, [&](const Json& json) { record = json.As<T>(); });
    return record;
  }
  template <class T>
  static T Load(std::string_view key, T fallback) {
    return Load<T>(key).value_or(std::move(fallback));
  }

  static bool Has(std::string_view key);
  static void Delete(std::string_view key);
  static void DeleteAll();

 private:
  static void SaveText(std::string_view key, std::string json);
  static void Read(std::string_view key, const std::function<void(const Json&)>& convert);
};

}  // namespace carbox
