/*
 * Turns a collision into particles, a sound, a camera shake and a push for parts that have just
 * come off. OnCollisionEnter splits the relative velocity into a blow along the contact normal and
 * a scrape across it, then hands both on. Flinging relies on the damage model having already
 * detached the parts for the same collision.
 */
#include "vehicle/damage/crash_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/driving/drive_camera.h"
#include "engine/driving/driving_settings.h"
#include "engine/driving/vehicle_controller.h"
#include "engine/render/effects/particle_system.h"
#include "vehicle/damage/detachable_part.h"

namespace carbox {
namespace {

// In m/s.
constexpr float kSoftestBlow = 1, kCrunch = 7, kHardestBlow = 25, kSparkSpeed = 5;
// After a crash has been shown, blows below kCrunch are ignored for this long; harder ones still
// get through.
constexpr float kQuietSeconds = 0.12f;

}  // namespace

void CrashEffects::Start() {
  for (DetachablePart* part : Object().GetAllInChildren<DetachablePart>()) parts.emplace_back(part, false);
}

// Only the first contact is used, so a collision must carry at least one.
void CrashEffects::OnCollisionEnter(const Collision& collision) {
  const Contact& contact = collision.contacts.front();
  const auto* own = Object().Get<Rigidbody>();
  // A cone goes flying at any speed, but it is no crash.
  const float heft = collision.body && own ? std::sqrt(Clamp01(collision.body->Mass() / own->Mass())) : 1;
  // The square root softens the mass ratio: something with a hundredth of the car's mass gives a
  // heft of 0.1, so 20 m/s counts as 2. A heavier body, or none, counts in full.
  const float blow = Dot(collision.relativeVelocity, contact.normal) * heft;
  const Vec3 scrape = ProjectOnPlane(-collision.relativeVelocity, contact.normal) * heft;
  // This comes before the early return, so that parts are noted as off even when the blow is too
  // soft or too soon to be shown.
  FlingNewlyLooseParts(blow);
  if ((blow < kSoftestBlow && Length(scrape) < kSparkSpeed) || (Time::Now() < quietUntil && blow < kCrunch)) return;
  quietUntil = Time::Now() + kQuietSeconds;

  Spray(contact, blow, scrape);
  Sound(contact.point, blow, Length(scrape));
  if (DriveCamera* camera = ActiveVehicle::PlayerCamera();
      camera && camera->Target() == Object().Get<VehicleController>())
    camera->Shake(blow / kHardestBlow);
}

void CrashEffects::Spray(const Contact& contact, float blow, Vec3 scrape) {
  const float violence = InverseLerp(kSoftestBlow, kHardestBlow, blow);
  // Straight back along the normal is the inside of the car, where nothing would be seen.
  const Vec3 away = Normalized(kUp + contact.normal * 0.35f);
  const auto emit = [&](const Ref<ParticleSystem>& system, float count, Vec3 drift) {
    if (!system) return;
    system->settings.floorHeight = Object().Position().y + 0.03f;
    system->EmitAt(contact.point, away, static_cast<int>(count), drift);
  };
  // A straight blow of 15 m/s gives 35 sparks, 17 pieces of debris and 5 of dust, fractions being
  // cut off.
  emit(sparks, InverseLerp(kSparkSpeed, kHardestBlow, blow + Length(scrape) / 2) * 70, scrape * 0.6f);
  emit(debris, InverseLerp(kCrunch, kHardestBlow, blow) * 40, scrape * 0.4f);
  emit(dust, violence * 9, scrape * 0.2f);
}

void CrashEffects::Sound(Vec3 point, float blow, float scrapeSpeed) {
  const char* path = blow >= kCrunch             ? "Sounds/Crash/Crunch"
                     : scrapeSpeed > kSparkSpeed ? "Sounds/Crash/Scrape"
                                                 : "Sounds/Crash/Bump";
  if (const AudioClipPtr clip = Resources::Load<AudioClip>(path))
    Audio::PlayAt(clip, point, Lerp(0.45f, 1, blow / kHardestBlow), random.Range(0.85f, 1.15f));
}

// A part comes off when the car has already been stopped, and would otherwise just drop where it was.
void CrashEffects::FlingNewlyLooseParts(float blow) {
  for (auto& [part, wasOff] : parts) {
    // The exchange records the present state before the later tests can skip the part. A part on a
    // hinge is therefore noted as off, and is not flung later when the hinge breaks. Once
    // reattached and noted as such, it can be flung again.
    if (!part || std::exchange(wasOff, part->detached) || !part->rb || part->hinge) continue;
    const float speed = Lerp(1, 5, blow / kHardestBlow);
    const Vec3 aside = Object().Right() * random.Range(-1.2f, 1.2f);
    part->rb->AddForce((kUp + aside) * speed, ForceMode::VelocityChange);
    part->rb->AddTorque(random.InsideUnitSphere() * (2 * speed), ForceMode::VelocityChange);
  }
}

}  // namespace carbox
