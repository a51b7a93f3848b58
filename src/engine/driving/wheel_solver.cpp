#include "engine/driving/wheel_solver.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace carbox {
namespace {

/// Slip is measured against at least this speed, in m/s; below it a tyre stiffens until, at rest, it does not give at
/// all.
constexpr float kWalkingSpeed = 2.5f;
/// A braked car whose tyres all rub slower than this, in m/s, stands: the sub-steps leave a little motion behind, which
/// would otherwise add up to a slow turn on the spot.
constexpr float kStandingSpeed = 0.02f;
constexpr float kRollingResistance = 0.012f;
/// The cosine of the steepest surface that a wheel stands on.
constexpr float kSteepest = 0.3f;
/// A spring pushes with at most this many times its resting load, as a tyre that wraps round a kerb would let it.
constexpr float kHardestSpring = 3;
/// Past the top of its travel a wheel is eased back at this rate, in 1/s, and at no more than this speed, in m/s.
constexpr float kBumpStopRate = 12, kBumpStopSpeed = 0.8f;
/// A wheel does not ride up on a body with less than this share of the car's mass.
constexpr float kLightestGround = 0.1f;
/// How fast a wheel that has left the ground drops, in m/s.
constexpr float kDroopSpeed = 1.5f;

/// Some camber keeps the outer tyre flat on the road in a bend; any camber costs grip in a straight line.
Vec2 CamberGrip(float degrees) {
  return glm::max(Vec2(1 - 0.004f * std::abs(degrees), 1 + 0.012f * degrees - 0.0015f * Square(degrees)), Vec2(0.6f));
}

}  // namespace

/// A copy of the body that can be pushed and moved cheaply.
struct WheelSolver::Chassis : BodyState {
  Vec3 VelocityAt(Vec3 lever) const { return velocity + Cross(angularVelocity, lever); }
  /// The change of speed along `direction` for each unit of impulse there.
  float Give(Vec3 lever, Vec3 direction) const {
    const Vec3 arm = Cross(lever, direction);
    return Dot(direction, inverseMass * direction) + Dot(arm, inverseInertia * arm) + 1e-7f;
  }
  void Push(Vec3 lever, Vec3 impulse) {
    velocity += inverseMass * impulse;
    angularVelocity += inverseInertia * Cross(lever, impulse);
  }
  void Advance(float seconds) {
    travel += velocity * seconds;
    rotation = glm::normalize(rotation + Quat(0, angularVelocity * (seconds / 2)) * rotation);
  }

  Vec3 travel;  ///< since the step began; all places are measured from where the centre of mass was then
};

/// One wheel during a step.
struct WheelSolver::Corner {
  Corner(WheelCollider& collider, const Rigidbody& body, const Chassis& chassis, float seconds) : wheel(collider) {
    const GameObject& object = wheel.Object();
    const Vec3 top = object.Position() + object.Rotation() * wheel.center;
    const Quat toChassis = Inverse(chassis.rotation);
    mount = toChassis * (top - chassis.centerOfMass);
    axis = toChassis * object.Up();
    heading = toChassis * (object.Rotation() * AngleAxis(wheel.steerAngle, kUp) * kForward);
    wheel.side = Sign(mount.x);

    const float fall = std::max(0.f, -Dot(chassis.VelocityAt(top - chassis.centerOfMass), object.Up())) * seconds;
    found = Physics::Raycast(top, -object.Up(), wheel.suspensionDistance + wheel.radius + fall + 0.01f,
                             {Physics::LayersThatMeet(object.Layer()), false, &body, body.Mass() * kLightestGround});
    if (found && Dot(found->normal, object.Up()) < kSteepest) found.reset();
    if (found) {
      ground = Plane::Through(found->point - chassis.centerOfMass, found->normal);
      if (const Rigidbody* under = found->collider->AttachedBody()) groundVelocity = under->PointVelocity(found->point);
    }
    // A car that appears at speed has its wheels already turning.
    if (!std::exchange(wheel.rolling, true))
      wheel.spin = Dot(chassis.velocity, chassis.rotation * heading) / wheel.radius;
  }

