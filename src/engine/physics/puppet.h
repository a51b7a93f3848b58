#pragma once

#include <vector>

#include "engine/physics/rigidbody.h"

namespace carbox {

/// How hard a Puppet's limbs hold their pose at full weight. Each pull is an acceleration, so a light hand follows as
/// briskly as a heavy chest.
struct PuppetStrength {
  float pinSpring = 150;      ///< 1/s², toward the pose's place and heading in the world
  float pinDamper = 24;       ///< 1/s, toward the pose's velocity
  float muscleSpring = 400;   ///< 1/s², toward the pose's bend at each joint
  float muscleDamper = 20;    ///< 1/s, against turning faster than the limb above
  float maxSpeedChange = 25;  ///< m/s, and rad/s, that one step may add to a limb
};

/// One limb of a Puppet: a bone object with a Rigidbody that follows the bone's pose with adjustable strength.
struct Muscle {
  Ref<Rigidbody> body;     ///< on the bone
  Ref<GameObject> visual;  ///< a child of the bone that is drawn; the mapping weight blends it to the pose
  int parent = -1;         ///< the muscle of the bone above, or -1 when it hangs from the puppet itself
  /// Each multiplies the puppet's weight of the same name, 0..1.
  float mappingWeight = 1, pinWeight = 1, muscleWeight = 1, muscleDamper = 1;
  float pinStrength = 1;  ///< multiplies the puppet's pin: hips held by a belt take more

  // Measured when the puppet wakes, and the running state.
  Pose pose;                ///< in the bone above, or in the puppet
  Pose target;              ///< the pose in the world at the last step
  Vec3 targetVelocity, carriedVelocity, carriedSpin;
  bool hasTarget = false;
};

/// A jointed body that follows the pose it was built in. Disabled, its bones are kinematic and simply go where the
/// pose puts them; active, physics moves them, pulled toward the pose by pins (in the world) and muscles (at each
/// joint). Lowering the weights makes it go limp. The pose is each bone's place under its parent when it woke.
///
/// Bones are descendants of the puppet, each with a Rigidbody, its colliders, and a joint to the bone above. A bone
/// that switches to active keeps the velocity that whatever carries the puppet gave it, so a dummy in a car that stops
/// dead flies on, while one in a car that is struck goes along with it.
class Puppet : public Component {
 public:
  enum class Mode { Active, Disabled };

  std::vector<Muscle> muscles;  ///< a bone comes after the one above it
  PuppetStrength strength;
  float mappingWeight = 1, pinWeight = 1, muscleWeight = 1, muscleDamper = 1;

  /// Adds the bone's muscle; `parent` is the index of the muscle above, or -1.
  Muscle& AddMuscle(GameObject& bone, int parent = -1, GameObject* visual = nullptr);

  Mode GetMode() const { return mode; }
  void SetMode(Mode value);
  /// Puts every bone back in the pose at once, at rest.
  void Reset();
  /// The body that carries the puppet, such as a car; none when it stands on its own.
  Rigidbody* Carrier() const;

  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  Pose TargetOf(const Muscle& muscle, Pose parentTarget) const;
  std::vector<Pose> CurrentTargets() const;
  std::vector<Pose> TargetsFrom(Pose root) const;
  /// Where the carrier's last step left the puppet, which between two steps is drawn part of the way there.
  Pose AtStepEnd() const;
  void Follow(Muscle& muscle, const Muscle* above, Pose rootPose, Vec3 rootSpin);

  Mode mode = Mode::Disabled;
  bool measured = false;
};

}  // namespace carbox
