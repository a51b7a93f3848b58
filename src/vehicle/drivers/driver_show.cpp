/*
 * Builds the garage's row of figures from the driver list and moves the showroom camera between
 * them. StartToSelect shows the row and takes the stored choice for one role as the current
 * figure. After SelectDriver changes that choice, ReflashCamera must be called to move the camera
 * and hide the seated figures. EndToSelect hides the row and gives the camera back. Two camera
 * controllers share the work: one is given a seat to aim at, the other circles a figure in the
 * row.
 */
#include "vehicle/drivers/driver_show.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "vehicle/showroom/focus_rotate_camera_controller.h"

namespace carbox {
namespace {

using CameraPosition = CNTFocusRotateCameraController::CameraPosition;

void BackToBase() {
  if (auto* controller = FocusRotateCameraController::Instance(); controller && controller->rotateCamera)
    controller->rotateCamera->BackBaseCamera();
}

void Focus(CameraPosition point) {
  if (auto* controller = CNTFocusRotateCameraController::InstanceSelf()) controller->SetTargetPoint(point);
}

}  // namespace

// Inactive children are searched too, so a solver on a part that is switched off is still found.
void DriverShowController::Awake() { aimIK = Object().GetInChildren<AimIK>(Inactive::Include); }

void DriverShowController::Start() {
  auto* controller = FocusRotateCameraController::Instance();
  if (aimIK && controller && controller->rotateCamera) aimIK->target = controller->rotateCamera->Object();
}

void DriverShowCreater::Start() {
  const auto* manager = DriverManager::Instance();
  if (!manager || !startPoint) return;
  // The offset counts list entries, not figures made: with a start at x = 2 and a step of 1, entry
  // 3 stands at x = 5 even if an entry before it was skipped.
  for (size_t i = 0; i < manager->driverDataList.size(); ++i) {
    DriverData* data = manager->driverDataList[i].Get();
    if (!data || !data->driverShowPrefab) continue;
    GameObject& figure = Instantiate(data->driverShowPrefab, &Object());
    figure.SetLocalPosition(startPoint->LocalPosition() + unitPosAdd * static_cast<float>(i));
    figure.SetRotation(startPoint->Rotation());
    // A prefab may bring its own controller, set up by hand; a bare one gets a new controller
    // here.
    auto* show = figure.GetInChildren<DriverShowController>(Inactive::Include);
    if (!show) show = &figure.Add<DriverShowController>();
    show->driverData = data;
    driverShows.emplace_back(show);
  }
  // The row stays out of sight until Show turns it on.
  Hide();
}

void DriverShowCreater::Update() {
  if (Input::DebugKeyPressed(Key::T)) {
    BackToBase();
    Focus(CameraPosition::Driver);
  }
}

void DriverShowCreater::StartToSelect(DriverType driverType) {
  Show();
  // An ID that the manager doesn't know leaves currentSelectID at its earlier value.
  const int chosen =
      driverType == DriverType::MainDriver ? DriverManager::MainDriverSelectID() : DriverManager::CopilotSelectID();
  const auto* manager = DriverManager::Instance();
  if (manager && manager->GetDriverData(chosen)) currentSelectID = chosen;
}

void DriverShowCreater::EndToSelect() {
  Hide();
  BackToBase();
  Focus(CameraPosition::None);
}

DriverData* DriverShowCreater::currentSelectDriverData() const {
  const auto* manager = DriverManager::Instance();
  return manager ? manager->GetDriverData(currentSelectID) : nullptr;
}

void DriverShowCreater::ReflashCamera() {
  // The wheel is tested first, so an ID stored for both roles leads to the driver's seat.
  const bool driving = currentSelectID == DriverManager::MainDriverSelectID();
  const bool riding = !driving && currentSelectID == DriverManager::CopilotSelectID();
  if (driving || riding) {
    if (auto* controller = FocusRotateCameraController::Instance();
        controller && controller->rotateCamera && controller->rotateCamera->Enabled())
      controller->rotateCamera->BackBaseCamera();
    Focus(driving ? CameraPosition::Driver : CameraPosition::Copilot);
  } else {
    // The seat target is cleared before the circling camera gets its figure, so that the two don't
    // pull at once.
    Focus(CameraPosition::None);
    if (currentSelectID >= 0 && currentSelectID < std::ssize(driverShows))
      if (auto* show = driverShows[currentSelectID].Get())
        if (auto* controller = FocusRotateCameraController::Instance(); controller && controller->rotateCamera) {
          controller->SetNewTarget(show->Object(), focusValue);
          controller->rotateCamera->xRotate = 180;  // in front of the line-up
        }
  }
  ReflashShowHide();
}

void DriverShowCreater::ReflashShowHide() {
  // Each figure is set either way, not just hidden, so one that has left its seat comes back into
  // the row.
  for (size_t i = 0; i < driverShows.size(); ++i) {
    auto* show = driverShows[i].Get();
    if (!show) continue;
    const int id = static_cast<int>(i);
    show->Object().SetActive(id != DriverManager::MainDriverSelectID() && id != DriverManager::CopilotSelectID());
  }
}

void DriverShowCreater::Show() {
  for (const auto& show : driverShows)
    if (show) show->Object().SetActive(true);
}

void DriverShowCreater::Hide() {
  for (const auto& show : driverShows)
    if (show) show->Object().SetActive(false);
}

}  // namespace carbox
