#pragma once

#include <array>

#include "services/record/kestrove_interface.h"

namespace carbox {

/// The networks that can serve an interstitial. `Left` is the publisher's own; the "Bu" ones are Pangle's three kinds.
enum class ADType { Admob, Unity, Vungle, FaceBook, Left, BuImp, BuSpash, BuVideo, Dummy, Count };

/// Chooses the network of each interstitial by the record's priorities, switches and cool-downs.
class InterstitialPicker {
 public:
  using PriorityList = std::array<ADType, 5>;

  /// The overseas and the domestic priority lists: lowest level first, equal levels in their usual order. A level
  /// outside 0..999 drops out, and the places left over keep their usual holders.
  static PriorityList SortAdList(const KestroveInterface& record);
  static PriorityList ChineseSortAdList(const KestroveInterface& record);

  /// The first network on the list that is switched on and has cooled down, whose cool-down then starts; else `Dummy`.
  /// Only overseas builds have separate switches for `safe` moments.
  ADType Pick(const KestroveInterface& record, bool overseas, bool safe);
  void Advance(float seconds) { now += seconds; }

 private:
  double now = 10000;  ///< s; starts so late that no network is cooling down
  std::array<double, static_cast<size_t>(ADType::Count)> lastShown{};
};

}  // namespace carbox
