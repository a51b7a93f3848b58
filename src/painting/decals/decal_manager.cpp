/*
 * Keeps the car's decal layers and turns the camera's or the handle's pose into layer poses. A ray
 * along the projector's forward direction, or through a screen point, finds the spot on the car;
 * Place then stores the pose relative to the car, together with the current settings. Update polls
 * the handle through CheckCameraDirty, which rewrites the selected layer and repaints only when
 * something differs. Changes to the list or the selection end in an event, apart from loading and
 * reordering, which raise none. SetTarget must come first, because without a car no ray hits and
 * nothing is placed.
 */
#include "painting/decals/decal_manager.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "foundation/events/event_handler.h"
#include "foundation/utility/transform_util.h"
#include "vehicle/showroom/focus_rotate_camera_controller.h"
#include "vehicle/showroom/orbit_camera_controller.h"

namespace carbox {
namespace {

constexpr float kRayLength = 1000;
constexpr int kFramesBetweenRepaints = 3;
constexpr float kCameraReturnSeconds = 0.3f;

}  // namespace

void DecalManager::Awake() {
  SingletonBehaviour::Awake();
  if (!cameraVinyls) return;
  cameraVinylsComp = cameraVinyls->Get<Camera>();
  cameraController = cameraVinyls->Get<OrbitCameraController>();
}

void DecalManager::Start() {
  if (cameraTarget) cameraStartPoint = cameraTarget->Position();
}

void DecalManager::SetTarget(GameObject& car) {
  // The car is held twice: here for rays and poses, and in the sequence for wiping.
  target = car;
  commandManager.sequence.target = car;
}

void DecalManager::Deserialize(const DecalStoreData& data) {
  Log::Info("Deserialize = {}", Json::From(data).Dump());
  commandManager.RemoveAll();
  for (const DecalStoreRowData& row : data.rowDatas) commandManager.Add(DecalCommandUtil::FromStoreData(row));
  // Add selects each layer that it appends, so without this line the last row would stay selected.
  commandManager.currentIdx = CommandManager::kNone;
  repaintDue = true;
}

DecalStoreData DecalManager::Serialize() const {
  DecalStoreData data;
  for (const auto& command : commandManager.commands) data.rowDatas.push_back(DecalCommandUtil::ToStoreData(*command));
  return data;
}

void DecalManager::Refresh() {
  // Wiping first keeps layers that were moved or removed from staying visible under the new
  // painting.
  commandManager.sequence.Unexecute();
  commandManager.sequence.Execute();
  repaintDue = false;
}

void DecalManager::AddDecal(std::shared_ptr<DecalData> decal) {
  Log::Info("rec");
  const auto hit = HitAhead(cameraVinyls);
  if (!hit) return Log::Info("rec");
  MoveCameraTarget(*hit);
  currentDecal = std::move(decal);

  if (DecalCommand* selected = commandManager.current()) {
    // The selected layer's size is taken over before Place writes the current settings into it, so
    // an exchanged decal keeps the size of the one it replaces.
    currentSize = selected->decalSize;
    selected->decal = currentDecal;
    Place(*selected, *cameraVinyls, *hit);
    Refresh();
  } else {
    auto layer = std::make_shared<DecalCommand>();
    layer->decal = currentDecal;
    Place(*layer, *cameraVinyls, *hit);
    // A new layer lies on top of the others, so it can be painted alone, without wiping the car.
    layer->Execute();
    commandManager.Add(std::move(layer));
  }
  Announce();
}

void DecalManager::UpdateCurrentCommand() {
  const auto hit = HitAhead(cameraVinyls);
  if (!hit) return;
  if (DecalCommand* selected = commandManager.current()) {
    selected->decal = currentDecal;
    Place(*selected, *cameraVinyls, *hit);
  }
  // This runs without a selection too, and then repaints the layers as they are.
  Refresh();
}

void DecalManager::SelectCommandDecal(int commandIdx) {
  if (!commandManager.Has(commandIdx) || !target) return;
  commandManager.currentIdx = commandIdx;
  const DecalCommand& layer = *commandManager.current();
  MoveCameraTarget(target->TransformPoint(layer.cameraTargetPosition));
  if (cameraController) cameraController->TransitionTo(layer.cameraRotation);
  if (auto* focus = FocusRotateCameraController::Instance(); focus && focus->rotateCamera) {
    focus->rotateCamera->TransitionTo(layer.cameraRotation);
  }
  // The layer's settings become the current ones because CheckCameraDirty writes the current ones
  // into the selected layer; stale values here would overwrite it.
  currentSize = layer.decalSize;
  currentColor = layer.color;
  currentDegree = layer.degree;
  currentFlip = layer.flip;
  currentDecal = layer.decal;
  currentMirror = layer.mirror;
  Announce();
}

void DecalManager::CloneCommand() {
  const DecalCommand* selected = commandManager.current();
  if (!selected) return;
  auto copy = std::make_shared<DecalCommand>();
  copy->Init(*selected);
  commandManager.Add(std::move(copy));
  // The copy equals its original, so comparing rows would find no change; this flag makes
  // CheckCameraDirty paint it all the same.
  repaintDue = true;
  SelectCommandDecal(commandManager.currentIdx);
}

void DecalManager::RemoveCommandDecal(int idx) {
  commandManager.Remove(idx);
  Refresh();
  FinishEditing();
}

void DecalManager::Apply() {
  commandManager.currentIdx = CommandManager::kNone;
  FinishEditing();
}

void DecalManager::SetReorderedCommands(std::vector<std::shared_ptr<DecalCommand>> commands) {
  // The selection is looked up by pointer before RemoveAll clears it. If the selected layer moves
  // from index 0 to 2, it is found at 2 and selected there again. The parameter is a copy, so
  // clearing the manager's list leaves it intact.
  const auto selected = std::ranges::find(commands, commandManager.current(), &std::shared_ptr<DecalCommand>::get);
  Log::Info("SetReorderedCommands");
  commandManager.RemoveAll();
  for (const auto& command : commands) commandManager.Add(command);
  commandManager.currentIdx =
      selected == commands.end() ? CommandManager::kNone : static_cast<int>(selected - commands.begin());
  Refresh();
}

void DecalManager::Drag(Vec2 screenPos) {
  if (!commandManager.current() || !spotObj || !cameraTarget) return;
  if (const auto hit = HitUnder(screenPos)) {
    // The handle is set back from the hit against its own forward direction, by the camera's
    // distance from its target. At a distance of 5 it stands 5 units before the surface, still
    // aiming at the hit point.
    spotObj->SetPosition(*hit - spotObj->Forward() * Distance(cameraTarget->Position(), cameraVinyls->Position()));
  }
}

bool DecalManager::EndDrag(Vec2 screenPos) {
  DecalCommand* selected = commandManager.current();
  if (!selected || !target) return false;
  const auto hit = HitUnder(screenPos);
  if (hit) {
    selected->cameraTargetPosition = target->InverseTransformPoint(*hit);
    if (spotObj) TransformExtension::Reset(*spotObj, false);
  }
  // After a miss this uses the point that the layer already had, so the camera target goes back to
  // it.
  MoveCameraTarget(target->TransformPoint(selected->cameraTargetPosition));
  return hit.has_value();
}

void DecalManager::CheckCameraDirty() {
  // The count climbs 1, 2, 3 and stops there. Only a ray that hits the car sets it back to 0, so
  // after a miss, or while nothing is selected, the check stays due and is tried again in the next
  // frame.
  frame = std::min(frame + 1, kFramesBetweenRepaints);
  DecalCommand* selected = commandManager.current();
  if (frame < kFramesBetweenRepaints || !selected) return;
  const auto hit = HitAhead(spotObj);
  if (!hit) return Log::Info("rec");

  // Place overwrites the layer, so its old state is kept as a row; equal rows spare the car a full
  // wipe and repaint.
  const DecalStoreRowData before = DecalCommandUtil::ToStoreData(*selected);
  Place(*selected, *spotObj, *hit);
  if (repaintDue || DecalCommandUtil::ToStoreData(*selected) != before) Refresh();
  frame = 0;
}

std::optional<Vec3> DecalManager::HitOnCar(const Ray& ray) const {
  // A hit therefore proves that there is a car, and Place relies on this when it uses `target`
  // without a test.
  if (!target) return std::nullopt;
  const auto hit = Physics::Raycast(ray.origin, ray.direction, kRayLength, {.layers = carLayer});
  return hit ? std::optional(hit->point) : std::nullopt;
}

std::optional<Vec3> DecalManager::HitAhead(const Ref<GameObject>& from) const {
  // The camera is required even when the ray starts at the handle, since Place reads its rotation.
  return from && cameraVinyls ? HitOnCar({from->Position(), from->Forward()}) : std::nullopt;
}

std::optional<Vec3> DecalManager::HitUnder(Vec2 screenPos) const {
  return cameraVinylsComp && cameraVinyls ? HitOnCar(cameraVinylsComp->ScreenPointToRay(screenPos)) : std::nullopt;
}

void DecalManager::Place(DecalCommand& layer, const GameObject& projector, Vec3 hit) const {
  layer.position = target->InverseTransformPoint(projector.Position());
  layer.rotation = TransformExtension::WorldRotationToLocalRotation(*target, projector.Rotation());
  layer.cameraTargetPosition = target->InverseTransformPoint(hit);
  // This is the camera's rotation even when the handle is the projector, and unlike the pose above
  // it is not converted to the car's space.
  layer.cameraRotation = cameraVinyls->Rotation();
  layer.color = currentColor;
  layer.degree = currentDegree;
  layer.decalSize = currentSize;
  layer.flip = currentFlip;
  layer.mirror = currentMirror;
}

void DecalManager::MoveCameraTarget(Vec3 point) {
  if (!cameraTarget) return;
  tween::KillAll(*cameraTarget);  // or a return that is under way would drag the new layer along
  cameraTarget->SetPosition(point);
}

void DecalManager::FinishEditing() {
  // The target glides back to where it stood at Start; MoveCameraTarget stops this movement if a
  // layer is taken up meanwhile.
  if (cameraTarget) tween::Move(*cameraTarget, cameraStartPoint, kCameraReturnSeconds);
  Announce();
}

void DecalManager::Announce() { EventHandler::ExecuteEvent(Object(), kCommandChangedEvent); }

}  // namespace carbox
