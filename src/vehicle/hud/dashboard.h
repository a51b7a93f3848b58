#pragma once

#include "engine/core/game_object.h"

// The instruments in a car's cockpit. They show the state of the player's car.
namespace carbox {

class VehicleController;

/// The tell-tales; each may be missing.
class DashBoardController : public Component {
 public:
  Ref<GameObject> leftIndicator, rightIndicator, headLight;

  void Start() override { StartRoutine(Blink()); }
  void Update() override;

 private:
  Routine Blink();
};

/// Turns its object from where it was modelled by a reading.
class DashboardNeedle : public Component {
 public:
  Vec3 rotateScale;  ///< degrees for each unit of the reading

  void Start() override { startLocalEulerAngles = Object().LocalEulerAngles(); }
  void Update() override;

 protected:
  explicit DashboardNeedle(float degreesPerUnit) : rotateScale(kForward * degreesPerUnit) {}
  virtual float Reading(const VehicleController& car) const = 0;

 private:
  Vec3 startLocalEulerAngles;
};

/// Reads thousands of rpm.
class EngineRPMNeedle : public DashboardNeedle {
 public:
  EngineRPMNeedle() : DashboardNeedle(-30) {}

 private:
  float Reading(const VehicleController& car) const override;
};

/// Reads km/h.
class SpeedNeedle : public DashboardNeedle {
 public:
  SpeedNeedle() : DashboardNeedle(-2) {}

 private:
  float Reading(const VehicleController& car) const override;
};

/// Turns the cockpit's steering wheel with the front wheels of the car that it is in.
class CockpitWheel : public Component {
 public:
  float fullLock = 80;  ///< degrees; a driver's hands can follow this far without letting go

  void Update() override;
};

}  // namespace carbox
