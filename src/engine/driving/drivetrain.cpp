/*
 * Turns throttle and wheel speed into a signed torque for the driven wheels, one step at a time.
 * Step counts down a running gear change, may pick a new gear, moves the clutch, turns the engine
 * and only then works out the torque, so each stage reads what the earlier ones left in the public
 * state. The engine follows the wheels through the gear ratio, but runs on the throttle alone when
 * the clutch is fully open outside a gear change.
 */
#include "engine/driving/drivetrain.h"

#include "engine/math/scalar.h"

namespace carbox {
namespace {

constexpr float kRpmPerSpin = 30 / kPi;
constexpr float kIdleRpm = 850;
constexpr float kEfficiency = 0.9f;
constexpr float kReverseRatio = 0.8f;    // of first gear's
constexpr float kLaunchRevs = 0.42f;     // of the top revs, at which the clutch slips when pulling away
constexpr float kEngineBraking = 0.22f;  // of the top torque, at the top revs
constexpr float kTurboGain = 0.25f, kBoostGain = 0.8f, kLaunchGain = 0.2f;
constexpr float kBoostSeconds = 5, kRefillSeconds = 14;
constexpr float kShortestGearSeconds = 0.45f;
constexpr float kBackfireSeconds = 0.1f;

int GearCount(const GearboxSettings& gearbox) { return std::min<int>(gearbox.totalGears, gearbox.gearRatios.size()); }

// An empty list counts as a ratio of 1, and the floor of 0.1 keeps the result above zero. By
// default first gear gives 4.5 * 4 = 18.
float RatioOf(const GearboxSettings& gearbox, int gear) {
  const float ratio = GearCount(gearbox) > 0 ? gearbox.gearRatios[std::clamp(gear, 0, GearCount(gearbox) - 1)] : 1;
  return std::max(ratio * gearbox.finalRatio, 0.1f);
}

}  // namespace

// Falls off as a square on both sides of the peak: by default 143, 260 and 195 N·m at 0, 4500 and
// 8000 rpm.
float EngineSettings::TorqueAt(float rpm) const {
  const float loss = rpm < maxTorqueAtRpm ? 0.45f * Square(InverseLerp(maxTorqueAtRpm, 0, rpm))
                                          : 0.25f * Square(InverseLerp(maxTorqueAtRpm, maxRpm, rpm));
  return maxTorque * (1 - loss);
}

float Drivetrain::Ratio(const GearboxSettings& gearbox) const {
  return direction < 0 ? RatioOf(gearbox, 0) * kReverseRatio : RatioOf(gearbox, currentGear);
}

void Drivetrain::ChangeGear(int gear, const GearboxSettings& gearbox) {
  // Only a shift up has to wait for the revs to fall.
  shiftLeft = std::max(gearbox.shiftDelay, 0.f) * (gear > currentGear && direction > 0 ? 1 : 0.3f);
  sinceShift = 0;
  changingGear = true;
  // Set only now, because the delay above compares the new gear with the old gear and direction.
  direction = gear < 0 ? -1 : 1;
  // The outer max turns kReverse, and the -1 that comes from an empty ratio list, into 0.
  currentGear = std::max(0, std::min(gear, GearCount(gearbox) - 1));
}

float Drivetrain::Step(const EngineSettings& engine, const GearboxSettings& gearbox, const DrivetrainDemand& demand,
                       float seconds) {
  shiftLeft -= seconds;
  changingGear = shiftLeft > 0;
  if (!changingGear) sinceShift += seconds;
  if (direction > 0 && sinceShift > kShortestGearSeconds) ChooseGear(engine, gearbox, demand);

  // Read after ChooseGear, which may have begun a change in this very step. The clutch opens at
  // once but closes over clutchInertia: 0.1 s is five steps of 0.02 s.
  const bool open = changingGear || neutral || demand.declutch || !engineRunning;
  clutchInput = open ? 1 : MoveTowards(clutchInput, 0, seconds / std::max(gearbox.clutchInertia, 1e-3f));
  // When the car backs up in reverse, spin and direction are both negative, so the shaft revs come
  // out positive.
  const float ratio = Ratio(gearbox), shaftRpm = demand.wheelSpin * direction * ratio * kRpmPerSpin;
  TurnEngine(engine, shaftRpm, demand.throttle, seconds);
  const float gain = Charge(engine, demand, seconds);

  // A gear change at full throttle opens the clutch, so it starts this clock just as lifting off
  // does.
  sinceFullLoad = demand.throttle > 0.7f && !open ? 0 : sinceFullLoad + seconds;
  backfiring = sinceFullLoad > 0 && sinceFullLoad < kBackfireSeconds && rpm > engine.maxRpm * 0.7f;

  const float drag = engine.maxTorque * kEngineBraking * InverseLerp(kIdleRpm, engine.maxRpm, shaftRpm);
  const float torque = Lerp(-drag, engine.TorqueAt(rpm) * gain * fuelInput, demand.throttle);
  // At the default peak, first gear gives 260 * 18 * 0.9 = 4212 N·m before any gain.
  return torque * (1 - clutchInput) * ratio * kEfficiency * direction;
}

void Drivetrain::ChooseGear(const EngineSettings& engine, const GearboxSettings& gearbox,
                            const DrivetrainDemand& demand) {
  // Wheelspin counts only a little, or a burnout would run up through the box.
  const float spin = Clamp(demand.wheelSpin, demand.roadSpin, demand.roadSpin * 1.2f);
  const auto revsIn = [&](int gear) { return spin * RatioOf(gearbox, gear) * kRpmPerSpin / engine.maxRpm; };
  // Off the throttle the gear is held, ready for the way out of the bend.
  const float upAt = demand.throttle < 0.1f ? 1 : Lerp(0.45f, gearbox.shiftThreshold, demand.throttle);
  // The gap below the shift-up point stops hunting: at full throttle second gear is left above
  // 0.92 of the top revs, and taken again only once it would turn below 0.736.
  const float downBelow = Lerp(0.45f, gearbox.shiftThreshold, demand.throttle) * 0.8f;

  int gear = currentGear;
  while (gear + 1 < GearCount(gearbox) && revsIn(gear) > upAt) ++gear;
  if (gear == currentGear)
    while (gear > 0 && revsIn(gear - 1) < downBelow) --gear;
  if (gear != currentGear) ChangeGear(gear, gearbox);
}

void Drivetrain::TurnEngine(const EngineSettings& engine, float shaftRpm, float throttle, float seconds) {
  const float idle = std::max(engine.minRpm, kIdleRpm);
  const bool free = clutchInput >= 1 && !changingGear;
  // In first gear and reverse the throttle holds the revs up while the wheels are still slow, by
  // default to 3360 at full throttle.
  const float slipping = Lerp(idle, engine.maxRpm * kLaunchRevs, currentGear == 0 ? throttle : 0);
  const float target = !engineRunning ? 0 : free ? Lerp(idle, engine.maxRpm, throttle) : std::max(shaftRpm, slipping);
  const float rate = (free || changingGear ? 0.7f : 2.2f) / std::max(engine.inertia, 0.01f);
  rpm = Lerp(rpm, std::min(target, engine.maxRpm), Damping(rate, seconds));

  // The cut lasts for this step's torque, while the drop in revs below lets the fuel back in: 7950
  // rpm falls to about 7672, under the limit of 7920.
  fuelInput = engine.useRevLimiter && rpm > engine.maxRpm * 0.99f ? 0 : 1;
  if (fuelInput == 0) rpm *= 0.965f;
  // A full charge runs out within a second of the clutch starting to bite.
  launched = free && engineRunning ? InverseLerp(idle, engine.maxRpm, rpm) : MoveTowards(launched, 0, seconds);
  const float warmth = engineRunning ? Lerp(85, 105, throttle * rpm / engine.maxRpm) : 20;
  engineHeat = Lerp(engineHeat, warmth, Damping(0.03f * engine.heatRate, seconds));
}

float Drivetrain::Charge(const EngineSettings& engine, const DrivetrainDemand& demand, float seconds) {
  const float pressure =
      engine.useTurbo && !changingGear ? demand.throttle * InverseLerp(0.2f, 0.5f, rpm / engine.maxRpm) : 0;
  turboBoost = Lerp(turboBoost, pressure, Damping(3, seconds));

  // An empty bottle must refill somewhat before it fires again, or it would stutter.
  boosting = engine.useNOS && engineRunning && direction > 0 && demand.boost > 0 && demand.throttle > 0 &&
             nitrous > (boosting ? 0 : 0.2f);
  // A full bottle lasts 5 s and takes 14 s to refill, so an empty one can fire again after about
  // 2.8 s.
  nitrous = Clamp01(nitrous + seconds / (boosting ? -kBoostSeconds : kRefillSeconds));
  return 1 + turboBoost * kTurboGain + (boosting ? demand.boost * kBoostGain : 0) + launched * kLaunchGain;
}

}  // namespace carbox
