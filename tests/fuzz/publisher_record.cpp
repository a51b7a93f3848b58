// The publisher record, as the publisher's server sends it (or as the save caches it), and the advert choices that it
// steers. Whatever the record says, an interstitial comes only from a network that it switches on.
#include "engine/core/log.h"
#include "fuzz_input.h"
#include "services/adverts/interstitial_picker.h"

using namespace carbox;

namespace {

// States the switch rule apart from the picker, so that the two can be compared. The unsafe
// switches count only overseas; the three Bu networks have one switch each. A network not listed
// gives 0, so picking it fails the check.
int SwitchOf(const KestroveInterface& record, ADType network, bool overseas, bool safe) {
  const bool unsafe = overseas && !safe;
  switch (network) {
    case ADType::Admob: return unsafe ? record.ctrl_unsafe_admob_pop_switch : record.ctrl_admob_pop_switch;
    case ADType::Unity: return unsafe ? record.ctrl_unsafe_unityad_pop_switch : record.ctrl_unityad_pop_switch;
    case ADType::Vungle: return unsafe ? record.ctrl_unsafe_vungle_pop_switch : record.ctrl_vungle_pop_switch;
    case ADType::FaceBook: return unsafe ? record.ctrl_unsafe_fb_pop_switch : record.ctrl_fb_pop_switch;
    case ADType::Left: return unsafe ? record.ctrl_unsafe_left_pop_switch : record.ctrl_left_pop_switch;
    case ADType::BuImp: return record.ctrl_bu_pop_switch;
    case ADType::BuSpash: return record.ctrl_bu_splash_switch;
    case ADType::BuVideo: return record.ctrl_bu_videoad_switch;
    default: return 0;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A static initialiser runs once, so the log is redirected on the first input only.
  static const bool quiet = (Log::Redirect([](Log::Level, std::string_view) {}), true);
  (void)quiet;
  // Nothing here catches an exception, so Parse has to return a record for any bytes.
  const KestroveInterface record = KestroveInterface::Parse({reinterpret_cast<const char*>(data), size});
  for (const bool overseas : {false, true}) {
    const InterstitialPicker::PriorityList list =
        overseas ? InterstitialPicker::SortAdList(record) : InterstitialPicker::ChineseSortAdList(record);
    for (const ADType network : list) FUZZ_CHECK(network < ADType::Dummy);
    InterstitialPicker picker;
    // One picker serves all eight turns, so what it remembers carries over, while safe alternates
    // and the time advanced grows from 0 to 52.5.
    for (int turn = 0; turn < 8; ++turn) {
      const bool safe = turn % 2 == 0;
      const ADType picked = picker.Pick(record, overseas, safe);
      // Picking nothing is always allowed. Otherwise both the general switch and the network's own
      // must be exactly 1; a 2 or -1 counts as off.
      FUZZ_CHECK(picked == ADType::Dummy ||
                 (record.ctrl_pop_switch == 1 && SwitchOf(record, picked, overseas, safe) == 1));
      picker.Advance(turn * 7.5f);
    }
  }
  return 0;
}
