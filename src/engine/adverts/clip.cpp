/*
 * Reads the clips from a JSON asset and works out where an actor stands at a given time. Loading
 * insists on at least one clip and on two keys per actor, which is what lets the lookup take a
 * remainder and the pose read a key and its successor without further tests.
 */
#include "engine/adverts/clip.h"

#include <algorithm>

#include "engine/core/world.h"

namespace carbox::adverts {
namespace {

struct Library {
  Library() {
    const Json file = Json::LoadAsset("adverts/clips.json");
    file.ReadInto(clips);
    if (clips.empty()) file.Fail("expected at least one clip");
    for (const Json& clip : file.Items()) {
      for (const Json& actor : clip["actors"].Items()) {
        if (actor["keys"].Size() < 2) actor["keys"].Fail("expected at least two keys");
      }
    }
  }

  std::vector<Clip> clips;
};

}  // namespace

const Clip& Clip::Numbered(int number) {
  const std::vector<Clip>& clips = Shared<Library>().clips;
  return clips[number % clips.size()];
}

Clip::Pose Clip::Actor::At(float time) const {
  // Stops at the last pair of keys, so that from + 1 stays a valid index.
  size_t from = 0;
  while (from + 2 < keys.size() && keys[from + 1][0] <= time) ++from;
  const float span = keys[from + 1][0] - keys[from][0];
  const float t = Clamp01((time - keys[from][0]) / span);

  const auto channel = [&](size_t c) {
    const auto slope = [&](size_t key) {
      return (keys[key + 1][c] - keys[key][c]) / (keys[key + 1][0] - keys[key][0]);
    };
    // The harmonic mean of the slopes on both sides keeps the curve between its keys.
    const auto tangent = [&](size_t key) {
      // At the first and last key both sides are the same slope.
      const float before = slope(std::max<size_t>(key, 1) - 1), after = slope(std::min(key, keys.size() - 2));
      // Slopes of 1 and 3 give 2 * 1 * 3 / 4 = 1.5; a flat side or a change of sign gives 0. The
      // span turns a slope per second into one per segment.
      return before * after > 0 ? 2 * before * after / (before + after) * span : 0;
    };
    const float eased = Lerp(keys[from][c], keys[from + 1][c], t * t * (3 - 2 * t));
    // The tangent terms vanish at t = 0 and t = 1, so the curve meets its keys exactly.
    return eased + t * (1 - t) * ((1 - t) * tangent(from) - t * tangent(from + 1));
  };
  return {{channel(1), channel(2)}, channel(3), channel(4)};
}

}  // namespace carbox::adverts
