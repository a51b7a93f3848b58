#pragma once

#include "engine/core/resources.h"
#include "vehicle/drivers/driver_controller.h"

namespace carbox {

/// The driver's seat: it seats a figure and holds its hands on the wheel, or on the gear lever for a moment.
class CarDriverController : public Component {
 public:
  enum class DriverState { Driving, Gearing, Horning, BackToDriving };

  Ref<GameObject> steeringWheelLeftPoint, steeringWheelRightPoint, steeringWheelHornPoint, gearPoint;
  Ref<GameObject> leftFootPoint, rightFootPoint;
  Ref<GameObject> hoodPoint;
  Vec3 driverThirdPos{0}, driverFirstPos{0};
  Ref<GameObject> leftHandPoint, rightHandPoint;  ///< what the hands follow; made at creation
  DriverState driverState = DriverState::Driving;
  Ref<DriverController> driver;
  RoutineId gearAction = 0;
  int lastGear = 0;
  bool haveSetPosition = false;
  Ref<GameObject> steeringWheel, steeringWheelLeftParentPoint, steeringWheelRightParentPoint;

  void Awake() override;
  void LateUpdate() override;

  /// Replaces the figure in the seat; none leaves it empty.
  void CreateDriver(const Prefab& prefab);
  /// Reaches for the gear lever for a second.
  void ChangeGear();

 private:
  Routine Gear();
};

/// The passenger's seat: its figure sits idle, talks, plays with a phone or sleeps.
class CarCopilotController : public Component {
 public:
  enum class CopilotState { Idle, Talk, PlayPhone, Sleep, Count };

  Ref<GameObject> hoodPoint;
  CopilotState copilotState = CopilotState::Idle;
  Ref<DriverController> driver;
  float changeTime = 0;

  void Update() override;
  void CreateDriver(const Prefab& prefab);
  void ChangeState(CopilotState state);
};

/// Seats the player's chosen driver and copilot in a car.
class CarDriverSystem : public Component {
 public:
  /// The last one made.
  static CarDriverSystem* Instance() { return instance.Get(); }

  Prefab driverPrefab, copilotPrefab;
  Ref<CarDriverController> driverController;
  Ref<CarCopilotController> copilotController;
  bool driverIsFirst = true;  ///< the chosen driver takes the driver's seat
  /// The figures are drawn only while the car is nearer than this, in metres: where a stand-in without them takes over.
  float drawFiguresUpTo = kInfinity;

  void Awake() override;
  void Start() override;
  void Update() override;

  /// Reads the choice again and reseats both.
  void ReflashCreate();
  /// Swaps the two figures' seats.
  void ChangeDriver();
  /// Holds the seated figures to `drawFiguresUpTo`; seating does it too.
  void LimitFigures();

 private:
  void ReadSelection();
  void Seat();

  static inline Ref<CarDriverSystem> instance;
};

}  // namespace carbox
