#pragma once

#include "engine/animation/tween.h"
#include "foundation/templates/singleton.h"

namespace carbox {

namespace ui {
class CanvasGroup;
}

/// One flight of the intro: the camera passes its object's children in order.
class MovieCameraPathUnit : public Component {
 public:
  float speed = 2;  ///< m/s of real time
  Ease ease = Ease::InOutSine;
  bool isPlaying = false;

  void Awake() override;
  void LateUpdate() override;

  /// A path needs two points to play.
  void StartMove();
  void StopMove();

 private:
  Routine Fly();

  std::vector<Ref<GameObject>> pointList;
  Ref<GameObject> movePoint;  ///< the tweens move this and the camera chases it, which rounds the corners
  Tween moveTweener, rotateTweener;
};

/// The black cover between two flights.
class MovieCameraCanvas : public Component {
 public:
  Ref<ui::CanvasGroup> blackCover;

  /// Fades to black over `showTime`, and back.
  void ShowBlack(float showTime);
};

/// A level's opening fly-through. It plays the paths under it once, then switches its object off.
class MovieCameraController : public SingletonBehaviour<MovieCameraController> {
 public:
  Ref<GameObject> movieCamera;
  Ref<MovieCameraCanvas> movieCameraCanvas;

  static bool isPlaying();

  void Awake() override;
  void Start() override { StartRoutine(Play()); }

 private:
  Routine Play();

  std::vector<Ref<MovieCameraPathUnit>> paths;
};

}  // namespace carbox
