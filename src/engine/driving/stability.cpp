#include "engine/driving/stability.h"

namespace carbox {
namespace {

// Speeds are in m/s and angles in degrees.
constexpr float kSlowest = 2;     // below this a slip angle means nothing
constexpr float kGripAngle = 4;   // what the rear tyres slip in a fast, tidy bend
constexpr float kDriftSpeed = 8;  // the least at which a drift begins
constexpr float kStallSpeed = 4;  // and at which it ends
constexpr float kFullDrift = 36;
constexpr float kProvokeSeconds = 0.25f;

/// What there is of `value` beyond ±`margin`.
float Beyond(float value, float margin) { return value - Clamp(value, -margin, margin); }

}  // namespace

void Stability::Step(const DrivingAids& aids, const CarMotion& motion, float seconds) {
  const float rearSideways = motion.velocity.x - motion.yawRate * motion.wheelbase / 2;
  const float before = slipAngle;
  slipAngle =
      std::atan2(rearSideways, std::abs(motion.velocity.z)) * kRadToDeg * InverseLerp(0, kSlowest, motion.velocity.z);
  slipRate = Clamp((slipAngle - before) / seconds, -200, 200);

  correction = {};
  TrackDrift(aids, motion, seconds);
  if (!motion.grounded) return;
  if (aids.applyCounterSteering) correction.counterSteer = Beyond(slipAngle, kGripAngle) * 0.85f;
  KeepStraight(aids, motion);
  if (slide > 0) HoldDrift(motion);
}

void Stability::KeepStraight(const DrivingAids& aids, const CarMotion& motion) {
  // The handbrake is a request to turn the car round, so the aids all but let go.
  const float share =
      InverseLerp(kSlowest, 3 * kSlowest, motion.velocity.z) * (1 - 0.8f * motion.handbrake) * (1 - slide);
  const float excess = Beyond(slipAngle, kGripAngle);
  if (aids.steeringHelper) {
    const float follow = Clamp((motion.wantedYawRate - motion.yawRate) * 4, -2, 2);
    correction.yawAcceleration = (follow + Clamp(excess * 0.22f, -4, 4)) * aids.helperStrength * share;
  }
  if (aids.tractionHelper) correction.frontGrip = 1 - 0.3f * InverseLerp(0, 15, std::abs(excess)) * share;
  if (aids.ESP && motion.handbrake == 0) {
    correction.frontBrake = Clamp(Beyond(excess, 1) / 20, -0.5f, 0.5f) * share;
    correction.throttle = 1 - 0.7f * InverseLerp(1, 10, std::abs(excess)) * share;
  }
}

// Steering into the bend deepens a drift, letting go unwinds it slowly and steering against it ends it. So a driver
// with only keys chooses the angle, and the balancing, which needs a wheel and pedals, is done for them.
void Stability::TrackDrift(const DrivingAids& aids, const CarMotion& motion, float seconds) {
  const float speed = Length(Flat(motion.velocity));
  const bool steering = std::abs(motion.steer) > 0.3f;
  provoked = std::abs(motion.steer) > 0.8f && motion.throttle > 0.8f ? provoked + seconds : 0;

  if (driftSide == 0 && aids.driftAssist > 0 && motion.grounded && motion.velocity.z > kDriftSpeed && steering &&
      (motion.handbrake > 0 || provoked > kProvokeSeconds)) {
    driftSide = Sign(motion.steer);
    driftAngle = std::max(-slipAngle * driftSide, 2 * kGripAngle);
  }
  if (driftSide != 0) {
    const float into = motion.steer * driftSide, power = std::max(motion.throttle, motion.handbrake);
    if (into > 0.1f)
      driftAngle = MoveTowards(driftAngle, kFullDrift * Lerp(0.6f, 1, into) * Lerp(0.4f, 1, power), 55 * seconds);
    else
      driftAngle = MoveTowards(driftAngle, 0, (Lerp(45, 20, power) - 60 * std::min(into, 0.f)) * seconds);
    if (driftAngle < kGripAngle || speed < kStallSpeed || motion.velocity.z < 0 || aids.driftAssist <= 0)
      driftSide = driftAngle = provoked = 0;
  }
  slide = MoveTowards(slide, driftSide != 0 ? aids.driftAssist : 0, 4 * seconds);
}

void Stability::HoldDrift(const CarMotion& motion) {
  const float error = slipAngle + driftSide * driftAngle;
  correction.yawAcceleration += Clamp((error * 45 + slipRate * 10) * kDegToRad, -9, 9) * slide;
  correction.rearGrip = Lerp(1, 0.85f, slide * InverseLerp(0, kFullDrift, driftAngle));

  // A sliding car scrubs off speed faster than a small engine can replace it.
  const Vec3 course = Normalized(Flat(motion.velocity));
  const float fade = InverseLerp(30, 14, Length(motion.velocity));
  correction.acceleration = course * (std::abs(course.x) * 7 * motion.throttle * fade * slide);
}

}  // namespace carbox
