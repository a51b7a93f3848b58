/*
 * Ranks five networks by the record's levels and picks the first one that is switched on and
 * rested. The record is read afresh on each pick, so only the clock and the last pick times
 * persist between calls. Advance must run for cool-downs to expire.
 */
#include "services/adverts/interstitial_picker.h"

#include <algorithm>
#include <vector>

namespace carbox {
namespace {

constexpr int kHighestLevel = 999;
constexpr int kNoCoolDown = -1;

struct Rule {
  ADType network;
  int level, safeSwitch, unsafeSwitch, coolDown;
};
using Rules = std::array<Rule, std::tuple_size_v<InterstitialPicker::PriorityList>>;

// One switch fills both the safe and unsafe slots, so `safe` makes no difference to a domestic
// pick.
Rules DomesticRules(const KestroveInterface& r) {
  const auto rule = [](ADType network, int level, int on, int coolDown) {
    return Rule{network, level, on, on, coolDown};
  };
  return {rule(ADType::Admob, r.admob_pop_level, r.ctrl_admob_pop_switch, r.ctrl_admob_pop_time),
          rule(ADType::Unity, r.unityad_pop_level, r.ctrl_unityad_pop_switch, r.ctrl_unityad_pop_time),
          rule(ADType::BuImp, r.bu_pop_level, r.ctrl_bu_pop_switch, r.ctrl_bu_pop_time),
          rule(ADType::BuSpash, r.bu_splash_level, r.ctrl_bu_splash_switch, r.ctrl_bu_splash_time),
          rule(ADType::BuVideo, r.bu_videoad_level, r.ctrl_bu_videoad_switch, r.ctrl_bu_videoad_time)};
}

// Left has no cool-down: with -1 the elapsed time always exceeds the limit, even for two picks at
// the same instant.
Rules OverseasRules(const KestroveInterface& r) {
  return {{
      {ADType::Admob, r.admob_pop_level, r.ctrl_admob_pop_switch, r.ctrl_unsafe_admob_pop_switch,
       r.ctrl_admob_pop_time},
      {ADType::Unity, r.unityad_pop_level, r.ctrl_unityad_pop_switch, r.ctrl_unsafe_unityad_pop_switch,
       r.ctrl_unityad_pop_time},
      {ADType::Vungle, r.vungle_pop_level, r.ctrl_vungle_pop_switch, r.ctrl_unsafe_vungle_pop_switch,
       r.ctrl_vungle_pop_time},
      {ADType::FaceBook, r.fb_pop_level, r.ctrl_fb_pop_switch, r.ctrl_unsafe_fb_pop_switch, r.ctrl_fb_pop_time},
      {ADType::Left, r.left_pop_level, r.ctrl_left_pop_switch, r.ctrl_unsafe_left_pop_switch, kNoCoolDown},
  }};
}

Rules SortedRules(const KestroveInterface& record, bool overseas) {
  Rules rules = overseas ? OverseasRules(record) : DomesticRules(record);
  std::vector<Rule> ranked(rules.begin(), rules.end());
  std::erase_if(ranked, [](const Rule& rule) { return rule.level < 0 || rule.level > kHighestLevel; });
  std::stable_sort(ranked.begin(), ranked.end(), [](const Rule& a, const Rule& b) { return a.level < b.level; });
  // Overwrites only the front. With levels Admob 3, Unity -1, Vungle 1, FaceBook 2 and Left 1000,
  // the ranked part is Vungle, FaceBook, Admob; the last two places still hold FaceBook and Left,
  // so FaceBook appears twice and Unity is gone.
  std::copy(ranked.begin(), ranked.end(), rules.begin());
  return rules;
}

InterstitialPicker::PriorityList NetworksOf(const Rules& rules) {
  InterstitialPicker::PriorityList list;
  std::transform(rules.begin(), rules.end(), list.begin(), [](const Rule& rule) { return rule.network; });
  return list;
}

}  // namespace

InterstitialPicker::PriorityList InterstitialPicker::SortAdList(const KestroveInterface& record) {
  return NetworksOf(SortedRules(record, true));
}

InterstitialPicker::PriorityList InterstitialPicker::ChineseSortAdList(const KestroveInterface& record) {
  return NetworksOf(SortedRules(record, false));
}

ADType InterstitialPicker::Pick(const KestroveInterface& record, bool overseas, bool safe) {
  // Returns before any pick time is touched, so a request refused here starts no cool-down.
  if (record.ctrl_pop_switch != 1) return ADType::Dummy;
  for (const Rule& rule : SortedRules(record, overseas)) {
    double& last = lastShown[static_cast<size_t>(rule.network)];
    // The comparison is strict: after a pick at 10000 with a cool-down of 30, the network is
    // refused at 10030 and eligible just after.
    if ((safe ? rule.safeSwitch : rule.unsafeSwitch) == 1 && now - last > rule.coolDown) {
      // `last` is a reference into lastShown, so the cool-down starts at the pick, whether or not
      // an advert then appears.
      last = now;
      return rule.network;
    }
  }
  return ADType::Dummy;
}

}  // namespace carbox
