/*
 * Merges what several sources feed into named actions. Feed just records values; Sample, in the
 * Messages phase, turns them into the raw, previous and smoothed values that the readers return. A
 * fed value therefore shows from the next Sample on.
 */
#include "engine/input/input_map.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/scalar.h"

namespace carbox {

// Creates the player's map on first use. Entries of a std::map never move, so the reference and
// the subscription to `this` stay valid.
InputMap& InputMap::Player(int playerId) { return Shared<std::map<int, InputMap>>()[playerId]; }

InputMap::InputMap() { World::On(Phase::Messages).Subscribe(*this, &InputMap::Sample); }

void InputMap::Feed(const Tracked& source, std::string_view action, float value) { Feed(source, action, value, {}); }

void InputMap::Feed(const Tracked& source, std::string_view action, float value, Smoothing smoothing) {
  Entry& entry = actions[std::string(action)];
  std::erase_if(entry.sources, [&](const Source& each) { return each.owner == &source; });
  // The source's old value is already gone, so feeding 0 withdraws it. Returning early keeps the
  // old smoothing, whose gravity the fade still needs.
  if (value == 0) return;
  entry.sources.push_back({&source, value});
  entry.smoothing = smoothing;
}

void InputMap::Sample() {
  for (auto& [name, entry] : actions) {
    std::erase_if(entry.sources, [](const Source& each) { return !each.owner; });
    // Sources feeding 1 and -1 cancel out, and the button reads as up.
    float sum = 0;
    for (const Source& source : entry.sources) sum += source.value;
    entry.rawBefore = std::exchange(entry.raw, Clamp(sum, -1, 1));

    // Pushing the other way starts from the middle, or steering would lag by a whole swing.
    if (entry.raw * entry.smoothed < 0) entry.smoothed = 0;
    // A sensitivity of 3 moves the axis by 0.3 in a frame of 0.1 s.
    const float rate = entry.raw != 0 ? entry.smoothing.sensitivity : entry.smoothing.gravity;
    entry.smoothed = rate > 0 ? MoveTowards(entry.smoothed, entry.raw, rate * Time::RealDelta()) : entry.raw;
  }
}

const InputMap::Entry& InputMap::Find(std::string_view action) const {
  static const Entry unused;
  const auto found = actions.find(action);
  return found == actions.end() ? unused : found->second;
}

float InputMap::Axis(std::string_view action) const { return Find(action).smoothed; }
float InputMap::AxisRaw(std::string_view action) const { return Find(action).raw; }
bool InputMap::ButtonDown(std::string_view action) const { return Button(action) && Find(action).rawBefore == 0; }
bool InputMap::ButtonUp(std::string_view action) const { return !Button(action) && Find(action).rawBefore != 0; }

}  // namespace carbox
