/*
 * Turns the driver's inputs into torques, steering angles and slip limits on the wheel colliders,
 * and into forces on the body, once each physics step. ReadInputs smooths the inputs into
 * `applied` and may change gear; Steer feeds them to `stability`; Drive and Brake use its
 * corrections, so they have to run after it. Before any of this, Awake finds the body and picks a
 * preset, and Start makes the wheel colliders that are still wanting and fits them with that
 * preset's tyres.
 */
#include "engine/driving/vehicle_controller.h"

#include "engine/core/time.h"
#include "engine/driving/driving_settings.h"
#include "engine/physics/physics.h"

namespace carbox {
namespace {

constexpr std::array kWheelNames{"Front Left", "Front Right", "Rear Left", "Rear Right"};

// Speeds are in m/s.
constexpr float kStandstill = 0.6f;
constexpr float kReverseSpeed = 12;
constexpr float kBoostedTopSpeed = 1.08f;
constexpr float kHalfLockSpeed = 9.5f;  // at which half of the steering lock is left
constexpr float kSteerRate = 7;         // of full lock, a second
constexpr float kWidestWheelAngle = 42;
constexpr float kFrontBrakeShare = 1.25f, kRearBrakeShare = 0.75f;
constexpr float kHandbrakeTorque = 4000;
constexpr float kAirResistance = 0.25f;   // N for each (m/s)²
constexpr float kAirborneDamping = 0.7f;  // 1/s, so that a jump does not become a somersault
constexpr float kDriftKmh = 22, kDriftAngle = 12, kDriftEndAngle = 8;

/// The forward slip that an aid allows: the peak's, less what the tyre is spending on the bend, but at least `least`.
float SpareSlip(const WheelCollider& wheel, float least) {
  // Forward and sideways slip share one budget, as on a circle. With 0.6 of the sideways peak in
  // use, sqrt(1 - 0.36) = 0.8 of the forward peak is left; at or past the sideways peak only
  // `least` of it is. A wheel in the air has no hit to read and counts as 0.
  const float sideways = wheel.IsGrounded() ? wheel.GroundHit()->sidewaysSlip / wheel.sidewaysFriction.extremumSlip : 0;
  return wheel.forwardFriction.extremumSlip * std::sqrt(std::max(1 - Square(sideways), Square(least)));
}

}  // namespace

void VehicleController::Awake() {
  body = Object().GetOrAdd<Rigidbody>();
  ApplyBehavior(DrivingSettings::Instance().BehaviorIndex());
}

void VehicleController::Start() { CreateWheelColliders(); }

void VehicleController::CreateWheelColliders() {
  GameObject* group = Object().FindChild("Wheel Colliders");
  if (!group) group = &Object().AddChild("Wheel Colliders");
  for (size_t i = 0; i < wheelColliders.size(); ++i) {
    if (wheelColliders[i] || !wheelTransforms[i]) continue;
    GameObject& hub = group->AddChild(kWheelNames[i], Object().InverseTransformPoint(wheelTransforms[i]->Position()));
    wheelColliders[i] = hub.AddWith<WheelCollider>([&](WheelCollider& wheel) {
      wheel.radius = wheelRadius;
      wheel.center = kUp * restExtension;
      // Solved from restExtension = suspensionDistance × (1 - targetPosition), so that the car
      // stands as modelled: 0.14 m with a target of 0.5 gives a travel of 0.28 m. The target must
      // be below 1.
      wheel.suspensionDistance = restExtension / (1 - wheel.suspensionSpring.targetPosition);
      wheel.wheelModel = wheelTransforms[i];
      wheel.ConfigureVehicleSubsteps(substeps);
    });
    FitTyre(static_cast<WheelPlace>(i));
  }
  const auto found = Object().GetAllInChildren<WheelCollider>(Inactive::Include);
  allWheelColliders.assign(found.begin(), found.end());
}

void VehicleController::ApplyBehavior(int index) {
  const auto& behaviors = DrivingSettings::Instance().behaviors;
  if (index < 0 || index >= std::ssize(behaviors)) return;
  behaviorIndex = index;
  aids = behaviors[index].aids;
  for (const WheelPlace place : {kFrontLeft, kFrontRight, kRearLeft, kRearRight})
    if (wheelColliders[place]) FitTyre(place);
}

// The slot must be filled already. The curves are copied afresh, so repeated calls do not compound
// rearSlipScale; above 1, it makes the rear tyres peak at a larger slip than the front ones.
void VehicleController::FitTyre(WheelPlace place) {
  const BehaviorPreset& preset = DrivingSettings::Instance().behaviors[behaviorIndex];
  WheelCollider& wheel = *wheelColliders[place];
  wheel.forwardFriction = preset.forwardFriction;
  wheel.sidewaysFriction = preset.sidewaysFriction;
  if (!IsFront(wheel)) wheel.sidewaysFriction.extremumSlip *= preset.rearSlipScale;
}

float VehicleController::Speed() const { return body ? Length(body->Velocity()) * kKmhPerMps : 0; }

int VehicleController::DisplayGear() const {
  return drivetrain.neutral ? 0 : drivetrain.direction < 0 ? -1 : drivetrain.currentGear + 1;
}

bool VehicleController::IsGrounded() const {
  return std::any_of(allWheelColliders.begin(), allWheelColliders.end(),
                     [](const auto& wheel) { return wheel && wheel->IsGrounded(); });
}

bool VehicleController::IsFront(const WheelCollider& wheel) const {
  return wheelColliders[kFrontLeft] == &wheel || wheelColliders[kFrontRight] == &wheel;
}

float VehicleController::Wheelbase() const {
  if (!wheelColliders[kFrontLeft] || !wheelColliders[kRearLeft]) return CarMotion().wheelbase;
  return std::max(Distance(wheelColliders[kFrontLeft]->Object().LocalPosition(),
                           wheelColliders[kRearLeft]->Object().LocalPosition()),
                  0.5f);
}

void VehicleController::FixedUpdate() {
  if (!body) return;
  const float seconds = Time::FixedDelta();
  // Wheels whose reference has gone empty are dropped first, because the loops in the steps below
  // dereference each entry unchecked.
  std::erase(allWheelColliders, Ref<WheelCollider>());
  body->SetCenterOfMass(centerOfMass);
  const Vec3 velocity = Object().InverseTransformDirection(body->Velocity());

  ReadInputs(velocity.z, seconds);
  Steer(velocity, seconds);
  Drive(velocity.z, seconds);
  Brake(velocity.z);
  ApplyAntiRoll();
  ApplyAir();
  // Two thresholds keep the flag from flickering: a slide counts once it passes 12 degrees, and
  // lasts until it is down to 8, the car slows to 22 km/h or no wheel touches the ground.
  driftingNow =
      IsGrounded() && Speed() > kDriftKmh && std::abs(SlipAngle()) > (driftingNow ? kDriftEndAngle : kDriftAngle);
}

void VehicleController::ReadInputs(float forwardSpeed, float seconds) {
  VehicleInputs asked = canControl || externalController ? inputs : VehicleInputs{.brake = 1};
  // A car that nobody controls skips this, so its full brake stays a brake in reverse gear instead
  // of being swapped into throttle.
  if (!semiAutomaticGear && (canControl || externalController)) {
    ChooseDirection(asked, forwardSpeed, seconds);
    if (drivetrain.direction < 0) std::swap(asked.throttle, asked.brake);
  }
  applied = {.throttle = MoveTowards(applied.throttle, Clamp01(asked.throttle), 10 * seconds),
             .brake = MoveTowards(applied.brake, Clamp01(asked.brake), 14 * seconds),
             .handbrake = Clamp01(asked.handbrake),
             .boost = Clamp01(asked.boost),
             .steer = MoveTowards(applied.steer, Clamp(asked.steer, -1, 1), kSteerRate * seconds)};
}

// A brake that has stopped the car keeps it stopped, which parking needs; it takes a fresh press to back away.
void VehicleController::ChooseDirection(const VehicleInputs& asked, float forwardSpeed, float seconds) {
  constexpr float kPressed = 0.05f, kCrawl = 2.5f, kPause = 0.12f;
  const bool braking = asked.brake > kPressed, accelerating = asked.throttle > kPressed;
  // From the crawl speed up this is false. Below it, it turns true only in a step with the brake
  // up, and then stays true when the brake goes down. So a driver who brakes from 10 m/s to rest
  // has to lift off and press again.
  canGoReverseNow = forwardSpeed < kCrawl && (canGoReverseNow || !braking);

  const bool wantsOtherWay =
      drivetrain.direction > 0 ? braking && !accelerating && canGoReverseNow : accelerating && !braking;
  standingTime = wantsOtherWay && forwardSpeed * drivetrain.direction < kStandstill ? standingTime + seconds : 0;
  if (standingTime < kPause) return;
  ChangeGear(drivetrain.direction > 0 ? Drivetrain::kReverse : 0);
  // The pedal still held now has the other meaning, so both ramps in ReadInputs start again from
  // 0.
  applied.throttle = applied.brake = standingTime = 0;
}

// The lock shrinks with the square of the speed, as the tightest bend that the tyres can hold does: a key held down
// takes the car to its limit and not far beyond.
void VehicleController::Steer(Vec3 velocity, float seconds) {
  const auto shareAt = [](float speed) { return 1 / (1 + Square(speed / kHalfLockSpeed)); };
  const float speed = std::abs(velocity.z);
  // With the defaults, the share is 0.5 at 9.5 m/s and 0.013 at 300 km/h, which puts 9.5 m/s about
  // 0.493 of the way up and gives a lock of 3 + 30 × 0.493 = 17.8 degrees.
  const float lock = Lerp(std::min(highSpeedSteerAngle, steerAngle), steerAngle,
                          InverseLerp(shareAt(highSpeedSteerAngleAtSpeed / kKmhPerMps), 1, shareAt(speed)));
  const float gripYawRate = wheelColliders[kFrontLeft] ? wheelColliders[kFrontLeft]->sidewaysFriction.Peak() *
                                                             -Physics::kGravity.y / std::max(speed, 1.f)
                                                       : 0;
  // The first term is what the geometry gives, the second what the front tyres can hold: grip ×
  // gravity / speed. Without that limit the steering helper would push for a bend too tight for
  // the tyres.
  const float fullYawRate = std::min(speed * std::tan(lock * kDegToRad) / Wheelbase(), gripYawRate);

  stability.Step(aids,
                 {.velocity = velocity,
                  .yawRate = Dot(body->AngularVelocity(), Object().Up()),
                  .wantedYawRate = fullYawRate * applied.steer,
                  .wheelbase = Wheelbase(),
                  .steer = applied.steer,
                  .throttle = drivetrain.engineRunning ? applied.throttle : 0,
                  .handbrake = applied.handbrake,
                  .grounded = IsGrounded()},
                 seconds);
  const Correction& correction = stability.Result();
  const float widest = std::max(steerAngle, kWidestWheelAngle);
  wheelAngle = Clamp(applied.steer * lock + correction.counterSteer, -widest, widest);
  for (const Ref<WheelCollider>& wheel : allWheelColliders) {
    wheel->steerAngle = IsFront(*wheel) ? wheelAngle : 0;
    wheel->assists.sidewaysGrip = IsFront(*wheel) ? correction.frontGrip : correction.rearGrip;
  }
  body->AddTorque(Object().Up() * correction.yawAcceleration, ForceMode::Acceleration);
  body->AddForce(Object().TransformDirection(correction.acceleration), ForceMode::Acceleration);
}

// Splits the engine's torque so that four wheels' shares add up to 1. A front share of 0.45 gives
// each front wheel 0.225 and each rear one 0.275; in a full drift it shrinks to 0.09, which makes
// them 0.045 and 0.455. Extra rear wheels either divide the rear part equally with the main pair
// or get nothing.
float VehicleController::TorqueShare(const WheelCollider& wheel) const {
  constexpr std::array kFrontShares{1.f, 0.f, 0.45f, 0.28f};  // by WheelType
  // A drift is driven from the rear, whatever the car.
  const float front =
      kFrontShares[static_cast<size_t>(wheelType) % kFrontShares.size()] * (1 - 0.8f * stability.Slide());
  if (IsFront(wheel)) return front / 2;
  const bool extra = wheelColliders[kRearLeft] != &wheel && wheelColliders[kRearRight] != &wheel;
  if (!applyEngineTorqueToExtraRearWheelColliders) return extra ? 0 : (1 - front) / 2;
  return (1 - front) / std::max<float>(std::ssize(allWheelColliders) - 2, 2);
}

void VehicleController::Drive(float forwardSpeed, float seconds) {
  const float topSpeed =
      drivetrain.direction < 0 ? kReverseSpeed : maxSpeed / kKmhPerMps * (drivetrain.boosting ? kBoostedTopSpeed : 1);
  // Full torque up to 98% of the top speed, fading to none at 101%. For 220 km/h that is from
  // 215.6 to 222.2, so the car settles at its limit without a sudden cut.
  const float governor = InverseLerp(topSpeed * 1.01f, topSpeed * 0.98f, forwardSpeed * drivetrain.direction);
  DrivetrainDemand demand{.throttle = applied.throttle,
                          .boost = applied.boost,
                          .roadSpin = std::max(forwardSpeed, 0.f) / wheelRadius,
                          .declutch = applied.handbrake > 0.5f};
  for (const Ref<WheelCollider>& wheel : allWheelColliders) demand.wheelSpin += wheel->Spin() * TorqueShare(*wheel);

  const float torque = drivetrain.Step(engine, gearbox, demand, seconds) * governor * stability.Result().throttle;
  const float ratio = drivetrain.Ratio(gearbox);
  for (const Ref<WheelCollider>& wheel : allWheelColliders) {
    const float share = TorqueShare(*wheel);
    const bool pulling = torque * drivetrain.direction > 0;
    wheel->motorTorque = torque * share;
    wheel->assists.maxSpin = engine.maxRpm * (kPi / 30) / ratio;
    // Engine braking is held to the slip limit even with TCS off; only power may then spin the
    // wheels freely.
    wheel->assists.driveSlip = aids.TCS || !pulling ? SpareSlip(*wheel, IsFront(*wheel) ? 0.5f : 0.3f) : kInfinity;
    // A third of it: the rest is taken to be in the torque curve.
    wheel->assists.drivetrainInertia = engine.inertia * Square(ratio) * share * (1 - drivetrain.clutchInput) / 3;
  }
}

void VehicleController::Brake(float forwardSpeed) {
  // Like any automatic, it holds itself at a standstill, and does not roll against its gear.
  const bool driving = applied.throttle > 0.02f;
  // On the throttle, the brake comes on only when the car rolls against its gear faster than 1.2
  // m/s, so that pulling away is not hindered. Off the throttle, it comes on below 2.16 km/h. A
  // stopped engine or neutral lets the car roll.
  const bool holding =
      drivetrain.engineRunning && !drivetrain.neutral &&
      (driving ? forwardSpeed * drivetrain.direction < -2 * kStandstill : Speed() < kStandstill * kKmhPerMps);
  const float pedal = holding ? std::max(applied.brake, 0.6f) : applied.brake;
  const float steadying = stability.Result().frontBrake;
  for (const Ref<WheelCollider>& wheel : allWheelColliders) {
    const bool front = IsFront(*wheel), locked = !front && applied.handbrake > 0;
    const bool steadies = wheel == wheelColliders[steadying < 0 ? kFrontLeft : kFrontRight];
    wheel->brakeTorque = brakeTorque * (front ? kFrontBrakeShare : kRearBrakeShare) *
                         Clamp01(pedal + (steadies ? std::abs(steadying) : 0));
    if (locked) wheel->brakeTorque += kHandbrakeTorque * applied.handbrake;
    // A rear wheel under the handbrake gets no slip limit even with ABS, or the handbrake could
    // not lock it.
    wheel->assists.brakeSlip = aids.ABS && !locked ? SpareSlip(*wheel, front ? 0.7f : 0.35f) : kInfinity;
  }
}

void VehicleController::ApplyAntiRoll() {
  for (const Ref<WheelCollider>& wheel : allWheelColliders) wheel->assists.extraLoad = 0;
  // Moves load from the more extended wheel to the more compressed one and leaves the sum
  // unchanged. With `first` 0.03 m beyond rest and `second` 0.03 m short of it, the twist is -0.06
  // m, and at 9000 N/m 540 N goes from first to second.
  const auto bar = [&](WheelPlace first, WheelPlace second, float stiffness) {
    WheelCollider *a = wheelColliders[first].Get(), *b = wheelColliders[second].Get();
    if (!a || !b || !a->IsGrounded() || !b->IsGrounded()) return;
    const float twist = (b->Extension() - b->RestExtension()) - (a->Extension() - a->RestExtension());
    a->assists.extraLoad += twist * stiffness;
    b->assists.extraLoad -= twist * stiffness;
  };
  bar(kFrontLeft, kFrontRight, antiRollFrontHorizontal);
  bar(kRearLeft, kRearRight, antiRollRearHorizontal);
  bar(kFrontLeft, kRearLeft, antiRollVertical);
  bar(kFrontRight, kRearRight, antiRollVertical);
}

void VehicleController::ApplyAir() {
  const Vec3 velocity = body->Velocity();
  // Drag grows with the square of the speed: 625 N at 50 m/s, where the default downforce, which
  // grows in proportion, is 1000 N.
  body->AddForce(-velocity * (Length(velocity) * kAirResistance));
  if (IsGrounded())
    body->AddForce(-Object().Up() * (downForce * Length(velocity)));
  else
    body->AddTorque(-body->AngularVelocity() * kAirborneDamping, ForceMode::Acceleration);
}

}  // namespace carbox
