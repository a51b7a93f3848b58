/*
 * Shows what the car is doing, through tyre marks and smoke, exhaust flames, a headlight beam and
 * the plane given to its shadow. Start makes the emitters and the beam, and switches the component
 * off if there is no car to read. Update then polls the wheels' hits and the drivetrain each
 * frame, while `treads` and the owed amounts carry unfinished marks and fractions of particles
 * from one frame to the next.
 */
#include "engine/driving/vehicle_effects.h"

#include "engine/core/time.h"
#include "engine/driving/driving_settings.h"
#include "engine/driving/vehicle_controller.h"
#include "engine/driving/vehicle_sound.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/contact_shadow.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"

namespace carbox {
namespace {

// In m/s of rubbing.
constexpr float kMarkSpeed = 1.2f, kBlackSpeed = 7, kSmokeSpeed = 3.5f, kThickSmokeSpeed = 12;
constexpr float kMarkLength = 0.45f, kLongestMark = 6;
constexpr float kPuffsPerSecond = 24, kFlamesPerSecond = 90;

const ParticleSettings kSmoke{.rate = 0,
                              .maxParticles = 70,
                              .box = {0.2f, 0.05f, 0.2f},
                              .spread = 60,
                              .speed = {0.4f, 1.3f},
                              .lifetime = {0.7f, 1.2f},
                              .acceleration = {0, 0.5f, 0},
                              .drag = 2,
                              .size = {0.5f, 0.8f},
                              .growth = 3,
                              .startColor = Color::Gray(0.93f, 0.42f),
                              .endColor = Color::Gray(0.9f, 0),
                              .fadeIn = 0.08f};
const ParticleSettings kFlames{.rate = 0,
                               .maxParticles = 60,
                               .spread = 4,
                               .speed = {4, 8},
                               .lifetime = {0.06f, 0.11f},
                               .size = {0.2f, 0.28f},
                               .growth = 0.4f};

/// Emits whole particles at `rate` a second, whatever the frame rate.
int Due(float& owed, float rate) {
  // The fraction left over is carried on: 24 a second at 60 frames a second adds 0.4 a frame, so
  // the third frame reaches 1.2, emits one and keeps 0.2.
  owed += rate * Time::Delta();
  const int count = static_cast<int>(owed);
  owed -= count;
  return count;
}

}  // namespace

void VehicleEffects::Start() {
  car = Object().Get<VehicleController>();
  if (!car) return SetEnabled(false);
  Object().GetOrAdd<VehicleSound>();
  smoke = Object().AddChild("Tyre Smoke").Add<ParticleSystem>(kSmoke);
  flames =
      Object().AddChild("Exhaust Flames").Add<ParticleSystem>(kFlames, Material::Additive(kWhite, Texture::SoftDot()));
  shadow = Object().GetInChildren<ContactShadow>();

  // One beam for both lamps: a spot light is dear without a GPU.
  beam = Object().AddChild("Headlight Beam", {0, 1, car->Wheelbase() * 0.8f}).Add<Light>(LightType::Spot);
  beam->color = {1, 0.95f, 0.82f};
  beam->SetEnabled(false);
}

void VehicleEffects::Update() {
  if (!car) return;
  for (size_t i = 0; i < treads.size(); ++i) MarkAndSmoke(i);
  Flame();
  Shine();
  GroundShadow();
}

void VehicleEffects::MarkAndSmoke(size_t wheelIndex) {
  std::optional<SkidMarks::Tread>& last = treads[wheelIndex];
  const WheelCollider* wheel = car->wheelColliders[wheelIndex].Get();
  // Forgetting the last tread in the air makes a landing start a new mark instead of joining it to
  // the old one across the gap.
  if (!wheel || !wheel->IsGrounded()) return last.reset();
  const WheelHit& hit = *wheel->GroundHit();
  // Marks stay where they are laid in the scene, so ground with a body of its own, which may move
  // away, takes none.
  const bool marking = hit.skidSpeed > kMarkSpeed && hit.collider && !hit.collider->AttachedBody();
  // A wheel that has just stopped marking goes on once more, to lay a last piece that fades to
  // darkness 0.
  if (!marking && !last) return;

  // The hit is up to a step ahead of the wheel that is drawn.
  const Vec3 hub = wheel->WorldPose().position;
  const Vec3 point = hub - Project(hub - hit.point, hit.normal);
  SkidMarks::Tread tread{point, hit.normal, wheel->width, InverseLerp(0, kBlackSpeed, marking ? hit.skidSpeed : 0)};
  // A mark starts at darkness 0 and so fades in. A jump of more than 6 m, as when the car is put
  // somewhere else, starts a new mark rather than drawing one long strip.
  if (!last || Distance(point, last->point) > kLongestMark) {
    last = SkidMarks::Tread{point, hit.normal, wheel->width};
  } else if (!marking || Distance(point, last->point) > kMarkLength) {
    // Add fills in `across` on the new tread, so the copy into `last` has to come after it.
    SkidMarks::Instance().Add(*last, tread);
    last = tread;
  }
  if (!marking) last.reset();

  // Rubbing at 7.75 m/s gives 0.5, which is 12 puffs a second from this wheel.
  const float thickness = InverseLerp(kSmokeSpeed, kThickSmokeSpeed, hit.skidSpeed);
  smoke->EmitAt(point + hit.normal * 0.25f, hit.normal, Due(smokeOwed[wheelIndex], kPuffsPerSecond * thickness),
                car->Body().Velocity() * 0.35f);
}

void VehicleEffects::Flame() {
  const Drivetrain& drivetrain = car->drivetrain;
  if (!drivetrain.boosting && !(car->engine.useExhaustFlame && drivetrain.backfiring)) return;
  flames->settings.startColor = drivetrain.boosting ? Color{0.35f, 0.6f, 1} : Color{1, 0.7f, 0.25f};
  flames->settings.endColor = drivetrain.boosting ? Color{0.7f, 0.3f, 1, 0.2f} : Color{1, 0.2f, 0, 0.2f};
  const int count = Due(flameOwed, kFlamesPerSecond);
  for (const Ref<GameObject>& pipe : exhausts)
    if (pipe) flames->EmitAt(pipe->Position(), pipe->Forward(), count, car->Body().Velocity());
}

void VehicleEffects::Shine() {
  // The lights come on at dusk and go off at dawn; between the two the switch is the driver's.
  const bool dark = Environment::Current().night > 0.35f;
  // The exchange stands first so that `wasDark` is brought up to date whoever drives. The switch
  // is touched only in the frame where darkness changes, which leaves the driver's own choice
  // alone until the next change.
  if (std::exchange(wasDark, dark) != dark && !car->externalController) car->lowBeamHeadLightsOn = dark;

  const bool high = car->highBeamHeadLightsOn;
  beam->SetEnabled(dark && (high || car->lowBeamHeadLightsOn) && car == ActiveVehicle::Player());
  beam->range = high ? 80 : 45;
  beam->spotAngle = high ? 55 : 75;
  beam->intensity = high ? 3.2f : 2.4f;
  beam->Object().SetLocalEulerAngles({high ? 3 : 9, 0, 0});
}

void VehicleEffects::GroundShadow() {
  if (!shadow) return;
  Vec3 points, normals;
  float count = 0;
  for (const Ref<WheelCollider>& wheel : car->allWheelColliders) {
    if (!wheel || !wheel->IsGrounded()) continue;
    points += wheel->GroundHit()->point;
    normals += wheel->GroundHit()->normal;
    ++count;
  }
  // The wheels' contacts give an averaged plane, which follows slopes. With no wheel down, a ray
  // from the centre of mass looks up to 30 m below, passing over the car's own body; if it finds
  // nothing, the last plane stays.
  if (count > 0)
    shadow->ground = Plane::Through(points / count, Normalized(normals));
  else if (const auto below = Physics::Raycast(Object().TransformPoint(car->centerOfMass), -kUp, 30,
                                               {.triggers = false, .except = &car->Body()}))
    shadow->ground = Plane::Through(below->point, below->normal);
}

}  // namespace carbox
