/*
 * Offers random picking and shuffling for vectors, and a read-only face for a std::map. The list
 * functions draw from the one global random source and, apart from RandomItem, change the list
 * they are given. The dictionary holds a reference and no data of its own, so changes made to the
 * map itself show through it.
 */
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/math/random.h"

namespace carbox {
inline namespace Tovra {
inline namespace Utility {

/// Chance applied to lists. Picking from an empty one throws std::out_of_range.
namespace ListExtension {

template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
  // Fills the list from the back: with 4 items, one of indices 0..3 goes to 3, then one of 0..2 to
  // 2. An item may be swapped with itself, which an even shuffle needs.
  for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[Random::Global().Range(0, n)], list[n - 1]);
  return list;
}

template <class T>
const T& RandomItem(const std::vector<T>& list) {
  if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
  return Random::Global().Pick(list);
}

template <class T>
T RemoveRandom(std::vector<T>& list) {
  if (list.empty()) throw std::out_of_range("Cannot remove a random item from an empty list");
  const auto chosen = list.begin() + Random::Global().Range(0, static_cast<int>(list.size()));
  // Moved out first, because erase destroys the slot. The remaining items keep their order.
  T item = std::move(*chosen);
  list.erase(chosen);
  return item;
}

}  // namespace ListExtension
}  // namespace Utility
}  // namespace Tovra

/// A view of a map, which must outlive it. Every write throws std::logic_error.
template <class TKey, class TValue>
class ReadOnlyDictionary {
 public:
  using Map = std::map<TKey, TValue>;
  static constexpr bool IsReadOnly = true;

  explicit ReadOnlyDictionary(const Map& dictionary) : _dictionary(dictionary) {}

  size_t Count() const { return _dictionary.size(); }
  auto begin() const { return _dictionary.begin(); }
  auto end() const { return _dictionary.end(); }
  // A missing key throws std::out_of_range, where a std::map's own operator[] would insert it.
  const TValue& operator[](const TKey& key) const { return _dictionary.at(key); }
  bool ContainsKey(const TKey& key) const { return _dictionary.contains(key); }
  // A missing key yields none, which equals no value, so the answer is false.
  bool Contains(const TKey& key, const TValue& value) const { return TryGetValue(key) == value; }
  std::optional<TValue> TryGetValue(const TKey& key) const {
    return ContainsKey(key) ? std::optional((*this)[key]) : std::nullopt;
  }
  // Keys and Values both follow the map's key order, so equal indices belong to one entry.
  std::vector<TKey> Keys() const { return Column(&Map::value_type::first); }
  std::vector<TValue> Values() const { return Column(&Map::value_type::second); }
  // The destination needs room for Count() pairs, or must be an inserter.
  void CopyTo(auto destination) const { std::copy(begin(), end(), destination); }

  void Add(const TKey&, const TValue&) { Refuse(); }
  void Set(const TKey&, const TValue&) { Refuse(); }
  void Remove(const TKey&) { Refuse(); }
  void Clear() { Refuse(); }

 private:
  [[noreturn]] static void Refuse() { throw std::logic_error("This dictionary is read-only"); }
  template <class Cell>
  auto Column(Cell Map::value_type::*member) const {
    // A map's keys are const, and a vector cannot hold const elements.
    std::vector<std::remove_const_t<Cell>> column;
    for (const auto& entry : _dictionary) column.push_back(entry.*member);
    return column;
  }

  const Map& _dictionary;
};

}  // namespace carbox
