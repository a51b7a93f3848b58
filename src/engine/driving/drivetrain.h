#pragma once

#include <vector>

namespace carbox {

/// The driven wheels. BIASED drives all four, but mostly the rear.
enum class WheelType { FWD, RWD, AWD, BIASED };

/// Turns throttle into crankshaft torque.
struct EngineSettings {
  float maxTorque = 260;  ///< N·m
  float maxTorqueAtRpm = 4500;
  float minRpm = 0;  ///< a running engine idles at 850, or at this if it is higher
  float maxRpm = 8000;
  float inertia = 0.12f;  ///< kg·m²
  float heatRate = 1;     ///< how fast it warms up
  bool useRevLimiter = true;
  bool useTurbo = false;
  bool useNOS = true;
  bool useExhaustFlame = true;

  /// At full throttle, without turbo or boost.
  float TorqueAt(float rpm) const;
};

struct GearboxSettings {
  std::vector<float> gearRatios{4.5f, 2.5f, 1.66f, 1.23f, 1, 0.9f, 0.8f};
  int totalGears = 7;  ///< no more than there are ratios are used
  float finalRatio = 4;
  float shiftDelay = 0.3f;       ///< seconds
  float shiftThreshold = 0.92f;  ///< the share of the top revs at which full throttle shifts up
  float clutchInertia = 0.1f;    ///< seconds that the clutch takes to bite
};

/// What the driver asks of the drivetrain in one step.
struct DrivetrainDemand {
  float throttle = 0, boost = 0;  ///< 0..1
  float wheelSpin = 0;            ///< rad/s of the driven wheels
  float roadSpin = 0;             ///< what that would be without slip
  bool declutch = false;
};

/// An engine and its automatic gearbox, apart from any car. The state is public so that a network copy can be given it.
class Drivetrain {
 public:
  static constexpr int kReverse = -1;

  bool engineRunning = true;
  float rpm = 0;
  float fuelInput = 1;    ///< 0 while the rev limiter cuts in
  float clutchInput = 0;  ///< 1 is fully open
  float engineHeat = 20;  ///< °C
  float turboBoost = 0;   ///< 0..1
  float nitrous = 1;      ///< what is left of the boost, 0..1; it refills by itself
  bool boosting = false;
  bool backfiring = false;  ///< for a moment, when the throttle shuts at high revs
  float launched = 0;       ///< 0..1: revs built up against the clutch, spent on pulling away
  int currentGear = 0;      ///< from 0; also 0 in reverse
  int direction = 1;        ///< -1 in reverse
  bool changingGear = false;
  bool neutral = false;

  /// Starts a change to a forward gear, or to kReverse.
  void ChangeGear(int gear, const GearboxSettings& gearbox);
  /// Advances by `seconds` and gives the torque for all driven wheels together, negative for backward.
  float Step(const EngineSettings& engine, const GearboxSettings& gearbox, const DrivetrainDemand& demand,
             float seconds);
  /// Turns of the engine for one of the wheels.
  float Ratio(const GearboxSettings& gearbox) const;

 private:
  void ChooseGear(const EngineSettings& engine, const GearboxSettings& gearbox, const DrivetrainDemand& demand);
  void TurnEngine(const EngineSettings& engine, float shaftRpm, float throttle, float seconds);
  float Charge(const EngineSettings& engine, const DrivetrainDemand& demand, float seconds);

  float shiftLeft = 0, sinceShift = 0, sinceFullLoad = 0;
};

}  // namespace carbox
