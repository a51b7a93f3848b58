#pragma once

#include "engine/animation/tween.h"
#include "engine/core/game_object.h"
#include "vehicle/parts/part_types.h"

namespace carbox {

class ChangeMaterialObject;
class Collider;

/// How the painting screen keeps open parts out of its way.
struct PartAnimationManager {
  static inline bool CanAnimation = true;  ///< whether taps move parts
  static inline bool NeedClose = false;    ///< while set, every open part closes
};

/// A part that a tap opens and closes, in the garage only.
class PartAnimationBase : public Component {
 public:
  FocusPartType partType = FocusPartType::Door;
  Ref<GameObject> targetObj;  ///< the part's model, whose colliders take the tap

  virtual bool isOpen() const { return open; }
  virtual void SetIsOpen(bool value) { open = value; }
  /// False in the game scenes.
  static bool canController();

  void Awake() override;
  void Start() override { StartRoutine(JoinTapLayer()); }
  void Update() override;

  /// What a tap does.
  void TouchCollider();
  void TryDoAnimation();
  void DoCloseSoon();
  /// Shows the whole opening, from closed.
  void DoOpenAnimation();

 protected:
  /// Brings the part to its state: at once when `isSoon`.
  virtual void DoAnimation(bool /*isSoon*/) {}

 private:
  Routine JoinTapLayer();
  bool IsHit() const;

  std::vector<Ref<Collider>> colliderList;
  bool isDown = false;  ///< the press began on this part
  bool open = false;
};

/// The hinge of a door, bonnet or boot. It carries the model only while that is open or moving.
class PartAnimationJointUnit : public PartAnimationBase {
 public:
  float times = 2;  ///< s of real time to open or close
  Ease ease = Ease::InOutSine;
  Vec3 defaultLocalPos, defaultLocalRot;  ///< closed; taken at creation
  Vec3 openLocalPos, openLocalRot;

  void Awake() override;

  /// For authoring: the pose that the hinge has now becomes the open one.
  void ReadCurrentValue();
  /// For authoring: lets the hinge's parent break off in a crash, swinging on this hinge.
  void AddDetachablePart();

 private:
  void DoAnimation(bool isSoon) override;
  void ReleaseModelIfClosed();

  Tween moveTweener, rotateTweener;
};

/// A part that only looks open, such as a lamp or a screen.
class PartAnimationChangeMaterial : public PartAnimationBase {
 public:
  std::vector<Ref<ChangeMaterialObject>> changeList;

  bool isOpen() const override;
  void SetIsOpen(bool value) override;
};

}  // namespace carbox
