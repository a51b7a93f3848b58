#pragma once

#include "foundation/templates/singleton.h"

namespace carbox {

class CarData;
class ModificationController;

/// The garage's display: it shows one catalogue car at a time, at first the selected one.
class CarShowCreate : public SingletonBehaviour<CarShowCreate> {
 public:
  Ref<GameObject> showPoint;
  Ref<GameObject> currentShowCar;
  std::string currentID;

  void Start() override;

  /// The catalogue entry of the car on show.
  std::shared_ptr<CarData> CurrentCarData() const;
  /// Its tuning; none between two cars.
  ModificationController* curCarDataConfig() const;

  /// Shows that car from the end of this frame, unless it is already on show.
  void CreateCar(const std::string& carID);
  /// Notes the selected car as the one on show, without building anything.
  void onSetCurId();

 private:
  Routine Build();

  RoutineId building = 0;
};

}  // namespace carbox