  /// Finds where the tyre touches, and the suspension's force.
  void Measure(const Chassis& chassis) {
    load = 0;
    touching = false;
    if (!found) return;
    const Vec3 top = chassis.rotation * mount, up = chassis.rotation * axis;
    const float reach = ground.DistanceTo(chassis.travel + top) / std::max(Dot(ground.normal, up), kSteepest);
    extension = reach - wheel.radius;
    touching = extension <= wheel.suspensionDistance;
    if (!touching) return;

    foot = top - up * reach;
    tread = foot + up * wheel.forceHeight;
    forward = Normalized(ProjectOnPlane(chassis.rotation * heading, ground.normal));
    right = Cross(ground.normal, forward);
    const SuspensionSpring& spring = wheel.suspensionSpring;
    const float elastic = restingLoad + spring.spring * (wheel.RestExtension() - extension) + wheel.assists.extraLoad;
    load = std::max(0.f, std::min(elastic, restingLoad * kHardestSpring) - spring.damper * RisingSpeed(chassis));
  }

  /// The tyre starts from the force that it had, which is what lets a parked car stand perfectly still on a slope.
  void Carry(Chassis& chassis, float seconds) {
    if (load <= 0) wheel.tyreForce = {};
    if (!touching) return;
    chassis.Push(foot, ground.normal * (load * seconds));
    chassis.Push(tread, (forward * wheel.tyreForce.x + right * wheel.tyreForce.y) * seconds);
  }

  void StopAtBump(Chassis& chassis, float seconds) const {
    if (!touching) return;
    const float slowest = extension > 0 ? -extension / seconds : std::min(-extension * kBumpStopRate, kBumpStopSpeed);
    if (const float lack = slowest - RisingSpeed(chassis); lack > 0)
      chassis.Push(foot, ground.normal * (lack / chassis.Give(foot, ground.normal)));
  }

  // The tyre is solved implicitly, as a damper whose rate is the friction curve's force over the present slip. That is
  // stable at any speed, where applying the curve's force outright would chatter below a few m/s.
  void Grip(Chassis& chassis, float seconds) {
    const float radius = wheel.radius, inertia = wheel.mass * Square(radius) / 2 + wheel.assists.drivetrainInertia;
    if (load <= 0) {
      const Drive drive = DriveAt(0, kInfinity, seconds);
      wheel.spin += drive.Impulse(inertia * (drive.targetSpin - wheel.spin)) / inertia;
      slip = rub = {};
      return;
    }

    const Vec3 motion = chassis.VelocityAt(tread) - groundVelocity;
    const Vec2 speed{Dot(motion, forward), Dot(motion, right)};
    const float pace = std::max(std::abs(speed.x), kWalkingSpeed);
    rub = {wheel.spin * radius - speed.x, speed.y};
    slip = rub / pace;

    // Both directions draw on one grip: `effort` is 1 where their slips together reach the peak.
    const Vec2 peakSlip{wheel.forwardFriction.extremumSlip, wheel.sidewaysFriction.extremumSlip};
    effort = std::max(Length(slip / peakSlip), 0.01f);
    const Vec2 weight = CamberGrip(wheel.camber) * Vec2(1, wheel.assists.sidewaysGrip) * (load * seconds);
    const auto impulseAt = [&](float share) {
      const Vec2 grip{wheel.forwardFriction.Evaluate(peakSlip.x * share),
                      wheel.sidewaysFriction.Evaluate(peakSlip.y * share)};
      return glm::max(weight * grip, Vec2(1e-6f));
    };
    const Vec2 limit = impulseAt(std::max(effort, 1.f));
    const float looseness = Clamp01(std::max(std::abs(speed.x), Length(rub)) / kWalkingSpeed);
    const Vec2 chassisGive{chassis.Give(tread, forward), chassis.Give(tread, right)};
    const Vec2 give = chassisGive + peakSlip * (pace * effort * looseness) / impulseAt(effort);

    const Vec2 before = wheel.tyreForce * seconds, unheld = speed - chassisGive * before;
    const Drive drive = DriveAt(speed.x, pace, seconds);
    const auto toReachTarget = [&](float pull) {
      return drive.Impulse(inertia * (drive.targetSpin - wheel.spin) + pull * radius);
    };
    const float driven = toReachTarget(Clamp((drive.targetSpin * radius - unheld.x) / give.x, -limit.x, limit.x));
    Vec2 impulse{((wheel.spin + driven / inertia) * radius - unheld.x) / (give.x + Square(radius) / inertia),
                 -unheld.y / give.y};
    impulse /= std::max(Length(impulse / limit), 1.f);

    wheel.spin += (toReachTarget(impulse.x) - impulse.x * radius) / inertia;
    wheel.tyreForce = impulse / seconds;
    chassis.Push(tread, forward * (impulse.x - before.x) + right * (impulse.y - before.y));
  }

