#pragma once

#include "engine/math/vector.h"

namespace carbox {

/// The electronics, and the unseen hands that make a car drivable with keys.
struct DrivingAids {
  bool ABS = true, ESP = true, TCS = true;
  bool steeringHelper = true;        ///< damps the car's yaw toward what the steering asks for
  bool tractionHelper = true;        ///< eases the front tyres' grip when the tail swings out
  bool applyCounterSteering = true;  ///< the front wheels follow a slide
  float helperStrength = 1;
  float driftAssist = 0;  ///< 0..1: how readily the tail steps out and is held there

  void Fields(auto& field) {
    field("ABS", ABS);
    field("ESP", ESP);
    field("TCS", TCS);
    field("steeringHelper", steeringHelper);
    field("tractionHelper", tractionHelper);
    field("applyCounterSteering", applyCounterSteering);
    field("helperStrength", helperStrength);
    field("driftAssist", driftAssist);
  }
};

/// How a car is moving and what its driver wants, in the car's own frame.
struct CarMotion {
  Vec3 velocity;
  float yawRate = 0;        ///< rad/s, positive to the right
  float wantedYawRate = 0;  ///< what the steering would give on tyres that did not slip
  float wheelbase = 2.7f;
  float steer = 0, throttle = 0, handbrake = 0;
  bool grounded = true;
};

/// What the aids do about it.
struct Correction {
  float yawAcceleration = 0;  ///< rad/s²
  Vec3 acceleration;          ///< m/s², in the car's frame
  float counterSteer = 0;     ///< degrees
  float throttle = 1;         ///< factors
  float frontGrip = 1, rearGrip = 1;
  float frontBrake = 0;  ///< -1..1: a share of the brake, on the left wheel when negative and otherwise on the right
};

/// Keeps a car pointing where it is going or, in a drift, at the angle that the driver asks for.
class Stability {
 public:
  void Step(const DrivingAids& aids, const CarMotion& motion, float seconds);

  const Correction& Result() const { return correction; }
  float SlipAngle() const { return slipAngle; }
  /// 0..1: how far the car is into an assisted drift.
  float Slide() const { return slide; }

 private:
  void KeepStraight(const DrivingAids& aids, const CarMotion& motion);
  void TrackDrift(const DrivingAids& aids, const CarMotion& motion, float seconds);
  void HoldDrift(const CarMotion& motion);

  Correction correction;
  float slipAngle = 0, slipRate = 0;
  float slide = 0;
  float driftSide = 0;   ///< 1 in a drift to the right, -1 to the left, else 0
  float driftAngle = 0;  ///< degrees that the nose is to point into the bend
  float provoked = 0;    ///< seconds of full lock and full throttle
};

}  // namespace carbox
