/*
 * Plays the paths one after another. In each, tweens carry a move point from child to child while
 * LateUpdate lets the camera chase it; the controller polls the path's isPlaying, starts the fade
 * to black and goes on. After the last path it switches its own object off, and that state is what
 * its isPlaying() reports.
 */
#include "vehicle/camera/movie_camera.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "vehicle/camera/camera_glide.h"

namespace carbox {
namespace {

constexpr float kBlackTime = 0.5f;  ///< s
// At 60 frames per second the camera covers 10/60, a sixth, of the remaining way in each frame.
constexpr float kChaseRate = 10;    ///< per second

GameObject* FlyingCamera() {
  const auto* movie = MovieCameraController::Instance();
  return movie ? movie->movieCamera.Get() : nullptr;
}

}  // namespace

void MovieCameraPathUnit::Awake() {
  // The children are listed before the move point is added; otherwise it would become the last
  // point of its own path.
  pointList.assign(Object().Children().begin(), Object().Children().end());
  movePoint = Object().AddChild("MovePoint");
}

void MovieCameraPathUnit::LateUpdate() {
  // In real time like the path itself: a level is paused while its intro plays.
  if (GameObject* camera = isPlaying ? FlyingCamera() : nullptr)
    GlideTo(*camera, *movePoint, kChaseRate * Time::RealDelta());
}

void MovieCameraPathUnit::StartMove() {
  StopMove();
  if (pointList.size() > 1) StartRoutine(Fly());
}

// A stopped Fly does not reach its last line, so the flag is cleared here as well.
void MovieCameraPathUnit::StopMove() {
  isPlaying = false;
  moveTweener.Kill();
  rotateTweener.Kill();
  StopAllRoutines();
}

Routine MovieCameraPathUnit::Fly() {
  isPlaying = true;
  GlideTo(*movePoint, *pointList.front(), 1);
  // A share of 1 is a jump, so the camera does not sweep across from where the last path ended.
  if (GameObject* camera = FlyingCamera()) GlideTo(*camera, *movePoint, 1);
  for (size_t i = 1; i < pointList.size(); ++i) {
    // Long and short legs get the same average pace: 12 m at speed 4 take 3 s.
    const float seconds = Distance(pointList[i - 1]->Position(), pointList[i]->Position()) / speed;
    moveTweener = tween::Move(*movePoint, pointList[i]->Position(), seconds).SetEase(ease).Unscaled();
    rotateTweener = tween::Rotate(*movePoint, pointList[i]->Rotation(), seconds).SetEase(ease).Unscaled();
    while (moveTweener.IsPlaying()) co_await EndOfFrame();
  }
  isPlaying = false;
}

void MovieCameraCanvas::ShowBlack(float showTime) {
  if (!blackCover) return;
  tween::Value(*blackCover, 0.f, 1.f, showTime, [cover = blackCover](float alpha) { cover->alpha = alpha; })
      .SetEase(Ease::InOutSine)
      .Unscaled()
      .Loops(2, LoopType::Yoyo);
}

bool MovieCameraController::isPlaying() { return Instance() && Instance()->Object().ActiveSelf(); }

void MovieCameraController::Awake() {
  SingletonBehaviour::Awake();
  const auto found = Object().GetAllInChildren<MovieCameraPathUnit>();
  paths.assign(found.begin(), found.end());
}

Routine MovieCameraController::Play() {
  for (const Ref<MovieCameraPathUnit>& path : paths) {
    path->StartMove();
    while (path->isPlaying) co_await EndOfFrame();
    if (movieCameraCanvas) movieCameraCanvas->ShowBlack(kBlackTime);
    // Black is full after one of the fade's two halves, so the next path begins unseen and the
    // second half uncovers it.
    co_await RealSeconds(kBlackTime);
  }
  Object().SetActive(false);
}

}  // namespace carbox
