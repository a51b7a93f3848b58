#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/rotation.h"

namespace carbox {

/// The bones of a person, by which clips and solvers find them whatever a figure calls its objects.
enum class HumanBone {
  Hips,
  Spine,
  Chest,
  Neck,
  Head,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  RightUpperArm,
  RightLowerArm,
  RightHand,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
  Count
};

/// A movement of some bones: turns away from their rest pose, keyed over time, played in a loop or held at its end.
struct AnimationClip {
  struct Key {
    float time = 0;  ///< s
    Vec3 angles{0};  ///< degrees from the rest pose, in the bone's own space
  };
  struct Track {
    HumanBone bone = HumanBone::Hips;
    std::vector<Key> keys;  ///< by time
  };

  float length = 1;  ///< s
  bool loop = true;
  std::vector<Track> tracks;

  /// The turn of `track` at `time`, which a looping clip wraps.
  Quat Sample(const Track& track, float time) const;
};

/// The states of a figure and when it moves between them.
struct AnimatorController {
  struct State {
    std::string name;
    AnimationClip clip;
  };
  struct Condition {
    enum class Mode { If, IfNot, Equals, NotEqual, Greater, Less };
    std::string parameter;
    Mode mode = Mode::If;
    int value = 0;
  };
  struct Transition {
    int from = kAnyState;  ///< a state's index
    int to = 0;
    std::vector<Condition> conditions;  ///< all must hold
    float duration = 0.25f;             ///< s of cross-fade
  };
  static constexpr int kAnyState = -1;

  std::string name;
  std::vector<State> states;
  std::vector<Transition> transitions;  ///< the first that holds is taken
  int defaultState = 0;

  int StateIndex(std::string_view stateName) const;
};
using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

/// Poses a skeleton each frame from the state of its controller, which its parameters steer.
class Animator : public Component {
 public:
  /// Remembers the bones' present local rotations as the rest pose that clips turn away from.
  void SetBones(const std::array<Ref<GameObject>, static_cast<size_t>(HumanBone::Count)>& bones);
  GameObject* GetBoneTransform(HumanBone bone) const { return bones[static_cast<size_t>(bone)].Get(); }

  const AnimatorControllerPtr& RuntimeAnimatorController() const { return controller; }
  /// Starts again in the new controller's first state; the parameters stay.
  void SetRuntimeAnimatorController(AnimatorControllerPtr value);

  int GetInteger(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
  void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }

  /// The name of the state being played, or empty text.
  std::string CurrentStateName() const;
  float speed = 1;

  void Update() override;
  /// Takes transitions and poses the bones for `seconds` more.
  void Advance(float seconds);

 private:
  struct Playing {
    int state = -1;
    float time = 0;
  };
  void Enter(int state, float fade);
  void Pose();

  AnimatorControllerPtr controller;
  std::array<Ref<GameObject>, static_cast<size_t>(HumanBone::Count)> bones;
  std::array<Quat, static_cast<size_t>(HumanBone::Count)> rest{};
  std::map<std::string, int, std::less<>> parameters;
  Playing current, previous;
  float fadeTime = 0, fadeLength = 0;
};

}  // namespace carbox
