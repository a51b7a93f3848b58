#pragma once

// Components that make a widget pulse, fade, bob or wobble by themselves. They run in scaled time unless they say not.

#include "engine/animation/tween.h"
#include "engine/core/component.h"
#include "engine/ui/fwd.h"

namespace carbox {

/// What the looping effects share.
class TweenEffect : public Component {
 public:
  float times = 0.5f;   ///< s, of one pass
  float delayTime = 0;  ///< s
  int loopTimes = Tween::kForever;
  Ease ease = Ease::InOutSine;

 protected:
  /// Makes `next` the effect's tween, in place of the last, with its ease and loops.
  Tween& Run(Tween next, float delay, LoopType type = LoopType::Yoyo);
  /// A completion that deactivates the object if `hide` is set.
  Action HideWhen(bool hide);

  Tween tweener;
};

// ---- Colour and alpha

/// Starts once.
class TweenCanvasGroupFade : public TweenEffect {
 public:
  float alpha = 0;
  bool endHide = false;
  Ref<ui::CanvasGroup> canvasGroup;  ///< its own, when not set

  void Start() override;
};

class TweenColor : public TweenEffect {
 public:
  Ref<ui::Text> text;  ///< its own, when not set
  Color color;
  bool endHide = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color startColor;
};

class TweenFade : public TweenEffect {
 public:
  Ref<ui::Image> image;  ///< its own, when not set
  float alpha = 0;
  bool endHide = false;
  float startAlpha = -1;  ///< negative keeps the present alpha

  void Awake() override;
  void OnEnable() override;
};

/// Bursts of `loopTimes` fades, `delayTime` apart.
class TweenFadeShake : public TweenEffect {
 public:
  Ref<ui::Image> image;  ///< its own, when not set
  float alpha = 0;

  void Shake();
  void Start() override;

 private:
  void ShakeLater();
};

// ---- Position and scale

/// Starts once.
class TweenMove : public TweenEffect {
 public:
  Vec3 move;
  LoopType loopType = LoopType::Yoyo;

  void Start() override;
};

class TweenUIMove : public TweenEffect {
 public:
  Vec2 move;
  LoopType loopType = LoopType::Yoyo;
  Ref<ui::RectTransform> rectSelf;  ///< its own, when not set

  void Awake() override;
  void OnEnable() override;

 private:
  Vec2 startPos;
};

/// Shuttles between its place and another object's, always eased in-out sine.
class TweenMovePoint : public TweenEffect {
 public:
  Ref<GameObject> point;
  Ref<GameObject> moveObject;  ///< its own, when not set
  bool isLocal = false;

  void OnEnable() override;
};

/// Pulses in real time.
class TweenScaleUnit : public TweenEffect {
 public:
  Vec3 scaleTarget = kOne;

  void Stop() { tweener.Pause(); }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  Vec3 scaleStart = kOne;
};

// ---- Rotation

/// Rocks towards `rotateTarget`; after a finite number of passes it rights itself, rests and begins again.
class TweenRotateBack : public TweenEffect {
 public:
  Vec3 rotateTarget;  ///< local Euler angles

  void ToStart();
  void Back();
  void OnEnable() override { ToStart(); }
  void OnDisable() override;
};

/// Wags between -`angle` and +`angle` in real time, resting `delayTime` between shakes.
class TweenRotateBetweenShake : public TweenEffect {
 public:
  TweenRotateBetweenShake();

  float angle = 10;  ///< degrees

  void DoShake();
  void Update() override;

 private:
  float nextCD = 0;  ///< s to the next shake
};

/// One random shake each time that it is enabled.
class TweenRotateShake : public TweenEffect {
 public:
  Vec3 strength{0, 0, 30};  ///< degrees
  int vibrato = 10;         ///< swings a second
  float randomness = 90;    ///< degrees by which a swing may stray from going straight back
  bool fadeOut = true;

  void OnEnable() override;

 private:
  Vec3 restAngles;
};

}  // namespace carbox
