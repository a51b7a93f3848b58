#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace carbox {

/// A named motion of the parts of a model: how each named child turns over one cycle.
struct PartClip {
  struct Key {
    float time;   ///< 0..1 of the clip
    Vec3 angles;  ///< local Euler angles, degrees
  };
  struct Curve {
    std::string part;  ///< a descendant's name
    std::vector<Key> keys;
  };

  std::string name;
  float length = 1;  ///< s at speed 1
  bool loop = true;
  std::vector<Curve> curves;

  /// The angles of a curve at a normalised time, wrapped into the clip when it loops.
  Vec3 Sample(const Curve& curve, float normalizedTime) const;
};
using PartClipPtr = std::shared_ptr<const PartClip>;

/// Plays one clip at a time on the descendants of its object, and blends from one to the next.
///
///     animator.CrossFade("walk", 0.1f, 0, random.Value());
class ClipPlayer : public Component {
 public:
  float speed = 1;  ///< negative plays backwards

  void AddClip(PartClipPtr clip);
  bool HasState(std::string_view state) const { return Find(state) >= 0; }
  /// The first clip's name, or empty.
  std::string_view DefaultClip() const { return clips.empty() ? std::string_view() : clips.front()->name; }
  /// Starts a state from `normalizedTime`; does nothing while that state already plays, unless a time is given.
  void Play(std::string_view state, float normalizedTime = -1);
  /// Blends into `state` over `transition` of its length, starting at `normalizedTime`.
  void CrossFade(std::string_view state, float transition, int layer = 0, float normalizedTime = 0);
  /// The playing state's name, or empty.
  std::string_view CurrentState() const;
  /// How far the playing state is, in cycles; beyond 1 after a loop, below 0 played backwards.
  float NormalizedTime() const { return time; }

  void LateUpdate() override;

 private:
  int Find(std::string_view state) const;
  void Apply(int clip, float at, float weight);
  GameObject* Part(const std::string& name);

  std::vector<PartClipPtr> clips;
  std::vector<std::pair<std::string, Ref<GameObject>>> parts;
  int current = -1, previous = -1;
  float time = 0, previousTime = 0;
  float fade = 0, fadeLength = 0;  ///< s
};

}  // namespace carbox
