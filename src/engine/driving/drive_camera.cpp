#include "engine/driving/drive_camera.h"

#include "engine/audio/audio_source.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/driving/driving_settings.h"
#include "engine/driving/vehicle_controller.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/pointer.h"

namespace carbox {
namespace {

constexpr float kOrbitDegrees = 220;  // for a drag across the screen's height
constexpr float kOrbitHoldSeconds = 1.5f;
constexpr float kTeleport = 6;  // m in a frame, beyond the car's own travel
constexpr float kTopKmh = 220;  // at which the view is at its widest
constexpr float kChasePitch = 8;
constexpr float kLensRadius = 0.3f;
constexpr float kShotSeconds = 4.5f;

float YawOf(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }

/// How far along `direction` a point inside `box` has to go to leave it; 0 when it is outside.
float ExitDistance(const Bounds& box, Vec3 point, Vec3 direction) {
  if (!box.Contains(point)) return 0;
  float exit = kInfinity;
  for (int axis = 0; axis < 3; ++axis)
    if (direction[axis] != 0)
      exit = std::min(exit, ((direction[axis] > 0 ? box.max : box.min)[axis] - point[axis]) / direction[axis]);
  return exit == kInfinity ? 0 : exit;
}

/// The field of view that shows `size` metres at `distance`.
float Framing(float size, float distance) { return Clamp(2 * std::atan2(size / 2, distance) * kRadToDeg, 10, 60); }

}  // namespace

VehicleController* DriveCamera::Target() const { return target ? target.Get() : ActiveVehicle::Player(); }
void DriveCamera::SetTarget(VehicleController* vehicle) { target = vehicle; }

void DriveCamera::SetOrbit(float x, float y) {
  orbitX = x;
  orbitY = y;
  orbitResetTimer = kOrbitHoldSeconds;
}

void DriveCamera::ChangeCamera() {
  cameraMode = static_cast<CameraMode>((static_cast<int>(cameraMode) + 1) % static_cast<int>(CameraMode::Count));
  orbitX = orbitY = 0;
}

void DriveCamera::Shake(float strength) { shake = std::max(shake, Clamp01(strength)); }

void DriveCamera::Awake() {
  if (!thisCam) thisCam = Object().GetInChildren<Camera>(Inactive::Include);
  if (!thisCam) {
    GameObject& lens = Object().AddChild("Pivot").AddChild("Main Camera");
    lens.SetTag("MainCamera");
    thisCam = lens.Add<Camera>();
  }
  thisCam->Object().GetOrAdd<AudioListener>();
}

void DriveCamera::OnEnable() {
  ActiveVehicle::RegisterCamera(this);
  watched = nullptr;
}

void DriveCamera::LateUpdate() {
  VehicleController* car = Target();
  if (!car) return;
  NoticeCut(*car);
  ReadOrbit(*car);

  // The body's velocity changes in steps; what the view leans on must not.
  const float seconds = Time::Delta();
  const Vec3 lag = car->Body().Velocity() - easedVelocity;
  easedVelocity += lag * Ease(8);
  surge = Lerp(surge, cut ? kZero : ClampLength(car->Object().InverseTransformDirection(lag) * 8.f, 14), Ease(3));
  rush = Lerp(rush, car->Speed() / kTopKmh + (car->drivetrain.boosting ? 0.45f : 0), Ease(2.5f));
  shotTime += seconds;
  shake *= std::exp(-5 * seconds);

  switch (cameraMode) {
    case CameraMode::FirstPerson: return Show(Cockpit(*car));
    case CameraMode::Wheel: return Show(BesideWheel(*car));
    case CameraMode::Fixed: return Show(Roadside(*car));
    case CameraMode::Cinematic: return Show(Cinematic(*car));
    case CameraMode::TopDown: return Show(Overhead(*car));
    default: return Show(Chase(*car));
  }
}

float DriveCamera::Ease(float rate) const { return cut ? 1 : Damping(rate, Time::Delta()); }

void DriveCamera::NoticeCut(VehicleController& car) {
  const Vec3 position = car.Object().Position();
  const bool another = watched != &car;
  cut = another || shownMode != cameraMode ||
        Distance(position, lastCarPosition) > kTeleport + Length(easedVelocity) * Time::Delta();
  watched = car;
  shownMode = cameraMode;
  lastCarPosition = position;
  if (cut) shotTime = 0;
  const float halfTrack =
      car.wheelColliders[kFrontRight] ? car.wheelColliders[kFrontRight]->Object().LocalPosition().x : 0.8f;
  carSize = {2 * halfTrack + 0.25f, car.eyePoint.y + 0.28f, car.Wheelbase() * 1.65f};
  if (another) MeasureBody(car);
}

// Parts torn off later leave the car's hierarchy, and what remains fits in the box all the more.
void DriveCamera::MeasureBody(const VehicleController& car) {
  const Mat4 toCar = car.Object().WorldToLocal();
  bodyBox = {};
  for (const MeshRenderer* mesh : car.Object().GetAllInChildren<MeshRenderer>())
    if (mesh->SharedMesh())
      bodyBox.Include(mesh->SharedMesh()->LocalBounds().Transformed(toCar * mesh->Object().LocalToWorld()));
  if (bodyBox.IsEmpty()) bodyBox = Bounds::Around(kUp * (carSize.y / 2), carSize);
}

void DriveCamera::ReadOrbit(const VehicleController& car) {
  const Pointer& touch = Input::Touch();
  dragging = touch.held && (touch.pressed ? !ui::IsPointerOverInterface() : dragging);
  if (dragging && !touch.pressed) {
    const Vec2 turn = touch.delta / Screen::Size().y * kOrbitDegrees;
    SetOrbit(DeltaAngle(0, orbitX + turn.x), orbitY - turn.y);
  } else if (car.Speed() > 10 && (orbitResetTimer -= Time::Delta()) <= 0) {
    orbitResetTimer = 0;
    const float back = Damping(3, Time::Delta());
    orbitX = LerpAngle(orbitX, 0, back);
    orbitY = Lerp(orbitY, 0, back);
  }
  orbitY = Clamp(orbitY, minOrbitY, maxOrbitY);
}

// Lamp posts and the like pass by: ducking in front of each would be worse than losing sight of the car for a moment.
float DriveCamera::ClearShare(Vec3 from, Vec3 to) const {
  const float length = Distance(from, to);
  const auto hit = Physics::SphereCast(from, kLensRadius, to - from, length,
                                       {.layers = obstacleLayers, .triggers = false, .lightestBody = kInfinity});
  return hit && Length(Flat(hit->collider->WorldBounds().Size())) > 1.5f ? hit->distance / length : 1;
}

void DriveCamera::FollowHeading(const VehicleController& car, float rate) {
  const GameObject& body = car.Object();
  // In a slide the view stays nearer the way that the car is going, and so shows its flank. It sits out a tumble.
  const float slide = Clamp(DeltaAngle(YawOf(body.Forward()), YawOf(easedVelocity)), -60, 60) *
                      InverseLerp(2, 9, Dot(easedVelocity, body.Forward())) * (cut ? 0 : 0.45f);
  const float upright = InverseLerp(0.3f, 0.8f, body.Up().y);
  heading = LerpAngle(heading, YawOf(body.Forward()) + slide, Ease(rate * upright));
}

DriveCamera::Shot DriveCamera::Chase(const VehicleController& car) {
  const GameObject& body = car.Object();
  FollowHeading(car, TPSRotationDamping);
  const float slope = car.IsGrounded() ? -std::asin(Clamp(body.Forward().y, -1, 1)) * kRadToDeg : 0;
  pitch = Lerp(pitch, Clamp(slope * 0.7f, -30, 30), Ease(2.5f));
  // Bumps are left to the car, but a long fall or climb is not let out of the picture.
  const Vec3 middle = body.TransformPoint(kUp * (carSize.y / 2));
  height = Clamp(Lerp(height, middle.y, Ease(9)), middle.y - 0.6f, middle.y + 0.6f);

  // Over the top of the car however it lies, so that a tipped car is looked at from outside.
  const float top = (std::abs(body.Up().y) * carSize.y + std::abs(body.Right().y) * carSize.x +
                     std::abs(body.Forward().y) * carSize.z) /
                    2;
  const Vec3 focus{middle.x, height + top, middle.z};
  const float distance = carSize.z / 2 + TPSDistance + surge.z * 0.045f - std::min(rush, 1.f) * 0.6f;
  const Quat view = Euler(Clamp(kChasePitch + pitch + orbitY, -20, 85), heading + orbitX, 0);
  const Vec3 place = focus + view * Vec3(0, TPSHeight - std::sin(kChasePitch * kDegToRad) * distance * 0.5f, -distance);

  const float clear = std::max(ClearShare(focus, place), 0.15f);
  reach = clear < reach ? clear : Lerp(reach, clear, Ease(2.5f));
  // Pressed close by a wall, the view rises over the roof rather than into it.
  const Vec3 eye = Lerp(focus, place, reach);
  const Bounds keepOut{bodyBox.min - kLensRadius, bodyBox.max + kLensRadius};
  const Vec3 lift = kUp * ExitDistance(keepOut, body.InverseTransformPoint(eye), body.InverseTransformDirection(kUp));
  return {eye + lift, view * Euler((1 - reach) * 10, 0, surge.x * 0.1f),
          LerpUnclamped(TPSMinimumFov, TPSMaximumFov, std::min(rush, 1.5f))};
}

DriveCamera::Shot DriveCamera::Cockpit(const VehicleController& car) {
  // The head sways with the car, and looks into the bend.
  const Vec3 sway = Vec3(-surge.x * 0.003f, 0, -surge.z * 0.003f);
  glance = Lerp(glance, car.applied.steer * 5 + car.SlipAngle() * 0.45f, Ease(4));
  // The lower corners of the screen are the thumbs', so the middle of the dashboard, which holds its screen, has to
  // show nearer the middle: the head sits a little back, the eyes are on the middle of the road a few metres ahead,
  // and a narrower screen than 16:9 keeps that width rather than cutting the sides off.
  constexpr float kLeanBack = 0.12f;  // m
  constexpr float kLookAhead = 3.5f;  // m, to where the view meets the car's middle line
  constexpr float kNarrowest = 16.f / 9;
  const float toMiddle = std::atan2(-car.eyePoint.x, kLookAhead) * kRadToDeg;
  return {car.Object().TransformPoint(car.eyePoint + sway - kForward * kLeanBack),
          car.Object().Rotation() *
              Euler(5 + Clamp(orbitY, -25, 35), toMiddle + glance + Clamp(DeltaAngle(0, orbitX), -130, 130), 0),
          60 + 6 * std::min(rush, 1.5f), 0.08f, kNarrowest};
}

DriveCamera::Shot DriveCamera::BesideWheel(const VehicleController& car) const {
  const Vec3 mount{-carSize.x / 2 - 0.42f, car.wheelRadius + 0.28f, -0.35f};
  return {car.Object().TransformPoint(mount), car.Object().Rotation() * Euler(3, 5, 0), 62 + 6 * std::min(rush, 1.5f),
          0.1f};
}

DriveCamera::Shot DriveCamera::Roadside(const VehicleController& car) {
  const Vec3 subject = car.Object().TransformPoint(kUp * (carSize.y / 2));
  const float lead = 12 + Length(easedVelocity) * 1.4f;
  const bool lost =
      Distance(standpoint, subject) > lead * 1.3f + 6 || (shotTime > 1 && ClearShare(subject, standpoint) < 0.9f);
  if (cut || lost) {
    const Vec3 course = Normalized(Flat(easedVelocity + car.Object().Forward()));
    side = -side;
    const Vec3 wanted = subject + course * lead + Cross(kUp, course) * (5 * side) + kUp * 2.4f;
    standpoint = Lerp(subject, wanted, std::max(ClearShare(subject, wanted) * 0.95f, 0.2f));
    shotTime = 0;
  }
  return {standpoint, LookRotation(subject - standpoint), Framing(carSize.z * 1.8f, Distance(standpoint, subject))};
}

DriveCamera::Shot DriveCamera::Cinematic(const VehicleController& car) {
  /// A slow move round the car: degrees from its tail, and metres.
  struct Move {
    float fromYaw, toYaw, distance, height, fieldOfView;
  };
  constexpr std::array<Move, 4> kMoves{
      {{205, 155, 7.5f, 0.3f, 36}, {70, 110, 7, 0.2f, 40}, {-35, 15, 6, -0.1f, 48}, {-150, -100, 10, 4.5f, 34}}};
  const Move& move = kMoves[static_cast<size_t>(shotTime / kShotSeconds) % kMoves.size()];
  FollowHeading(car, 2.5f);
  const Vec3 subject = car.Object().TransformPoint(kUp * (carSize.y / 2));
  const float yaw = heading + Lerp(move.fromYaw, move.toYaw, Repeat(shotTime / kShotSeconds, 1));
  const Vec3 wanted = subject + Euler(0, yaw, 0) * Vec3(0, move.height, -move.distance);
  const Vec3 place = Lerp(subject, wanted, std::max(ClearShare(subject, wanted), 0.35f));
  return {place, LookRotation(subject - place), move.fieldOfView};
}

DriveCamera::Shot DriveCamera::Overhead(const VehicleController& car) {
  FollowHeading(car, 2);
  const Quat view = Euler(68, heading + orbitX, 0);
  const Vec3 roof = car.Object().Position() + kUp * carSize.y;
  const Vec3 wanted =
      roof + ClampLength(Flat(easedVelocity) * 0.25f, 8) - view * kForward * (17 + 18 * std::min(rush, 1.f));
  reach = Lerp(reach, std::max(ClearShare(roof, wanted), 0.12f), Ease(8));
  return {Lerp(roof, wanted, reach), view, 50, 1};
}

void DriveCamera::Show(const Shot& shot) {
  const float time = static_cast<float>(std::fmod(Time::Now(), 600)) * 22;
  const Vec3 jolt = Vec3(PerlinNoise(time, 0.3f), PerlinNoise(time, 7.6f), PerlinNoise(time, 15.2f)) - 0.5f;
  Object().SetPose(shot.position, shot.rotation * Euler(jolt * (7 * shake)));
  if (!thisCam) return;
  thisCam->fieldOfView = shot.fieldOfView;
  thisCam->nearClip = shot.nearPlane;
  thisCam->narrowestAspect = shot.narrowestAspect;
}

}  // namespace carbox
