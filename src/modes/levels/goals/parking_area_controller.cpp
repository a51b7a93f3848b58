/*
 * Checks each frame whether the player's car stands in the bay, switches the bay's look to match,
 * and wins the run once the car has also stopped.
 */
#include "modes/levels/goals/parking_area_controller.h"

#include "foundation/utility/game_tool.h"
#include "modes/levels/game_controller.h"
#include "vehicle/player/player_controller.h"

namespace carbox {

bool ParkingAreaController::Holds(const GameObject& car) const {
  return GameTool::GetYPlaneDistance(car.Position(), Object().Position()) < kMaxDistance &&
         Angle(car.Forward(), Object().Forward()) < kMaxAngle;
}

void ParkingAreaController::Update() {
  const PlayerController* player = PlayerController::Instance();
  if (!player) return;
  const bool inPlace = Holds(player->Object());
  SetStage(inPlace ? ParkingStage::Finish : ParkingStage::Unfinish);
  // This stays true while the car is parked; GameController ignores the repeats once the run is
  // finished.
  if (inPlace && player->CarSpeed() <= kMaxSpeed && GameController::Exists())
    GameController::Instance()->GameOver(true);
}

void ParkingAreaController::SetStage(ParkingStage parkingStage) {
  for (size_t i = 0; i < stageShowList.size(); ++i)
    if (stageShowList[i]) stageShowList[i]->SetActive(i == static_cast<size_t>(parkingStage));
}

}  // namespace carbox
