#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/json.h"

namespace carbox {

template <class Check, class Refuse>
struct FieldByFieldReader;

/// Reads a stored record into `record` field by field, so that one bad field costs only itself.
///
/// A field that cannot be read, or that `check(path, value)` refuses, keeps the value that `record` had, and
/// `refuse(path, field)` hears of it; a missing field keeps its value silently. Records inside are read in the same
/// way, and so is each record of a list, starting from the one at its place in the list before, or else a new one. A
/// path names a field as "rows[2].colors".
template <class T, class Check, class Refuse>
void ReadFieldByField(const Json& stored, T& record, Check& check, Refuse& refuse, const std::string& path) {
  using Reader = FieldByFieldReader<Check, Refuse>;
  if (stored.IsNull()) return;
  if constexpr (requires(Reader reader) { record.Fields(reader); }) {
    if (!stored.IsObject()) return refuse(path, stored);
    Reader reader{stored, check, refuse, path};
    record.Fields(reader);
  } else if constexpr (requires(Reader reader) {
                         // The element type is named within the requirements, where a type without one fails them.
                         typename T::value_type;
                         std::declval<typename T::value_type&>().Fields(reader);
                         record.push_back(std::declval<typename T::value_type>());
                       }) {
    if (!stored.IsArray()) return refuse(path, stored);
    T read;
    for (size_t i = 0; i < stored.Size(); ++i) {
      auto& item = read.emplace_back(i < record.size() ? record[i] : typename T::value_type{});
      ReadFieldByField(stored[i], item, check, refuse, path + "[" + std::to_string(i) + "]");
    }
    record = std::move(read);
  } else {
    T value = record;
    try {
      stored.ReadInto(value);
    } catch (const DataError&) {
      return refuse(path, stored);
    }
    if (!check(std::string_view(path), std::as_const(value))) return refuse(path, stored);
    record = std::move(value);
  }
}

template <class T, class Check, class Refuse>
void ReadFieldByField(const Json& stored, T& record, Check&& check, Refuse&& refuse) {
  ReadFieldByField(stored, record, check, refuse, std::string());
}

template <class Check, class Refuse>
struct FieldByFieldReader {
  const Json& stored;
  Check& check;
  Refuse& refuse;
  const std::string& path;

  void operator()(std::string_view key, auto& value) const {
    ReadFieldByField(stored[key], value, check, refuse, path.empty() ? std::string(key) : path + "." += key);
  }
  void Required(std::string_view key, auto& value) const { (*this)(key, value); }
};

}  // namespace carbox
