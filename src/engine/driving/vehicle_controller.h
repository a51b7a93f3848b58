#pragma once

#include <array>

#include "engine/driving/drivetrain.h"
#include "engine/driving/stability.h"
#include "engine/driving/wheel_collider.h"
#include "engine/physics/rigidbody.h"

namespace carbox {

/// What the driver is doing. With automatic gears the brake, pressed at a standstill, drives backward.
struct VehicleInputs {
  float throttle = 0, brake = 0, handbrake = 0, boost = 0;  ///< 0..1
  float steer = 0;                                          ///< -1..1, positive to the right; more is clamped
};

enum class Indicators { Off, Right, Left, Both };

/// Indices into the arrays of a car's four wheels.
enum WheelPlace { kFrontLeft, kFrontRight, kRearLeft, kRearRight };

/// Makes a Rigidbody drive like a car. A template sets `wheelTransforms` and `wheelRadius`, and adds VehicleEffects for
/// sound, smoke and skid marks. Settings may be changed at any time.
class VehicleController : public Component {
 public:
  // ---- The car

  std::array<Ref<GameObject>, 4> wheelTransforms;  ///< the wheels' models, at their hubs
  float wheelRadius = 0.33f;
  /// How far below the top of its travel a hub is where it was modelled. The car stands as modelled when this equals
  /// suspensionDistance × (1 - targetPosition); a longer or softer suspension then lifts it.
  float restExtension = 0.14f;
  WheelSubsteps substeps;
  Vec3 centerOfMass{0, 0.4f, 0};
  Vec3 eyePoint{-0.35f, 1.1f, -0.1f};  ///< the driver's, for the first-person camera

  std::array<Ref<WheelCollider>, 4> wheelColliders;
  std::vector<Ref<WheelCollider>> allWheelColliders;  ///< those four and any extra rear wheels

  // ---- Its tuning

  EngineSettings engine;
  GearboxSettings gearbox;
  WheelType wheelType = WheelType::RWD;
  bool applyEngineTorqueToExtraRearWheelColliders = true;
  float maxSpeed = 220;      ///< km/h
  float brakeTorque = 2000;  ///< N·m a wheel
  float downForce = 20;      ///< N for each m/s
  float steerAngle = 33;     ///< degrees of lock at a standstill
  float highSpeedSteerAngle = 3;
  float highSpeedSteerAngleAtSpeed = 300;                                                     ///< km/h
  float antiRollFrontHorizontal = 9000, antiRollRearHorizontal = 6000, antiRollVertical = 0;  ///< N/m
  DrivingAids aids;

  // ---- Its driver

  VehicleInputs inputs;
  /// Without it, and without an external controller, the car ignores `inputs` and brakes.
  bool canControl = true;
  /// Something other than the local player writes `inputs`.
  bool externalController = false;
  /// The driver chooses between forward and reverse with ChangeGear, and the brake only brakes.
  bool semiAutomaticGear = false;
  bool canGoReverseNow = false;
  bool lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;
  Indicators indicatorsOn = Indicators::Off;

  // ---- Its state

  Drivetrain drivetrain;
  /// `inputs` as they reached the car in the last step: smoothed, and with the pedals swapped in reverse.
  VehicleInputs applied;
  /// The rear is sliding, at speed.
  bool driftingNow = false;
  /// 1 when sound. Whatever damages the engine notes it here, for those who report on the car.
  float engineHealth = 1;

  /// Km/h, never negative.
  float Speed() const;
  float EngineRpm() const { return drivetrain.rpm; }
  /// -1 in reverse, 0 in neutral, then from 1.
  int DisplayGear() const;
  /// Degrees from the nose to where the car is going, positive to the right; 0 when slow or reversing.
  float SlipAngle() const { return stability.SlipAngle(); }
  /// Degrees that the front wheels are turned.
  float WheelAngle() const { return wheelAngle; }
  bool IsGrounded() const;
  float Wheelbase() const;
  Rigidbody& Body() const { return *body; }

  void StartEngine() { drivetrain.engineRunning = true; }
  void KillEngine() { drivetrain.engineRunning = false; }
  /// From 0, or Drivetrain::kReverse.
  void ChangeGear(int gear) { drivetrain.ChangeGear(gear, gearbox); }

  /// Makes a wheel collider at each of `wheelTransforms` that has none, under a child "Wheel Colliders" at the car's
  /// origin, and fills both lists. Start does it if nobody has.
  void CreateWheelColliders();
  /// Takes the tyres and aids of one of DrivingSettings' presets. A car follows the selected one by itself.
  void ApplyBehavior(int index);

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  void ReadInputs(float forwardSpeed, float seconds);
  void ChooseDirection(const VehicleInputs& asked, float forwardSpeed, float seconds);
  void Steer(Vec3 velocity, float seconds);
  void Drive(float forwardSpeed, float seconds);
  void Brake(float forwardSpeed);
  void ApplyAntiRoll();
  void ApplyAir();
  float TorqueShare(const WheelCollider& wheel) const;
  bool IsFront(const WheelCollider& wheel) const;
  void FitTyre(WheelPlace place);

  Ref<Rigidbody> body;
  Stability stability;
  int behaviorIndex = 0;
  float wheelAngle = 0;
  float standingTime = 0;  ///< seconds at a standstill with the pedal for the other direction down
};

}  // namespace carbox
