#include "vehicle/showroom/focus_rotate_camera.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/math/math_util.h"
#include "vehicle/camera/camera_glide.h"

namespace carbox {
namespace {

constexpr float kMaxSpeed = 10;
constexpr float kFramesPerSecond = 60;
constexpr float kMinFov = 30, kMaxFov = 60;
constexpr float kFovPerNotch = 2;

}  // namespace

void FocusRotateCamera::Awake() {
  baseTarget = target;
  baseFocusValue = focusValue;
  mainCamera = Object().Get<Camera>();
  if (mainCamera) defaultFov = mainCamera->fieldOfView;
}

void FocusRotateCamera::Update() {
  const float seconds = Time::Delta();
  const bool held = Input::Touch().held;
  const Vec2 drag = FocusRotateCameraBoard::DragValue();
  if (held || isDebug) {
    xSpeed = Clamp(RspeedX * drag.x, -kMaxSpeed, kMaxSpeed);
    ySpeed = Clamp(RspeedX * drag.y, -kMaxSpeed, kMaxSpeed);
  }
  if (!held) {
    xSpeed = MoveTowards(xSpeed, focusValue.normalSpeed, resistanceSpeed * seconds);
    ySpeed = MoveTowards(ySpeed, 0, 2 * resistanceSpeed * seconds);
  }
  Zoom(FocusRotateCameraBoard::ScrollValue());

  // A drag is a distance, however long the frame; only the coasting is a speed.
  const float frames = held ? 1 : seconds * kFramesPerSecond;
  xRotate = DeltaAngle(0, xRotate + xSpeed * frames);
  yRotate = MathUtil::ClampAngle(yRotate - ySpeed * frames, focusValue.minAngle, focusValue.maxAngle);

  lerpSpeed = Lerp(lerpSpeed, focusValue.lerpSpeed, seconds);
  const Pose goal = TargetPose();
  GlideTo(Object(), goal.position, goal.rotation, seconds * lerpSpeed);
}

Pose FocusRotateCamera::TargetPose() const {
  const Quat rotation = Euler(yRotate, xRotate, 0);
  const Vec3 direction{focusValue.camLeft, focusValue.camHeight, -focusValue.camDistance};
  return {(target ? target->Position() : kZero) + rotation * direction, rotation};
}

void FocusRotateCamera::Zoom(float notches) {
  if (notches != 0 && focusValue.canScale && mainCamera)
    mainCamera->fieldOfView = Clamp(mainCamera->fieldOfView - notches * kFovPerNotch, kMinFov, kMaxFov);
}

void FocusRotateCamera::TransitionTo(Quat rotation) {
  const Vec3 angles = EulerAngles(rotation);
  yRotate = DeltaAngle(0, angles.x);
  xRotate = angles.y;
  Update();
}

void FocusRotateCamera::BackBaseCamera() {
  lerpSpeed = 0;
  target = baseTarget;
  focusValue = baseFocusValue;
}

void FocusRotateCamera::InitCramePos() {
  xRotate = -147.7f;
  yRotate = 5.83f;
  Object().SetLocalPosition({322.2f, 404.4f, -630.3f});
  Object().SetLocalEulerAngles({2.4f, -150, 0});
}

Rect OpenAreaScan::Advance() {
  // Once the whole screen has been seen, panes seldom move, so a row every few frames keeps up.
  constexpr int kFramesARowLater = 4;
  if (seen && ++rested < kFramesARowLater) return best;
  rested = 0;
  const Vec2 cell = Screen::Size() / Vec2(kColumns, kRows);
  const ui::HitTester interface;
  for (int column = 0; column < kColumns; ++column)
    covered[next][column] = FocusRotateCameraBoard::IsCoveredAt((Vec2(column, next) + 0.5f) * cell, interface);
  next = (next + 1) % kRows;
  seen = seen || next == 0;

  // Per column, how many free cells run up to the row; the widest rectangle over those heights is the best so far.
  std::array<int, kColumns> height{};
  Rect cells{{0, 0}, Vec2(kColumns, kRows)};
  int bestCells = 0;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) height[column] = covered[row][column] ? 0 : height[column] + 1;
    for (int left = 0; left < kColumns; ++left) {
      int lowest = kRows;
      for (int right = left; right < kColumns && height[right] > 0; ++right) {
        lowest = std::min(lowest, height[right]);
        if ((right - left + 1) * lowest <= bestCells) continue;
        bestCells = (right - left + 1) * lowest;
        cells = {Vec2(left, row + 1 - lowest), Vec2(right + 1, row + 1)};
      }
    }
  }
  // Only a cell's middle was looked at, so a pane that the rectangle meets may reach up to half a cell into it: each
  // side but the screen's own edge comes in by that much.
  const Vec2 grid(kColumns, kRows);
  if (bestCells > 0) {
    cells.min += glm::mix(Vec2(0), Vec2(0.5f), glm::greaterThan(cells.min, Vec2(0)));
    cells.max -= glm::mix(Vec2(0), Vec2(0.5f), glm::lessThan(cells.max, grid));
  }
  best = {cells.min / grid, cells.max / grid};
  return best;
}

bool FocusRotateCameraBoard::IsCoveredAt(Vec2 screenPoint) { return IsCoveredAt(screenPoint, ui::HitTester()); }

bool FocusRotateCameraBoard::IsCoveredAt(Vec2 screenPoint, const ui::HitTester& interface) {
  const GameObject* top = interface.At(screenPoint);
  return top && !top->Get<FocusRotateCameraBoard>();
}

}  // namespace carbox
