#pragma once

#include "foundation/templates/singleton.h"

namespace carbox {

enum class ParkingStage { Unfinish, Finish };

/// The parking bay. The level is won when the player's car stands still in its middle, facing its way.
class ParkingAreaController : public SingletonBehaviour<ParkingAreaController> {
 public:
  static constexpr float kMaxDistance = 1;  ///< m
  static constexpr float kMaxAngle = 10;    ///< degrees
  static constexpr float kMaxSpeed = 0.1f;  ///< km/h

  std::array<Ref<GameObject>, 2> stageShowList;  ///< the bay's look in each ParkingStage

  bool Holds(const GameObject& car) const;

  void Start() override { SetStage(ParkingStage::Unfinish); }
  void Update() override;

 private:
  void SetStage(ParkingStage parkingStage);
};

}  // namespace carbox