  void Finish(const Chassis& start, float seconds) const {
    wheel.roll = Repeat(wheel.roll + wheel.spin * seconds, 2 * kPi);
    wheel.previousExtension = wheel.extension;
    wheel.extension = touching ? std::max(extension, 0.f)
                               : MoveTowards(wheel.extension, wheel.suspensionDistance, kDroopSpeed * seconds);
    wheel.hit.reset();
    if (!touching) return;
    const Vec3 point = start.centerOfMass + start.travel + foot;
    wheel.hit =
        WheelHit{found->collider, point, ground.normal, load, slip.x, slip.y, Length(rub) * Clamp01(effort - 1)};
    if (Rigidbody* under = found->collider->AttachedBody())
      under->AddForceAtPosition(-(ground.normal * load + forward * wheel.tyreForce.x + right * wheel.tyreForce.y),
                                point);
  }

  /// Motor and brake as one servo: a spin to aim for, and the least and most angular impulse to be spent on it.
  struct Drive {
    float targetSpin, least, most;
    float Impulse(float wanted) const { return Clamp(wanted, least, most); }
  };
  Drive DriveAt(float roadSpeed, float pace, float seconds) const {
    const float motor = wheel.motorTorque * seconds;
    const float brake = (wheel.brakeTorque + kRollingResistance * load * wheel.radius) * seconds;
    if (std::abs(motor) > brake) {
      const float way = Sign(motor), net = motor - way * brake;
      const float fastest =
          std::min(wheel.assists.maxSpin, (way * roadSpeed + wheel.assists.driveSlip * pace) / wheel.radius);
      return {way * fastest, std::min(net, 0.f), std::max(net, 0.f)};
    }
    const float slowest = (std::abs(roadSpeed) - wheel.assists.brakeSlip * pace) / wheel.radius;
    if (!(slowest > 0)) return {0, motor - brake, motor + brake};
    return roadSpeed > 0 ? Drive{slowest, motor - brake, 0} : Drive{-slowest, 0, motor + brake};
  }

  float RisingSpeed(const Chassis& chassis) const {
    return Dot(chassis.VelocityAt(foot) - groundVelocity, ground.normal);
  }

  WheelCollider& wheel;
  Vec3 mount, axis, heading;  ///< in the chassis' frame
  std::optional<RaycastHit> found;
  Plane ground;
  Vec3 groundVelocity;
  float restingLoad = 0;

  bool touching = false;
  Vec3 foot, tread;  ///< from the centre of mass: where the spring pushes, and where the tyre does
  Vec3 forward, right;
  float extension = 0, load = 0, effort = 0;
  Vec2 rub, slip;
};

bool WheelSolver::IsStanding(const std::vector<Corner>& corners, const Chassis& chassis) {
  return !corners.empty() && std::ranges::all_of(corners, [&](const Corner& corner) {
    const WheelCollider& wheel = corner.wheel;
    return corner.touching && corner.groundVelocity == kZero && wheel.brakeTorque > std::abs(wheel.motorTorque) &&
           Length(chassis.VelocityAt(corner.tread)) < kStandingSpeed;
  });
}

