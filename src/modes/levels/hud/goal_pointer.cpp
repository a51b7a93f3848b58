/*
 * Picks the current goal each frame, turns the arrow towards it as seen from the main camera and
 * writes the distance.
 */
#include "modes/levels/hud/goal_pointer.h"

#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "modes/levels/goals/check_points.h"
#include "modes/levels/goals/level_keys.h"
#include "modes/levels/goals/parking_area_controller.h"
#include "vehicle/player/player_controller.h"

namespace carbox {
namespace {

const Component* NextGoal(Vec3 from) {
  // A course takes precedence even when finished: its null hides the pointer instead of passing on
  // to keys or parking.
  if (auto* course = CheckPointManager::Instance()) return course->nextCheckPoint();
  if (auto* keys = KeyGroupController::Instance()) return keys->NearestKey(from);
  return ParkingAreaController::Instance();
}

/// A camera that looks straight down has the way ahead at the top of its picture.
Vec3 ViewHeading(const GameObject& camera) { return Flat(camera.Forward() + camera.Up() * -camera.Forward().y); }

}  // namespace

void GoalPointer::LateUpdate() {
  const PlayerController* player = PlayerController::Instance();
  const Camera* camera = Camera::Main();
  const Component* goal = player && camera ? NextGoal(player->Object().Position()) : nullptr;
  content->SetActive(goal != nullptr);
  if (!goal) return;

  const Vec3 way = Flat(goal->Object().Position() - player->Object().Position());
  // Negated because the angle is taken about the world's up and applied to the arrow's z: a goal
  // at 90 degrees sets z to -90.
  arrow->SetLocalEulerAngles({0, 0, -SignedAngle(ViewHeading(camera->Object()), way, kUp)});
  constexpr float kClose = 10;  // m; parking needs the decimals
  // 9.46 m reads 9.5, 12.3 m reads 12.
  std::string text = FormatFixed(Length(way), Length(way) < kClose ? 1 : 0) + " 米";
  if (const auto* course = CheckPointManager::Instance())
    text += fmt::format("  {}/{}", course->PassedCount(), course->Count());
  distanceText->SetText(text);
}

}  // namespace carbox
