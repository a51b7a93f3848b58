/*
 * Leaves a checkpoint active only where its number matches its place among its siblings, and
 * stamps the room when a car enters the last one.
 */
#include "online/freeroam/duidui_check_point.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/driving/vehicle_controller.h"
#include "engine/net/room_client.h"

namespace carbox {

void DuiDui_CheckPoint::Start() {
  if (index == -1) Log::Error("未赋值检查点序号 {}", Object().Name());
  Object().SetActive(index == static_cast<float>(Object().SiblingIndex() + 1));
}

void DuiDui_CheckPoint::Touch() {
  const GameObject* parent = Object().Parent();
  // Numbering starts at 1, so the last number equals the sibling count: of 8 checkpoints, index 8
  // alone gets past here.
  if (!parent || index != static_cast<float>(parent->ChildCount())) return;
  if (net::Rooms().RoomProperties().Has("GameOver")) return;
  net::Rooms().SetRoomProperty("GameOver", net::UtcTime{Clock::UtcMilliseconds()});
}

}  // namespace carbox

namespace carbox {

void DuiDui_CheckPoint::OnTriggerEnter(Collider& other) {
  if (other.Object().GetInParent<VehicleController>()) Touch();
}

}  // namespace carbox