WheelSolver::WheelSolver() { Physics::BeforeSimulation().Subscribe(*this, &WheelSolver::Step); }

void WheelSolver::Add(WheelCollider& wheel) {
  wheels.push_back(wheel);
  Regroup();
}

void WheelSolver::Remove(WheelCollider& wheel) {
  std::erase(wheels, &wheel);
  Regroup();
}

void WheelSolver::Group() {
  vehicles.clear();
  grouped = true;
  for (const Ref<WheelCollider>& wheel : wheels) {
    Rigidbody* body = wheel->Object().GetInParent<Rigidbody>();
    if (!body) continue;
    const auto known =
        std::find_if(vehicles.begin(), vehicles.end(), [&](const Vehicle& each) { return each.body == body; });
    (known != vehicles.end() ? *known : vehicles.emplace_back(Vehicle{body})).wheels.push_back(wheel);
  }
}

void WheelSolver::Step() {
  if (!grouped) Group();
  for (const Vehicle& vehicle : vehicles)
    if (vehicle.body && vehicle.body->IsActiveAndEnabled() && !vehicle.body->IsKinematic()) Solve(vehicle);
}

void WheelSolver::Solve(const Vehicle& vehicle) {
  Rigidbody& body = *vehicle.body;
  const float step = Time::FixedDelta();
  const BodyState start = body.State();
  Chassis chassis{start};

  std::vector<Corner> corners;
  corners.reserve(vehicle.wheels.size());
  WheelSubsteps substeps;
  Vec3 middle, spread;
  for (const Ref<WheelCollider>& wheel : vehicle.wheels) {
    middle += corners.emplace_back(*wheel, body, chassis, step).mount / float(vehicle.wheels.size());
    substeps = wheel->substeps.value_or(substeps);
  }
  // Each spring is preloaded with its share of the weight, so that the car stands level wherever its centre of mass is.
  for (const Corner& corner : corners) spread += (corner.mount - middle) * (corner.mount - middle);
  for (Corner& corner : corners) {
    const Vec3 shift = -middle * (corner.mount - middle) / glm::max(spread, Vec3(0.01f));
    corner.restingLoad = body.Mass() * -Physics::kGravity.y * std::max(1.f / corners.size() + shift.x + shift.z, 0.05f);
  }

  const int count = std::max(1, Length(start.velocity) < substeps.speedThreshold ? substeps.below : substeps.above);
  const float seconds = step / count;
  for (int i = 0; i < count; ++i) {
    for (Corner& corner : corners) corner.Measure(chassis);
    chassis.velocity += start.acceleration * seconds;
    chassis.angularVelocity += start.angularAcceleration * seconds;
    for (Corner& corner : corners) corner.Carry(chassis, seconds);
    // The order alternates, or the car would pull to the side that is solved first.
    for (size_t k = 0; k < corners.size(); ++k) {
      Corner& corner = corners[i % 2 ? corners.size() - 1 - k : k];
      corner.StopAtBump(chassis, seconds);
      corner.Grip(chassis, seconds);
    }
    chassis.Advance(seconds);
  }

  if (IsStanding(corners, chassis)) {
    // The springs go on settling it; only sliding and turning along the ground stop.
    const Vec3 up = corners.front().ground.normal;
    chassis.velocity = up * Dot(chassis.velocity, up);
    chassis.angularVelocity -= up * Dot(chassis.angularVelocity, up);
  }
  for (const Corner& corner : corners) corner.Finish(chassis, step);
  // The simulation adds the accelerations itself.
  body.AddForce(chassis.velocity - start.velocity - start.acceleration * step, ForceMode::VelocityChange);
  body.AddTorque(chassis.angularVelocity - start.angularVelocity - start.angularAcceleration * step,
                 ForceMode::VelocityChange);
}

}  // namespace carbox
